#include "app/ReportSources.h"

#include <QLabel>
#include <QListWidget>
#include <chrono>

#include "app/MainWindow.h"
#include "app/ReportSections.h"
#include "platform/os/WindowTree.h"
#include "platform/ui/TextPane.h"
#include "platform/ui/Timer.h"
#include "scan/dynamic/DynamicGroup.h"
#include "scan/hardware/HardwarePages.h"
#include "scan/process/ClassGroup.h"
#include "scan/process/ProcessGroup.h"
#include "scan/static/StaticGroup.h"

namespace {

// The report's class scan ends after a second or 100,000 windows, whichever comes first.
constexpr os::ScanLimit kReportScanLimit{std::chrono::seconds(1), 100'000};

std::vector<std::string> ItemsOf(const QListWidget& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.count(); ++i) items.push_back(list.item(i)->text().toStdString());
    return items;
}

// A static report: its scanner run, then its pane's lines as they were added.
template <void (StaticGroup::*Show)()>
report::Section StaticReport(MainWindow& form, const char* key, const char* title) {
    StaticGroup& s = *form.Static;
    (s.*Show)();
    return report::StaticSection(key, title, s.staticPane->LogicalLines(),
                                 s.staticPane->WidthInCells());
}

report::Section UserReport(MainWindow& form, bool display) {
    report::Section section =
        StaticReport<&StaticGroup::ShowUserReport>(form, "user", "用户检测信息：");
    if (display) return section;
    std::vector<std::string> lines;
    for (const report::Fact& fact : section.facts) lines.push_back(fact.text);
    return report::StaticSection(section.key, section.title, report::UserLinesWithoutDesktop(lines),
                                 section.cells);
}

report::Section Processes(MainWindow& form, bool display) {
    if (!display) return report::WithoutDisplay(report::ProcessSection({}));
    form.Process->ListProcesses();
    return report::ProcessSection(ItemsOf(*form.Process->processList));
}

report::Section Classes(MainWindow& form, bool display) {
    if (!display) return report::WithoutDisplay(report::ClassSection({}, 0));
    // Bounded, so that a client holding a huge tree cannot keep the report from ending; the
    // scan from the menu stays whole.
    form.Classes->SwitchToClassScan(kReportScanLimit);
    const ui::TextPane& pane = *form.Classes->classPane;
    return report::ClassSection(pane.LogicalLines(), pane.WidthInCells());
}

report::Section Memory(MainWindow& form, bool) {
    DynamicGroup& d = *form.Dynamic;
    // Activating the group reads the memory and the environment, and lays its page out.
    // Without a display the class scan, which leaves its own group active, did not run: the
    // window's first group is still active, and is left for the class group as the scan does.
    if (form.ActiveGroup() == kDynamicGroup) form.SetActiveGroup(kClassGroup);
    form.SetActiveGroup(kDynamicGroup);
    // The once-a-second refresh the activation started stops again: the window opens on
    // another group.
    form.monitorTimer->SetEnabled(false);
    return report::MemorySection(d.physicalLabel->text().toStdString(),
                                 d.pageFileLabel->text().toStdString(),
                                 d.virtualLabel->text().toStdString());
}

// Filled by the memory step's activation of the dynamic group.
report::Section Environment(MainWindow& form, bool) {
    const ui::TextPane& pane = *form.Dynamic->environmentPane;
    return report::EnvironmentSection(pane.LogicalLines(), pane.WidthInCells());
}

// The sections every start-up report has had, in its order.
std::vector<ReportSource> DescribedSources() {
    return {
        {"processor",
         [](MainWindow& f, bool) {
             return StaticReport<&StaticGroup::ShowCpuReport>(f, "processor", "CPU检测信息：");
         }},
        {"drives",
         [](MainWindow& f, bool) {
             return StaticReport<&StaticGroup::ShowDriveReport>(f, "drives", "硬盘检测信息：");
         }},
        {"printers",
         [](MainWindow& f, bool) {
             return StaticReport<&StaticGroup::ShowPrinterList>(f, "printers", "打印机检测信息：");
         }},
        {"user", UserReport},
        {"fonts",
         [](MainWindow& f, bool) {
             return StaticReport<&StaticGroup::ShowFontList>(f, "fonts", "用户系统字体检测信息：");
         }},
        {"time and locale",
         [](MainWindow& f, bool) {
             return StaticReport<&StaticGroup::ShowTimeReport>(f, "timeAndLocale",
                                                               "时区检测信息：");
         }},
        {"processes", Processes},
        {"window classes", Classes},
        {"dynamic resources", Memory},
        {"environment", Environment},
    };
}

}  // namespace

const std::vector<ReportSource>& ReportSources() {
    static const std::vector<ReportSource> sources = [] {
        std::vector<ReportSource> all = DescribedSources();
        // The hardware group's pages follow, one section each, in the order of its tabs.
        for (const hardware::HardwarePage& page : hardware::HardwarePages())
            all.push_back({page.title, [&page](MainWindow& form, bool) {
                               return report::HardwareSection(page.reportKey, page.title,
                                                              page.lines(form.Provider()));
                           }});
        return all;
    }();
    return sources;
}
