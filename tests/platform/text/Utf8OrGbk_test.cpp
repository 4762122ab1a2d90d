#include "platform/text/Utf8OrGbk.h"

#include <gtest/gtest.h>

namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::string utf8;
};

class Utf8OrGbkTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8OrGbkTest, Decodes) {
    EXPECT_EQ(text::Utf8OrGbk(GetParam().bytes), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Utf8OrGbkTest,
    ::testing::Values(DecodeCase{"Ascii", "HOME=/home/user", "HOME=/home/user"},
                      DecodeCase{"Utf8", "LANGNAME=简体中文", "LANGNAME=简体中文"},
                      // "简体中文" written in GBK, as a Chinese system's programs write it
                      DecodeCase{"Gbk", "LANGNAME=\xBC\xF2\xCC\xE5\xD6\xD0\xCE\xC4",
                                 "LANGNAME=简体中文"},
                      DecodeCase{"GbkFullWidthPunctuation", "TIP=\xA3\xBA\xA1\xA2", "TIP=：、"},
                      // bytes that are neither: only they are marked
                      DecodeCase{"InvalidInBoth",
                                 "X=a\xFF"
                                 "b",
                                 "X=a\xEF\xBF\xBD"
                                 "b"},
                      DecodeCase{"GbkWithAStrayByte", "X=\xBC\xF2\x80", "X=简\xEF\xBF\xBD"},
                      // a lead byte at the very end has no trail byte
                      DecodeCase{"TruncatedGbk", "X=\xD6\xD0\xCE", "X=中\xEF\xBF\xBD"},
                      // a lead byte before a byte that cannot follow it keeps that byte
                      DecodeCase{"LeadByteBeforeADigit",
                                 "X=\xB0"
                                 "1",
                                 "X=\xEF\xBF\xBD"
                                 "1"},
                      // a pair GBK leaves unassigned
                      DecodeCase{"UnassignedPair", "X=\xD7\xFA", "X=\xEF\xBF\xBD\xEF\xBF\xBD"},
                      DecodeCase{"Empty", "", ""}),
    [](const auto& info) { return info.param.name; });

}  // namespace
