#pragma once
// The dynamic group (OutlookGroup2): live memory and processor load, the environment pane,
// and the disk usage panel.

#include <QObject>
#include <memory>

class QLabel;
class QProgressBar;
class QScrollArea;
class QWidget;
class DiskUsagePanel;
struct MonitorLine;
namespace widgets {
class CpuUsage;
}
namespace ui {
class GroupHost;
class BevelFrame;
class TextPane;
class Panel;
class ToolButton;
class Timer;
}  // namespace ui

class DynamicGroup : public QObject {
    Q_OBJECT
  public:
    // `Timer3` is the main window's timer of the monitor; its tick runs Timer3Timer.
    DynamicGroup(ui::GroupHost& host, int index, ui::Timer& Timer3);
    ~DynamicGroup() override;

    QWidget* OutlookGroup2;
    ui::Panel* Panel3;
    // SpeedButton34 runs the static group's drive details: the main window connects it.
    ui::ToolButton *SpeedButton17, *SpeedButton20, *SpeedButton34, *SpeedButton21, *SpeedButton16;
    // The monitor, top to bottom.
    ui::Panel* Panel6;
    ui::BevelFrame* Bevel2;
    QProgressBar* ProgressBar1;
    QLabel* Label1;
    ui::BevelFrame* Bevel3;
    QProgressBar* ProgressBar2;
    QLabel* Label5;
    ui::BevelFrame* Bevel5;
    QProgressBar* ProgressBar3;
    QLabel* Label6;
    ui::BevelFrame* Bevel4;
    QProgressBar* ProgressBar4;
    QLabel* Label7;
    ui::TextPane* Memo1;
    ui::Panel* Panel7;
    QScrollArea* ScrollBox1;  // the disk usage panel, in Memo1's place
    ui::Panel* Panel8;        // inside ScrollBox1; holds the bars and lines made at run time

    // The group activation: Timer3 on, one refresh at once, environment and caption filled.
    void Activate();
    void Timer3Timer();
    void SpeedButton17Click();
    void SpeedButton20Click();
    void N26Click();
    void N30Click();
    // What F5 refreshes: the disk panel, when it shows, is rebuilt from the drives as they
    // are now; the monitor takes its activation again (a tick at once, the environment read).
    void Refresh();
    void ScrollBox1Resize();
    // Clears the disk-panel-built flag: the main window's creation handler starts from it.
    void ClearDiskPanelBuilt();
    // Frees the disk-usage label and bar created last, each only if present.
    void FreeLastDiskControls();

  private:
    static void Show(QProgressBar* bar, QLabel* label, const MonitorLine& line);

    ui::GroupHost& host_;
    const int index_;  // this group's place in the outlook bar
    ui::Timer& timer3_;
    std::unique_ptr<widgets::CpuUsage> cpuUsage_;
    DiskUsagePanel* diskPanel_;  // owned by ScrollBox1
};
