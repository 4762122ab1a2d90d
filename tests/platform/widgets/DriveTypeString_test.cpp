/*
 * Checks the text GetDriveTypeString gives for each drive type number from 0 to 6, and that 7 and
 * 0xFFFFFFFF, past the listed types, get the same "(Unknown)" text as 0.
 */
#include "platform/widgets/DriveTypeString.h"

#include <gtest/gtest.h>

#include <utility>

TEST(DriveTypeString, TextOfEachTypeAndOutOfRange) {
    const std::pair<std::uint32_t, const char*> texts[] = {{0, "(Unknown)"},
                                                           {1, "no root directory"},
                                                           {2, "removable"},
                                                           {3, "fixed drive"},
                                                           {4, "remote (network) drive"},
                                                           {5, "CD-ROM"},
                                                           {6, "ramdisk"},
                                                           {7, "(Unknown)"},
                                                           {0xFFFFFFFF, "(Unknown)"}};
    // Streaming the type into each check names the failing table entry, since the loop runs every
    // row in one test.
    for (const auto& [type, text] : texts) EXPECT_EQ(GetDriveTypeString(type), text) << type;
}
