#include "app/ReportLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "app/ReportSections.h"

namespace {

// The start-up report's sections, in its order, from what each pane, list or label showed
// (already wrapped: no width of their own).
struct Blocks {
    std::string startDate;
    std::vector<std::string> processor, drives, printers, user, fonts, timeAndLocale;
    std::vector<std::string> processes, classes;
    std::string physicalMemory, pageFile, virtualMemory;
    std::vector<std::string> environment;
    std::string endDate;
};

report::Report ReportOf(const Blocks& b) {
    using report::StaticSection;
    return {b.startDate,
            b.endDate,
            false,
            {StaticSection("processor", "CPU检测信息：", b.processor, 0),
             StaticSection("drives", "硬盘检测信息：", b.drives, 0),
             StaticSection("printers", "打印机检测信息：", b.printers, 0),
             StaticSection("user", "用户检测信息：", b.user, 0),
             StaticSection("fonts", "用户系统字体检测信息：", b.fonts, 0),
             StaticSection("timeAndLocale", "时区检测信息：", b.timeAndLocale, 0),
             report::ProcessSection(b.processes), report::ClassSection(b.classes, 0),
             report::MemorySection(b.physicalMemory, b.pageFile, b.virtualMemory),
             report::EnvironmentSection(b.environment, 0)}};
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The golden file was written by hand from the report's layout table, in GBK with CR LF.
// The fixture has an empty printer block, an empty process list, a wrapped environment
// variable, a value outside GBK and a closing date at midnight (no time part).
TEST(ReportLayout, MatchesTheHandWrittenFileByteForByte) {
    Blocks b;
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
    EXPECT_EQ(ReportFileBytes(ReportLines(ReportOf(b))), golden);
}

TEST(ReportLayout, EveryLineEndsInCrLfAndALineFeedInsideALineIsKept) {
    EXPECT_EQ(ReportFileBytes({"a", "", "时间\n"}), "a\r\n\r\n\xCA\xB1\xBC\xE4\n\r\n");
}

// Outside text with line breaks inside a line: written as spaces, so the only bare LF of the
// file is the UTC line's own.
TEST(ReportLayout, LineBreaksInVariablesAndTitlesBecomeSpacesButTheUtcLineKeepsItsLineFeed) {
    Blocks b;
    b.timeAndLocale = {"格林尼治时间现在为：Sun Dec 13 22:57:56 2026\n"};
    b.processes = {"42\tone\rtwo\tClass"};
    b.classes = {"\tClass (a\u2028b)"};
    b.environment = {"BASH_FUNC_f%%=() {  echo hi\n}", "ONE=one\r\ntwo\u2029"};
    const std::vector<std::string> lines = ReportLines(ReportOf(b));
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
TEST(ReportLayout, HardwarePagesFollowTheEnvironmentInsideTheClosingFrame) {
    report::Report r;
    r.endDate = "2004-12-4";
    r.sections.push_back(report::EnvironmentSection({"A=1"}, 0));
    const std::vector<std::string> without = ReportLines(r);
    r.sections.push_back(report::HardwareSection(
        "machine", "整机信息", {{"计算机制造商", "ASUS"}, {"固件版本", "1.0\r\n2"}}));
    r.sections.push_back(report::HardwareSection("memoryModules", "内存条", {}));
    const std::vector<std::string> with = ReportLines(r);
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
