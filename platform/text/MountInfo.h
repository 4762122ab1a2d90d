#pragma once
// The mounted file systems from the text of /proc/self/mountinfo.

#include <string>
#include <string_view>
#include <vector>

namespace text {

// One line of mountinfo: "36 35 98:0 /mnt1 /mnt2 rw,noatime master:1 - ext3 /dev/root rw".
// Paths come unescaped (the kernel writes space, tab, newline and backslash as \ooo).
struct MountEntry {
    int id = 0;
    int parentId = 0;
    unsigned major = 0, minor = 0;  // the file system's device (0:N for anonymous ones)
    std::string root;               // the mounted directory inside the file system
    std::string mountPoint;
    std::string options;       // per-mount options ("rw,relatime")
    std::string fsType;        // "ext4", "fuse.sshfs"...
    std::string source;        // "/dev/sda1", "server:/export", "tmpfs"...
    std::string superOptions;  // per-file-system options
};

// The entries in the kernel's order (mount order). Lines that do not have the shape above
// are skipped.
std::vector<MountEntry> ParseMountInfo(std::string_view text);

// True when the comma-separated `options` hold `option` itself ("ro") or, when `option` ends
// in '=', an entry starting with it ("compress=").
bool HasOption(std::string_view options, std::string_view option);

}  // namespace text
