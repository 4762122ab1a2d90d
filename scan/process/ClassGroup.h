#pragma once
// The window-class group (OutlookGroup5): every top-level window's class and title with the
// classes of its descendants.

#include <QObject>
#include <QPoint>
#include "platform/os/WindowTree.h"

class QWidget;
namespace ui {
class GroupHost;
class TextPane;
class Panel;
class ToolButton;
}  // namespace ui

class ClassGroup : public QObject {
    Q_OBJECT
  public:
    ClassGroup(ui::GroupHost& host, int index);

    QWidget* OutlookGroup5;
    ui::Panel* Panel9;
    ui::ToolButton *SpeedButton38, *SpeedButton37, *SpeedButton36;
    ui::TextPane* Memo5;

    // The scan; `limit` bounds it (the start-up report's), and a cut scan ends with a line
    // that says so.
    void SpeedButton38Click(const os::ScanLimit& limit = {});
    void SpeedButton39Click(const os::ScanLimit& limit = {});
    void N39Click();

    // Where the pointer goes after a scan, in the main window's client coordinates.
    QPoint PointerStep() const;

  private:
    void PointPastPane();

    ui::GroupHost& host_;
    const int index_;  // this group's place in the outlook bar
};
