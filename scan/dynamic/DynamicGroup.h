#pragma once
// The dynamic group: live memory and processor load, the environment pane,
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
class GroupHost;
}  // namespace widgets
namespace ui {
class BevelFrame;
class TextPane;
class Panel;
class ToolButton;
class Timer;
}  // namespace ui

class DynamicGroup : public QObject {
    Q_OBJECT
  public:
    // `monitorTimer` is the main window's timer of the monitor; its tick runs MonitorTick.
    DynamicGroup(widgets::GroupHost& host, ui::Timer& monitorTimer);
    ~DynamicGroup() override;

    QWidget* page;
    ui::Panel* toolbar;
    // diskDetailsButton runs the static group's drive details: the main window connects it.
    ui::ToolButton *monitorButton, *diskUsageButton, *diskDetailsButton, *aboutButton, *helpButton;
    // The monitor, top to bottom.
    ui::Panel* monitorPanel;
    ui::BevelFrame* physicalFrame;
    QProgressBar* physicalBar;
    QLabel* physicalLabel;
    ui::BevelFrame* pageFileFrame;
    QProgressBar* pageFileBar;
    QLabel* pageFileLabel;
    ui::BevelFrame* virtualFrame;
    QProgressBar* virtualBar;
    QLabel* virtualLabel;
    ui::BevelFrame* cpuFrame;
    QProgressBar* cpuBar;
    QLabel* cpuLabel;
    ui::TextPane* environmentPane;
    ui::Panel* environmentCaption;
    QScrollArea* diskScrollBox;  // the disk usage panel, in environmentPane's place
    ui::Panel* usagePanel;       // inside diskScrollBox; holds the bars and lines made at run time

    // The group activation: monitorTimer on, one refresh at once, environment and caption filled.
    void Activate();
    void MonitorTick();
    void ShowMonitor();
    void ShowDiskUsage();
    // What F5 refreshes: the disk panel, when it shows, is rebuilt from the drives as they
    // are now; the monitor takes its activation again (a tick at once, the environment read).
    void Refresh();
    void DiskScrollBoxResized();
    // Clears the disk-panel-built flag: the main window's creation handler starts from it.
    void ClearDiskPanelBuilt();
    // Frees the disk-usage label and bar created last, each only if present.
    void FreeLastDiskControls();

  private:
    static void Show(QProgressBar* bar, QLabel* label, const MonitorLine& line);

    widgets::GroupHost& host_;
    ui::Timer& monitorTimer_;
    std::unique_ptr<widgets::CpuUsage> cpuUsage_;
    DiskUsagePanel* diskPanel_;  // owned by diskScrollBox
};
