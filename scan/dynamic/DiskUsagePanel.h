#pragma once
// usagePanel inside diskScrollBox and the bars and lines created in it at run time.

#include <QObject>
#include <QPointer>
#include <functional>

class QLabel;
class QProgressBar;
class QScrollArea;
class QVBoxLayout;
struct DiskPanelPlan;
namespace ui {
class Panel;
}

class DiskUsagePanel : public QObject {
    Q_OBJECT
  public:
    // Creates usagePanel (492 x 135) at the top left of `scrollBox`.
    explicit DiskUsagePanel(QScrollArea* scrollBox);

    ui::Panel* usagePanel;
    // Runs whenever the scroll box changes its size.
    std::function<void()> OnScrollBoxResize;

    // Keeps usagePanel 32 pixels narrower than the scroll box.
    void FollowScrollBoxWidth();
    // Creates the planned controls in order, each aligned to the top above the earlier ones,
    // and sets usagePanel's height when the plan gives one. Marks the panel built.
    void Build(const DiskPanelPlan& plan);
    bool Built() const { return built_; }
    // The next Build runs again, from the drives as they are then.
    void ClearBuilt() { built_ = false; }
    // Frees every control Build made and gives usagePanel its first size back; the next Build
    // starts from an empty panel.
    void Clear();
    // Frees the bar and the line created last, each only if present.
    void FreeLast();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The summary line wraps inside the panel's width: at least its planned height, taller
    // (and the panel with it) when its text needs more lines.
    void FitSummaryLine();

    QScrollArea* scrollBox_;
    QVBoxLayout* stack_;
    QPointer<QProgressBar> lastBar_;
    QPointer<QLabel> lastLabel_;
    QPointer<QLabel> summaryLine_;
    int summaryPlannedHeight_ = 0;
    bool built_ = false;
};
