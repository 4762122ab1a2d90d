#include "platform/vcl/X11Display.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QMessageBox>
#include <cstdio>

namespace vcl {
namespace {

// Qt aborts when the platform it is asked for cannot load, so a box is only attempted when
// the Wayland plugin is there and a compositor is named.
bool CanShowWaylandBox() {
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return false;
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
    return !platforms.entryList({"libqwayland*.so"}, QDir::Files).isEmpty();
}

}  // namespace

bool RequireX11Display(const char* program, int& argc, char** argv) {
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
        return true;
    }
    const QString text = QStringLiteral(
                             "%1 needs an X11 display (an X server, or XWayland on a Wayland "
                             "desktop), and DISPLAY names none.")
                             .arg(QString::fromUtf8(program));
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    if (CanShowWaylandBox()) {
        qputenv("QT_QPA_PLATFORM", "wayland");
        QApplication app(argc, argv);
        QMessageBox::critical(nullptr, QString::fromUtf8(program), text);
    }
    return false;
}

}  // namespace vcl
