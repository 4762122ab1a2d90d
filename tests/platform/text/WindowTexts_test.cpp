#include "platform/text/WindowTexts.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::string text;
};

class DecodeWindowTextTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeWindowTextTest, GivesUtf8UpToTheFirstNul) {
    EXPECT_EQ(os::DecodeWindowText(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DecodeWindowTextTest,
    ::testing::Values(DecodeCase{"Ascii", "xterm", "xterm"},
                      DecodeCase{"Utf8Chinese", "检测报告", "检测报告"},
                      // ICCCM STRING is Latin-1: "café" from an old client.
                      DecodeCase{"Latin1", "caf\xE9", "café"},
                      DecodeCase{"EndsAtNul", "abc\0def"s, "abc"}, DecodeCase{"Empty", "", ""},
                      DecodeCase{"BrokenUtf8ReadAsLatin1", "\xE4\xB8", "\xC3\xA4\xC2\xB8"}),
    [](const auto& info) { return info.param.name; });

TEST(WmClassNameTest, TakesTheSecondString) {
    EXPECT_EQ(os::WmClassName("xterm\0XTerm\0"s), "XTerm");
    EXPECT_EQ(os::WmClassName("helper\0窗口类\0"s), "窗口类");
    EXPECT_EQ(os::WmClassName("helper\0Cls"s), "Cls");  // no final NUL
    EXPECT_EQ(os::WmClassName("instance-only"), "");
    EXPECT_EQ(os::WmClassName(""), "");
}

TEST(IsValidUtf8Test, RejectsMalformedSequences) {
    EXPECT_TRUE(os::IsValidUtf8("a中\xF0\x9F\x98\x80"));
    EXPECT_FALSE(os::IsValidUtf8("\xC0\xAF"));          // overlong "/"
    EXPECT_FALSE(os::IsValidUtf8("\xED\xA0\x80"));      // surrogate
    EXPECT_FALSE(os::IsValidUtf8("\xF4\x90\x80\x80"));  // beyond U+10FFFF
    EXPECT_FALSE(os::IsValidUtf8("\xE4\xB8"));          // cut short
    EXPECT_FALSE(os::IsValidUtf8("\x80"));              // lone continuation byte
}

}  // namespace
