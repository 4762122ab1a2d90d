/*
 * Checks the GBK text helpers against fixed tables. ByteLength must give the byte count that
 * FromUtf8 actually produces. Characters GBK cannot hold, and invalid UTF-8 bytes, become a single
 * "?" and count as one byte. ToUtf8 must undo FromUtf8, and CutToBytes trims UTF-8 text to a GBK
 * byte budget without splitting a character.
 */
#include "platform/text/Gbk.h"

#include <gtest/gtest.h>

namespace {

// bytes is the expected ByteLength of utf8 and gbk its expected encoding. For "检测" that is 2 bytes
// per Chinese character, giving 4.
struct WidthCase {
    const char* name;
    const char* utf8;
    size_t bytes;
    const char* gbk;
};

class GbkWidthTest : public ::testing::TestWithParam<WidthCase> {};

// Both results come from the same input, so a count that disagrees with the real encoding fails
// here.
TEST_P(GbkWidthTest, CountsAndEncodes) {
    EXPECT_EQ(text::gbk::ByteLength(GetParam().utf8), GetParam().bytes);
    EXPECT_EQ(text::gbk::FromUtf8(GetParam().utf8), GetParam().gbk);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GbkWidthTest,
    ::testing::Values(WidthCase{"Ascii", "PID 42", 6, "PID 42"},
                      WidthCase{"Chinese", "检测", 4, "\xBC\xEC\xB2\xE2"},
                      WidthCase{"WavyOverline", "\xEF\xB9\x8C", 2, "\xA9\x6B"},  // U+FE4C
                      // the locale's yuan sign U+00A5 as the full-width U+FFE5, as written
                      WidthCase{"YuanSign",
                                "\xC2\xA5"
                                "5",
                                3,
                                "\xA3\xA4"
                                "5"},
                      WidthCase{"FullWidthYuan", "\xEF\xBF\xA5", 2, "\xA3\xA4"},
                      // GBK lacks emoji and Hangul jamo extensions: written and counted as "?"
                      WidthCase{"MissingChar",
                                "a\xF0\x9F\x98\x80"
                                "b",
                                3, "a?b"},
                      WidthCase{"InvalidByte",
                                "a\xFF"
                                "b",
                                3, "a?b"}),
    [](const auto& info) { return info.param.name; });

TEST(GbkTest, RoundTripsThroughGbk) {
    const std::string text = "窗口类名 Class ﹌\t";
    EXPECT_EQ(text::gbk::ToUtf8(text::gbk::FromUtf8(text)), text);
}

// max is the GBK byte budget and kept the UTF-8 prefix expected to fit it.
struct CutCase {
    const char* utf8;
    size_t max;
    const char* kept;
};

class GbkCutTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(GbkCutTest, CutsBetweenCharacters) {
    EXPECT_EQ(text::gbk::CutToBytes(GetParam().utf8, GetParam().max), GetParam().kept);
}

// "a检测" with max 4 keeps "a检" (1 + 2 = 3 bytes), because "测" would make 5. "ab检测" fills exactly 4.
// A budget of 0, or of 1 for a single two-byte character, keeps nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, GbkCutTest,
    ::testing::Values(CutCase{"abcdef", 4, "abcd"}, CutCase{"ab检测", 4, "ab检"},
                      // the limit falls on a lead byte: the character goes whole
                      CutCase{"a检测", 4, "a检"}, CutCase{"检", 1, ""}, CutCase{"", 5, ""},
                      CutCase{"ab", 0, ""}));

}  // namespace
