// The startup detection report over the fake provider: the scanners in the report's order, the
// file's bytes, what a failure leaves, the window the report leaves behind and a second start.

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <functional>

#include "platform/text/Gbk.h"
#include "platform/ui/Mouse.h"
#include "platform/ui/TabRow.h"
#include "platform/ui/TextPane.h"
#include "platform/ui/Timer.h"
#include "platform/ui/ToolButton.h"
#include "platform/widgets/SingleInstance.h"
#include "scan/dynamic/DynamicGroup.h"
#include "scan/process/ClassGroup.h"
#include "scan/process/ProcessGroup.h"
#include "scan/static/StaticGroup.h"
#include "tests/support/FormFixture.h"

namespace {

constexpr char kReportPath[] = "/opt/vantrel/检测报告.txt";

// The main window while it is being built, before its constructor has returned.
MainWindow* WindowUnderConstruction() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<MainWindow*>(widget)) return main;
    return nullptr;
}

// Swallows the calls queued to the application object while it lives; only the quit request is
// queued there.
class QuitCatcher : public QObject {
  public:
    QuitCatcher() { qApp->installEventFilter(this); }
    ~QuitCatcher() override { qApp->removeEventFilter(this); }
    int caught = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != qApp || event->type() != QEvent::MetaCall) return false;
        ++caught;
        return true;
    }
};

class StartupReportTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        ui::Mouse().SetMover([this](const QPoint& p) { moves.push_back(p); });
    }
    void TearDown() override {
        ui::Mouse().SetMover(nullptr);
        FormFixture::TearDown();
    }
    MainWindow& Start(widgets::SingleInstance* oneInstance = nullptr,
                      text::Layout layout = text::Layout::Portable) {
        form =
            std::make_unique<MainWindow>(fake.Get(), oneInstance, /*startupReport=*/true, layout);
        return *form;
    }
    // The report's lines, decoded, without their CR LF.
    std::vector<std::string> ReportLines() const {
        std::vector<std::string> lines;
        const std::string text = text::gbk::ToUtf8(fake.files.files.at(kReportPath));
        for (size_t at = 0; at < text.size();) {
            const size_t end = text.find("\r\n", at);
            lines.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        return lines;
    }

    std::vector<QPoint> moves;  // where the static scanners moved the pointer
};

TEST_F(StartupReportTest, RunsEveryScannerInOrderAndWritesTheFileBesideTheProgram) {
    fake.topLevelWindows.windows = {{101, "记事本", "Notepad", false}};
    MainWindow& f = Start();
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
    EXPECT_EQ(processes[3], f.Process->processList->item(0)->text().toStdString());
    // Block F is what the time report left in the static pane, which it still shows (a
    // character GBK lacks, such as the currency sign U+00A5, is written as "?").
    std::vector<std::string> pane;
    for (const std::string& line : f.Static->staticPane->Lines())
        pane.push_back(text::gbk::ToUtf8(text::gbk::FromUtf8(line)));
    const auto zone = std::find(lines.begin(), lines.end(), "时区检测信息：");
    EXPECT_EQ(std::vector<std::string>(zone + 3, zone + 3 + pane.size()), pane);
    EXPECT_EQ(f.Static->reportTabs->TabIndex(), 5);
    // The dynamic group was read once, its refresh stopped again.
    EXPECT_EQ(f.ActiveGroup(), kDynamicGroup);
    EXPECT_FALSE(f.monitorTimer->Enabled());
}

// The hardware pages follow the environment: on a machine without firmware tables each says
// so in its first line, read once for each page.
TEST_F(StartupReportTest, TheHardwarePagesFollowTheEnvironmentAndSayWhatIsMissing) {
    fake.hardware.sources.smbiosState = os::SourceState::kDenied;
    Start();
    const std::vector<std::string> lines = ReportLines();
    const auto environment = std::find(lines.begin(), lines.end(), "系统环境变量：");
    const auto machine = std::find(lines.begin(), lines.end(), "整机信息检测信息：");
    const auto memory = std::find(lines.begin(), lines.end(), "内存条检测信息：");
    ASSERT_NE(memory, lines.end());
    EXPECT_LT(environment, machine);
    EXPECT_LT(machine, memory);
    const std::string needsRoot =
        "固件表：需要管理员权限 (/sys/firmware/dmi/tables 只有 root 可读)";
    EXPECT_EQ(machine[3], needsRoot);
    EXPECT_EQ(memory[3], needsRoot);
    EXPECT_EQ(fake.hardware.reads, 2);
    EXPECT_TRUE(fake.files.files.at(kReportPath).ends_with(std::string(68, '*') + "\r\n\r\n"));
}

// A file that cannot be written, from the start or midway: one box naming the report (never a
// temporary file), the previous report kept whole, ReportFinished already true.
TEST_F(StartupReportTest, AFileThatCannotBeWrittenGivesOneBoxWithThePathAndKeepsTheOldOne) {
    struct Case {
        const char* name;
        std::function<void(os::fake::FakeFiles&)> arrange;
    };
    const std::vector<Case> cases = {
        {"folder refuses the file", [](auto& files) { files.unwritable.insert(kReportPath); }},
        {"disk full after 1000 bytes", [](auto& files) { files.room[kReportPath] = 1000; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.files = {};
        boxes.clear();
        fake.files.files[kReportPath] = "the previous report\r\n";
        c.arrange(fake.files);
        MainWindow& f = Start();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, QString("Cannot create file ") + kReportPath);
        EXPECT_TRUE(f.ReportFinished);
        EXPECT_EQ(fake.files.writes, std::vector<std::string>{kReportPath});
        EXPECT_EQ(fake.files.files.at(kReportPath), "the previous report\r\n");
        form.reset();
    }
}

// Installed for the whole system, the program's folder is not the user's: the report goes to
// the user's state folder, made first, and an error names that path.
TEST_F(StartupReportTest, TheSystemLayoutWritesTheReportIntoTheUsersStateFolder) {
    fake.shell.executablePath = "/usr/lib/vantrel/Vantrel";
    fake.shell.userFolders = {"/home/zs", "/run/state", ""};
    const std::string report = "/run/state/vantrel/检测报告.txt";
    Start(nullptr, text::Layout::System);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(fake.files.folders, (std::set<std::string, std::less<>>{"/run/state/vantrel"}));
    ASSERT_EQ(fake.files.writes, std::vector<std::string>{report});
    EXPECT_TRUE(fake.files.files.at(report).ends_with(std::string(68, '*') + "\r\n\r\n"));
    form.reset();

    fake.files = {};
    fake.files.unwritable = {"/run/state/vantrel", report};
    Start(nullptr, text::Layout::System);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.toStdString(), "Cannot create file " + report);
}

TEST_F(StartupReportTest, AScannerErrorEndsTheReportWithoutAFile) {
    fake.timeZone.error = "zone lost";
    MainWindow& f = Start();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "zone lost");
    EXPECT_FALSE(f.ReportFinished);  // for the rest of the run
    EXPECT_TRUE(fake.files.writes.empty());
}

TEST_F(StartupReportTest, LeavesEveryPaneFilledAndTheRefreshOffThenShowsTheHelpGroup) {
    fake.topLevelWindows.windows = {{101, "记事本", "Notepad", false},
                                    {202, "计算器", "SciCalc", false}};
    fake.windowTree.windows = {{0, "Notepad", "记事本"}, {1, "Edit", ""}};
    MainWindow& f = Start();
    ASSERT_TRUE(boxes.empty());

    // The process list: filled and enabled, with clear and refresh ready, nothing to end yet.
    const ProcessGroup& p = *f.Process;
    EXPECT_EQ(p.processList->count(), 2);
    EXPECT_TRUE(p.processList->isEnabled());
    EXPECT_TRUE(p.clearButton->isEnabled());
    EXPECT_TRUE(p.refreshButton->isEnabled());
    EXPECT_FALSE(p.terminateButton->isEnabled());
    // The class pane holds the scan, which a second or 100,000 windows would have cut.
    const std::vector<std::string> classes = f.Classes->classPane->Lines();
    EXPECT_NE(std::find(classes.begin(), classes.end(), "Notepad (记事本)"), classes.end());
    EXPECT_EQ(fake.windowTree.lastLimit.time, std::chrono::seconds(1));
    EXPECT_EQ(fake.windowTree.lastLimit.windows, 100'000u);
    // The dynamic group: read once, labels and environment filled, its refresh off.
    const DynamicGroup& d = *f.Dynamic;
    EXPECT_EQ(fake.processors.taken, 1);
    for (const QLabel* label : {d.physicalLabel, d.pageFileLabel, d.virtualLabel})
        EXPECT_FALSE(label->text().isEmpty()) << label->objectName().toStdString();
    EXPECT_EQ(d.environmentPane->Lines().front(), "PATH=/usr/bin:/bin");
    EXPECT_EQ(f.ActiveGroup(), kDynamicGroup);
    EXPECT_FALSE(f.monitorTimer->Enabled());
    // The static pane holds the time report, the last one run: running it again changes
    // nothing.
    const std::vector<std::string> shown = f.Static->staticPane->Lines();
    f.Static->ShowTimeReport();
    EXPECT_EQ(f.Static->staticPane->Lines(), shown);

    // Showing the window switches to the help group; the dynamic refresh stays off.
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.ActiveGroup(), kHelpGroup);
    EXPECT_FALSE(f.monitorTimer->Enabled());
    EXPECT_EQ(fake.processors.taken, 1);
}

// ReportFinished as the scanners see it: false while they run, so no static scanner moves the
// pointer (only the class scan, which always does); true afterwards, unless a scanner failed.
TEST_F(StartupReportTest, ReportFinishedIsFalseWhileTheScannersRunAndTrueOnlyAfterASuccess) {
    struct Case {
        const char* name;
        std::string zoneError;  // the time report, the last static one, fails with it when set
        bool finished;
        size_t movesDuringReport;  // the class scan's move, when the report gets that far
    };
    for (const Case& c : {Case{"report completes", "", true, 1},
                          Case{"a static scanner fails", "zone lost", false, 0}}) {
        SCOPED_TRACE(c.name);
        fake.timeZone.error = c.zoneError;
        moves.clear();
        fake.files.writes.clear();
        std::vector<bool> seen;  // ReportFinished during the class scan
        bool written = true;     // the file, already there during that scan
        fake.windowTree.during = [&] {
            if (const MainWindow* main = WindowUnderConstruction())
                seen.push_back(main->ReportFinished);
            written = !fake.files.writes.empty();
        };
        MainWindow& f = Start();
        fake.windowTree.during = nullptr;
        EXPECT_EQ(moves.size(), c.movesDuringReport);
        EXPECT_EQ(f.ReportFinished, c.finished);
        if (c.finished) {
            EXPECT_EQ(seen, std::vector<bool>{false});
            EXPECT_FALSE(written);
        }
        // From now on a static scanner moves the pointer only after a finished report.
        fake.timeZone.error.clear();
        moves.clear();
        f.Static->ShowCpuReport();
        EXPECT_EQ(!moves.empty(), c.finished);
        form.reset();
    }
}

TEST_F(StartupReportTest, ASecondStartBringsTheFirstForwardThenWritesTheReportAndEnds) {
    const auto first = fake.mutexes.Create("Vantrel");
    fake.appWindows.otherTitles = {"TovikriziV2.0"};
    fake.shell.files.insert("/opt/vantrel/Quillet");
    fake.files.files[kReportPath] = "the first start's report\r\n";
    std::vector<std::string> activatedAtReport;
    fake.windowTree.during = [&] { activatedAtReport = fake.appWindows.activated; };
    widgets::SingleInstance guard(fake.mutexes, fake.appWindows, "Vantrel");
    ASSERT_TRUE(guard.AnotherInstance());

    MainWindow& f = Start(&guard);
    // The first instance came forward before the report ran, and the report replaced the file.
    EXPECT_EQ(activatedAtReport, std::vector<std::string>{"TovikriziV2.0"});
    EXPECT_EQ(fake.appWindows.activated, std::vector<std::string>{"TovikriziV2.0"});
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(f.ReportFinished);
    EXPECT_EQ(fake.files.writes, std::vector<std::string>{kReportPath});
    EXPECT_EQ(ReportLines()[3], "《Tovikriziv2.0检测报告——文字部分》 ");

    // Its window shows briefly and starts the companion once more; the quit it posted to the
    // application is waiting for the message loop (caught here: a real quit would end every
    // later modal loop of this test program).
    QuitCatcher quit;
    f.show();
    ASSERT_EQ(fake.shell.started.size(), 1u);
    EXPECT_EQ(fake.shell.started[0].args, std::vector<std::string>{"1"});
    EXPECT_EQ(f.ActiveGroup(), kHelpGroup);
    QApplication::processEvents();
    EXPECT_EQ(quit.caught, 1);
}

}  // namespace
