#pragma once
// The help group (OutlookGroup6): nine topics on a tab row above the help pane, and the
// about window.

#include <QObject>
#include <memory>

class QWidget;
class MainWindow;
namespace widgets {
class ResourceTexts;
}
namespace ui {
class TextPane;
class TabRow;
}  // namespace ui

class HelpGroup : public QObject {
    Q_OBJECT
  public:
    explicit HelpGroup(MainWindow& form);
    ~HelpGroup() override;

    static constexpr int kTopicCount = 9;

    QWidget* OutlookGroup6;
    ui::TabRow* Tat2;
    ui::TextPane* Me6;
    std::unique_ptr<widgets::ResourceTexts> HelpStrList1;  // the nine help texts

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

    MainWindow& form_;
};
