/*
 * Builds lettered drives from the mount table, each with its block device, its type and a space
 * query started on a worker, and answers questions about one root from that list. Find runs the
 * listing on first use. All queries of one listing share one deadline, so later GetDriveInfo calls
 * wait at most until then.
 */
#include "platform/os/linux/LinuxDrives.h"

#include <stdexcept>

#include "platform/os/linux/VolumeIds.h"
#include "platform/os/linux/WholeFile.h"
#include "platform/text/DriveKinds.h"
#include "platform/text/MountInfo.h"

namespace os::linux_ {
namespace {

// Upper-cases ASCII only, so a root "c:\" finds letter 'C'.
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

LinuxDrives::LinuxDrives(std::string mountInfo, std::chrono::milliseconds bound)
    : mountInfo_(std::move(mountInfo)), bound_(bound) {}

void LinuxDrives::GetDriveList(std::vector<std::string>& roots) {
    const std::string text = ReadWholeFile(mountInfo_).bytes;
    // An empty read throws instead of giving an empty drive list.
    if (text.empty()) throw std::runtime_error("Cannot read " + mountInfo_);
    listed_ = true;
    drives_.clear();
    // This deadline bounds every Await in GetDriveInfo until the next listing.
    deadline_ = std::chrono::steady_clock::now() + bound_;
    for (text::LetteredMount& lettered : text::LetterDrives(text::ParseMountInfo(text))) {
        Drive drive;
        drive.device = BlockDeviceOf(lettered.mount);
        drive.type = text::DriveTypeOf(lettered.mount.fsType, drive.device.facts);
        // Every volume is asked on a worker, local ones too: a stacked mount (an overlay) is as
        // slow as its slowest layer, which may be a FUSE or network file system.
        const text::MountEntry& m = lettered.mount;
        // The key joins device numbers and mount point, e.g. "8:1 /home".
        drive.query = spaceQueries_.Start(
            std::to_string(m.major) + ":" + std::to_string(m.minor) + " " + m.mountPoint,
            m.mountPoint);
        drive.lettered = std::move(lettered);
        drives_.push_back(std::move(drive));
    }
    for (const Drive& drive : drives_)
        roots.push_back(std::string(1, drive.lettered.letter) + ":\\");
}

const LinuxDrives::Drive* LinuxDrives::Find(const std::string& root) {
    if (!listed_) {
        std::vector<std::string> ignored;
        GetDriveList(ignored);
    }
    // Only the first character of the root is compared.
    if (root.empty()) return nullptr;
    for (const Drive& drive : drives_)
        if (drive.lettered.letter == Upper(root[0])) return &drive;
    return nullptr;
}

DriveInfo LinuxDrives::GetDriveInfo(const std::string& root) {
    const Drive* drive = Find(root);
    // An unknown root reports kDriveNoRootDir with all other fields zero.
    if (!drive) return {kDriveNoRootDir, 0, 0, 0, 0};
    DriveInfo info;
    info.driveType = drive->type;
    VolumeSpace space;
    if (drive->query)
        space = BoundedSpaceQueries::Await(*drive->query, deadline_).value_or(VolumeSpace{});
    info.totalSize = space.total;
    info.freeSize = space.available;
    // Fragment 4096 over a 512-byte logical block gives 8 sectors per cluster; a fragment smaller
    // than the block gives 1.
    if (space.fragment != 0) {
        info.bytesPerSector = drive->device.logicalBlockSize;
        info.sectorsPerCluster = static_cast<std::uint32_t>(
            std::max<std::uint64_t>(1, space.fragment / info.bytesPerSector));
    }
    return info;
}

VolumeInfo LinuxDrives::GetVolumeInformation(const std::string& root) {
    const Drive* drive = Find(root);
    if (!drive) return {};
    const text::MountEntry& m = drive->lettered.mount;
    const VolumeIds ids = ReadVolumeIds(drive->device);
    VolumeInfo volume;
    volume.label = ids.label;
    // The serial uses the type that the volume ids report, else the mount's file system type.
    volume.serial = text::VolumeSerial(ids.type.empty() ? m.fsType : ids.type, ids.uuid);
    volume.fileSystemFlags = text::FileSystemFlags(m.fsType, m.options, m.superOptions);
    volume.fileSystem = m.fsType;
    return volume;
}

}  // namespace os::linux_
