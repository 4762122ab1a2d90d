/*
 * Builds the dynamic group's page and switches it between two views. The monitor view shows four
 * bars and labels above the environment pane and its caption. The disk view is a scroll box that
 * DiskUsagePanel fills from a PlanDiskPanel plan. The monitor timer drives MonitorTick, which
 * refreshes the memory lines through MemoryLinesOf and the processor line through
 * widgets::CpuUsage; switching to the disk view turns that timer off. The disk panel is planned
 * once and reused until Refresh clears it. All system figures come through the host's Provider().
 */
#include "scan/dynamic/DynamicGroup.h"

#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/os/Environment.h"
#include "platform/os/Memory.h"
#include "platform/os/Provider.h"
#include "platform/os/SystemInfo.h"
#include "platform/ui/Application.h"
#include "platform/ui/BevelFrame.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextPane.h"
#include "platform/ui/Timer.h"
#include "platform/ui/ToolButton.h"
#include "platform/widgets/CpuUsage.h"
#include "platform/widgets/GroupHost.h"
#include "platform/widgets/PlatformLabel.h"
#include "scan/dynamic/DiskPanelPlan.h"
#include "scan/dynamic/DiskUsagePanel.h"
#include "scan/dynamic/MonitorText.h"

namespace {

// 宋体 height -12, black.
void UsePaneFont(QWidget* control) {
    // Both roles are set because labels and panels draw with WindowText, while text-editing
    // widgets draw with Text.
    control->setFont(ui::PaneFont());
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    control->setPalette(palette);
}

QProgressBar* NewBar(QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    // Fixed heights keep each bar and label row at a set size in the monitor's vertical layout;
    // the stretch added after them takes the spare height.
    bar->setFixedHeight(10);
    return bar;
}

QLabel* NewLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFixedHeight(12);
    label->setAlignment(Qt::AlignCenter);
    UsePaneFont(label);
    return label;
}

}  // namespace

DynamicGroup::DynamicGroup(widgets::GroupHost& host, ui::Timer& monitorTimer)
    : host_(host),
      monitorTimer_(monitorTimer),
      cpuUsage_(std::make_unique<widgets::CpuUsage>(*host.Provider().processors)) {
    QVBoxLayout* layout = ui::NewGroupPage(page);

    toolbar = ui::NewToolbarPanel(page);
    monitorButton = new ui::ToolButton(toolbar, 3, 1, 25, QStringLiteral(":/icons/memory.png"),
                                       QStringLiteral("随机信息..."));
    monitorButton->SetOnClick([this] { ShowMonitor(); });
    diskUsageButton = new ui::ToolButton(toolbar, 33, 1, 23, QStringLiteral(":/icons/disk.png"),
                                         QStringLiteral("硬盘空间信息..."));
    diskUsageButton->SetOnClick([this] { ShowDiskUsage(); });
    diskDetailsButton =
        new ui::ToolButton(toolbar, 61, 1, 23, QStringLiteral(":/icons/diskinfo.png"),
                           QStringLiteral("详细硬盘信息资料..."));
    aboutButton = host.NewAboutButton(toolbar, 424, QStringLiteral("关于我们的信息..."));
    helpButton = host.NewHelpButton(toolbar, 451, QStringLiteral("相关帮助信息..."), 5);
    layout->addWidget(toolbar);

    monitorPanel = new ui::Panel(page, ui::Bevel::Lowered);
    monitorPanel->setFixedHeight(168);
    auto* monitor = new QVBoxLayout(monitorPanel);
    monitor->setContentsMargins(0, 0, 0, 0);  // the frame already keeps its bevel free
    monitor->setSpacing(0);
    // Each frame goes into the layout ahead of its bar and label, giving the order physical, page
    // file, virtual, processor.
    physicalFrame = new ui::BevelFrame(monitorPanel, ui::BevelShape::Frame, 22);
    physicalBar = NewBar(monitorPanel);
    physicalLabel = NewLabel(monitorPanel);
    pageFileFrame = new ui::BevelFrame(monitorPanel, ui::BevelShape::BottomLine, 14);
    pageFileBar = NewBar(monitorPanel);
    pageFileLabel = NewLabel(monitorPanel);
    virtualFrame = new ui::BevelFrame(monitorPanel, ui::BevelShape::BottomLine, 14);
    virtualBar = NewBar(monitorPanel);
    virtualLabel = NewLabel(monitorPanel);
    cpuFrame = new ui::BevelFrame(monitorPanel, ui::BevelShape::BottomLine, 14);
    cpuBar = NewBar(monitorPanel);
    cpuLabel = NewLabel(monitorPanel);
    // Until the first tick names them by their lines, the bars are named by their menu items.
    physicalBar->setAccessibleName(QStringLiteral("物理内存"));
    pageFileBar->setAccessibleName(QStringLiteral("页面内存"));
    virtualBar->setAccessibleName(QStringLiteral("虚内存"));
    cpuBar->setAccessibleName(QStringLiteral("CPU使用率"));
    for (QWidget* w : std::initializer_list<QWidget*>{
             physicalFrame, physicalBar, physicalLabel, pageFileFrame, pageFileBar, pageFileLabel,
             virtualFrame, virtualBar, virtualLabel, cpuFrame, cpuBar, cpuLabel})
        monitor->addWidget(w);
    monitor->addStretch(1);
    layout->addWidget(monitorPanel);

    environmentPane = new ui::TextPane(page);
    environmentPane->setAccessibleName(QStringLiteral("环境变量"));  // as its caption ends
    UsePaneFont(environmentPane);
    ui::SetHint(environmentPane, QStringLiteral("操作系统环境变量。"));
    environmentPane->PopupMenu = host.ContextMenu();
    // Stretch factor 1 gives the pane the spare height; diskScrollBox gets the same factor and
    // takes that height while the pane is hidden.
    layout->addWidget(environmentPane, 1);

    diskScrollBox = new QScrollArea(page);
    diskScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    diskScrollBox->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    diskScrollBox->setLineWidth(2);
    diskScrollBox->setAccessibleName(QStringLiteral("硬盘使用情况列表"));  // the menu item's words
    diskScrollBox->setBackgroundRole(QPalette::Button);
    // Hidden until ShowDiskUsage, so the page starts on the monitor view.
    diskScrollBox->hide();
    layout->addWidget(diskScrollBox, 1);
    diskPanel_ = new DiskUsagePanel(diskScrollBox);
    // Each resize of the scroll box makes usagePanel follow its width.
    diskPanel_->OnScrollBoxResize = [this] { DiskScrollBoxResized(); };
    usagePanel = diskPanel_->usagePanel;

    environmentCaption = new ui::Panel(page, ui::Bevel::Lowered, QStringLiteral("环境变量"));
    environmentCaption->setFixedHeight(28);
    UsePaneFont(environmentCaption);
    // Added last, so the caption stays at the bottom of the page in the monitor view.
    layout->addWidget(environmentCaption);
}

DynamicGroup::~DynamicGroup() = default;

void DynamicGroup::Activate() {
    monitorTimer_.SetEnabled(true);
    // An immediate tick fills the bars instead of leaving them empty until the timer first fires.
    monitorTimer_.Tick();
    environmentPane->SetLines(host_.Provider().environment->Strings());
    // The caption names the platform family that PlatformLabel reports for the current platform.
    const std::string family = PlatformLabel(host_.Provider().systemInfo->Version().Platform).label;
    environmentCaption->SetCaption(
        QString::fromStdString("您的操作系统是：" + family + "   环境变量"));
}

void DynamicGroup::Show(QProgressBar* bar, QLabel* label, const MonitorLine& line) {
    // The clamp keeps the bar within its 0 to 100 range, whatever percent the line carries.
    bar->setValue(std::clamp(line.percent, 0, 100));
    label->setText(QString::fromStdString(line.text));
    // A screen reader reads the bar with the figures its line shows below it.
    bar->setAccessibleName(label->text());
}

void DynamicGroup::MonitorTick() {
    // Each tick reads a fresh memory status, so no state is kept between ticks.
    const MemoryLines memory = MemoryLinesOf(host_.Provider().memory->Status());
    Show(physicalBar, physicalLabel, memory.physical);
    Show(pageFileBar, pageFileLabel, memory.pageFile);
    Show(virtualBar, virtualLabel, memory.virtualSpace);

    // An error here ends the tick with the memory lines written; the next tick samples again.
    cpuUsage_->CollectCPUData();
    const auto percent = CpuPercentToShow(cpuUsage_->GetCPUCount(),
                                          [this](int i) { return cpuUsage_->GetCPUUsage(i); });
    // With no percent, the processor bar and line keep what an earlier tick showed.
    if (percent) Show(cpuBar, cpuLabel, {*percent, CpuLine(*percent)});
}

void DynamicGroup::ShowMonitor() {
    environmentCaption->show();
    monitorPanel->show();
    environmentPane->show();
    // Only the timer is restarted; a later tick, not this call, refreshes the figures.
    monitorTimer_.SetEnabled(true);
    diskScrollBox->hide();
}

void DynamicGroup::ShowDiskUsage() {
    environmentCaption->hide();
    monitorPanel->hide();
    environmentPane->hide();
    // The monitor stops sampling while its bars are hidden.
    monitorTimer_.SetEnabled(false);
    diskScrollBox->show();
    // A hidden scroll box has no place in the layout yet; give it one, then follow its width.
    page->layout()->activate();
    diskPanel_->FollowScrollBoxWidth();
    if (diskPanel_->Built()) return;  // built once: later clicks show the first figures
    const DiskPanelPlan plan = PlanDiskPanel(*host_.Provider().drives);
    // A failed drive list still builds the panel after the message, from whatever roots were
    // returned.
    if (plan.listFailed)
        ui::Application().MessageBox(QStringLiteral("Tovik小提示：\r\r您的光驱或软驱没有放盘！"));
    diskPanel_->Build(plan);
}

void DynamicGroup::Refresh() {
    if (diskScrollBox->isHidden()) {
        // With the monitor view showing, refreshing means activating again.
        Activate();
        return;
    }
    // Clearing first drops the built flag, so ShowDiskUsage plans again from the drives as they
    // are now.
    diskPanel_->Clear();
    ShowDiskUsage();
}

void DynamicGroup::DiskScrollBoxResized() {
    diskPanel_->FollowScrollBoxWidth();
}

void DynamicGroup::ClearDiskPanelBuilt() {
    diskPanel_->ClearBuilt();
}

void DynamicGroup::FreeLastDiskControls() {
    diskPanel_->FreeLast();
}
