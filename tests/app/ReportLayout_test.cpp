#include "app/ReportLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The golden file was written by hand from the report's layout table, in GBK with CR LF.
// The fixture has an empty printer block, an empty process list, a wrapped environment
// variable, a value outside GBK and a closing date at midnight (no time part).
TEST(ReportLayout, MatchesTheHandWrittenFileByteForByte) {
    ReportBlocks b;
    b.startDate = "2004-12-3 11:30:45";
    b.processor = {"CPU信息：", "厂商：GenuineIntel"};
    b.drives = {"本机驱动器列表："};
    b.user = {"用户名：zhangsan"};
    b.fonts = {"Default", "宋体"};
    b.timeAndLocale = {"时区：中国标准时间"};
    b.classes = {"", "TApplication"};
    b.physicalMemory = "物理内存：512 MB";
    b.pageFile = "页面文件：1024 MB";
    b.virtualMemory = "虚拟内存：2048 MB";
    b.environment = {
        "PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games:/opt/vantrel/bin:/h",
        "ome/zhangsan/bin", "GREETING=안녕하세요"};
    b.endDate = "2004-12-4";

    const std::string golden = ReadFile(VANTREL_SOURCE_DIR "/tests/app/data/startup-report.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(ReportFileBytes(ReportLines(b)), golden);
}

TEST(ReportLayout, EveryLineEndsInCrLfAndALineFeedInsideALineIsKept) {
    EXPECT_EQ(ReportFileBytes({"a", "", "时间\n"}), "a\r\n\r\n\xCA\xB1\xBC\xE4\n\r\n");
}

// Outside text with line breaks inside a line: written as spaces, so the only bare LF of the
// file is the UTC line's own.
TEST(ReportLayout, LineBreaksInVariablesAndTitlesBecomeSpacesButTheUtcLineKeepsItsLineFeed) {
    ReportBlocks b;
    b.timeAndLocale = {"格林尼治时间现在为：Sun Dec 13 22:57:56 2026\n"};
    b.processes = {"42\tone\rtwo\tClass"};
    b.classes = {"\tClass (a\u2028b)"};
    b.environment = {"BASH_FUNC_f%%=() {  echo hi\n}", "ONE=one\r\ntwo\u2029"};
    const std::vector<std::string> lines = ReportLines(b);
    for (const char* expected :
         {"42\tone two\tClass", "\tClass (a b)", "BASH_FUNC_f%%=() {  echo hi }", "ONE=one  two "})
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
    const std::string bytes = ReportFileBytes(lines);
    size_t bareLineFeeds = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
        bareLineFeeds += bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r');
    EXPECT_EQ(bareLineFeeds, 1u);
}

// The hardware pages follow the environment, each framed as the process and class blocks are,
// and the closing frame stays the report's last lines.
TEST(ReportLayout, MorePagesFollowTheEnvironmentInsideTheClosingFrame) {
    ReportBlocks b;
    b.environment = {"A=1"};
    b.endDate = "2004-12-4";
    const std::vector<std::string> without = ReportLines(b);
    b.morePages = {{"整机信息", {"计算机制造商：ASUS", "固件版本：1.0\r\n2"}}, {"内存条", {}}};
    const std::vector<std::string> with = ReportLines(b);
    const std::string stars(68, '*');
    const std::vector<std::string> pages = {
        "", "", stars, "整机信息检测信息：", stars, "", "计算机制造商：ASUS", "固件版本：1.0  2",
        "", "", stars, "内存条检测信息：",   stars, ""};
    const auto environment = std::find(with.begin(), with.end(), "A=1");
    ASSERT_NE(environment, with.end());
    EXPECT_EQ(std::vector<std::string>(environment + 1, environment + 1 + pages.size()), pages);
    ASSERT_EQ(with.size(), without.size() + pages.size());
    EXPECT_TRUE(std::equal(without.begin(), without.end() - 14, with.begin()));
    EXPECT_TRUE(std::equal(without.end() - 14, without.end(), with.end() - 14));
}

}  // namespace
