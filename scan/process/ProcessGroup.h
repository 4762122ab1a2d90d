#pragma once
// The process group (OutlookGroup1): the list of top-level windows with their process ids,
// and ending a chosen process.

#include <QObject>

class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;
namespace os {
struct NativeListing;
}
class QWidget;
namespace ui {
class GroupHost;
class Panel;
class ToolButton;
class Timer;
}  // namespace ui

class ProcessGroup : public QObject {
    Q_OBJECT
  public:
    // `Timer2` is the main window's timer of the automatic refresh; its tick runs
    // SpeedButton2Click.
    ProcessGroup(ui::GroupHost& host, int index, ui::Timer& Timer2);

    QWidget* OutlookGroup1;
    ui::Panel* Panel1;
    ui::ToolButton *SpeedButton4, *SpeedButton3, *SpeedButton2, *SpeedButton1, *SpeedButton7,
        *SpeedButton39, *SpeedButton5, *SpeedButton6;
    QLabel* Image1;
    QWidget* ToolBar1;
    QLabel *Label2, *Label4, *Label3;
    QFrame* Bevel1;
    QListWidget* ListBox1;
    QGroupBox* GroupBox1;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton6,
        *RadioButton5;

    void SpeedButton4Click();  // list
    void SpeedButton2Click();  // refresh; also Timer2's tick
    // The button beside the arrow, SpeedButton39, runs the class group's scan: the main window
    // connects it.
    void SpeedButton3Click();  // clear
    void SpeedButton1Click();  // end the selected line's process
    void SpeedButton7Click();  // automatic refresh on/off
    void ListBox1Click();
    void RadioButton1Click(QRadioButton* sender);
    void Timer1Timer();
    void N19Click();
    void N21Click();
    // Sets the widths of the three column captions to a third of ToolBar1 each, in the order
    // Label2, Label3, Label4, and flows them left to right; the main window's resize runs it.
    void LayOutCaptions();

    // The selected line's text; empty when none is selected.
    QString SelectedLine() const;
    // The arrow animation's state, 0 to 4.
    int ArrowState() const { return arrowState_; }

  private:
    // Tells in the status bar when the compositor's windows are missing from the list.
    void ReportNativeSource(const os::NativeListing& native);

    ui::GroupHost& host_;
    const int index_;  // this group's place in the outlook bar
    ui::Timer& timer2_;
    int arrowState_ = 0;
    std::int64_t listedAt_ = 0;  // when ListBox1 was last built, on the processes' clock
};
