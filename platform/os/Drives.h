#pragma once
// Logical drives: the list of drive roots, each drive's type and sizes, and the volume
// information of a drive, in the terms of the drive reports ("C:\" roots, Windows drive types
// and FILE_* flags).

#include <cstdint>
#include <string>
#include <vector>

namespace os {

// Drive types, numbered as the reports print them.
enum DriveType : std::uint32_t {
    kDriveUnknown = 0,
    kDriveNoRootDir = 1,
    kDriveRemovable = 2,
    kDriveFixed = 3,
    kDriveRemote = 4,
    kDriveCdrom = 5,
    kDriveRamdisk = 6,
};

struct DriveInfo {
    std::uint32_t driveType = kDriveUnknown;
    // Bytes the caller may use in all / of them free (quota and reserve aware); -1 when the
    // volume cannot be queried (or did not answer in time).
    std::int64_t totalSize = 0;
    std::int64_t freeSize = 0;
    // The allocation unit in sectors and the device's sector in bytes; both 0 when the volume
    // cannot be queried.
    std::uint32_t sectorsPerCluster = 0;
    std::uint32_t bytesPerSector = 0;
};

struct VolumeInfo {
    std::string label;                  // empty when the volume has none or it cannot be read
    std::uint32_t serial = 0;           // the 32-bit volume id; 0 when unknown
    std::uint32_t fileSystemFlags = 0;  // FILE_* bits
    std::string fileSystem;             // as the system names it ("ext4", "vfat"...); may be empty
};

class Drives {
  public:
    virtual ~Drives() = default;

    // Appends the roots of the drives, "C:\" and so on (upper-case letter, colon,
    // backslash), in the system's order. Throws std::runtime_error when the list cannot be
    // read; the roots appended before the failure stay in `roots`.
    // Each call starts a new listing: every volume is asked for its sizes at once, and
    // GetDriveInfo waits for all of them together no longer than one bound counted from this
    // call.
    virtual void GetDriveList(std::vector<std::string>& roots) = 0;

    // Type, sizes and geometry of the drive whose root starts with the letter of `root`
    // (either case). A letter that names no drive gives kDriveNoRootDir and zeros. May throw
    // std::runtime_error for one drive; other drives are not affected.
    virtual DriveInfo GetDriveInfo(const std::string& root) = 0;

    // Volume information of the drive of `root`; values that cannot be read are left empty
    // or 0. May throw std::runtime_error for one drive.
    virtual VolumeInfo GetVolumeInformation(const std::string& root) = 0;
};

}  // namespace os
