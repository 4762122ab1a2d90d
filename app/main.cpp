// Entry of Vantrel: start-up picture, single-instance guard, title, main window, message loop.

#include <QApplication>
#include <QDeadlineTimer>
#include <QIcon>
#include <QThread>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandReport.h"
#include "app/MainWindow.h"
#include "app/StartupPicture.h"
#include "platform/os/AppWindows.h"
#include "platform/os/Shell.h"
#include "platform/os/linux/DisplayProbe.h"
#include "platform/os/linux/LinuxProvider.h"
#include "platform/text/CommandLine.h"
#include "platform/text/Layout.h"
#include "platform/text/Paths.h"
#include "platform/ui/Application.h"
#include "platform/ui/CommandLineAnswer.h"
#include "platform/ui/Faces.h"
#include "platform/ui/QtTranslations.h"
#include "platform/ui/X11Display.h"
#include "platform/widgets/SingleInstance.h"

namespace {

// How this copy is installed, chosen when it is built: it says where the report goes.
constexpr text::Layout kLayout =
    VANTREL_SYSTEM_LAYOUT ? text::Layout::System : text::Layout::Portable;

constexpr char kHelp[] =
    "Usage: Vantrel [--help | --version]\n"
    "       Vantrel --report[=FILE] [--format=text|gbk|html|json] [--private]\n"
    "Shows what this computer and its desktop are made of: the windows and their processes,\n"
    "window classes, memory and processor load, drives, the user's and the desktop's settings,\n"
    "the processor, time zone and locale, printers and fonts; tests a monitor. Every start\n"
    "writes the report 检测报告.txt.\n"
    "\n"
    "  --help           show this text and end\n"
    "  --version        show the version and end\n"
    "  --report[=FILE]  write the report to FILE (standard output without one, or with -)\n"
    "                   and end, without a window and without needing a display\n"
    "  --format=FORMAT  text (UTF-8, the default), gbk (the start-up file's own bytes),\n"
    "                   html (one self-contained page) or json (one object, typed values)\n"
    "  --private        hide user and host names, home folders, volume serials, network\n"
    "                   addresses, window titles and the values of secret variables\n"
    "\n"
    "Exit status of --report: 0 written, 1 not written, 2 bad options.\n"
    "\n"
    "Apart from --report, it needs an X11 display (DISPLAY; XWayland on a Wayland desktop)\n"
    "and takes Qt's options, such as -style.\n";

// With VANTREL_REPORT_TIMINGS set, the time of each step of the start-up report goes to
// standard error, for start-up measurements.
void PrintReportTimes(const std::vector<ReportStepTime>& times) {
    if (!qEnvironmentVariableIsSet("VANTREL_REPORT_TIMINGS")) return;
    for (const ReportStepTime& t : times)
        std::fprintf(stderr, "Vantrel: %-18s %8.1f ms\n", t.step.c_str(), t.ms);
}

}  // namespace

int main(int argc, char** argv) {
    const text::CommandLine line =
        text::ReadCommandLine({argv + 1, argv + argc}, /*reportOptions=*/true);
    if (const auto code = ui::AnswerCommandLine("Vantrel", VANTREL_VERSION, kHelp, line))
        return *code;
    if (line.action == text::CommandLine::Action::Report)
        return WriteCommandReport(line.report, kLayout, argc, argv);
    if (!ui::RequireX11Display("Vantrel", os::linux_::CheckDisplays(), line.platformChosen, argc,
                               argv))
        return 1;
    const std::unique_ptr<QApplication> qapp = ui::MakeApplication(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTREL_VERSION));
    ui::InstallQtTranslations(*qapp);  // without them Qt keeps its English words
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/cpu.png")));
    try {
        // Only the toolkit comes before the picture: whatever else the start needs (the
        // system's sources, the single-instance guard's connection) is made while it shows.
        // A second start shows the picture as well before it hands over to the first.
        auto staPic = std::make_unique<StartupPicture>(nullptr);
        staPic->show();
        // Its second counts from the map request, which the next line sends.
        const QDeadlineTimer pictureSecond(1000, Qt::PreciseTimer);
        QCoreApplication::processEvents();  // map and paint it now: no events are handled
        staPic->repaint();                  // until the main window shows
        staPic->ShowPointingHand();

        os::linux_::LinuxProvider linuxProvider;
        const os::Provider& provider = linuxProvider.Get();
        // The mutex is named after our own file name, so renamed copies run side by side.
        widgets::SingleInstance singleInstance(*provider.mutexes, *provider.appWindows,
                                               text::FileNameOf(provider.shell->ExecutablePath()));
        // Asked once the picture is up: they load the whole font database.
        ui::WarnWithoutChineseFont("Vantrel");
        ui::DrawChineseWithPaneFace();

        ui::Application().Title = QStringLiteral("TovikriziV2.0");
        provider.appWindows->SetTitle(ui::Application().Title.toStdString());

        // The picture's second is spent building the main window and its report, not asleep
        // before them: the picture stays for the longer of the two, not for their sum.
        MainWindow formMain(provider, &singleInstance, /*startupReport=*/true, kLayout);
        PrintReportTimes(formMain.ReportTimes);
        // What showing the window would do first (polishing every control, laying out and
        // painting the panes' wrapped lines) is done inside the picture's second, so that
        // the window maps the moment the second ends.
        formMain.ensurePolished();
        (void)formMain.grab();
        QThread::msleep(static_cast<unsigned long>(pictureSecond.remainingTime()));
        staPic.reset();
        // A second start has handed over to the first; a box it showed on the way (a report
        // it could not write) took the quit from the loop, not from the program.
        if (ui::Application().Terminated()) return 0;
        formMain.show();
        formMain.activateWindow();  // without a window manager nobody else gives it the keyboard
        return QApplication::exec();
    } catch (const std::exception& e) {
        ui::Application().ShowException(QString::fromUtf8(e.what()));
        return 0;
    }
}
