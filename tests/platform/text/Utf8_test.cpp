#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include "platform/text/Gbk.h"
#include "platform/text/Utf8OrGbk.h"

namespace {

struct Case {
    const char* name;
    std::string bytes;
    std::size_t firstLength;  // of the character at the start; 0: not UTF-8 there
};

// Every form the standard rules out, beside the valid ones around their edges.
const Case kCases[] = {
    {"ascii", "a", 1},
    {"two bytes", "\xC2\xA9", 2},
    {"three bytes", "\xE4\xB8\xAD", 3},
    {"four bytes", "\xF0\x9F\x98\x80", 4},
    {"last code point", "\xF4\x8F\xBF\xBF", 4},
    {"overlong two", "\xC0\xB4", 0},  // also GBK's 来
    {"overlong two, high", "\xC1\xBF", 0},
    {"overlong three", "\xE0\x80\x80", 0},
    {"overlong four", "\xF0\x80\x80\x80", 0},
    {"surrogate", "\xED\xA0\x80", 0},
    {"last surrogate", "\xED\xBF\xBF", 0},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", 0},
    {"lead F5", "\xF5\x80\x80\x80", 0},
    {"stray continuation", "\x80", 0},
    {"cut short", "\xE4\xB8", 0},
    {"missing continuation",
     "\xE4"
     "a"
     "\xAD",
     0},
};

TEST(Utf8, OneStrictRuleForEveryForm) {
    for (const Case& c : kCases) {
        EXPECT_EQ(text::Utf8CharLength(c.bytes), c.firstLength) << c.name;
        EXPECT_EQ(text::IsValidUtf8(c.bytes), c.firstLength == c.bytes.size()) << c.name;
    }
}

// The readers that ask the rule: none lets an invalid form through as UTF-8.
TEST(Utf8, TheReadersFollowTheRule) {
    // Bytes that are not UTF-8 are read as GBK where they are GBK, else marked.
    EXPECT_EQ(text::Utf8OrGbk("\xC0\xB4"), "来");
    for (const std::string bytes : {"\xED\xA0\x80", "\xE0\x80\x80", "\xF4\x90\x80\x80"}) {
        const std::string read = text::Utf8OrGbk(bytes);
        EXPECT_NE(read, bytes);
        EXPECT_TRUE(text::IsValidUtf8(read)) << read;
    }
    // In GBK, each byte of an invalid form is a character GBK cannot hold.
    EXPECT_EQ(text::gbk::FromUtf8("a\xED\xA0\x80"
                                  "b"),
              "a???b");
    EXPECT_EQ(text::gbk::FromUtf8("\xE0\x80\x80"), "???");
}

}  // namespace
