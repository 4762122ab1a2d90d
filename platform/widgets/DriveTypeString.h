#pragma once
// The English text of a Windows drive type, which the drive report shows and the disk panel
// uses to pick the fixed drives.

#include <cstdint>
#include <string>

// 1 "no root directory", 2 "removable", 3 "fixed drive", 4 "remote (network) drive",
// 5 "CD-ROM", 6 "ramdisk", anything else "(Unknown)".
std::string GetDriveTypeString(std::uint32_t type);
