#pragma once
// The static group (OutlookGroup3): a tab row above one text pane and the seven reports.

#include <QObject>

class QListWidget;
class QWidget;
class TFormMain;
namespace vcl {
class TMemo;
class TPanel;
class TSpeedButton;
class TTabSet;
}  // namespace vcl

class StaticGroup : public QObject {
    Q_OBJECT
  public:
    explicit StaticGroup(TFormMain& form);

    QWidget* OutlookGroup3;
    vcl::TPanel* Panel2;
    vcl::TSpeedButton *SpeedButton11, *SpeedButton10, *SpeedButton9, *SpeedButton15, *SpeedButton26,
        *SpeedButton14, *SpeedButton13, *SpeedButton8, *SpeedButton12;
    vcl::TTabSet* TabSet1;
    vcl::TMemo* Memo4;
    QListWidget* ListBox2;

    int TabIndex() const;

    void TabSet1Click();
    void SpeedButton11Click();
    void SpeedButton34Click();
    void N31Click();
    void CPU1Click();
    void N33Click();
    void N54Click();
    void N34Click();
    void N35Click();

  private:
    TFormMain& form_;
};
