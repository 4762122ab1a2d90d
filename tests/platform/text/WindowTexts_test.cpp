#include "platform/text/WindowTexts.h"

#include <gtest/gtest.h>

#include "platform/text/Gbk.h"

namespace {

using namespace std::string_literals;
using text::TextType;

struct DecodeCase {
    const char* name;
    TextType type;
    std::string value;  // the property's bytes as a client writes them
    bool cut;           // read only in part
    std::string text;
};

class DecodeTextPropertyTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTextPropertyTest, GivesTheFirstStringAsUtf8) {
    const DecodeCase& c = GetParam();
    EXPECT_EQ(text::DecodeTextProperty(c.type, c.value, c.cut), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DecodeTextPropertyTest,
    ::testing::Values(
        // UTF8_STRING: kept; a broken sequence becomes U+FFFD, the rest stays as it is.
        DecodeCase{"Utf8Chinese", TextType::Utf8String, "进程测试窗口", false, "进程测试窗口"},
        DecodeCase{"Utf8Invalid", TextType::Utf8String, "中\xE6\xB5文\xFF\xFE", false,
                   "中\uFFFD文\uFFFD"},
        DecodeCase{"Utf8Latin1Bytes", TextType::Utf8String, "Caf\xE9", false, "Caf\uFFFD"},
        // STRING: Latin-1 by the book, but UTF-8 from many real clients (xmessage in the C
        // locale, Qt's WM_CLASS).
        DecodeCase{"StringLatin1", TextType::String, "Caf\xE9", false, "Café"},
        DecodeCase{"StringUtf8", TextType::String, "检测报告", false, "检测报告"},
        DecodeCase{"StringBrokenUtf8", TextType::String, "\xE4\xB8", false, "\xC3\xA4\xC2\xB8"},
        // COMPOUND_TEXT that the X library could not convert: its Latin-1 base set.
        DecodeCase{"CompoundFallback", TextType::CompoundText, "Caf\xE9", false, "Café"},
        // Other types: only well-formed UTF-8 is text.
        DecodeCase{"OtherUtf8", TextType::Other, "标题", false, "标题"},
        DecodeCase{"OtherBinary", TextType::Other, "\x01\xFF\x80", false, ""},
        // The first of the NUL-separated strings.
        DecodeCase{"EndsAtNul", TextType::Utf8String, "abc\0def"s, false, "abc"},
        DecodeCase{"Empty", TextType::String, "", false, ""},
        // A value read in part ends inside "测": the broken tail goes, the rest stays UTF-8
        // (the whole title was once read as Latin-1 because of it).
        DecodeCase{"CutUtf8String", TextType::Utf8String, "测测\xE6\xB5", true, "测测"},
        DecodeCase{"CutString", TextType::String, "测测\xE6", true, "测测"},
        // A value read whole that ends badly is not a cut: the type's rule holds.
        DecodeCase{"WholeBrokenString", TextType::String, "a\xE6\xB5", false, "a\xC3\xA6\xC2\xB5"},
        // Text before a NUL is whole, even when the value was cut after it.
        DecodeCase{"CutAfterNul", TextType::Utf8String, "ab\xE6\0\xE6"s, true, "ab\uFFFD"}),
    [](const auto& info) { return info.param.name; });

TEST(UsableNetWmNameTest, OnlyANonEmptyValidTextGivesTheTitle) {
    EXPECT_TRUE(text::UsableNetWmName("终端", false));
    EXPECT_TRUE(text::UsableNetWmName("终端\xE7\xAB", true));  // cut inside its last character
    EXPECT_FALSE(text::UsableNetWmName("", false));
    EXPECT_FALSE(text::UsableNetWmName("\0x"s, false));
    EXPECT_FALSE(text::UsableNetWmName("Caf\xE9", false));
    EXPECT_FALSE(text::UsableNetWmName("终端\xE7\xAB", false));  // read whole, yet broken
}

TEST(WmClassNameTest, TakesTheSecondStringDecodedLikeString) {
    EXPECT_EQ(text::WmClassName("xterm\0XTerm\0"s), "XTerm");
    EXPECT_EQ(text::WmClassName("helper\0窗口类\0"s), "窗口类");
    EXPECT_EQ(text::WmClassName("helper\0Cls"s), "Cls");  // no final NUL
    EXPECT_EQ(text::WmClassName("old\0Caf\xE9\0"s), "Café");
    EXPECT_EQ(text::WmClassName("helper\0类\xE5"s, true), "类");
    EXPECT_EQ(text::WmClassName("instance-only"), "");
    EXPECT_EQ(text::WmClassName(""), "");
}

TEST(IsValidUtf8Test, RejectsMalformedSequences) {
    EXPECT_TRUE(text::IsValidUtf8("a中\xF0\x9F\x98\x80"));
    EXPECT_FALSE(text::IsValidUtf8("\xC0\xAF"));          // overlong "/"
    EXPECT_FALSE(text::IsValidUtf8("\xED\xA0\x80"));      // surrogate
    EXPECT_FALSE(text::IsValidUtf8("\xF4\x90\x80\x80"));  // beyond U+10FFFF
    EXPECT_FALSE(text::IsValidUtf8("\xE4\xB8"));          // cut short
    EXPECT_FALSE(text::IsValidUtf8("\x80"));              // lone continuation byte
}

TEST(DropIncompleteTailTest, DropsOnlyACharacterCutShort) {
    EXPECT_EQ(text::DropIncompleteTail("ab\xF0\x9F\x98"), "ab");
    EXPECT_EQ(text::DropIncompleteTail("ab\xF0\x9F\x98\x80"), "ab\xF0\x9F\x98\x80");
    EXPECT_EQ(text::DropIncompleteTail("中\xE6"), "中");
    EXPECT_EQ(text::DropIncompleteTail("中"), "中");
    EXPECT_EQ(text::DropIncompleteTail("abc"), "abc");
    EXPECT_EQ(text::DropIncompleteTail(""), "");
}

struct RowCase {
    const char* name;
    std::string text;
    std::string row;
};

class SingleRowTextTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(SingleRowTextTest, KeepsTheFieldOnOneRowInItsOrder) {
    EXPECT_EQ(text::SingleRowText(GetParam().text), GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SingleRowTextTest,
    ::testing::Values(RowCase{"Plain", "终端 xterm", "终端 xterm"}, RowCase{"Tab", "a\tb", "a b"},
                      RowCase{"LineFeedAndReturn", "a\r\nb", "a  b"},
                      RowCase{"EveryC0AndDel", "\x01\x1F\x7F", "   "},
                      RowCase{"NextLine", "a\u0085b", "a b"},
                      RowCase{"LineAndParagraphSeparators", "a\u2028b\u2029c", "a b c"},
                      RowCase{"RightToLeftOverride", "\u202Eabc\u202C", "abc"},
                      RowCase{"EmbeddingsAndIsolates",
                              "\u202A\u202B\u202Dx\u2066\u2067\u2068\u2069", "x"},
                      // Neighbours of the dropped ranges stay.
                      RowCase{"Neighbours", "\u2027\u202F\u2065\u206A", "\u2027\u202F\u2065\u206A"},
                      RowCase{"Empty", "", ""}),
    [](const auto& info) { return info.param.name; });

// A 2,000-byte title read in part keeps whole characters up to each limit of the lines.
TEST(LongTitleTest, CutsOnCharacterBoundariesAtEachLimit) {
    std::string value;
    while (value.size() < 2000) value += "a测";
    value.resize(2000);  // ends inside a character
    const std::string title = text::DecodeTextProperty(TextType::Utf8String, value, true);
    ASSERT_TRUE(text::IsValidUtf8(title));
    const std::string row = text::SingleRowText(title);
    for (const size_t limit : {size_t{109}, size_t{127}}) {
        const std::string_view cut = text::gbk::CutToBytes(row, limit);
        EXPECT_LE(text::gbk::ByteLength(cut), limit);
        EXPECT_GE(text::gbk::ByteLength(cut), limit - 1);  // only a split "测" is left out
        EXPECT_TRUE(text::IsValidUtf8(cut));
        EXPECT_TRUE(title.starts_with(cut));
    }
}

}  // namespace
