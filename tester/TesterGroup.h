#pragma once
// The tester group (OutlookGroup4): the introduction pane and the button that opens the
// full-screen display tester.

#include <QObject>
#include <QSize>
#include <functional>

class QWidget;
namespace ui {
class GroupHost;
class TextPane;
class Panel;
class ToolButton;
}  // namespace ui

class TesterGroup : public QObject {
    Q_OBJECT
  public:
    TesterGroup(ui::GroupHost& host, int index);

    QWidget* OutlookGroup4;
    ui::Panel* Panel4;
    ui::ToolButton *SpeedButton27, *SpeedButton23, *SpeedButton22;
    ui::TextPane* Memo3;

    void SpeedButton27Click();
    void N23Click();
    void N24Click();

    // The size of the screen the tester covers; tests fix it.
    std::function<QSize()> ScreenSize;

  protected:
    // A double click on Memo3 opens the tester.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ui::GroupHost& host_;
    const int index_;  // this group's place in the outlook bar
};
