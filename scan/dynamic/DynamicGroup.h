#pragma once
// The dynamic group (OutlookGroup2): live memory and processor load, the environment pane,
// and the disk usage panel.

#include <QObject>

class QWidget;
class TFormMain;
namespace vcl {
class TMemo;
class TPanel;
class TSpeedButton;
}  // namespace vcl

class DynamicGroup : public QObject {
    Q_OBJECT
  public:
    explicit DynamicGroup(TFormMain& form);

    QWidget* OutlookGroup2;
    vcl::TPanel* Panel3;
    vcl::TSpeedButton *SpeedButton17, *SpeedButton20, *SpeedButton34, *SpeedButton21,
        *SpeedButton16;
    vcl::TMemo* Memo1;
    vcl::TPanel* Panel7;

    // The group activation: Timer3 on, one refresh at once, environment and caption filled.
    void Activate();
    void Timer3Timer();
    void SpeedButton17Click();
    void SpeedButton20Click();
    void N26Click();
    void N30Click();
    // Frees the disk-usage label and bar created last, each only if present.
    void FreeLastDiskControls();

  private:
    TFormMain& form_;
};
