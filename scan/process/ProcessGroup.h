#pragma once
// The process group: the list of top-level windows with their process ids,
// and ending a chosen process.

#include <QObject>

class QAction;
class QFrame;
class QMenu;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;
namespace os {
struct NativeListing;
}
class QWidget;
namespace widgets {
class GroupHost;
}
namespace ui {
class Panel;
class ToolButton;
class Timer;
}  // namespace ui

class ProcessGroup : public QObject {
    Q_OBJECT
  public:
    // `autoRefreshTimer` is the main window's timer of the automatic refresh; its tick runs
    // RefreshProcesses.
    ProcessGroup(widgets::GroupHost& host, int index, ui::Timer& autoRefreshTimer);

    QWidget* page;
    ui::Panel* toolbar;
    ui::ToolButton *listButton, *clearButton, *refreshButton, *terminateButton, *autoRefreshButton,
        *scanClassesButton, *aboutButton, *helpButton;
    QLabel* arrow;
    QWidget* captionBar;
    QLabel *pidCaption, *titleCaption, *classCaption;
    QFrame* captionRule;
    QListWidget* processList;
    QGroupBox* colourBox;
    QRadioButton *redButton, *greenButton, *blueButton, *blackButton, *yellowButton, *pinkButton;
    // The toolbar's functions as menu items, for the keyboard: the main menu shows them, the
    // list's own menu (menu key, Shift+F10, right click) too, and Delete in the list ends the
    // selected line's process. Each is enabled and checked as its button is.
    QAction *terminateAction, *clearAction, *autoRefreshAction;
    QMenu* listMenu;

    void ListProcesses();     // list
    void RefreshProcesses();  // refresh; also autoRefreshTimer's tick
    // The button beside the arrow, scanClassesButton, runs the class group's scan: the main window
    // connects it.
    void ClearList();          // clear
    void TerminateSelected();  // end the selected line's process
    void ToggleAutoRefresh();  // automatic refresh on/off
    void ProcessSelected();
    void ColourChosen(QRadioButton* sender);
    void StepArrow();
    void ShowTerminateTip();
    // Sets the widths of the three column captions to a third of captionBar each, in the order
    // pidCaption, classCaption, titleCaption, and flows them left to right; the main window's
    // resize runs it.
    void LayOutCaptions();

    // The selected line's text; empty when none is selected.
    QString SelectedLine() const;
    // The arrow animation's state, 0 to 4.
    int ArrowState() const { return arrowState_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildKeyboardActions();
    void ShowListMenuAtCurrentLine();
    // Tells in the status bar when the compositor's windows are missing from the list.
    void ReportNativeSource(const os::NativeListing& native);

    widgets::GroupHost& host_;
    const int index_;  // this group's place in the outlook bar
    ui::Timer& autoRefreshTimer_;
    int arrowState_ = 0;
    std::int64_t listedAt_ = 0;  // when processList was last built, on the processes' clock
};
