/*
 * Builds the static group's page: a toolbar of report buttons, a tab row, and one grid cell shared
 * by the text pane and the font sample list. Buttons and tab clicks lead to the same Show methods.
 * Every text report goes through RunStaticScan, which hides the list, selects the tab, clears the
 * pane, writes its lines and then moves the pointer, with or without clicks. The font sample list
 * draws its rows through faces_. After each paint it asks faces_ to make the faces of nearby rows
 * ahead of time.
 */
#include "scan/static/StaticGroup.h"

#include <QGridLayout>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/os/Provider.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Mouse.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TabRow.h"
#include "platform/ui/TextPane.h"
#include "platform/ui/ToolButton.h"
#include "platform/widgets/GroupHost.h"
#include "platform/widgets/SystemInfo.h"
#include "scan/static/CpuReport.h"
#include "scan/static/DriveReport.h"
#include "scan/static/TimeReport.h"
#include "scan/static/UserReport.h"

StaticGroup::StaticGroup(widgets::GroupHost& host)
    : ProcessorInfo(*host.Provider().cpu), host_(host) {
    QVBoxLayout* layout = ui::NewGroupPage(page);

    toolbar = ui::NewToolbarPanel(page);
    // Each button is 25 pixels at top 1 and the given left. Its icon is the resource
    // ":/icons/<icon>.png", and its hint is read as UTF-8.
    auto button = [this](int left, const char* icon, const char* hint) {
        return new ui::ToolButton(toolbar, left, 1, 25,
                                  QStringLiteral(":/icons/%1.png").arg(QLatin1String(icon)),
                                  QString::fromUtf8(hint));
    };
    userButton = button(3, "user", "用户信息...");
    userButton->SetOnClick([this] { ShowUserReport(); });
    cpuButton = button(44, "cpu", "CPU信息...");
    cpuButton->SetOnClick([this] { ShowCpuReport(); });
    drivesButton = button(70, "drives", "驱动器列表信息...");
    drivesButton->SetOnClick([this] { ShowDriveReport(); });
    fontsButton = button(96, "font", "字体信息...");
    fontsButton->SetOnClick([this] { ShowFontList(); });
    fontMapButton = button(122, "fontmap", "字体映射...");
    fontMapButton->SetOnClick([this] { ShowFontSamples(); });
    printersButton = button(148, "printer", "打印机信息...");
    printersButton->SetOnClick([this] { ShowPrinterList(); });
    timeZoneButton = button(174, "clock", "时区信息...");
    timeZoneButton->SetOnClick([this] { ShowTimeReport(); });
    // The about and help buttons come from the host and sit further right, at lefts 415 and 442.
    aboutButton = host.NewAboutButton(toolbar, 415, QStringLiteral("关于我们的信息..."));
    helpButton = host.NewHelpButton(toolbar, 442, QStringLiteral("相关帮助信息..."), 6);
    layout->addWidget(toolbar);

    // The label order fixes the indices that ReportTabClicked and each Show method use: 0 user, 1
    // CPU, 2 drives, 3 fonts, 4 printers, 5 time zone, 6 font mapping.
    reportTabs = new ui::TabRow(
        page, {QStringLiteral("用户信息检测"), QStringLiteral("CPU检测"),
               QStringLiteral("驱动器信息检测"), QStringLiteral("字体"), QStringLiteral("打印机"),
               QStringLiteral("时区信息检测"), QStringLiteral("字体映射")});
    reportTabs->setFixedHeight(20);
    reportTabs->OnClick = [this] { ReportTabClicked(); };
    layout->addWidget(reportTabs);

    // staticPane and fontSamples share one place; the font-mapping view shows the list over the
    // pane.
    auto* place = new QWidget(page);
    // Both widgets go into cell (0,0) with no margins, so the list, once shown, covers the pane
    // exactly.
    auto* overlap = new QGridLayout(place);
    overlap->setContentsMargins(0, 0, 0, 0);
    staticPane = new ui::TextPane(place);
    staticPane->setAccessibleName(QStringLiteral("系统『固态』信息扫描器"));  // its group's caption
    staticPane->PopupMenu = host.ContextMenu();
    // The pane starts with a single empty line.
    staticPane->SetLines({""});
    overlap->addWidget(staticPane, 0, 0);
    fontSamples = new ui::ListBox(place);
    fontSamples->setAccessibleName(QStringLiteral("本机字体映射"));  // the menu item's words
    // The list stays hidden until ShowFontSamples shows it, and every RunStaticScan hides it
    // again.
    fontSamples->hide();
    // Row heights and drawing both go through faces_, keyed by the row's font name. A row's height
    // therefore comes from the same face that later draws it.
    fontSamples->OnMeasureItem = [this](int index) { return FontSampleHeight(index); };
    fontSamples->OnDrawItem = [this](QPainter& canvas, int index, const QRect& rect) {
        DrawItem(canvas, index, rect);
    };
    fontSamples->OnClick = [this] { FontSampleChosen(); };
    // Each paint passes the range of rows drawn, and the faces of the rows around that range are
    // queued for making while the program is idle.
    fontSamples->OnRowsPainted = [this](int first, int last) { FontSamplesPainted(first, last); };
    // This is set before any row is measured, so every face is made for the viewport's resolution.
    faces_.DrawOn(fontSamples->viewport());
    overlap->addWidget(fontSamples, 0, 0);
    // Stretch factor 1 gives the shared cell all the height left below the toolbar and the tabs.
    layout->addWidget(place, 1);
}

int StaticGroup::TabIndex() const {
    return reportTabs->TabIndex();
}

void StaticGroup::RunStaticScan(int tab, PaneEnd end, const std::function<void()>& write) {
    fontSamples->hide();
    reportTabs->SetTabIndex(tab);
    staticPane->Clear();
    write();
    switch (end) {
        case PaneEnd::ScrollAndClick:
            staticPane->verticalScrollBar()->setValue(0);
            // The line reports click twice; PointOnly only moves the cursor, and PointAtList
            // points at the font list instead of the pane.
            PointAtPane(staticPane, 2);
            break;
        case PaneEnd::PointOnly:
            PointAtPane(staticPane, 0);
            break;
        case PaneEnd::PointAtList:
            PointAtPane(fontSamples, 0);
            break;
    }
}

void StaticGroup::PointAtPane(QWidget* pane, int clicks) {
    // Until the host reports the report finished, the cursor is neither moved nor clicked.
    if (!host_.IsReportFinished()) return;
    // The pane's place within the page is used as a client-area point. For example, a pane at
    // (0,50) in the page with width 400 gives the client point (455,75), which the host then
    // converts to screen coordinates.
    const QPoint inGroup = pane->mapTo(page, QPoint(0, 0));
    const QPoint client(inGroup.x() + pane->width() + 55, inGroup.y() + 25);
    const QPoint global = host_.ClientToScreen(client);
    ui::Mouse().SetCursorPos(global);
    // With clicks 0 the cursor only moves.
    if (clicks > 0) ui::ClickInside(pane, global, clicks);
}

void StaticGroup::ReportTabClicked() {
    // The indices follow the order of the tab labels; any other index does nothing.
    switch (reportTabs->TabIndex()) {
        case 0:
            ShowUserReport();
            break;
        case 1:
            ShowCpuReport();
            break;
        case 2:
            ShowDriveReport();
            break;
        case 3:
            ShowFontList();
            break;
        case 4:
            ShowPrinterList();
            break;
        case 5:
            ShowTimeReport();
            break;
        case 6:
            ShowFontSamples();
            break;
        default:
            break;
    }
}

void StaticGroup::ShowUserReport() {
    RunStaticScan(0, PaneEnd::ScrollAndClick, [this] {
        // Each Show method hands its report a writer that appends one line to staticPane per call.
        WriteUserReport(host_.SysInfo(), *host_.Provider().systemInfo,
                        [this](const std::string& line) { staticPane->Add(line); });
    });
}

void StaticGroup::ShowCpuReport() {
    RunStaticScan(1, PaneEnd::ScrollAndClick, [this] {
        // ProcessorInfo is passed in so that the report refreshes the record the group keeps.
        WriteCpuReport(ProcessorInfo, *host_.Provider().cpu,
                       [this](const std::string& line) { staticPane->Add(line); });
    });
}

void StaticGroup::ShowDriveReport() {
    RunStaticScan(2, PaneEnd::ScrollAndClick, [this] {
        WriteDriveReport(*host_.Provider().drives,
                         [this](const std::string& line) { staticPane->Add(line); });
    });
}

void StaticGroup::ShowTimeReport() {
    RunStaticScan(5, PaneEnd::ScrollAndClick, [this] {
        // The clock, zone and locale all come from the one provider, which is fetched once for the
        // three reads.
        const os::Provider& os = host_.Provider();
        WriteTimeReport(*os.clock, *os.timeZone, *os.locale,
                        [this](const std::string& line) { staticPane->Add(line); });
    });
}
