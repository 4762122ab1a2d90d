/*
 * A scripted drive table. GetDriveList gives the roots in table order. The two record queries log
 * the root asked, find a drive by its letter alone, and throw the drive's scripted error text when
 * one is set.
 */
#include "platform/os/fake/FakeDrives.h"

#include <algorithm>
#include <stdexcept>

namespace os::fake {
namespace {

// 64-bit, so sizes such as 40 * kGb (42,949,672,960 bytes) do not overflow.
constexpr std::int64_t kGb = 1024LL * 1024 * 1024;

// ASCII letters only, which is all a drive letter needs to compare without regard to case.
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

FakeDrives::FakeDrives() {
    drives = {
        {"A:\\", {kDriveRemovable, -1, -1, 0, 0}, {}, {}, {}},
        {"C:\\",
         {kDriveFixed, 40 * kGb, 12 * kGb, 8, 512},
         {"WINXP", 0x5C1E83A7, 0x000700FF, "NTFS"},
         {},
         {}},
        {"D:\\",
         {kDriveFixed, 80 * kGb, 60 * kGb, 64, 512},
         {"DATA", 0x0A1B2C3D, 0x00000006, "FAT32"},
         {},
         {}},
        {"E:\\", {kDriveCdrom, -1, -1, 0, 0}, {}, {}, {}},
    };
}

void FakeDrives::GetDriveList(std::vector<std::string>& roots) {
    ++listings;
    const std::size_t listed =
        listError.empty() ? drives.size() : std::min(listErrorAfter, drives.size());
    // Appends to `roots`; what it held before stays.
    for (std::size_t i = 0; i < listed; ++i) roots.push_back(drives[i].root);
    if (!listError.empty()) throw std::runtime_error(listError);
}

const FakeDrives::Drive* FakeDrives::Find(const std::string& root) const {
    // Only the first character counts: "c:" and "C:\" both find drive C.
    if (root.empty()) return nullptr;
    for (const Drive& d : drives)
        if (!d.root.empty() && Upper(d.root[0]) == Upper(root[0])) return &d;
    return nullptr;
}

DriveInfo FakeDrives::GetDriveInfo(const std::string& root) {
    queried.push_back(root);
    const Drive* d = Find(root);
    // An unknown root gives the no-root-dir type with all sizes zero, before any scripted error is
    // looked at.
    if (!d) return {kDriveNoRootDir, 0, 0, 0, 0};
    if (!d->infoError.empty()) throw std::runtime_error(d->infoError);
    return d->info;
}

VolumeInfo FakeDrives::GetVolumeInformation(const std::string& root) {
    queried.push_back(root);
    const Drive* d = Find(root);
    // An unknown root gives a default record, not an error.
    if (!d) return {};
    if (!d->volumeError.empty()) throw std::runtime_error(d->volumeError);
    return d->volume;
}

}  // namespace os::fake
