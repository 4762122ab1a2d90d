#pragma once
// The tester group: the introduction pane and the button that opens the
// full-screen display tester.

#include <QObject>
#include <QSize>
#include <functional>

class QWidget;
namespace widgets {
class GroupHost;
}
namespace ui {
class TextPane;
class Panel;
class ToolButton;
}  // namespace ui

class TesterGroup : public QObject {
    Q_OBJECT
  public:
    explicit TesterGroup(widgets::GroupHost& host);

    QWidget* page;
    ui::Panel* toolbar;
    ui::ToolButton *startTesterButton, *aboutButton, *helpButton;
    ui::TextPane* testerPane;

    void OpenTester();

    // The size of the screen the tester covers; tests fix it.
    std::function<QSize()> ScreenSize;

  protected:
    // A double click on testerPane opens the tester.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    widgets::GroupHost& host_;
};
