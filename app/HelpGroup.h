#pragma once
// The help group: ten topics on a tab row above the help pane, and the
// about window.

#include <QObject>
#include <memory>

class QWidget;
namespace widgets {
class GroupHost;
class ResourceTexts;
}  // namespace widgets
namespace ui {
class TextPane;
class TabRow;
}  // namespace ui

class HelpGroup : public QObject {
    Q_OBJECT
  public:
    HelpGroup(widgets::GroupHost& host, int index);
    ~HelpGroup() override;

    static constexpr int kTopicCount = 10;

    QWidget* page;
    ui::TabRow* topicTabs;
    ui::TextPane* helpPane;
    std::unique_ptr<widgets::ResourceTexts> helpTexts;  // the nine help texts

    // Shows topic `n`: the help group becomes active, tab n is selected, the pane refilled.
    void ShowTopic(int n);
    void ShowContactTopic() { ShowTopic(0); }
    void ShowLiberonTopic() { ShowTopic(1); }
    void ShowOrrelTopic() { ShowTopic(2); }
    void ShowFeaturesTopic() { ShowTopic(3); }
    void ShowProcessHelp() { ShowTopic(4); }
    void ShowDynamicHelp() { ShowTopic(5); }
    void ShowStaticHelp() { ShowTopic(6); }
    void ShowTesterHelp() { ShowTopic(7); }
    void ShowClassHelp() { ShowTopic(8); }
    void ShowHardwareHelp() { ShowTopic(9); }
    void TopicTabClicked();
    // Opens the about window modally over the main window; it is gone when this returns.
    void ShowAbout();

  private:
    void FillPane(int n);

    widgets::GroupHost& host_;
    const int index_;  // this group's place in the outlook bar
};
