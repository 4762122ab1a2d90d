/*
 * Tests the pure helpers behind the process list. ProcessLine turns one window into "pid, tab,
 * title, tab, class", with a byte cap on each text field and control characters replaced by
 * spaces. ProcessLines stops at the first window that vanished. ParsePid reads a line back,
 * accepting only a PID that may be signalled. ArrowStep drives the arrow animation's frame cycle.
 * Each table case's name becomes its test's suffix.
 */
#include "scan/process/ProcessLine.h"

#include <gtest/gtest.h>

#include "platform/text/Gbk.h"

namespace {

// One formatting case: the window's PID, title and class, and the exact line ProcessLine must
// return for them.
struct LineCase {
    const char* name;
    uint32_t pid;
    std::string title;
    std::string windowClass;
    std::string line;
};

class ProcessLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ProcessLineTest, BuildsPidTitleAndClassSeparatedByTabs) {
    const LineCase& c = GetParam();
    EXPECT_EQ(ProcessLine(c.pid, c.title, c.windowClass), c.line);
}

// 108 one-byte characters, so the next character's first byte is byte 109 of the title, the last
// byte the title cap allows.
const std::string k108(108, 'a');

// The caps are 109 bytes for the title and 94 for the class, counted in GBK, where each Chinese
// character here takes two bytes. A cut never splits a character: in ChineseClassAt94, 93 bytes
// plus the two of "类" would need bytes 94 and 95, so "类" is dropped whole.
INSTANTIATE_TEST_SUITE_P(
    Table, ProcessLineTest,
    ::testing::Values(LineCase{"Plain", 1234, "Terminal", "XTerm", "1234\tTerminal\tXTerm"},
                      // A window without a title gives two adjacent TABs.
                      LineCase{"EmptyTitle", 7, "", "TApplication", "7\t\tTApplication"},
                      LineCase{"UnknownPid", 0, "x", "y", "0\tx\ty"},
                      LineCase{"LargestPid", 4294967295u, "", "", "4294967295\t\t"},
                      LineCase{"TitleCutTo109", 5, std::string(200, 't'), "C",
                               "5\t" + std::string(109, 't') + "\tC"},
                      LineCase{"ClassCutTo94", 5, "T", std::string(150, 'c'),
                               "5\tT\t" + std::string(94, 'c')},
                      // Bytes 109 and 110 would be the two halves of "中": the cut falls before it.
                      LineCase{"ChineseLeadByteAt109", 9, k108 + "中文", "C", "9\t" + k108 + "\tC"},
                      // Byte 109 ends a character: it stays.
                      LineCase{"ChineseEndsAt109", 9, std::string(107, 'a') + "中文", "C",
                               "9\t" + std::string(107, 'a') + "中\tC"},
                      LineCase{"ChineseClassAt94", 9, "T", std::string(93, 'k') + "类",
                               "9\tT\t" + std::string(93, 'k')},
                      // Control characters cannot add a field or a row, nor turn the columns.
                      LineCase{"TabInTitle", 3, "a\tb", "C\tD", "3\ta b\tC D"},
                      LineCase{"LineBreaksInTitle", 3, "a\nb\u2028c", "C", "3\ta b c\tC"},
                      LineCase{"RightToLeftOverride", 3, "\u202Eabc", "\u202Ecls", "3\tabc\tcls"},
                      // Spaces stand in before the cut, so the limit counts what is shown.
                      LineCase{"ControlsBeforeTheCut", 3, std::string(200, '\r'), "C",
                               "3\t" + std::string(109, ' ') + "\tC"}),
    [](const auto& info) { return info.param.name; });

// The vanished entry at index 2 ends the listing, so window 12 behind it is never formatted. A
// listing whose first entry vanished yields no lines at all.
TEST(ProcessLinesTest, StopAtTheFirstWindowThatVanishedAndKeepTheLinesBefore) {
    const std::vector<os::TopLevelWindow> windows{
        {10, "前台", "Front", false},
        {11, "", "Hidden", false},
        {0, "", "", true},
        {12, "behind", "Back", false},
    };
    EXPECT_EQ(ProcessLines(windows), (std::vector<std::string>{"10\t前台\tFront", "11\t\tHidden"}));
    EXPECT_TRUE(ProcessLines({{0, "", "", true}}).empty());
}

// Worked size: 4294967295 has 10 digits, there are two tabs, and both Chinese prefixes plus 300
// filler bytes exceed the caps of 109 and 94 bytes, so the line holds 10 + 1 + 109 + 1 + 94 = 215
// GBK bytes.
TEST(ProcessLinesTest, NeverExceed215GbkBytes) {
    const std::string chinese(300, 'x');
    const auto lines = ProcessLines({{4294967295u, "标题" + chinese, "类名" + chinese, false}});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(text::gbk::ByteLength(lines[0]), 10u + 1 + 109 + 1 + 94);
}

struct PidCase {
    const char* name;
    const char* line;
    std::optional<int32_t> pid;
};

class ParsePidTest : public ::testing::TestWithParam<PidCase> {};

// ParsePid skips leading blanks and reads digits up to the first other character. It rejects zero,
// any sign, and every value above 2147483647, the largest int32_t, including values that overflow
// a 64-bit integer.
TEST_P(ParsePidTest, ReadsOnlyASignallablePid) {
    EXPECT_EQ(ParsePid(GetParam().line), GetParam().pid);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParsePidTest,
    ::testing::Values(PidCase{"DigitsThenTab", "1234\tTitle\tClass", 1234},
                      PidCase{"LeadingBlanks", "   77\t\tC", 77},
                      PidCase{"DigitsThenOther", "12ab\tx", 12},
                      PidCase{"NoDigits", "\tTitle\tClass", std::nullopt},
                      PidCase{"Letters", "abc", std::nullopt}, PidCase{"Empty", "", std::nullopt},
                      PidCase{"OnlyBlanks", "   ", std::nullopt},
                      // 0 and negative numbers would signal process groups or everything.
                      PidCase{"Zero", "0\t\tC", std::nullopt},
                      PidCase{"ZeroPadded", "000\t", std::nullopt},
                      PidCase{"Negative", "-5\t", std::nullopt},
                      PidCase{"LargestPidT", "2147483647\t", 2147483647},
                      PidCase{"BeyondPidT", "2147483648\t", std::nullopt},
                      PidCase{"Overflow", "99999999999999999999999\t", std::nullopt}),
    [](const auto& info) { return info.param.name; });

// ArrowStep takes the current state and returns the bitmap to show with the next state. Starting
// from 0, the bitmaps run 5, 2, 3, 4, 1 and then 5 again, a cycle of five ticks;
// ProcessGroup_form_test checks the same order on screen.
TEST(ArrowStepTest, StartsEmptyAndShootsLeftOncePerFiveTicks) {
    std::vector<int> shown;
    int state = 0;
    for (int tick = 0; tick < 6; ++tick) {
        const ArrowFrame frame = ArrowStep(state);
        shown.push_back(frame.bitmap);
        state = frame.next;
    }
    EXPECT_EQ(shown, (std::vector<int>{5, 2, 3, 4, 1, 5}));
}

}  // namespace
