// Drive types, FILE_* flags and volume serials of Linux file systems.

#include "platform/text/DriveKinds.h"

#include <gtest/gtest.h>

#include "platform/os/Drives.h"

namespace {

using text::DeviceFacts;

// The four device descriptions the tables use, in DeviceFacts's field order: none for file systems
// without a block device, and then one, two or three facts set.
constexpr DeviceFacts kNoDevice{};
constexpr DeviceFacts kDisk{true, false, false};
constexpr DeviceFacts kStick{true, true, false};
constexpr DeviceFacts kOptical{true, true, true};

// The file system's name is checked before the device: network kinds are remote whatever they sit
// on. The optical formats count as CD-ROM only with all three facts set; otherwise they follow the
// device, e.g. udf on kStick is removable. FUSE kinds that are not network kinds stay fixed even
// on a stick.
TEST(DriveKinds, TypeFromTheFileSystemAndItsDevice) {
    struct Case {
        const char* fsType;
        DeviceFacts device;
        std::uint32_t type;
    } const cases[] = {
        // Network file systems, whatever they sit on.
        {"nfs", kNoDevice, os::kDriveRemote},
        {"nfs4", kNoDevice, os::kDriveRemote},
        {"cifs", kNoDevice, os::kDriveRemote},
        {"smb3", kNoDevice, os::kDriveRemote},
        {"9p", kNoDevice, os::kDriveRemote},
        {"ceph", kNoDevice, os::kDriveRemote},
        {"fuse.sshfs", kNoDevice, os::kDriveRemote},
        {"fuse.glusterfs", kNoDevice, os::kDriveRemote},
        {"davfs", kNoDevice, os::kDriveRemote},
        // Optical formats on an optical drive; the same formats elsewhere are disks.
        {"iso9660", kOptical, os::kDriveCdrom},
        {"udf", kOptical, os::kDriveCdrom},
        {"iso9660", kDisk, os::kDriveFixed},
        {"udf", kStick, os::kDriveRemovable},
        // RAM.
        {"tmpfs", kNoDevice, os::kDriveRamdisk},
        {"ramfs", kNoDevice, os::kDriveRamdisk},
        // Other FUSE file systems count as fixed, even on a stick.
        {"fuse.encfs", kNoDevice, os::kDriveFixed},
        {"fuseblk", kStick, os::kDriveFixed},
        // Block devices: removable disks and the rest.
        {"vfat", kStick, os::kDriveRemovable},
        {"exfat", kStick, os::kDriveRemovable},
        {"ext4", kDisk, os::kDriveFixed},
        {"btrfs", kDisk, os::kDriveFixed},
        {"overlay", kNoDevice, os::kDriveFixed},
    };
    // Several rows share a device, so the failure message names the file system type.
    for (const Case& c : cases)
        EXPECT_EQ(text::DriveTypeOf(c.fsType, c.device), c.type) << c.fsType;
}

// Both tests match whole names, not prefixes: "nfsd" is not remote, and bare "fuse" is user-space
// but not remote, while "fuse.sshfs" is both. Any "fuse." kind is user-space, but "fusectl" is
// not.
TEST(DriveKinds, SlowFileSystemsAreTheNetworkAndUserSpaceOnes) {
    for (const char* fs : {"nfs", "cifs", "fuse.sshfs"}) EXPECT_TRUE(text::IsRemoteFileSystem(fs));
    for (const char* fs : {"ext4", "fuse", "fuse.encfs", "tmpfs", "nfsd"})
        EXPECT_FALSE(text::IsRemoteFileSystem(fs)) << fs;
    for (const char* fs : {"fuse", "fuseblk", "fuse.sshfs", "fuse.hung"})
        EXPECT_TRUE(text::IsUserSpaceFileSystem(fs)) << fs;
    for (const char* fs : {"fusectl", "ext4", "nfs"}) EXPECT_FALSE(text::IsUserSpaceFileSystem(fs));
}

TEST(DriveKinds, FlagsFromTheKindAndTheMountOptions) {
    using namespace text;
    // These two sums are the flags most Linux kinds report; FAT and NTFS rows give literal words
    // instead, and msdos gets none at all.
    constexpr std::uint32_t names = kCaseSensitiveSearch | kCasePreservedNames | kUnicodeOnDisk;
    constexpr std::uint32_t posix =
        names | kSupportsSparseFiles | kSupportsHardLinks | kSupportsExtendedAttributes;
    // Both option strings count: "ro" in either one sets kReadOnlyVolume. "noacl" drops
    // kPersistentAcls, and any quota option (usrquota, usrjquota=, prjquota) adds kVolumeQuotas,
    // but "noquota" does not. For btrfs, "compress=" adds kVolumeIsCompressed.
    struct Case {
        const char* fsType;
        const char* options;
        const char* superOptions;
        std::uint32_t flags;
    } const cases[] = {
        {"ext4", "rw,relatime", "rw,errors=remount-ro", posix | kPersistentAcls},
        {"ext4", "ro,relatime", "rw", posix | kPersistentAcls | kReadOnlyVolume},
        {"ext4", "rw", "ro", posix | kPersistentAcls | kReadOnlyVolume},
        {"ext4", "rw", "rw,noacl", posix},
        {"ext4", "rw", "rw,usrquota,grpquota", posix | kPersistentAcls | kVolumeQuotas},
        {"ext4", "rw", "rw,usrjquota=aquota.user", posix | kPersistentAcls | kVolumeQuotas},
        {"xfs", "rw", "rw,attr2,inode64,noquota", posix | kPersistentAcls},
        {"xfs", "rw", "rw,attr2,inode64,prjquota", posix | kPersistentAcls | kVolumeQuotas},
        {"btrfs", "rw", "rw,ssd,space_cache=v2", posix | kFileCompression | kPersistentAcls},
        {"btrfs", "rw", "rw,compress=zstd:3",
         posix | kFileCompression | kPersistentAcls | kVolumeIsCompressed},
        {"overlay", "rw", "rw,lowerdir=/a", posix | kPersistentAcls},
        // FAT keeps the case of long names in UTF-16 and nothing more: Windows' 6.
        {"vfat", "rw", "rw,fmask=0022,utf8", 0x00000006},
        {"exfat", "ro", "ro", 0x00080006},
        {"msdos", "rw", "rw", 0},
        // NTFS as Windows reports it.
        {"ntfs3", "rw", "rw", 0x000700FF},
        {"ntfs", "ro", "ro", 0x000700FF | kReadOnlyVolume},
        {"iso9660", "ro", "ro", kCaseSensitiveSearch | kUnicodeOnDisk | kReadOnlyVolume},
        // Kinds without a row name files as POSIX does.
        {"fuse.encfs", "rw", "rw,user_id=1000", names},
        {"erofs", "ro", "ro", names | kReadOnlyVolume},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text::FileSystemFlags(c.fsType, c.options, c.superOptions), c.flags)
            << c.fsType << " " << c.options << " " << c.superOptions;
}

// Each kind keeps its serial in its own part of the text: FAT's "1A2B-3C4D" is read as hex without
// its dash, NTFS takes the last eight hex digits in either case, and ext4 and xfs take the first
// eight. iso9660's "2004-12-03-…" is read as the hex digits 0x20041203. Empty or unreadable text
// gives 0.
TEST(DriveKinds, SerialFromTheUuidTextAsEachKindKeepsIt) {
    struct Case {
        const char* fsType;
        const char* uuid;
        std::uint32_t serial;
    } const cases[] = {
        {"vfat", "1A2B-3C4D", 0x1A2B3C4D},
        {"exfat", "0000-0ABC", 0x00000ABC},  // below 0x10000
        {"ntfs", "01D2F3A45B6C7D8E", 0x5B6C7D8E},
        {"ntfs3", "01d2f3a45b6c7d8e", 0x5B6C7D8E},
        {"ext4", "0425d347-0236-4c50-8fee-9884705b26e5", 0x0425D347},
        {"xfs", "ffffffff-0000-0000-0000-000000000000", 0xFFFFFFFF},
        {"ext4", "", 0},
        {"ext4", "not-a-uuid", 0},
        {"iso9660", "2004-12-03-03-30-45-00", 0x20041203},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text::VolumeSerial(c.fsType, c.uuid), c.serial) << c.fsType << " " << c.uuid;
}

}  // namespace
