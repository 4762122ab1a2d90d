// The startup detection report over the fake provider: the scanners in the report's order, the
// file's bytes, and what a failure leaves.

#include <QListWidget>

#include "platform/text/Gbk.h"
#include "platform/vcl/TMemo.h"
#include "platform/vcl/TTabSet.h"
#include "platform/vcl/TTimer.h"
#include "scan/process/ProcessGroup.h"
#include "scan/static/StaticGroup.h"
#include "tests/support/FormFixture.h"

namespace {

constexpr char kReportPath[] = "/opt/vantrel/检测报告.txt";

class StartupReportTest : public FormFixture {
  protected:
    TFormMain& Start() {
        form = std::make_unique<TFormMain>(fake.Get(), nullptr, /*startupReport=*/true);
        return *form;
    }
    // The report's lines, decoded, without their CR LF.
    std::vector<std::string> ReportLines() const {
        std::vector<std::string> lines;
        const std::string text = gbk::ToUtf8(fake.files.files.at(kReportPath));
        for (size_t at = 0; at < text.size();) {
            const size_t end = text.find("\r\n", at);
            lines.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        return lines;
    }
};

TEST_F(StartupReportTest, RunsEveryScannerInOrderAndWritesTheFileBesideTheProgram) {
    fake.topLevelWindows.windows = {{101, "记事本", "Notepad", false}};
    TFormMain& f = Start();
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(f.ReportFinished);
    ASSERT_EQ(fake.files.writes, std::vector<std::string>{kReportPath});
    const std::string bytes = fake.files.files.at(kReportPath);
    EXPECT_TRUE(bytes.ends_with(std::string(68, '*') + "\r\n\r\n"));

    // The headings in the report's order, each framed as the layout says.
    const std::vector<std::string> lines = ReportLines();
    EXPECT_EQ(lines[3], "《Tovikriziv2.0检测报告——文字部分》 ");
    size_t at = 0;
    for (const char* heading :
         {"CPU检测信息：", "硬盘检测信息：", "打印机检测信息：", "用户检测信息：",
          "用户系统字体检测信息：", "时区检测信息：", "当前进程检测信息：", "当前类检测信息：",
          "当前动态资源检测信息：", "系统环境变量："}) {
        const auto found = std::find(lines.begin() + at, lines.end(), heading);
        ASSERT_NE(found, lines.end()) << heading;
        at = found - lines.begin();
    }
    // Block G: the process list's items, whole.
    const auto processes = std::find(lines.begin(), lines.end(), "当前进程检测信息：");
    EXPECT_EQ(processes[3], f.Process->ListBox1->item(0)->text().toStdString());
    // Block F is what the time report left in the static pane, which it still shows (a
    // character GBK lacks, such as the currency sign U+00A5, is written as "?").
    std::vector<std::string> pane;
    for (const std::string& line : f.Static->Memo4->Lines())
        pane.push_back(gbk::ToUtf8(gbk::FromUtf8(line)));
    const auto zone = std::find(lines.begin(), lines.end(), "时区检测信息：");
    EXPECT_EQ(std::vector<std::string>(zone + 3, zone + 3 + pane.size()), pane);
    EXPECT_EQ(f.Static->TabSet1->TabIndex(), 5);
    // The dynamic group was read once, its refresh stopped again.
    EXPECT_EQ(f.ActiveGroup(), kDynamicGroup);
    EXPECT_FALSE(f.Timer3->Enabled());
}

TEST_F(StartupReportTest, AFolderThatCannotBeWrittenGivesOneBoxWithThePath) {
    fake.files.unwritable.insert(kReportPath);
    TFormMain& f = Start();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QString("Cannot create file ") + kReportPath);
    EXPECT_TRUE(f.ReportFinished);
    EXPECT_FALSE(fake.files.files.contains(kReportPath));
}

TEST_F(StartupReportTest, AScannerErrorEndsTheReportWithoutAFile) {
    fake.timeZone.error = "zone lost";
    TFormMain& f = Start();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "zone lost");
    EXPECT_FALSE(f.ReportFinished);  // for the rest of the run
    EXPECT_TRUE(fake.files.writes.empty());
}

}  // namespace
