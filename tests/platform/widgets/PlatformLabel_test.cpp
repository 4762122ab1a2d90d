/*
 * Checks through a table of cases how PlatformLabel maps a platform string to a label and a 9x
 * flag. The two Windows families match in any letter case. Any other string passes through
 * unchanged with the flag off, and so does a family name with a trailing space.
 */
#include "platform/widgets/PlatformLabel.h"

#include <gtest/gtest.h>

namespace {

// One row: the platform string fed in, the label expected back, and whether that platform counts
// as the 9x family.
struct LabelCase {
    const char* platform;
    const char* label;
    bool is9x;
};

class PlatformLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(PlatformLabelTest, MapsTheFamily) {
    const auto result = PlatformLabel(GetParam().platform);
    EXPECT_EQ(result.label, GetParam().label);
    EXPECT_EQ(result.is9x, GetParam().is9x);
}

INSTANTIATE_TEST_SUITE_P(Table, PlatformLabelTest,
                         ::testing::Values(LabelCase{"Windows 95", "Windows 9X", true},
                                           LabelCase{"WINDOWS 95", "Windows 9X", true},
                                           LabelCase{"Windows NT", "Windows NT或以上", false},
                                           LabelCase{"windows nt", "Windows NT或以上", false},
                                           LabelCase{"Win32s", "Win32s", false},
                                           LabelCase{"(Unknown)", "(Unknown)", false},
                                           LabelCase{"Windows 95 ", "Windows 95 ", false}));

}  // namespace
