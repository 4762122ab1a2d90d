#pragma once
// The hourglass over the whole screen for as long as the object lives (Screen->Cursor =
// crHourGlass ... crDefault), also when the work ends by an exception.

#include <QApplication>

namespace ui {

class HourGlass {
  public:
    HourGlass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~HourGlass() { QApplication::restoreOverrideCursor(); }
    HourGlass(const HourGlass&) = delete;
    HourGlass& operator=(const HourGlass&) = delete;
};

}  // namespace ui
