#pragma once
// Windows drive types, file-system flags and volume serials for Linux file systems: fixed
// tables from the file-system kind, the device under it and the mount options.

#include <cstdint>
#include <string_view>

namespace text {

// What the block device under a file system is, as sysfs tells.
struct DeviceFacts {
    bool blockDevice = false;  // the file system lives on a block device
    bool removable = false;    // its disk is removable, or sits on a USB or MMC bus
    bool optical = false;      // its disk is a CD/DVD drive
};

// Network file systems, whose queries may wait on a server ("nfs", "cifs", "fuse.sshfs"...).
bool IsRemoteFileSystem(std::string_view fsType);
// File systems served by a program (FUSE), which may never answer.
bool IsUserSpaceFileSystem(std::string_view fsType);

// The drive type (os::DriveType): remote for network file systems; CD-ROM for iso9660 and udf
// on an optical device; ramdisk for tmpfs and ramfs; fixed for user-space file systems;
// removable for a block device on a removable disk; fixed for the rest.
std::uint32_t DriveTypeOf(std::string_view fsType, const DeviceFacts& device);

// Windows FILE_* volume flags.
enum FileSystemFlag : std::uint32_t {
    kCaseSensitiveSearch = 0x00000001,
    kCasePreservedNames = 0x00000002,
    kUnicodeOnDisk = 0x00000004,
    kPersistentAcls = 0x00000008,
    kFileCompression = 0x00000010,
    kVolumeQuotas = 0x00000020,
    kSupportsSparseFiles = 0x00000040,
    kSupportsReparsePoints = 0x00000080,
    kVolumeIsCompressed = 0x00008000,
    kSupportsObjectIds = 0x00010000,
    kSupportsEncryption = 0x00020000,
    kNamedStreams = 0x00040000,
    kReadOnlyVolume = 0x00080000,
    kSupportsHardLinks = 0x00400000,
    kSupportsExtendedAttributes = 0x00800000,
};

// The flags of a file system of kind `fsType` mounted with `options` (per mount) and
// `superOptions` (per file system): what the kind supports, persistent ACLs unless "noacl",
// quotas when a quota option is on, a compressed volume when "compress" is on, read-only when
// either option list says "ro".
std::uint32_t FileSystemFlags(std::string_view fsType, std::string_view options,
                              std::string_view superOptions);

// The 32-bit volume serial from a volume's UUID text as blkid gives it (`fsType` is the probed
// kind): FAT and exFAT carry it whole ("1A2B-3C4D"), NTFS in the low half of its 64-bit serial
// (the last 8 of 16 hex digits), any other kind gives the first 32 bits of its UUID. 0 when
// the text holds no hex number.
std::uint32_t VolumeSerial(std::string_view fsType, std::string_view uuid);

}  // namespace text
