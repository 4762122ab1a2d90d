/*
 * Checks at start-up that the program can run as an X11 client and prepares Qt for it.
 * RequireX11Display either puts "-platform xcb" after the program's name and returns true, or
 * builds one line from Problem and Reason, prints it, may show it in a box on Wayland, and returns
 * false. MakeApplication then builds the application object with window contents sent without
 * shared memory.
 */
#include "platform/ui/X11Display.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QMessageBox>
#include <cstdio>
#include <vector>

namespace ui {
namespace {

using X11 = os::DisplayCheck::X11;

// The arguments with "-platform <name>" after the program's name. Qt keeps referring to them
// for the application's life, so they live as long as the program.
void AddPlatform(const char* name, int& argc, char**& argv) {
    static char option[] = "-platform";
    static char value[16];
    // snprintf cuts any name longer than 15 bytes; "xcb" and "wayland" both fit.
    std::snprintf(value, sizeof value, "%s", name);
    static std::vector<char*> arguments;
    arguments.assign(argv, argv + argc);
    // The pair goes after argv[0]: {prog, -v} becomes {prog, -platform, xcb, -v}.
    arguments.insert(arguments.begin() + 1, {option, value});
    // argv ends with a null pointer, which argc does not count.
    arguments.push_back(nullptr);
    argc += 2;
    argv = arguments.data();
}

// The clause after the colon for each failed check. Usable and Unnamed yield an empty string:
// Problem returns before asking for Unnamed's clause, and RequireX11Display never calls Problem
// for a usable display.
QString Reason(const os::DisplayCheck& check) {
    const QString detail = QString::fromLocal8Bit(check.detail.c_str());
    switch (check.x11) {
        case X11::NotAName:
            return QStringLiteral("that is not a display name");
        case X11::NoServer:
            return QStringLiteral("no such display (no X server at %1)").arg(detail);
        case X11::Refused:
            return QStringLiteral(
                       "the connection was refused at %1 (the X server has ended, "
                       "or a forwarded display is gone)")
                .arg(detail);
        case X11::NotAuthorised:
            return QStringLiteral("not authorised (the X server says: %1); check XAUTHORITY")
                .arg(detail);
        case X11::NoScreen:
            return QStringLiteral("the X server has no such screen");
        case X11::Failed:
            return detail.isEmpty() ? QStringLiteral("the X server closed the connection") : detail;
        case X11::Usable:
        case X11::Unnamed:
            break;
    }
    return {};
}

// Unnamed gets a sentence of its own; every other state reads 'program cannot open the X display
// "name": ' followed by Reason's clause and a full stop.
QString Problem(const char* program, const os::DisplayCheck& check) {
    if (check.x11 == X11::Unnamed)
        return QStringLiteral(
                   "%1 needs an X11 display (an X server, or XWayland on a Wayland desktop), "
                   "and DISPLAY names none.")
            .arg(QString::fromUtf8(program));
    return QStringLiteral("%1 cannot open the X display \"%2\": %3.")
        .arg(QString::fromUtf8(program), QString::fromLocal8Bit(check.display.c_str()),
             Reason(check));
}

// Qt aborts when the platform it is asked for cannot connect, so a box is only attempted when
// the Wayland plugin is there and a compositor has answered.
bool CanShowWaylandBox(const os::DisplayCheck& check) {
    if (!check.waylandCompositor) return false;
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
    return !platforms.entryList({"libqwayland*.so"}, QDir::Files).isEmpty();
}

}  // namespace

bool RequireX11Display(const char* program, const os::DisplayCheck& check, bool platformArgument,
                       int& argc, char**& argv) {
    if (check.x11 == X11::Usable) {
        // A platform chosen in either place wins, so nothing is added.
        if (!platformArgument && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            AddPlatform("xcb", argc, argv);
        return true;
    }
    const QString text = Problem(program, check);
    // Printed before any box is tried, so the reason reaches standard error even when no box can
    // be shown.
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    if (CanShowWaylandBox(check)) {
        AddPlatform("wayland", argc, argv);
        // An application on the Wayland platform only to show the box; it is destroyed at the end
        // of this block, before false is returned.
        QApplication app(argc, argv);
        QMessageBox::critical(nullptr, QString::fromUtf8(program), text);
    }
    return false;
}

std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv) {
    static const char kNoSharedMemory[] = "QT_XCB_NO_MITSHM";
    // A value the user set is neither replaced nor removed afterwards.
    const bool usersOwn = qEnvironmentVariableIsSet(kNoSharedMemory);
    if (!usersOwn) qputenv(kNoSharedMemory, "1");
    auto application = std::make_unique<QApplication>(argc, argv);
    if (!usersOwn) qunsetenv(kNoSharedMemory);
    return application;
}

}  // namespace ui
