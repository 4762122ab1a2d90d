/*
 * Linux implementation of the Shell interface: executable path from /proc/self/exe, home and XDG
 * folders, PATH lookup, and detached program starts through a double fork.
 */
#pragma once
#include "platform/os/Shell.h"

namespace os::linux_ {

class PosixShell final : public Shell {
  public:
    std::string ExecutablePath() const override;
    BaseFolders UserFolders() const override;
    bool FileExists(const std::string& path) const override;
    std::string FindProgram(const std::string& name) const override;
    void StartDetached(const std::string& path, const std::vector<std::string>& args) override;
    void OpenUrl(const std::string& url) override;
};

}  // namespace os::linux_
