/*
 * Builds the detection report by running each source in ReportSources order, timing each one,
 * between a start date and an end date. RunStartupReport then encodes the result as GBK and writes
 * it to the file that the layout and the shell's folders pick.
 */
#include "app/StartupReport.h"

#include <chrono>

#include "app/MainWindow.h"
#include "app/ReportFormats.h"
#include "app/ReportLayout.h"
#include "app/ReportSources.h"
#include "platform/os/Clock.h"
#include "platform/os/Files.h"
#include "platform/os/Locale.h"
#include "platform/os/Shell.h"
#include "platform/os/TimeZone.h"
#include "platform/text/Layout.h"
#include "platform/ui/Exception.h"
#include "scan/static/LocaleItems.h"

namespace {

// Runs `step` and records how long it took under `name`.
template <typename Step>
void Timed(std::vector<ReportStepTime>& times, const char* name, Step&& step) {
    // A steady clock keeps a change to the wall clock from skewing a step's time.
    const auto start = std::chrono::steady_clock::now();
    step();
    times.push_back(
        {name, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                   .count()});
}

}  // namespace

report::Report CollectReport(MainWindow& form, bool display, std::vector<ReportStepTime>& times) {
    const os::Provider& os = form.Provider();
    // The regional settings as they stand when the report starts.
    const LocaleItems regional = MakeLocaleItems(os.locale->Read());
    const auto now = [&] {
        return ReportDateText(regional, os.timeZone->LocalTime(os.clock->NowSeconds()));
    };
    report::Report r;
    r.startDate = now();
    for (const ReportSource& source : ReportSources())
        Timed(times, source.step, [&] { r.sections.push_back(source.make(form, display)); });
    r.endDate = now();
    return r;
}

void RunStartupReport(MainWindow& form, std::vector<ReportStepTime>& times) {
    const report::Report r = CollectReport(form, /*display=*/true, times);
    // This is set before the file is written, so a write failure leaves it true.
    form.ReportFinished = true;
    const os::Provider& os = form.Provider();
    const text::UserFile file = text::ReportFile(form.Layout(), os.shell->ExecutablePath(),
                                                 kReportFileName, os.shell->UserFolders());
    const std::string& path = file.path;
    bool written = false;
    Timed(times, "file", [&] {
        // A failure to make the folder shows as the report's own error, naming the report.
        if (!file.folder.empty()) os.files->MakeFolder(file.folder);
        written = os.files->WriteWhole(path, report::GbkBytes(r)).ok;
    });
    if (!written) throw ui::Exception(ui::Format(ui::kCannotCreateFile, path));
}
