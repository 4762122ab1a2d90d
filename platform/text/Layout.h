#pragma once
// Where the programs keep the files they write for the user. The portable folder is the user's
// own and keeps them beside the programs; a system install lies in a folder that is not the
// user's, so there they go to the user's own XDG base folders.

#include <string>
#include <string_view>

#include "platform/os/Shell.h"

namespace text {

// How the programs were installed, chosen when they are built.
enum class Layout {
    Portable,  // one folder, wherever it was unpacked
    System,    // lib/vantrel/ under a prefix, shared by every user
};

// A file a program writes for the user.
struct UserFile {
    std::string path;     // where it is written, and read first
    std::string folder;   // made before a write (mode 0700); empty: the program's own folder
    std::string shipped;  // the installed copy, read while `path` does not exist; empty: none
    bool operator==(const UserFile&) const = default;
};

// The start-up report `fileName`: beside the executable, or in $XDG_STATE_HOME/vantrel/
// (~/.local/state/vantrel/ when the variable is unset or not an absolute path).
UserFile ReportFile(Layout layout, std::string_view executablePath, std::string_view fileName,
                    const os::BaseFolders& folders);

// The companion's settings: the executable's path with ".dll", or that file name in
// $XDG_CONFIG_HOME/vantrel/ (~/.config/vantrel/ likewise), read from the installed file until
// the user's first write makes the user's copy.
UserFile CompanionSettingsFile(Layout layout, std::string_view executablePath,
                               const os::BaseFolders& folders);

}  // namespace text
