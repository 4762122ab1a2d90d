#pragma once
// The hardware group: a toolbar of page buttons, a tab row of the pages (one per row of
// HardwarePages()) and one read-only text pane.

#include <QObject>
#include <vector>

class QWidget;
namespace widgets {
class GroupHost;
}
namespace ui {
class TextPane;
class Panel;
class ToolButton;
class TabRow;
}  // namespace ui

class HardwareGroup : public QObject {
    Q_OBJECT
  public:
    explicit HardwareGroup(widgets::GroupHost& host);

    QWidget* page;
    ui::Panel* toolbar;
    std::vector<ui::ToolButton*> pageButtons;  // one per page, in the tabs' order
    ui::ToolButton *aboutButton, *helpButton;
    ui::TabRow* pageTabs;
    ui::TextPane* hardwarePane;

    int TabIndex() const;
    // Selects tab `n` (a real change runs its page once, nested, through PageTabClicked),
    // then fills the pane with page n's lines read afresh, from the first line.
    void ShowPage(int n);
    void ShowMachinePage() { ShowPage(0); }
    void ShowMemoryPage() { ShowPage(1); }
    // The page of the selected tab, as its button runs it.
    void PageTabClicked();

  private:
    void FillPane(int n);

    widgets::GroupHost& host_;
};
