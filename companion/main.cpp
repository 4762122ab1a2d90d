// Entry of Quillet: the stored choice, the single-instance mutex, the title, the window.
// Exit code 1 when it ends before showing anything, else 0.

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "companion/Announcement.h"
#include "companion/CompanionWindow.h"
#include "platform/os/linux/DisplayProbe.h"
#include "platform/os/linux/FlockMutexes.h"
#include "platform/os/linux/LinuxFiles.h"
#include "platform/os/linux/PosixShell.h"
#include "platform/os/linux/XSession.h"
#include "platform/os/linux/XcbWindowTitles.h"
#include "platform/text/CommandLine.h"
#include "platform/text/Layout.h"
#include "platform/ui/Application.h"
#include "platform/ui/CommandLineAnswer.h"
#include "platform/ui/Faces.h"
#include "platform/ui/IniFile.h"
#include "platform/ui/QtTranslations.h"
#include "platform/ui/X11Display.h"

namespace {

// How this copy is installed, chosen when it is built: it says where the settings are kept.
constexpr text::Layout kLayout =
    VANTREL_SYSTEM_LAYOUT ? text::Layout::System : text::Layout::Portable;

constexpr char kHelp[] =
    "Usage: Quillet [1 | 2 [PAGE]] [--help | --version]\n"
    "Shows the makers' announcement pages.\n"
    "\n"
    "  1          the automatic start: shows nothing once the user asked not to see the\n"
    "             window again\n"
    "  2          the start on demand\n"
    "  PAGE       the page shown first, 0 to 6\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n";

}  // namespace

int main(int argc, char** argv) {
    // Read before the toolkit sees them; its own options are passed over here.
    const text::CommandLine line = text::ReadCommandLine({argv + 1, argv + argc});
    if (const auto code = ui::AnswerCommandLine("Quillet", VANTREL_VERSION, kHelp, line))
        return *code;
    const std::vector<std::string>& arguments = line.positional;
    os::linux_::PosixShell shell;
    os::linux_::FlockMutexes mutexes;
    os::linux_::LinuxFiles files;
    os::linux_::XSession x;  // connects only when a title has to be written
    os::linux_::XcbWindowTitles titles(x);
    std::unique_ptr<QApplication> qapp;
    try {
        const std::string first = arguments.empty() ? std::string() : arguments[0];
        const companion::StartMode mode = companion::ModeOf(first);
        // Both early ends come before the toolkit starts, so nothing ever reaches the screen.
        if (mode == companion::StartMode::Automatic) {
            const ui::IniFile settings(
                files,
                text::CompanionSettingsFile(kLayout, shell.ExecutablePath(), shell.UserFolders()));
            if (companion::EndsBeforeShowing(mode, settings)) return 1;
        }
        const auto mutex = mutexes.Create(companion::kMutexName);
        if (mutex->AlreadyExisted()) return 1;

        if (!ui::RequireX11Display("Quillet", os::linux_::CheckDisplays(), line.platformChosen,
                                   argc, argv))
            return 1;
        qapp = std::make_unique<QApplication>(argc, argv);
        ui::WarnWithoutChineseFont("Quillet");
        ui::InstallQtTranslations(*qapp);  // without them Qt keeps its English words
        ui::Application().Title = QString::fromUtf8(companion::kApplicationTitle);
        CompanionWindow orrelCG(shell, files, titles, arguments, kLayout);
        orrelCG.show();
        return qapp->exec();
    } catch (const std::exception& e) {
        if (!qapp) qapp = std::make_unique<QApplication>(argc, argv);
        ui::Application().ShowException(QString::fromUtf8(e.what()));
        return 0;
    }
}
