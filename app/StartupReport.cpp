#include "app/StartupReport.h"

#include <QLabel>
#include <QListWidget>
#include <chrono>

#include "app/MainWindow.h"
#include "app/ReportLayout.h"
#include "platform/os/Clock.h"
#include "platform/os/Files.h"
#include "platform/os/Locale.h"
#include "platform/os/Shell.h"
#include "platform/os/TimeZone.h"
#include "platform/os/WindowTree.h"
#include "platform/text/Layout.h"
#include "platform/ui/Exception.h"
#include "platform/ui/TextPane.h"
#include "platform/ui/Timer.h"
#include "scan/dynamic/DynamicGroup.h"
#include "scan/hardware/HardwarePages.h"
#include "scan/process/ClassGroup.h"
#include "scan/process/ProcessGroup.h"
#include "scan/static/LocaleItems.h"
#include "scan/static/StaticGroup.h"

namespace {

// The report's class scan ends after a second or 100,000 windows, whichever comes first.
constexpr os::ScanLimit kReportScanLimit{std::chrono::seconds(1), 100'000};

std::vector<std::string> ItemsOf(const QListWidget& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.count(); ++i) items.push_back(list.item(i)->text().toStdString());
    return items;
}

// Runs `step` and records how long it took under `name`.
template <typename Step>
void Timed(std::vector<ReportStepTime>& times, const char* name, Step&& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    times.push_back(
        {name, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                   .count()});
}

}  // namespace

void RunStartupReport(MainWindow& form, std::vector<ReportStepTime>& times) {
    const os::Provider& os = form.Provider();
    // The regional settings as they stand when the program starts.
    const LocaleItems regional = MakeLocaleItems(os.locale->Read());
    const auto now = [&] {
        return ReportDateText(regional, os.timeZone->LocalTime(os.clock->NowSeconds()));
    };

    ReportBlocks b;
    b.startDate = now();
    StaticGroup& s = *form.Static;
    const auto pane = [&s] { return s.staticPane->Lines(); };
    Timed(times, "processor", [&] { s.ShowCpuReport(); });
    b.processor = pane();
    Timed(times, "drives", [&] { s.ShowDriveReport(); });
    b.drives = pane();
    Timed(times, "printers", [&] { s.ShowPrinterList(); });
    b.printers = pane();
    Timed(times, "user", [&] { s.ShowUserReport(); });
    b.user = pane();
    Timed(times, "fonts", [&] { s.ShowFontList(); });
    b.fonts = pane();
    Timed(times, "time and locale", [&] { s.ShowTimeReport(); });
    b.timeAndLocale = pane();

    Timed(times, "processes", [&] { form.Process->ListProcesses(); });
    b.processes = ItemsOf(*form.Process->processList);
    // Bounded, so that a client holding a huge tree cannot keep the program from starting;
    // the scan from the menu stays whole.
    Timed(times, "window classes", [&] { form.Classes->SwitchToClassScan(kReportScanLimit); });
    b.classes = form.Classes->classPane->Lines();

    DynamicGroup& d = *form.Dynamic;
    Timed(times, "dynamic resources", [&] { form.SetActiveGroup(kDynamicGroup); });
    b.physicalMemory = d.physicalLabel->text().toStdString();
    b.pageFile = d.pageFileLabel->text().toStdString();
    b.virtualMemory = d.virtualLabel->text().toStdString();
    // The once-a-second refresh the activation started stops again: the window opens on
    // another group.
    form.monitorTimer->SetEnabled(false);
    b.environment = d.environmentPane->Lines();
    b.endDate = now();
    Timed(times, "hardware", [&] {
        for (const hardware::HardwareReportPage& page : hardware::HardwareReport(os)) {
            ReportBlocks::Page& lines = b.morePages.emplace_back();
            lines.title = page.title;
            for (const hardware::HardwareLine& line : page.lines)
                lines.lines.push_back(hardware::PaneLine(line));
        }
    });

    form.ReportFinished = true;
    const text::UserFile file = text::ReportFile(form.Layout(), os.shell->ExecutablePath(),
                                                 kReportFileName, os.shell->UserFolders());
    const std::string& path = file.path;
    bool written = false;
    Timed(times, "file", [&] {
        // A failure to make the folder shows as the report's own error, naming the report.
        if (!file.folder.empty()) os.files->MakeFolder(file.folder);
        written = os.files->WriteWhole(path, ReportFileBytes(ReportLines(b))).ok;
    });
    if (!written) throw ui::Exception(ui::Format(ui::kCannotCreateFile, path));
}
