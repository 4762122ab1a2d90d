#include "app/CommandReport.h"

#include <QApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <vector>

#include "app/MainWindow.h"
#include "app/ReportFormats.h"
#include "app/ReportPrivacy.h"
#include "app/StartupReport.h"
#include "platform/os/Files.h"
#include "platform/os/Shell.h"
#include "platform/os/SystemInfo.h"
#include "platform/os/linux/DisplayProbe.h"
#include "platform/os/linux/LinuxProvider.h"

namespace {

report::PrivateNames PrivateNamesOf(const os::Provider& os) {
    return {os.systemInfo->UserName().value_or(""), os.systemInfo->ComputerName().value_or(""),
            os.shell->UserFolders().home};
}

bool WriteOut(const std::string& bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
           std::fflush(stdout) == 0;
}

}  // namespace

int WriteCommandReport(const text::ReportRequest& request, text::Layout layout, int argc,
                       char** argv) {
    // The display is only asked about, with a connection of the report's own: the toolkit
    // draws offscreen, so that the report runs where no display can be used, and never shows
    // a window where one can.
    const bool display = os::linux_::CheckDisplays().x11 == os::DisplayCheck::X11::Usable;
    std::vector<char*> arguments(argv, argv + argc);
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    arguments.insert(arguments.begin() + 1, {platform, offscreen});
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    // The toolkit's own remarks (a runtime folder it would have liked, fonts it looked for)
    // are no part of the report: standard error carries only why a report was not written.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication application(count, arguments.data());

    try {
        os::linux_::LinuxProvider linuxProvider(display);
        const os::Provider& os = linuxProvider.Get();
        MainWindow form(os, /*oneInstance=*/nullptr, /*startupReport=*/false, layout);
        // As during the start-up report: the scanners leave the pointer alone.
        form.ReportFinished = false;
        std::vector<ReportStepTime> times;
        report::Report r = CollectReport(form, display, times);
        if (request.hidePrivate) r = report::WithoutPrivateFacts(std::move(r), PrivateNamesOf(os));
        const report::Format format =
            report::FormatNamed(request.format).value_or(report::Format::Text);
        const std::string bytes = report::ReportBytes(r, format);
        if (request.file.empty() || request.file == "-") {
            if (WriteOut(bytes)) return 0;
            std::fprintf(stderr, "Vantrel: cannot write the report to standard output: %s\n",
                         std::strerror(errno));
            return 1;
        }
        const os::FileWrite written = os.files->WriteWhole(request.file, bytes);
        if (written.ok) return 0;
        std::fprintf(stderr, "Vantrel: cannot write the report to %s: %s\n", request.file.c_str(),
                     written.reason.c_str());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Vantrel: the report could not be made: %s\n", e.what());
        return 1;
    }
}
