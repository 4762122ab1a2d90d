/*
 * Maps a Linux file system onto Windows volume notions through fixed tables. DriveTypeOf checks
 * remote, optical, RAM and FUSE kinds in that order, before it looks at the device facts.
 * FileSystemFlags starts from the kKinds row naming the kind, or kOther, and adds ACL, quota,
 * compression and read-only bits found in either mount-option list through HasOption. VolumeSerial
 * reduces a UUID text to 32 bits taken from its hex digits.
 */
#include "platform/text/DriveKinds.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/os/Drives.h"
#include "platform/text/MountInfo.h"

namespace text {
namespace {

// Exact names only; a fuse.* kind not listed here counts as user space, not as remote.
constexpr std::array<std::string_view, 16> kRemote = {
    "nfs",        "nfs4",      "cifs",      "smb3",       "smbfs",      "9p",
    "ceph",       "glusterfs", "davfs",     "afs",        "fuse.sshfs", "fuse.glusterfs",
    "fuse.davfs", "fuse.ceph", "fuse.s3fs", "fuse.rclone"};

template <std::size_t N>
bool In(const std::array<std::string_view, N>& table, std::string_view value) {
    return std::find(table.begin(), table.end(), value) != table.end();
}

// What a kind of file system supports, and which mount options can change it.
struct KindFlags {
    // Matched word by word through NamedIn, so "ext4" matches this row but "ext" does not.
    std::string_view kinds;  // space-separated kernel names
    std::uint32_t flags;
    bool acls;    // keeps POSIX ACLs unless mounted "noacl"
    bool quotas;  // honours quota mount options
};

// Case-sensitive search, case-preserved names and Unicode on disk: the base of every row that
// names files as POSIX does.
constexpr std::uint32_t kPosixNames = kCaseSensitiveSearch | kCasePreservedNames | kUnicodeOnDisk;
constexpr std::uint32_t kPosixFiles =
    kPosixNames | kSupportsSparseFiles | kSupportsHardLinks | kSupportsExtendedAttributes;

// The first row naming the kind wins; a kind that no row names takes kOther.
constexpr std::array<KindFlags, 9> kKinds = {{
    {"ext2 ext3 ext4 xfs f2fs jfs reiserfs nilfs2 bcachefs zfs", kPosixFiles, true, true},
    {"btrfs", kPosixFiles | kFileCompression, true, false},
    {"tmpfs overlay", kPosixFiles, true, false},
    {"ramfs", kPosixNames | kSupportsHardLinks, false, false},
    // What the Windows drivers of these formats report.
    {"ntfs ntfs3",
     kPosixNames | kPersistentAcls | kFileCompression | kVolumeQuotas | kSupportsSparseFiles |
         kSupportsReparsePoints | kSupportsObjectIds | kSupportsEncryption | kNamedStreams,
     false, false},
    {"vfat exfat", kCasePreservedNames | kUnicodeOnDisk, false, false},
    {"msdos", 0, false, false},
    {"iso9660", kCaseSensitiveSearch | kUnicodeOnDisk | kReadOnlyVolume, false, false},
    {"udf", kPosixNames, false, false},
}};

// File systems that name files as POSIX does and tell nothing more.
constexpr KindFlags kOther = {"", kPosixNames, false, false};

// Compares whole words separated by single spaces and returns at the first equal word; an empty
// kind matches no table row, since no row holds an empty word.
bool NamedIn(std::string_view kinds, std::string_view kind) {
    while (!kinds.empty()) {
        const auto space = kinds.find(' ');
        if (kinds.substr(0, space) == kind) return true;
        if (space == std::string_view::npos) break;
        kinds.remove_prefix(space + 1);
    }
    return false;
}

// Consulted only for rows whose quotas field is set, so quota options on btrfs or tmpfs add
// nothing.
constexpr std::array<std::string_view, 13> kQuotaOptions = {
    "quota",  "usrquota", "grpquota",    "prjquota",    "usrjquota=",  "grpjquota=", "uquota",
    "gquota", "pquota",   "uqnoenforce", "gqnoenforce", "pqnoenforce", "qnoenforce"};

// The option counts when either list has it: `options` is per mount and `superOptions` per file
// system.
bool AnyOption(std::string_view a, std::string_view b, std::string_view option) {
    return HasOption(a, option) || HasOption(b, option);
}

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

bool IsRemoteFileSystem(std::string_view fsType) {
    return In(kRemote, fsType);
}

bool IsUserSpaceFileSystem(std::string_view fsType) {
    return fsType == "fuse" || fsType == "fuseblk" || fsType.starts_with("fuse.");
}

std::uint32_t DriveTypeOf(std::string_view fsType, const DeviceFacts& device) {
    // Order matters: a remote kind stays remote even on a removable disk, and iso9660 on a
    // non-optical device falls through to the later checks.
    if (IsRemoteFileSystem(fsType)) return os::kDriveRemote;
    if ((fsType == "iso9660" || fsType == "udf") && device.optical) return os::kDriveCdrom;
    if (fsType == "tmpfs" || fsType == "ramfs") return os::kDriveRamdisk;
    // FUSE mounts are fixed before the device checks, whatever device facts are passed.
    if (IsUserSpaceFileSystem(fsType)) return os::kDriveFixed;
    if (device.blockDevice && device.removable) return os::kDriveRemovable;
    return os::kDriveFixed;
}

std::uint32_t FileSystemFlags(std::string_view fsType, std::string_view options,
                              std::string_view superOptions) {
    const auto row = std::find_if(kKinds.begin(), kKinds.end(), [fsType](const KindFlags& k) {
        return NamedIn(k.kinds, fsType);
    });
    const KindFlags& kind = row == kKinds.end() ? kOther : *row;
    std::uint32_t flags = kind.flags;
    // ACLs are on by default for kinds that keep them; "noacl" in either list turns them off.
    if (kind.acls && !AnyOption(options, superOptions, "noacl")) flags |= kPersistentAcls;
    if (kind.quotas &&
        std::any_of(kQuotaOptions.begin(), kQuotaOptions.end(),
                    [&](std::string_view q) { return AnyOption(options, superOptions, q); }))
        flags |= kVolumeQuotas;
    // Compression as a volume state is looked for only on btrfs; other kinds keep just the
    // kFileCompression capability from their row.
    if (fsType == "btrfs" && (AnyOption(options, superOptions, "compress") ||
                              AnyOption(options, superOptions, "compress=") ||
                              AnyOption(options, superOptions, "compress-force=")))
        flags |= kVolumeIsCompressed;
    // "ro" adds read-only for any kind, on top of iso9660's fixed bit.
    if (AnyOption(options, superOptions, "ro")) flags |= kReadOnlyVolume;
    return flags;
}

std::uint32_t VolumeSerial(std::string_view fsType, std::string_view uuid) {
    std::string hex;
    // Dashes are dropped, and any other non-hex character makes the serial 0: "1A2B-3C4D" gives
    // the digits "1A2B3C4D" and the serial 0x1A2B3C4D.
    for (char c : uuid) {
        if (c == '-') continue;
        if (!IsHex(c)) return 0;
        hex += c;
    }
    if (hex.empty()) return 0;
    std::string_view digits = hex;
    // NTFS keeps the last 8 of 16 digits, so "0123456789ABCDEF" gives 0x89ABCDEF. Other kinds keep
    // the first 8, so a short text such as "ABCD" gives 0xABCD.
    if ((fsType == "ntfs" || fsType == "ntfs3") && digits.size() > 8)
        digits = digits.substr(digits.size() - 8);
    else
        digits = digits.substr(0, 8);
    // At most 8 hex digits reach stoul, so the value always fits in 32 bits.
    return static_cast<std::uint32_t>(std::stoul(std::string(digits), nullptr, 16));
}

}  // namespace text
