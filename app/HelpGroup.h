#pragma once
// The help group: nine topics on a tab row above the help pane, and the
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
    void TopicTabClicked();
    // Opens the about window modally over the main window; it is gone when this returns.
    void ShowAbout();

  private:
    void FillPane(int n);

    MainWindow& form_;
};
