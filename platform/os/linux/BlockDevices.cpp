/*
 * Finds the block device beneath a mount entry from its device number or its /dev source, then
 * reads sysfs for its node, removability, optical kind and logical block size. Remote file
 * systems, and user-space ones other than fuseblk, return an absent device before any lookup. The
 * canonical folder under /sys/dev/block gives the device's name, and for a partition its parent
 * folder is the disk whose attributes hold the facts.
 */
#include "platform/os/linux/BlockDevices.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <charconv>
#include <filesystem>

#include "platform/os/linux/WholeFile.h"
#include "platform/text/Trim.h"

namespace os::linux_ {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kScsiCdromMajor = 11;

bool IsBlockNode(const std::string& path, unsigned major, unsigned minor) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISBLK(st.st_mode) && ::major(st.st_rdev) == major &&
           ::minor(st.st_rdev) == minor;
}

std::string Word(const std::string& path) {
    return std::string(text::Trim(ReadWholeFile(path).bytes, " \t\r\n"));
}

}  // namespace

BlockDevice BlockDeviceOf(const text::MountEntry& mount) {
    BlockDevice device;
    // fuseblk is FUSE running on a real block device, so it is not skipped here.
    if (text::IsRemoteFileSystem(mount.fsType) ||
        (text::IsUserSpaceFileSystem(mount.fsType) && mount.fsType != "fuseblk"))
        return device;
    if (mount.major != 0) {
        device.major = mount.major;
        device.minor = mount.minor;
    } else if (mount.source.starts_with("/dev/")) {
        // btrfs and a few others show an anonymous number; their source names the device.
        struct stat st {};
        if (stat(mount.source.c_str(), &st) != 0 || !S_ISBLK(st.st_mode)) return device;
        device.major = ::major(st.st_rdev);
        device.minor = ::minor(st.st_rdev);
    } else {
        return device;
    }
    device.present = true;
    device.facts.blockDevice = true;

    std::error_code error;
    const std::string number = std::to_string(device.major) + ":" + std::to_string(device.minor);
    const fs::path sys = fs::canonical("/sys/dev/block/" + number, error);
    // This is set before the error check, so the mount's own source stays the node even when sysfs
    // has no folder for the number.
    if (IsBlockNode(mount.source, device.major, device.minor)) device.node = mount.source;
    if (error) return device;
    if (device.node.empty()) {
        const std::string node = "/dev/" + sys.filename().string();
        if (IsBlockNode(node, device.major, device.minor)) device.node = node;
    }
    // A partition keeps the disk's facts in its parent folder.
    const fs::path disk = fs::exists(sys / "partition", error) ? sys.parent_path() : sys;
    const std::string where = sys.string();
    // The sysfs path marks USB and MMC devices as removable even when the removable flag reads 0.
    device.facts.removable = Word(disk / "removable") == "1" ||
                             where.find("/usb") != std::string::npos ||
                             where.find("/mmc") != std::string::npos;
    device.facts.optical = device.major == kScsiCdromMajor ||
                           disk.filename().string().starts_with("sr") ||
                           Word(disk / "device" / "type") == "5";
    const std::string size = Word(disk / "queue" / "logical_block_size");
    std::uint32_t bytes = 0;
    // Word has already trimmed the newline, so "4096\n" gives 4096. The text must parse whole and
    // be nonzero: "4096x" or an empty read keeps the 512 default.
    const auto [end, ec] = std::from_chars(size.data(), size.data() + size.size(), bytes);
    if (ec == std::errc() && end == size.data() + size.size() && bytes > 0)
        device.logicalBlockSize = bytes;
    return device;
}

}  // namespace os::linux_
