#include "scan/process/ClassLines.h"

#include <gtest/gtest.h>

namespace {

using os::TreeWindow;
using Lines = std::vector<std::string>;

const std::string I(kClassIndent);  // one level of indent: "﹌\t"

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

struct ScanCase {
    const char* name;
    std::vector<TreeWindow> windows;
    Lines lines;
};

class ClassScanLinesTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ClassScanLinesTest, BuildsThePaneLines) {
    EXPECT_EQ(ClassScanLines(GetParam().windows), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClassScanLinesTest,
    ::testing::Values(
        // A chain top -> child -> grandchild gives exactly four lines.
        ScanCase{"Chain",
                 {{0, "Top", "标题"}, {1, "Child", ""}, {2, "Grandchild", ""}},
                 {"", "Top (标题)", I + "Child", I + I + "Grandchild"}},
        ScanCase{"EmptyTitle", {{0, "Alpha", ""}}, {"", "Alpha"}},
        // A title without a class keeps its leading space.
        ScanCase{"TitleWithoutClass", {{0, "", "无类窗口"}}, {"", " (无类窗口)"}},
        ScanCase{"NeitherClassNorTitle", {{0, "", ""}}, {"", ""}},
        // A classless descendant gives no line; its own descendants keep their depth.
        ScanCase{"ClasslessChild",
                 {{0, "Top", ""}, {1, "", ""}, {2, "G", ""}},
                 {"", "Top", I + I + "G"}},
        // The example of two top-level windows: Alpha (Beta), and Gamma with a child Delta.
        ScanCase{"TwoTopLevels",
                 {{0, "Alpha", "Beta"}, {0, "Gamma", ""}, {1, "Delta", ""}},
                 {"", "Alpha (Beta)", "", "Gamma", I + "Delta"}},
        // Descendants have no title line, whatever they carry.
        ScanCase{"DescendantTitleIgnored", {{0, "T", ""}, {1, "C", "ignored"}}, {"", "T", I + "C"}},
        ScanCase{"Nothing", {}, {}},
        // Limits: 127 GBK bytes for the class and for the title, cut between characters.
        ScanCase{"ClassCutTo127", {{0, std::string(150, 'c'), ""}}, {"", std::string(127, 'c')}},
        ScanCase{"TitleCutTo127",
                 {{0, "K", std::string(150, 't')}},
                 {"", "K (" + std::string(127, 't') + ")"}},
        ScanCase{"ChineseClassBeforeASplitCharacter",
                 {{0, Repeat("类", 64), ""}, {1, "a" + Repeat("类", 64), ""}},
                 {"", Repeat("类", 63), I + "a" + Repeat("类", 63)}},
        // Control characters cannot break a line or turn the text around.
        ScanCase{"ControlCharacters",
                 {{0, "Cls\t", "a\nb\u202E"}, {1, "Child\u2028x", ""}, {1, "\u202E", ""}},
                 {"", "Cls  (a b)", I + "Child x"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
