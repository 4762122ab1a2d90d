#include "platform/text/DriveLetters.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace text {
namespace {

// Kernel and pseudo file systems nobody would call a drive, and read-only package images.
constexpr std::array<std::string_view, 28> kNotDrives = {
    "proc",      "sysfs",   "cgroup",      "cgroup2",  "devpts",     "devtmpfs", "mqueue",
    "debugfs",   "tracefs", "securityfs",  "pstore",   "bpf",        "configfs", "fusectl",
    "hugetlbfs", "autofs",  "binfmt_misc", "efivarfs", "rpc_pipefs", "nfsd",     "nsfs",
    "selinuxfs", "smackfs", "sockfs",      "pipefs",   "cpuset",     "squashfs", "rootfs"};

// System folders whose RAM-backed mounts are the system's own.
constexpr std::array<std::string_view, 4> kSystemFolders = {"/dev", "/run", "/sys", "/proc"};

// `path` is `folder` or lies below it.
bool Under(std::string_view path, std::string_view folder) {
    if (folder == "/") return true;
    return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

bool IsDriveFileSystem(const MountEntry& m) {
    if (std::find(kNotDrives.begin(), kNotDrives.end(), m.fsType) != kNotDrives.end()) return false;
    // RAM-backed and program-served (FUSE) mounts in the system's folders are its own
    // plumbing (the desktop's gvfs and document portal live under /run/user).
    const bool userSpace = m.fsType == "fuse" || m.fsType.starts_with("fuse.");
    if (m.fsType == "tmpfs" || m.fsType == "ramfs" || userSpace)
        return std::none_of(kSystemFolders.begin(), kSystemFolders.end(),
                            [&m](std::string_view f) { return Under(m.mountPoint, f); });
    return true;
}

// A later mount over the same path or over a folder above it hides a mount, unless the later
// one is the mount's own ancestor (then the mount sits on top of it).
std::vector<bool> Hidden(const std::vector<MountEntry>& mounts) {
    std::unordered_map<int, std::size_t> byId;
    for (std::size_t i = 0; i < mounts.size(); ++i) byId.emplace(mounts[i].id, i);
    auto isAncestor = [&](std::size_t ancestor, std::size_t of) {
        std::set<int> seen;  // a garbled text may loop
        int id = mounts[of].parentId;
        while (seen.insert(id).second) {
            const auto it = byId.find(id);
            if (it == byId.end()) return false;
            if (it->second == ancestor) return true;
            id = mounts[it->second].parentId;
        }
        return false;
    };
    std::vector<bool> hidden(mounts.size(), false);
    for (std::size_t i = 0; i < mounts.size(); ++i)
        for (std::size_t later = i + 1; later < mounts.size() && !hidden[i]; ++later)
            if (Under(mounts[i].mountPoint, mounts[later].mountPoint) && !isAncestor(later, i))
                hidden[i] = true;
    return hidden;
}

}  // namespace

std::vector<LetteredMount> LetterDrives(const std::vector<MountEntry>& mounts) {
    const std::vector<bool> hidden = Hidden(mounts);
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < mounts.size(); ++i)
        if (!hidden[i] && IsDriveFileSystem(mounts[i])) order.push_back(i);
    // The root file system leads.
    std::stable_partition(order.begin(), order.end(),
                          [&mounts](std::size_t i) { return mounts[i].mountPoint == "/"; });

    std::vector<LetteredMount> drives;
    std::set<std::pair<unsigned, unsigned>> devices;
    char letter = 'C';
    for (std::size_t i : order) {
        if (letter > 'Z') break;
        if (!devices.insert({mounts[i].major, mounts[i].minor}).second) continue;
        drives.push_back({letter++, mounts[i]});
    }
    return drives;
}

}  // namespace text
