#pragma once
// Files and programs: where we run from and how other programs are started.

#include <string>
#include <vector>

namespace os {

// The user's base folders as the environment gives them; a variable that is unset is empty.
struct BaseFolders {
    std::string home;        // $HOME, else the account's home folder
    std::string stateHome;   // $XDG_STATE_HOME
    std::string configHome;  // $XDG_CONFIG_HOME
};

class Shell {
  public:
    virtual ~Shell() = default;
    // Full path of the running executable, as the system reports it.
    virtual std::string ExecutablePath() const = 0;
    // The user's base folders, for the files an installed program keeps for the user.
    virtual BaseFolders UserFolders() const = 0;
    // True when a regular file exists at `path`.
    virtual bool FileExists(const std::string& path) const = 0;
    // Full path of the first executable file called `name` in the folders of PATH; empty when
    // there is none.
    virtual std::string FindProgram(const std::string& name) const = 0;
    // Starts `path` with `args` detached, without waiting; the result is not examined.
    virtual void StartDetached(const std::string& path, const std::vector<std::string>& args) = 0;
    // Opens `url` with the desktop's URL opener, detached; the result is not examined.
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace os
