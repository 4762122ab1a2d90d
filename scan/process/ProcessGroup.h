#pragma once
// The process group (OutlookGroup1): the list of top-level windows with their process ids,
// and ending a chosen process.

#include <QObject>

class QLabel;
class QListWidget;
class QWidget;
class TFormMain;
namespace vcl {
class TPanel;
class TSpeedButton;
}  // namespace vcl

class ProcessGroup : public QObject {
    Q_OBJECT
  public:
    explicit ProcessGroup(TFormMain& form);

    QWidget* OutlookGroup1;
    vcl::TPanel* Panel1;
    vcl::TSpeedButton *SpeedButton4, *SpeedButton3, *SpeedButton2, *SpeedButton1, *SpeedButton7,
        *SpeedButton39, *SpeedButton5, *SpeedButton6;
    QWidget* ToolBar1;
    QLabel *Label2, *Label4, *Label3;
    QListWidget* ListBox1;

    void SpeedButton4Click();
    void N19Click();
    void N21Click();

  private:
    TFormMain& form_;
};
