#pragma once
// The window-class group: every top-level window's class and title with the
// classes of its descendants.

#include <QObject>
#include <QPoint>
#include "platform/os/WindowTree.h"

class QWidget;
namespace widgets {
class GroupHost;
}
namespace ui {
class TextPane;
class Panel;
class ToolButton;
}  // namespace ui

class ClassGroup : public QObject {
    Q_OBJECT
  public:
    ClassGroup(widgets::GroupHost& host, int index);

    QWidget* page;
    ui::Panel* toolbar;
    ui::ToolButton *scanButton, *aboutButton, *helpButton;
    ui::TextPane* classPane;

    // The scan; `limit` bounds it (the start-up report's), and a cut scan ends with a line
    // that says so.
    void ScanWindowClasses(const os::ScanLimit& limit = {});
    void SwitchToClassScan(const os::ScanLimit& limit = {});
    void ShowClassTip();

    // Where the pointer goes after a scan, in the main window's client coordinates.
    QPoint PointerStep() const;

  private:
    void PointPastPane();

    widgets::GroupHost& host_;
    const int index_;  // this group's place in the outlook bar
};
