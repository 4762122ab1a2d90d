#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>

#include "app/HelpGroup.h"
#include "app/StartupPicture.h"
#include "app/StartupReport.h"
#include "platform/os/Pointer.h"
#include "platform/os/Shell.h"
#include "platform/text/Paths.h"
#include "platform/ui/Application.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SingleBorder.h"
#include "platform/ui/TextActions.h"
#include "platform/ui/TextPane.h"
#include "platform/ui/Timer.h"
#include "platform/ui/ToolButton.h"
#include "platform/widgets/OutlookBar.h"
#include "platform/widgets/SingleInstance.h"
#include "platform/widgets/SystemInfo.h"
#include "scan/dynamic/DynamicGroup.h"
#include "scan/hardware/HardwareGroup.h"
#include "scan/process/ClassGroup.h"
#include "scan/process/ProcessGroup.h"
#include "scan/static/StaticGroup.h"
#include "tester/TesterGroup.h"

namespace {

// 625 pixels for the first six groups, and one 20-pixel strip more for the hardware group, so
// that every group keeps its 503 pixels and its panes their width in cells.
constexpr int kClientWidth = 645;
constexpr int kClientHeight = 383;

}  // namespace

MainWindow::MainWindow(const os::Provider& provider, widgets::SingleInstance* oneInstance,
                       bool startupReport, text::Layout installLayout)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      provider_(provider),
      startupReport_(startupReport),
      layout_(installLayout) {
    setWindowTitle(QStringLiteral("TovikriziV2.00"));
    setObjectName(QStringLiteral("mainWindow"));
    QFont font = this->font();
    font.setPixelSize(11);
    setFont(font);

    sysInfo =
        std::make_unique<widgets::SystemInfo>(*provider_.systemInfo, *provider_.desktopSettings);
    arrowTimer = new ui::Timer(this, 200, true);
    autoRefreshTimer = new ui::Timer(this, 1000, false);
    monitorTimer = new ui::Timer(this, 1000, false);

    textActions = new ui::TextActions(this);
    BuildPopupMenu();
    // A window shortcut: it works wherever the focus is in the window (a text pane lets F5
    // pass), and not in the tester or a box, which are windows of their own.
    refreshAction = new QAction(this);
    refreshAction->setShortcut(QKeySequence(Qt::Key_F5));
    refreshAction->setShortcutContext(Qt::WindowShortcut);
    addAction(refreshAction);
    connect(refreshAction, &QAction::triggered, this,
            ui::Guarded([this] { RefreshActiveGroup(); }));

    outlookBar = new widgets::OutlookBar(this);
    setCentralWidget(outlookBar);
    statusLine = new QStatusBar(this);
    statusLine->setSizeGripEnabled(false);
    statusLine->setFixedHeight(25);
    QFont statusFont(ui::PaneFont());
    statusFont.setPixelSize(13);
    statusFont.setBold(true);
    statusLine->setFont(statusFont);
    setStatusBar(statusLine);

    Process = std::make_unique<ProcessGroup>(*this, kProcessGroup, *autoRefreshTimer);
    Dynamic = std::make_unique<DynamicGroup>(*this, *monitorTimer);
    Static = std::make_unique<StaticGroup>(*this);
    Tester = std::make_unique<TesterGroup>(*this);
    Classes = std::make_unique<ClassGroup>(*this, kClassGroup);
    Hardware = std::make_unique<HardwareGroup>(*this);
    Help = std::make_unique<HelpGroup>(*this, kHelpGroup);
    WireGroups();
    outlookBar->AddGroup(QStringLiteral("系统进程管理器"), Process->page);
    outlookBar->AddGroup(QStringLiteral("系统『动态』资源扫描器"), Dynamic->page);
    outlookBar->AddGroup(QStringLiteral("系统『固态』信息扫描器"), Static->page);
    outlookBar->AddGroup(QStringLiteral("显示器检测精灵"), Tester->page);
    outlookBar->AddGroup(QStringLiteral("窗口类扫描器"), Classes->page);
    outlookBar->AddGroup(QStringLiteral("系统『硬件』信息扫描器"), Hardware->page);
    outlookBar->AddGroup(QStringLiteral("相关特色与帮助"), Help->page);
    outlookBar->SetActiveGroup(kDynamicGroup);  // the active group at design time
    outlookBar->OnChangeActiveGroup = [this] { ActiveGroupChanged(); };
    // The bar fills the client area, so it is resized exactly when the window is, and its
    // groups are laid out by then.
    outlookBar->OnResize = [this] { FormResize(); };

    BuildMainMenu();

    // The client area excludes the menu bar, as on the platform this window comes from.
    const QSize client(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    resize(client);
    setMinimumSize(client);
    // No sizing by dragging, yet a maximise box.
    Border = new ui::SingleBorder(
        this, client, [this] { return provider_.pointer && provider_.pointer->ButtonHeld(); });
    // Lay the window out now: the start-up scanners write into its panes before it is shown.
    layout()->activate();
    outlookBar->LayOut();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // Loading has finished: from now on the outlook bar reports changes.
    outlookBar->Loaded();
    if (oneInstance) {
        oneInstance->OnActivateRequest = [this] {
            if (isMinimized()) {
                showNormal();
            } else {
                raise();
                activateWindow();
            }
        };
        oneInstance->Check(ui::Application().Title.toStdString(),
                           [] { ui::Application().Terminate(); });
    }
    // The window exists on the display, unmapped, with its title and class before the report
    // lists the desktop's windows: the report's process and class blocks name it.
    winId();
    ui::Dispatch([this] { FormCreate(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::WireGroups() {
    // The main window's timers run the handlers of the groups they serve.
    arrowTimer->OnTimer = [this] { Process->StepArrow(); };
    autoRefreshTimer->OnTimer = [this] { Process->RefreshProcesses(); };
    monitorTimer->OnTimer = [this] { Dynamic->MonitorTick(); };
    // Buttons of one group that run another group's handler.
    Process->scanClassesButton->SetOnClick([this] { Classes->SwitchToClassScan(); });
    Dynamic->diskDetailsButton->SetOnClick([this] {
        SetActiveGroup(kStaticGroup);
        Static->ShowDriveReport();
    });
}

void MainWindow::FormCreate() {
    Dynamic->ClearDiskPanelBuilt();
    ui::Application().OnHint = [this](const QString& hint) { SetStatusText(hint); };
    ReportFinished = false;
    if (startupReport_) {
        RunStartupReport(*this, ReportTimes);
    } else {
        ReportFinished = true;
    }
}

void MainWindow::FormShow() {
    Help->ShowFeaturesTopic();
    LaunchCompanion("1");
}

void MainWindow::LaunchCompanion(const std::string& argument) {
    os::Shell& shell = *provider_.shell;
    const std::string path = text::FolderOf(shell.ExecutablePath()) + "Quillet";
    if (shell.FileExists(path)) shell.StartDetached(path, {argument});
}

void MainWindow::FormResize() {
    Process->LayOutCaptions();
}

void MainWindow::FormClose() {
    Dynamic->FreeLastDiskControls();
}

void MainWindow::Exit() {
    ui::Application().Terminate();
}

void MainWindow::ShowProcessGroup() {
    SetActiveGroup(kProcessGroup);
}
void MainWindow::ShowDynamicGroup() {
    SetActiveGroup(kDynamicGroup);
}
void MainWindow::ShowStaticGroup() {
    SetActiveGroup(kStaticGroup);
}
void MainWindow::ShowTesterGroup() {
    SetActiveGroup(kTesterGroup);
}
void MainWindow::ShowClassGroup() {
    SetActiveGroup(kClassGroup);
}
void MainWindow::ShowHardwareGroup() {
    SetActiveGroup(kHardwareGroup);
}
void MainWindow::ShowHelpGroup() {
    SetActiveGroup(kHelpGroup);
}

void MainWindow::ShowStartupPicture() {
    StartupPicture picture(nullptr);
    picture.exec();
}

void MainWindow::ShowAbout() {
    Help->ShowAbout();
}

void MainWindow::ShowHonourRoll() {
    LaunchCompanion("2");
}

void MainWindow::RefreshActiveGroup() {
    // A modal box (or the tester) holds the keyboard until it is closed.
    if (QApplication::activeModalWidget()) return;
    switch (ActiveGroup()) {
        case kProcessGroup:
            Process->RefreshProcesses();
            break;
        case kDynamicGroup:
            Dynamic->Refresh();
            break;
        case kStaticGroup:
            Static->ReportTabClicked();  // the report of the tab shown, as its button runs it
            break;
        case kClassGroup:
            Classes->ScanWindowClasses();
            break;
        case kHardwareGroup:
            Hardware->PageTabClicked();  // the page of the tab shown, read afresh
            break;
        default:
            break;
    }
}

void MainWindow::ActiveGroupChanged() {
    const int group = ActiveGroup();
    if (group == kDynamicGroup) {
        Dynamic->Activate();
    } else if (monitorTimer->Enabled()) {
        monitorTimer->SetEnabled(false);
    }
    if (group == kStaticGroup && Static->TabIndex() == 0) Static->ShowUserReport();
    // The machine may have changed since the pane was filled (a module's record, a mount of
    // the firmware's tables): the page shown is read again on every visit.
    if (group == kHardwareGroup) Hardware->PageTabClicked();
}

void MainWindow::SetActiveGroup(int group) {
    outlookBar->SetActiveGroup(group);
}

int MainWindow::ActiveGroup() const {
    return outlookBar->ActiveGroup();
}

void MainWindow::SetStatusText(const QString& text) {
    statusLine->showMessage(text);
}

QString MainWindow::StatusText() const {
    return statusLine->currentMessage();
}

QPoint MainWindow::ClientToScreen(QPoint client) const {
    // The client area starts below the menu bar.
    const QWidget* menu = menuWidget();
    const int clientTop = menu ? menu->geometry().bottom() + 1 : 0;
    return mapToGlobal(client + QPoint(0, clientTop));
}

ui::ToolButton* MainWindow::NewAboutButton(ui::Panel* toolbar, int left, const QString& hint) {
    auto* button =
        new ui::ToolButton(toolbar, left, 1, 25, QStringLiteral(":/icons/about.png"), hint);
    button->SetOnClick([this] { ShowAbout(); });
    return button;
}

ui::ToolButton* MainWindow::NewHelpButton(ui::Panel* toolbar, int left, const QString& hint,
                                          int topic) {
    auto* button =
        new ui::ToolButton(toolbar, left, 1, 25, QStringLiteral(":/icons/help.png"), hint);
    button->SetOnClick([this, topic] { Help->ShowTopic(topic); });
    return button;
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Restoring from the taskbar is not a new showing.
    if (!event->spontaneous()) ui::Dispatch([this] { FormShow(); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    ui::Dispatch([this] { FormClose(); });
    event->accept();
}

bool MainWindow::event(QEvent* event) {
    // Status tips of controls and menu items are the application's hint.
    if (event->type() == QEvent::StatusTip) {
        ui::Application().SetHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}
