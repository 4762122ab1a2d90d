#pragma once
// The main window: outlook bar with seven groups, menus, context menu, text actions, status bar
// and the group dispatch. Each group's components and handlers live in a part of their own
// (the folder tells which); this class holds what the groups share, offers it to them as
// their host, and wires the calls that cross from one group to another.

#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

#include "app/GroupIndex.h"
#include "app/StartupReport.h"
#include "platform/os/Provider.h"
#include "platform/text/Layout.h"
#include "platform/widgets/GroupHost.h"

class QAction;
class QMenu;
class QStatusBar;

namespace widgets {
class OutlookBar;
class SingleInstance;
class SystemInfo;
}  // namespace widgets
namespace ui {
class SingleBorder;
class TextActions;
class Panel;
class ToolButton;
class Timer;
}  // namespace ui

class ProcessGroup;
class DynamicGroup;
class StaticGroup;
class TesterGroup;
class ClassGroup;
class HardwareGroup;
class HelpGroup;

class MainWindow : public QMainWindow, public widgets::GroupHost {
    Q_OBJECT
  public:
    // `oneInstance` may be null (tests); when given, its check runs once the components are
    // loaded, before FormCreate.
    // `startupReport`: FormCreate runs every scanner and writes the detection report, as the
    // program does at every start; tests of single groups leave it out and start from the
    // components' initial state.
    // `installLayout`: how the program was installed, which says where the report goes.
    MainWindow(const os::Provider& provider, widgets::SingleInstance* oneInstance = nullptr,
               bool startupReport = false, text::Layout installLayout = text::Layout::Portable);
    ~MainWindow() override;

    const os::Provider& Provider() const override { return provider_; }
    widgets::SystemInfo& SysInfo() const override { return *sysInfo; }
    text::Layout Layout() const { return layout_; }

    // Shell components.
    widgets::OutlookBar* outlookBar;
    QStatusBar* statusLine;
    QMenu* paneMenu;
    ui::TextActions* textActions;
    QAction* refreshAction;  // F5 anywhere in the window: the active group's refresh
    ui::Timer* arrowTimer;
    ui::Timer* autoRefreshTimer;
    ui::Timer* monitorTimer;
    bool ReportFinished = false;
    std::vector<ReportStepTime> ReportTimes;       // how long each step of the start-up report took
    ui::SingleBorder* Border;                      // the fixed single border
    std::unique_ptr<widgets::SystemInfo> sysInfo;  // system information, from the provider

    // Menu items, named as in the menu table.
    QAction *showProcessesAction, *showDynamicAction, *showStaticAction, *showTesterAction,
        *sealwickAction, *showClassesAction, *showHardwareAction, *showHelpAction,
        *savePrivateReportAction, *exitAction;
    QAction *refreshProcessesAction, *terminateTipAction;
    QAction *physicalMemoryAction, *pageMemoryAction, *virtualMemoryAction, *diskUsageAction,
        *diskDetailsAction;
    QAction *userInfoAction, *cpuReportAction, *driveReportAction, *fontListAction, *fontMapAction,
        *printerListAction, *timeZoneAction;
    QAction *startTesterAction, *testerTipAction;
    QAction *scanClassesAction, *classTipAction;
    QAction *honourRollAction, *aboutAction, *contactAction, *startupNoticeAction, *liberonAction,
        *orrelAction, *featuresAction, *helpWindowAction, *processHelpAction, *dynamicHelpAction,
        *staticHelpAction, *testerHelpAction, *classHelpAction, *hardwareHelpAction;

    // The groups' parts.
    std::unique_ptr<ProcessGroup> Process;
    std::unique_ptr<DynamicGroup> Dynamic;
    std::unique_ptr<StaticGroup> Static;
    std::unique_ptr<TesterGroup> Tester;
    std::unique_ptr<ClassGroup> Classes;
    std::unique_ptr<HardwareGroup> Hardware;
    std::unique_ptr<HelpGroup> Help;

    // Handlers of the shell.
    void FormCreate();
    void FormShow();
    void FormResize();
    void FormClose();
    void Exit();
    void ShowProcessGroup();
    void ShowDynamicGroup();
    void ShowStaticGroup();
    void ShowTesterGroup();
    void ShowClassGroup();
    void ShowHardwareGroup();
    void ShowHelpGroup();
    void ShowStartupPicture();
    void ActiveGroupChanged();
    void ShowAbout();
    void ShowHonourRoll();
    // Runs the refresh of the active group, as its toolbar button does; the tester and the
    // help have none. Nothing while a modal box is up.
    void RefreshActiveGroup();

    // The host of the groups.
    void SetActiveGroup(int group) override;
    int ActiveGroup() const override;
    void SetStatusText(const QString& text) override;
    QString StatusText() const override;
    QMenu* ContextMenu() const override { return paneMenu; }
    ui::ToolButton* NewAboutButton(ui::Panel* toolbar, int left, const QString& hint) override;
    ui::ToolButton* NewHelpButton(ui::Panel* toolbar, int left, const QString& hint,
                                  int topic) override;
    bool IsReportFinished() const override { return ReportFinished; }
    QPoint ClientToScreen(QPoint client) const override;

    // Asks where the report goes with the private facts hidden; an empty path when the user
    // cancels. A save dialog unless replaced (tests).
    std::function<QString()> AskPrivateReportPath;
    // Has a second run of the program write the report, with the private facts hidden, to the
    // file the user picks, in the form its extension picks; the window's panes stay as they
    // are. Says in the status bar where it went, or in a box why it could not be written.
    void SavePrivateReport();

    // Starts the companion from our folder with `argument`, only when its file exists.
    void LaunchCompanion(const std::string& argument);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void WireGroups();
    void BuildMainMenu();
    void BuildPopupMenu();

    os::Provider provider_;
    bool startupReport_;
    text::Layout layout_;
};
