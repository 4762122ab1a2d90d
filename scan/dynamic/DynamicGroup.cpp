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
#include "platform/ui/GroupHost.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextPane.h"
#include "platform/ui/Timer.h"
#include "platform/ui/ToolButton.h"
#include "platform/widgets/CpuUsage.h"
#include "platform/widgets/PlatformLabel.h"
#include "scan/dynamic/DiskPanelPlan.h"
#include "scan/dynamic/DiskUsagePanel.h"
#include "scan/dynamic/MonitorText.h"

namespace {

// 宋体 height -12, black.
void UsePaneFont(QWidget* control) {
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

DynamicGroup::DynamicGroup(ui::GroupHost& host, int index, ui::Timer& Timer3)
    : host_(host),
      index_(index),
      timer3_(Timer3),
      cpuUsage_(std::make_unique<widgets::CpuUsage>(*host.Provider().processors)) {
    OutlookGroup2 = new QWidget;
    auto* layout = new QVBoxLayout(OutlookGroup2);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel3 = ui::NewToolbarPanel(OutlookGroup2);
    SpeedButton17 = new ui::ToolButton(Panel3, 3, 1, 25, QStringLiteral(":/icons/memory.png"),
                                       QStringLiteral("随机信息..."));
    SpeedButton17->SetOnClick([this] { SpeedButton17Click(); });
    SpeedButton20 = new ui::ToolButton(Panel3, 33, 1, 23, QStringLiteral(":/icons/disk.png"),
                                       QStringLiteral("硬盘空间信息..."));
    SpeedButton20->SetOnClick([this] { SpeedButton20Click(); });
    SpeedButton34 = new ui::ToolButton(Panel3, 61, 1, 23, QStringLiteral(":/icons/diskinfo.png"),
                                       QStringLiteral("详细硬盘信息资料..."));
    SpeedButton21 = host.NewAboutButton(Panel3, 424, QStringLiteral("关于我们的信息..."));
    SpeedButton16 = host.NewHelpButton(Panel3, 451, QStringLiteral("相关帮助信息..."), 5);
    layout->addWidget(Panel3);

    Panel6 = new ui::Panel(OutlookGroup2, ui::Bevel::Lowered);
    Panel6->setFixedHeight(168);
    auto* monitor = new QVBoxLayout(Panel6);
    monitor->setContentsMargins(0, 0, 0, 0);  // the frame already keeps its bevel free
    monitor->setSpacing(0);
    Bevel2 = new ui::BevelFrame(Panel6, ui::BevelShape::Frame, 22);
    ProgressBar1 = NewBar(Panel6);
    Label1 = NewLabel(Panel6);
    Bevel3 = new ui::BevelFrame(Panel6, ui::BevelShape::BottomLine, 14);
    ProgressBar2 = NewBar(Panel6);
    Label5 = NewLabel(Panel6);
    Bevel5 = new ui::BevelFrame(Panel6, ui::BevelShape::BottomLine, 14);
    ProgressBar3 = NewBar(Panel6);
    Label6 = NewLabel(Panel6);
    Bevel4 = new ui::BevelFrame(Panel6, ui::BevelShape::BottomLine, 14);
    ProgressBar4 = NewBar(Panel6);
    Label7 = NewLabel(Panel6);
    for (QWidget* w : std::initializer_list<QWidget*>{Bevel2, ProgressBar1, Label1, Bevel3,
                                                      ProgressBar2, Label5, Bevel5, ProgressBar3,
                                                      Label6, Bevel4, ProgressBar4, Label7})
        monitor->addWidget(w);
    monitor->addStretch(1);
    layout->addWidget(Panel6);

    Memo1 = new ui::TextPane(OutlookGroup2);
    UsePaneFont(Memo1);
    ui::SetHint(Memo1, QStringLiteral("操作系统环境变量。"));
    Memo1->PopupMenu = host.ContextMenu();
    layout->addWidget(Memo1, 1);

    ScrollBox1 = new QScrollArea(OutlookGroup2);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ScrollBox1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ScrollBox1->setLineWidth(2);
    ScrollBox1->setBackgroundRole(QPalette::Button);
    ScrollBox1->hide();
    layout->addWidget(ScrollBox1, 1);
    diskPanel_ = new DiskUsagePanel(ScrollBox1);
    diskPanel_->OnScrollBoxResize = [this] { ScrollBox1Resize(); };
    Panel8 = diskPanel_->Panel8;

    Panel7 = new ui::Panel(OutlookGroup2, ui::Bevel::Lowered, QStringLiteral("环境变量"));
    Panel7->setFixedHeight(28);
    UsePaneFont(Panel7);
    layout->addWidget(Panel7);
}

DynamicGroup::~DynamicGroup() = default;

void DynamicGroup::Activate() {
    timer3_.SetEnabled(true);
    timer3_.Tick();
    Memo1->SetLines(host_.Provider().environment->Strings());
    const std::string family = PlatformLabel(host_.Provider().systemInfo->Version().Platform).label;
    Panel7->SetCaption(QString::fromStdString("您的操作系统是：" + family + "   环境变量"));
}

void DynamicGroup::Show(QProgressBar* bar, QLabel* label, const MonitorLine& line) {
    bar->setValue(std::clamp(line.percent, 0, 100));
    label->setText(QString::fromStdString(line.text));
}

void DynamicGroup::Timer3Timer() {
    const MemoryLines memory = MemoryLinesOf(host_.Provider().memory->Status());
    Show(ProgressBar1, Label1, memory.physical);
    Show(ProgressBar2, Label5, memory.pageFile);
    Show(ProgressBar3, Label6, memory.virtualSpace);

    // An error here ends the tick with the memory lines written; the next tick samples again.
    cpuUsage_->CollectCPUData();
    const auto percent = CpuPercentToShow(cpuUsage_->GetCPUCount(),
                                          [this](int i) { return cpuUsage_->GetCPUUsage(i); });
    if (percent) Show(ProgressBar4, Label7, {*percent, CpuLine(*percent)});
}

void DynamicGroup::SpeedButton17Click() {
    Panel7->show();
    Panel6->show();
    Memo1->show();
    timer3_.SetEnabled(true);
    ScrollBox1->hide();
}

void DynamicGroup::SpeedButton20Click() {
    Panel7->hide();
    Panel6->hide();
    Memo1->hide();
    timer3_.SetEnabled(false);
    ScrollBox1->show();
    // A hidden scroll box has no place in the layout yet; give it one, then follow its width.
    OutlookGroup2->layout()->activate();
    diskPanel_->FollowScrollBoxWidth();
    if (diskPanel_->Built()) return;  // built once: later clicks show the first figures
    const DiskPanelPlan plan = PlanDiskPanel(*host_.Provider().drives);
    if (plan.listFailed)
        ui::Application().MessageBox(QStringLiteral("Tovik小提示：\r\r您的光驱或软驱没有放盘！"));
    diskPanel_->Build(plan);
}

void DynamicGroup::N26Click() {
    host_.SetActiveGroup(index_);
    SpeedButton17Click();
}

void DynamicGroup::N30Click() {
    host_.SetActiveGroup(index_);
    SpeedButton20Click();
}

void DynamicGroup::Refresh() {
    if (ScrollBox1->isHidden()) {
        Activate();
        return;
    }
    diskPanel_->Clear();
    SpeedButton20Click();
}

void DynamicGroup::ScrollBox1Resize() {
    diskPanel_->FollowScrollBoxWidth();
}

void DynamicGroup::ClearDiskPanelBuilt() {
    diskPanel_->ClearBuilt();
}

void DynamicGroup::FreeLastDiskControls() {
    diskPanel_->FreeLast();
}
