#pragma once
// The help group (OutlookGroup6): nine topics on a tab row above the help pane, and the
// about window.

#include <QObject>
#include <memory>

class QWidget;
class TFormMain;
namespace packs {
class TLMDStringList;
}
namespace vcl {
class TMemo;
class TTabSet;
}  // namespace vcl

class HelpGroup : public QObject {
    Q_OBJECT
  public:
    explicit HelpGroup(TFormMain& form);
    ~HelpGroup() override;

    static constexpr int kTopicCount = 9;

    QWidget* OutlookGroup6;
    vcl::TTabSet* Tat2;
    vcl::TMemo* Me6;
    std::unique_ptr<packs::TLMDStringList> HelpStrList1;  // the nine help texts

    // Shows topic `n`: the help group becomes active, tab n is selected, the pane refilled.
    void ShowTopic(int n);
    void N41Click() { ShowTopic(0); }
    void Liberon1Click() { ShowTopic(1); }
    void N42Click() { ShowTopic(2); }
    void N45Click() { ShowTopic(3); }
    void N49Click() { ShowTopic(4); }
    void N50Click() { ShowTopic(5); }
    void N51Click() { ShowTopic(6); }
    void N52Click() { ShowTopic(7); }
    void N53Click() { ShowTopic(8); }
    void Tat2Click();
    // Opens the about window modally over the main window; it is gone when this returns.
    void About1Click();

  private:
    void FillPane(int n);

    TFormMain& form_;
};
