#pragma once
// The tester group (OutlookGroup4): the introduction pane and the button that opens the
// full-screen display tester.

#include <QObject>

class QWidget;
class TFormMain;
namespace vcl {
class TMemo;
class TPanel;
class TSpeedButton;
}  // namespace vcl

class TesterGroup : public QObject {
    Q_OBJECT
  public:
    explicit TesterGroup(TFormMain& form);

    QWidget* OutlookGroup4;
    vcl::TPanel* Panel4;
    vcl::TSpeedButton *SpeedButton27, *SpeedButton23, *SpeedButton22;
    vcl::TMemo* Memo3;

    void SpeedButton27Click();
    void N23Click();
    void N24Click();

  private:
    TFormMain& form_;
};
