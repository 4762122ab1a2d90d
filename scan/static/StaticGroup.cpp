#include "scan/static/StaticGroup.h"

#include <QGridLayout>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/os/Provider.h"
#include "platform/ui/GroupHost.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Mouse.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TabRow.h"
#include "platform/ui/TextPane.h"
#include "platform/ui/ToolButton.h"
#include "platform/widgets/SystemInfo.h"
#include "scan/static/CpuReport.h"
#include "scan/static/DriveReport.h"
#include "scan/static/TimeReport.h"
#include "scan/static/UserReport.h"

StaticGroup::StaticGroup(ui::GroupHost& host, int index)
    : ProcessorInfo(*host.Provider().cpu), host_(host), index_(index) {
    OutlookGroup3 = new QWidget;
    auto* layout = new QVBoxLayout(OutlookGroup3);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel2 = ui::NewToolbarPanel(OutlookGroup3);
    auto button = [this](int left, const char* icon, const char* hint) {
        return new ui::ToolButton(Panel2, left, 1, 25,
                                  QStringLiteral(":/icons/%1.png").arg(QLatin1String(icon)),
                                  QString::fromUtf8(hint));
    };
    SpeedButton11 = button(3, "user", "用户信息...");
    SpeedButton11->SetOnClick([this] { SpeedButton11Click(); });
    SpeedButton10 = button(44, "cpu", "CPU信息...");
    SpeedButton10->SetOnClick([this] { SpeedButton10Click(); });
    SpeedButton9 = button(70, "drives", "驱动器列表信息...");
    SpeedButton9->SetOnClick([this] { SpeedButton9Click(); });
    SpeedButton15 = button(96, "font", "字体信息...");
    SpeedButton15->SetOnClick([this] { SpeedButton15Click(); });
    SpeedButton26 = button(122, "fontmap", "字体映射...");
    SpeedButton26->SetOnClick([this] { SpeedButton26Click(); });
    SpeedButton14 = button(148, "printer", "打印机信息...");
    SpeedButton14->SetOnClick([this] { SpeedButton14Click(); });
    SpeedButton13 = button(174, "clock", "时区信息...");
    SpeedButton13->SetOnClick([this] { SpeedButton13Click(); });
    SpeedButton8 = host.NewAboutButton(Panel2, 415, QStringLiteral("关于我们的信息..."));
    SpeedButton12 = host.NewHelpButton(Panel2, 442, QStringLiteral("相关帮助信息..."), 6);
    layout->addWidget(Panel2);

    TabSet1 =
        new ui::TabRow(OutlookGroup3, {QStringLiteral("用户信息检测"), QStringLiteral("CPU检测"),
                                       QStringLiteral("驱动器信息检测"), QStringLiteral("字体"),
                                       QStringLiteral("打印机"), QStringLiteral("时区信息检测"),
                                       QStringLiteral("字体映射")});
    TabSet1->setFixedHeight(20);
    TabSet1->OnClick = [this] { TabSet1Click(); };
    layout->addWidget(TabSet1);

    // Memo4 and ListBox2 share one place; the font-mapping view shows the list over the pane.
    auto* place = new QWidget(OutlookGroup3);
    auto* overlap = new QGridLayout(place);
    overlap->setContentsMargins(0, 0, 0, 0);
    Memo4 = new ui::TextPane(place);
    Memo4->PopupMenu = host.ContextMenu();
    Memo4->SetLines({""});
    overlap->addWidget(Memo4, 0, 0);
    ListBox2 = new ui::ListBox(place);
    ListBox2->hide();
    ListBox2->OnMeasureItem = [this](int index) { return ListBox2MeasureItem(index); };
    ListBox2->OnDrawItem = [this](QPainter& canvas, int index, const QRect& rect) {
        DrawItem(canvas, index, rect);
    };
    ListBox2->OnClick = [this] { ListBox2Click(); };
    ListBox2->OnRowsPainted = [this](int first, int last) { ListBox2RowsPainted(first, last); };
    faces_.DrawOn(ListBox2->viewport());
    overlap->addWidget(ListBox2, 0, 0);
    layout->addWidget(place, 1);
}

int StaticGroup::TabIndex() const {
    return TabSet1->TabIndex();
}

void StaticGroup::RunStaticScan(int tab, PaneEnd end, const std::function<void()>& write) {
    ListBox2->hide();
    TabSet1->SetTabIndex(tab);
    Memo4->Clear();
    write();
    switch (end) {
        case PaneEnd::ScrollAndClick:
            Memo4->verticalScrollBar()->setValue(0);
            PointAtPane(Memo4, 2);
            break;
        case PaneEnd::PointOnly:
            PointAtPane(Memo4, 0);
            break;
        case PaneEnd::PointAtList:
            PointAtPane(ListBox2, 0);
            break;
    }
}

void StaticGroup::PointAtPane(QWidget* pane, int clicks) {
    if (!host_.IsReportFinished()) return;
    const QPoint inGroup = pane->mapTo(OutlookGroup3, QPoint(0, 0));
    const QPoint client(inGroup.x() + pane->width() + 55, inGroup.y() + 25);
    const QPoint global = host_.ClientToScreen(client);
    ui::Mouse().SetCursorPos(global);
    if (clicks > 0) ui::ClickInside(pane, global, clicks);
}

void StaticGroup::TabSet1Click() {
    switch (TabSet1->TabIndex()) {
        case 0:
            SpeedButton11Click();
            break;
        case 1:
            SpeedButton10Click();
            break;
        case 2:
            SpeedButton9Click();
            break;
        case 3:
            SpeedButton15Click();
            break;
        case 4:
            SpeedButton14Click();
            break;
        case 5:
            SpeedButton13Click();
            break;
        case 6:
            SpeedButton26Click();
            break;
        default:
            break;
    }
}

void StaticGroup::SpeedButton11Click() {
    RunStaticScan(0, PaneEnd::ScrollAndClick, [this] {
        WriteUserReport(host_.SysInfo(), *host_.Provider().systemInfo,
                        [this](const std::string& line) { Memo4->Add(line); });
    });
}

void StaticGroup::SpeedButton10Click() {
    RunStaticScan(1, PaneEnd::ScrollAndClick, [this] {
        WriteCpuReport(ProcessorInfo, *host_.Provider().cpu,
                       [this](const std::string& line) { Memo4->Add(line); });
    });
}

void StaticGroup::SpeedButton9Click() {
    RunStaticScan(2, PaneEnd::ScrollAndClick, [this] {
        WriteDriveReport(*host_.Provider().drives,
                         [this](const std::string& line) { Memo4->Add(line); });
    });
}

void StaticGroup::SpeedButton13Click() {
    RunStaticScan(5, PaneEnd::ScrollAndClick, [this] {
        const os::Provider& os = host_.Provider();
        WriteTimeReport(*os.clock, *os.timeZone, *os.locale,
                        [this](const std::string& line) { Memo4->Add(line); });
    });
}

void StaticGroup::SpeedButton34Click() {
    host_.SetActiveGroup(index_);
    SpeedButton9Click();
}

void StaticGroup::N31Click() {
    host_.SetActiveGroup(index_);
    SpeedButton11Click();
}

void StaticGroup::CPU1Click() {
    host_.SetActiveGroup(index_);
    SpeedButton10Click();
}
void StaticGroup::N35Click() {
    host_.SetActiveGroup(index_);
    SpeedButton13Click();
}
