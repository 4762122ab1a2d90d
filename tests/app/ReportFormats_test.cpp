// The report's four forms from one model: the GBK form is the start-up file, the text form its
// lines in UTF-8, and the HTML and JSON forms hold the same facts, typed where they can be.

#include "app/ReportFormats.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

#include "app/ReportLayout.h"
#include "app/ReportSections.h"
#include "platform/text/Gbk.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The same report as the hand-written golden file of the start-up report.
report::Report GoldenReport() {
    using report::StaticSection;
    return {"2004-12-3 11:30:45",
            "2004-12-4",
            false,
            {StaticSection("processor", "CPU检测信息：", {"CPU信息：", "厂商：GenuineIntel"}, 0),
             StaticSection("drives", "硬盘检测信息：", {"本机驱动器列表："}, 0),
             StaticSection("printers", "打印机检测信息：", {}, 0),
             StaticSection("user", "用户检测信息：", {"用户名：zhangsan"}, 0),
             StaticSection("fonts", "用户系统字体检测信息：", {"Default", "宋体"}, 0),
             StaticSection("timeAndLocale", "时区检测信息：", {"时区：中国标准时间"}, 0),
             report::ProcessSection({}), report::ClassSection({"", "TApplication"}, 0),
             report::MemorySection("物理内存：512 MB", "页面文件：1024 MB", "虚拟内存：2048 MB"),
             // Logical lines, wrapped at the pane's 81 cells as the golden file shows them.
             report::EnvironmentSection(
                 {"PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games:/opt/vantrel/"
                  "bin:/home/zhangsan/bin",
                  "GREETING=안녕하세요"},
                 81)}};
}

TEST(ReportFormats, TheGbkFormIsTheStartupFileByteForByteWrappingLogicalLinesAtThePaneWidth) {
    const std::string golden = ReadFile(VANTREL_SOURCE_DIR "/tests/app/data/startup-report.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(report::ReportBytes(GoldenReport(), report::Format::Gbk), golden);
}

// Each text line is the GBK file's line decoded; characters GBK lacks are the only difference.
TEST(ReportFormats, TheTextFormIsTheGbkFormsLinesInUtf8WithLineFeeds) {
    report::Report r = GoldenReport();
    r.sections.back().facts.back().text = "GREETING=你好";  // all of it in GBK
    const std::string text = report::ReportBytes(r, report::Format::Text);
    const std::string gbk = report::ReportBytes(r, report::Format::Gbk);
    std::string decoded;
    for (size_t from = 0; from < gbk.size();) {
        const size_t end = gbk.find("\r\n", from);
        ASSERT_NE(end, std::string::npos);
        decoded += text::gbk::ToUtf8(gbk.substr(from, end - from)) + "\n";
        from = end + 2;
    }
    EXPECT_EQ(text, decoded);
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

struct FormatCase {
    const char* path;
    report::Format format;
};

TEST(ReportFormats, TheExtensionPicksTheFormTextWhenItNamesNone) {
    const FormatCase cases[] = {
        {"r.html", report::Format::Html},        {"/tmp/R.HTM", report::Format::Html},
        {"a.b/r.json", report::Format::Json},    {"r.gbk", report::Format::Gbk},
        {"r.txt", report::Format::Text},         {"report", report::Format::Text},
        {"a.json/report", report::Format::Text},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(report::FormatOfFile(c.path), c.format) << c.path;
    EXPECT_EQ(report::FormatNamed("json"), report::Format::Json);
    EXPECT_EQ(report::FormatNamed("gbk"), report::Format::Gbk);
    EXPECT_EQ(report::FormatNamed("JSON"), std::nullopt);
    EXPECT_EQ(report::FormatNamed(""), std::nullopt);
}

TEST(ReportFormats, SavingWithoutPrivateFactsAsksForTheFormTheExtensionPicks) {
    using Args = std::vector<std::string>;
    EXPECT_EQ(report::PrivateReportArguments("/tmp/r.json"),
              (Args{"--report=/tmp/r.json", "--private", "--format=json"}));
    EXPECT_EQ(report::PrivateReportArguments("r.HTM"),
              (Args{"--report=r.HTM", "--private", "--format=html"}));
    EXPECT_EQ(report::PrivateReportArguments("报告"),
              (Args{"--report=报告", "--private", "--format=text"}));
    EXPECT_EQ(report::PrivateReportArguments("a.gbk"),
              (Args{"--report=a.gbk", "--private", "--format=gbk"}));
}

report::Report TypedReport() {
    return {"2026-12-14 21:00:00",
            "2026-12-14 21:00:01",
            false,
            {report::StaticSection(
                 "processor", "CPU检测信息：",
                 {"", "当前CPU个数：2", "当前CPU是否支持MMX：是的", "当前CPU是否支持AMD3DNow：不",
                  "总容量：1024 KB", "当前CPU频率：AMD EPYC 7B13", "NumLock灯：亮", "无标签的行",
                  "Windows版本号：6.18", "磁盘序列号：1A2B", "时差：-480"},
                 0),
             report::ProcessSection({"4242\t<终端> & \"引号\"\tXTerm", "17\t\tTApplication"}),
             report::MemorySection("物理内存已经使用:5 %  空闲：1024KB", "页面", "虚内存")}};
}

TEST(ReportFormats, JsonHasTheSchemaVersionAndTypedValuesPerSection) {
    const nlohmann::json json =
        nlohmann::json::parse(report::ReportBytes(TypedReport(), report::Format::Json));
    EXPECT_EQ(json["schema"], report::kJsonSchemaVersion);
    EXPECT_EQ(json["startDate"], "2026-12-14 21:00:00");
    EXPECT_EQ(json["privateHidden"], false);

    const nlohmann::json& processor = json["processor"];
    EXPECT_EQ(processor["title"], "CPU检测信息：");
    EXPECT_EQ(processor["lines"].size(), 11u);
    struct Expected {
        const char* label;
        nlohmann::json value;
    };
    const Expected facts[] = {
        {"当前CPU个数", 2},
        {"当前CPU是否支持MMX", true},
        {"当前CPU是否支持AMD3DNow", false},
        {"总容量", 1024},
        {"当前CPU频率", "AMD EPYC 7B13"},
        {"NumLock灯", true},
        {"Windows版本号", "6.18"},
        {"磁盘序列号", "1A2B"},
        {"时差", -480},
    };
    ASSERT_EQ(processor["facts"].size(), std::size(facts));
    for (size_t i = 0; i < std::size(facts); ++i) {
        EXPECT_EQ(processor["facts"][i]["label"], facts[i].label);
        EXPECT_EQ(processor["facts"][i]["value"], facts[i].value) << facts[i].label;
    }
    EXPECT_EQ(processor["facts"][3]["unit"], "KB");
    EXPECT_EQ(processor["facts"][2]["text"], "不");

    const nlohmann::json& processes = json["processes"];
    EXPECT_EQ(processes["columns"], nlohmann::json::array({"PID", "窗口标题", "窗口类"}));
    EXPECT_EQ(processes["rows"][0], nlohmann::json::array({4242, "<终端> & \"引号\"", "XTerm"}));
    EXPECT_EQ(processes["rows"][1], nlohmann::json::array({17, "", "TApplication"}));
    // The memory lines hold several labelled parts each, numbers with their units.
    EXPECT_EQ(json["memory"]["lines"][0], "物理内存已经使用:5 %  空闲：1024KB");
    EXPECT_EQ(json["memory"]["facts"], nlohmann::json::parse(R"([
        {"label": "物理内存已经使用", "value": 5, "unit": "%", "line": 0},
        {"label": "空闲", "value": 1024, "unit": "KB", "line": 0}])"));
}

TEST(ReportFormats, JsonWritesTextThatIsNotUtf8WithReplacementCharacters) {
    report::Report r = TypedReport();
    r.sections[0].facts[1].text = "名称：\xFF\xFE";
    const nlohmann::json json = nlohmann::json::parse(report::ReportBytes(r, report::Format::Json));
    EXPECT_EQ(json["processor"]["facts"][0]["value"], "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(ReportFormats, HtmlIsOnePageWithAHeadingPerSectionTheTableAndEveryFactEscaped) {
    const std::string page = report::ReportBytes(TypedReport(), report::Format::Html);
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html>"));
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    // Self-contained: nothing is fetched from anywhere.
    for (const char* outside : {"src=", "href=", "@import", "url("})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    for (const char* heading : {"<h2>CPU检测信息：</h2>", "<h2>当前进程检测信息：</h2>",
                                "<h2>当前动态资源检测信息：</h2>"})
        EXPECT_NE(page.find(heading), std::string::npos) << heading;
    for (const char* fact :
         {"<th>当前CPU个数：</th><td>2</td>", "<td colspan=\"2\">无标签的行</td>",
          "<th>PID</th><th>窗口标题</th><th>窗口类</th>",
          "<td>4242</td><td>&lt;终端&gt; &amp; &quot;引号&quot;</td><td>XTerm</td>",
          "<td colspan=\"2\">物理内存已经使用:5 %  空闲：1024KB</td>"})
        EXPECT_NE(page.find(fact), std::string::npos) << fact;
    EXPECT_EQ(page.find("<终端>"), std::string::npos);
}

}  // namespace
