#pragma once
// The window-class group (OutlookGroup5): every top-level window's class and title with the
// classes of its descendants.

#include <QObject>
#include <QPoint>
#include "platform/os/WindowTree.h"

class QWidget;
namespace vcl {
class GroupHost;
class TMemo;
class TPanel;
class TSpeedButton;
}  // namespace vcl

class ClassGroup : public QObject {
    Q_OBJECT
  public:
    ClassGroup(vcl::GroupHost& host, int index);

    QWidget* OutlookGroup5;
    vcl::TPanel* Panel9;
    vcl::TSpeedButton *SpeedButton38, *SpeedButton37, *SpeedButton36;
    vcl::TMemo* Memo5;

    // The scan; `limit` bounds it (the start-up report's), and a cut scan ends with a line
    // that says so.
    void SpeedButton38Click(const os::ScanLimit& limit = {});
    void SpeedButton39Click(const os::ScanLimit& limit = {});
    void N39Click();

    // Where the pointer goes after a scan, in the main window's client coordinates.
    QPoint PointerStep() const;

  private:
    void PointPastPane();

    vcl::GroupHost& host_;
    const int index_;  // this group's place in the outlook bar
};
