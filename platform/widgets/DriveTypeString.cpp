/*
 * Maps a Windows drive type number to its English text.
 */
#include "platform/widgets/DriveTypeString.h"

#include <array>

namespace {

constexpr std::array<const char*, 7> kTypeTexts = {
    "(Unknown)",   "no root directory",      "removable",
    "fixed drive", "remote (network) drive", "CD-ROM",
    "ramdisk"};

}  // namespace

std::string GetDriveTypeString(std::uint32_t type) {
    // Type 0 and any value of 7 or more both give "(Unknown)".
    return type < kTypeTexts.size() ? kTypeTexts[type] : kTypeTexts[0];
}
