#pragma once
// What a group of the main window's outlook bar may ask of the window that holds it. Groups
// see the main window only through this, so they depend on the platform layer alone; the
// main window implements it and wires every call that crosses from one group to another.

#include <QPoint>
#include <QString>

class QMenu;
namespace os {
struct Provider;
}
namespace ui {
class Panel;
class ToolButton;
}  // namespace ui

namespace widgets {

class SystemInfo;

class GroupHost {
  public:
    virtual const os::Provider& Provider() const = 0;
    // The system-information component the main window holds.
    virtual SystemInfo& SysInfo() const = 0;

    // Makes `group` the active group through the outlook bar's setter (a real change runs
    // the group dispatch); the index of the active group. The main window gives each group
    // its index when it makes it.
    virtual void SetActiveGroup(int group) = 0;
    virtual int ActiveGroup() const = 0;

    // The status bar's simple text.
    virtual void SetStatusText(const QString& text) = 0;
    virtual QString StatusText() const = 0;

    // The context menu every text pane shares.
    virtual QMenu* ContextMenu() const = 0;

    // The shell's two buttons of a group toolbar: the about button and the button of help
    // topic `topic`. The toolbar owns them.
    virtual ui::ToolButton* NewAboutButton(ui::Panel* toolbar, int left, const QString& hint) = 0;
    virtual ui::ToolButton* NewHelpButton(ui::Panel* toolbar, int left, const QString& hint,
                                          int topic) = 0;

    // False while the startup report gathers its lines, true once it has.
    virtual bool IsReportFinished() const = 0;

    // A point of the main window's client area (which starts below the menu bar) in screen
    // coordinates.
    virtual QPoint ClientToScreen(QPoint client) const = 0;

  protected:
    virtual ~GroupHost() = default;
};

}  // namespace widgets
