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
#include "scan/process/ClassGroup.h"
#include "scan/process/ProcessGroup.h"
#include "scan/static/StaticGroup.h"
#include "tester/TesterGroup.h"

namespace {

constexpr int kClientWidth = 625;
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
    setObjectName(QStringLiteral("FormMain"));
    QFont font = this->font();
    font.setPixelSize(11);
    setFont(font);

    LMDSysInfo1 =
        std::make_unique<widgets::SystemInfo>(*provider_.systemInfo, *provider_.desktopSettings);
    Timer1 = new ui::Timer(this, 200, true);
    Timer2 = new ui::Timer(this, 1000, false);
    Timer3 = new ui::Timer(this, 1000, false);

    ActionList1 = new ui::TextActions(this);
    BuildPopupMenu();
    // A window shortcut: it works wherever the focus is in the window (a text pane lets F5
    // pass), and not in the tester or a box, which are windows of their own.
    Refresh1 = new QAction(this);
    Refresh1->setShortcut(QKeySequence(Qt::Key_F5));
    Refresh1->setShortcutContext(Qt::WindowShortcut);
    addAction(Refresh1);
    connect(Refresh1, &QAction::triggered, this, ui::Guarded([this] { Refresh1Execute(); }));

    dxfOutlookBar1 = new widgets::OutlookBar(this);
    setCentralWidget(dxfOutlookBar1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFixedHeight(25);
    QFont statusFont(ui::PaneFont());
    statusFont.setPixelSize(13);
    statusFont.setBold(true);
    StatusBar1->setFont(statusFont);
    setStatusBar(StatusBar1);

    Process = std::make_unique<ProcessGroup>(*this, kProcessGroup, *Timer2);
    Dynamic = std::make_unique<DynamicGroup>(*this, kDynamicGroup, *Timer3);
    Static = std::make_unique<StaticGroup>(*this, kStaticGroup);
    Tester = std::make_unique<TesterGroup>(*this, kTesterGroup);
    Classes = std::make_unique<ClassGroup>(*this, kClassGroup);
    Help = std::make_unique<HelpGroup>(*this);
    WireGroups();
    dxfOutlookBar1->AddGroup(QStringLiteral("系统进程管理器"), Process->OutlookGroup1);
    dxfOutlookBar1->AddGroup(QStringLiteral("系统『动态』资源扫描器"), Dynamic->OutlookGroup2);
    dxfOutlookBar1->AddGroup(QStringLiteral("系统『固态』信息扫描器"), Static->OutlookGroup3);
    dxfOutlookBar1->AddGroup(QStringLiteral("显示器检测精灵"), Tester->OutlookGroup4);
    dxfOutlookBar1->AddGroup(QStringLiteral("窗口类扫描器"), Classes->OutlookGroup5);
    dxfOutlookBar1->AddGroup(QStringLiteral("相关特色与帮助"), Help->OutlookGroup6);
    dxfOutlookBar1->SetActiveGroup(kDynamicGroup);  // the active group at design time
    dxfOutlookBar1->OnChangeActiveGroup = [this] { dxfOutlookBar1ChangeActiveGroup(); };
    // The bar fills the client area, so it is resized exactly when the window is, and its
    // groups are laid out by then.
    dxfOutlookBar1->OnResize = [this] { FormResize(); };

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
    dxfOutlookBar1->LayOut();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // Loading has finished: from now on the outlook bar reports changes.
    dxfOutlookBar1->Loaded();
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
    Timer1->OnTimer = [this] { Process->Timer1Timer(); };
    Timer2->OnTimer = [this] { Process->SpeedButton2Click(); };
    Timer3->OnTimer = [this] { Dynamic->Timer3Timer(); };
    // Buttons of one group that run another group's handler.
    Process->SpeedButton39->SetOnClick([this] { Classes->SpeedButton39Click(); });
    Dynamic->SpeedButton34->SetOnClick([this] { Static->SpeedButton34Click(); });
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
    Help->N45Click();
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

void MainWindow::Exit1Click() {
    ui::Application().Terminate();
}

void MainWindow::New1Click() {
    SetActiveGroup(kProcessGroup);
}
void MainWindow::N3Click() {
    SetActiveGroup(kDynamicGroup);
}
void MainWindow::N5Click() {
    SetActiveGroup(kStaticGroup);
}
void MainWindow::N9Click() {
    SetActiveGroup(kTesterGroup);
}
void MainWindow::N13Click() {
    SetActiveGroup(kClassGroup);
}
void MainWindow::N7Click() {
    SetActiveGroup(kHelpGroup);
}

void MainWindow::N55Click() {
    StartupPicture picture(nullptr);
    picture.exec();
}

void MainWindow::About1Click() {
    Help->About1Click();
}

void MainWindow::rongYuBClick() {
    LaunchCompanion("2");
}

void MainWindow::Refresh1Execute() {
    // A modal box (or the tester) holds the keyboard until it is closed.
    if (QApplication::activeModalWidget()) return;
    switch (ActiveGroup()) {
        case kProcessGroup:
            Process->SpeedButton2Click();
            break;
        case kDynamicGroup:
            Dynamic->Refresh();
            break;
        case kStaticGroup:
            Static->TabSet1Click();  // the report of the tab shown, as its button runs it
            break;
        case kClassGroup:
            Classes->SpeedButton38Click();
            break;
        default:
            break;
    }
}

void MainWindow::dxfOutlookBar1ChangeActiveGroup() {
    const int group = ActiveGroup();
    if (group == kDynamicGroup) {
        Dynamic->Activate();
    } else if (Timer3->Enabled()) {
        Timer3->SetEnabled(false);
    }
    if (group == kStaticGroup && Static->TabIndex() == 0) Static->SpeedButton11Click();
}

void MainWindow::SetActiveGroup(int group) {
    dxfOutlookBar1->SetActiveGroup(group);
}

int MainWindow::ActiveGroup() const {
    return dxfOutlookBar1->ActiveGroup();
}

void MainWindow::SetStatusText(const QString& text) {
    StatusBar1->showMessage(text);
}

QString MainWindow::StatusText() const {
    return StatusBar1->currentMessage();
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
    button->SetOnClick([this] { About1Click(); });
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
