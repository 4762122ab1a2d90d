#pragma once
// The help group (OutlookGroup6): nine topics on a tab row above the help pane, and the
// about window.

#include <QObject>

class QWidget;
class TFormMain;
namespace vcl {
class TMemo;
class TTabSet;
}  // namespace vcl

class HelpGroup : public QObject {
    Q_OBJECT
  public:
    explicit HelpGroup(TFormMain& form);

    QWidget* OutlookGroup6;
    vcl::TTabSet* Tat2;
    vcl::TMemo* Me6;

    // Shows topic `n`: the help group becomes active, tab n is selected, the pane refilled.
    void ShowTopic(int n);
    void N45Click() { ShowTopic(3); }
    void Tat2Click();
    void About1Click();

  private:
    void FillPane(int n);

    TFormMain& form_;
};
