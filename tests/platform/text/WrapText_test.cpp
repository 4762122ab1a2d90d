#include "platform/text/WrapText.h"

#include <gtest/gtest.h>

namespace {

struct WrapCase {
    const char* name;
    const char* line;
    int cells;
    std::vector<std::string> pieces;
};

class WrapTextTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTextTest, CutsIntoPieces) {
    EXPECT_EQ(text::WrapLine(GetParam().line, GetParam().cells), GetParam().pieces);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WrapTextTest,
    ::testing::Values(
        WrapCase{"Empty", "", 10, {""}}, WrapCase{"Short", "abc", 10, {"abc"}},
        WrapCase{"ExactlyAtTheWidth", "abcdefghij", 10, {"abcdefghij"}},
        WrapCase{"OneOverTheWidth", "abcdefghijk", 10, {"abcdefghij", "k"}},
        // the space stays at the end of the upper piece
        WrapCase{"BreaksAfterTheLastSpaceThatFits", "ab cd efgh ij", 8, {"ab cd ", "efgh ij"}},
        WrapCase{"LongWordCutAtTheWidth",
                 "abcdefghijklmnopqrstuvwxyz",
                 10,
                 {"abcdefghij", "klmnopqrst", "uvwxyz"}},
        WrapCase{"LongWordAfterASpace", "a bcdefghijklm", 5, {"a ", "bcdef", "ghijk", "lm"}},
        // a Chinese character takes two cells
        WrapCase{"Chinese", "当前用户所在公司", 6, {"当前用", "户所在", "公司"}},
        // 5 cells left, the next character needs 2 after "abc" + "当": never split it
        WrapCase{"WideCharacterAtTheEdge", "abc当前", 6, {"abc当", "前"}},
        // a break may also fall before or after any double-byte character: the last that fits
        WrapCase{
            "MixedWithSpace", "Windows 系统文件夹路径：", 12, {"Windows 系统", "文件夹路径："}},
        WrapCase{"LeadingSpacesThenChinese",
                 "     如要检测显示器，请启动",
                 14,
                 {"     如要检测", "显示器，请启动"}},
        WrapCase{"LatinWordBeforeChinese", "ab cdefgh当前", 9, {"ab cdefgh", "当前"}},
        WrapCase{"ChineseBeforeALatinWord", "当前abcdefgh", 8, {"当前", "abcdefgh"}},
        WrapCase{"SpaceAfterTheLastChinese", "当前 abcdef", 9, {"当前 ", "abcdef"}},
        WrapCase{"ChineseExactlyAtTheWidth", "计算机名：", 10, {"计算机名："}},
        WrapCase{"SpaceRightAfterTheWidth", "abcde fgh", 5, {"abcde", " fgh"}},
        // a pane narrower than one wide character still makes progress
        WrapCase{"NarrowerThanACharacter", "当前", 1, {"当", "前"}},
        WrapCase{"ZeroWidthCountsAsOne", "ab", 0, {"a", "b"}},
        // a line feed is drawn as nothing: it never starts a piece of its own
        WrapCase{"LineFeedAtTheWidthStaysOnItsLine", "abcde\n", 5, {"abcde\n"}},
        WrapCase{"LineFeedInsideTakesNoCell", "ab\ncd", 4, {"ab\ncd"}},
        WrapCase{"LineFeedAfterAnOverWideCharacter", "当\n", 1, {"当\n"}},
        // a break after a double-byte character or a space stays after the line feed
        WrapCase{"BreakAfterChineseKeepsTheLineFeed", "当\nab", 2, {"当\n", "ab"}},
        WrapCase{"BreakAfterASpaceKeepsTheLineFeed", "ab \ncd", 3, {"ab \n", "cd"}},
        // CR and the Unicode separators are drawn as nothing too
        WrapCase{"CarriageReturnTakesNoCell", "one\rtwo", 6, {"one\rtwo"}},
        WrapCase{"CarriageReturnAtTheWidth", "abcd\r\n", 4, {"abcd\r\n"}},
        WrapCase{"LineSeparatorTakesNoCell", "ab\u2028cd", 4, {"ab\u2028cd"}},
        WrapCase{"ParagraphSeparatorTakesNoCell", "ab\u2029cd", 4, {"ab\u2029cd"}},
        // a TAB reaches the next stop, every 8 cells from the piece's start
        WrapCase{"TabAtTheStart", "\tab", 10, {"\tab"}},
        WrapCase{"TabAfterTwoCells", "ab\tcdef", 12, {"ab\tcdef"}},
        WrapCase{"TabAfterTwoCellsOneOver", "ab\tcdefg", 12, {"ab\t", "cdefg"}},
        WrapCase{"TabStopsCountFromThePieceStart", "abcdefghij\tk", 10, {"abcdefghij", "\tk"}},
        WrapCase{"TabFillsTheLastCell", "abcdefg\tx", 9, {"abcdefg\tx"}},
        WrapCase{"BreakAfterATab", "abcdefg\tx", 8, {"abcdefg\t", "x"}},
        WrapCase{"TabAfterChinese", "当前\t用户", 12, {"当前\t用户"}},
        // the class scan's depths: one TAB per level
        WrapCase{"DepthFour", "\t\t\t\tTApplication", 44, {"\t\t\t\tTApplication"}},
        WrapCase{"DepthFourOneOver", "\t\t\t\tTApplication", 43, {"\t\t\t\t", "TApplication"}},
        WrapCase{"DepthEight", "\t\t\t\t\t\t\t\tButton (OK)", 80, {"\t\t\t\t\t\t\t\tButton (OK)"}},
        WrapCase{"DepthTenInAnEightyCellPane",
                 "\t\t\t\t\t\t\t\t\t\tEdit",
                 80,
                 {"\t\t\t\t\t\t\t\t\t\t", "Edit"}},
        WrapCase{"LongNameAfterATab",
                 "\tabcdefghijklmnopqrstuvwxyz",
                 20,
                 {"\t", "abcdefghijklmnopqrst", "uvwxyz"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
