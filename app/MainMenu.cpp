// The main menu and the panes' context menu of MainWindow, built from their tables.

#include <QMenu>
#include <QMenuBar>

#include "app/HelpGroup.h"
#include "app/MainWindow.h"
#include "platform/ui/Application.h"
#include "platform/ui/Hint.h"
#include "platform/ui/TextActions.h"
#include "scan/dynamic/DynamicGroup.h"
#include "scan/process/ClassGroup.h"
#include "scan/process/ProcessGroup.h"
#include "scan/static/StaticGroup.h"
#include "tester/TesterGroup.h"

namespace {

// One row of a menu table; a null `item` is a separator. An item with a `group` makes that
// group active first, then runs `handler` (if any) as the group's own button does.
struct MenuRow {
    // Out-parameter: AddMenu stores the built action through it. A null pointer marks the row as a
    // separator.
    QAction** item;
    const char* caption;
    const char* hint;
    // It may be empty. A row with a group but no handler only switches the group, as the tester
    // tip row does.
    std::function<void()> handler;
    // -1 means the action does not change the active group.
    int group = -1;
};

// Builds one menu from the rows in order and returns it, so that the caller can insert more
// actions. The rows are copied into the connections, so the temporary tables passed in may be
// destroyed as soon as this returns.
QMenu* AddMenu(QMenuBar* bar, const char* caption, const std::vector<MenuRow>& rows,
               const std::function<void(int)>& setActiveGroup) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
    for (const MenuRow& row : rows) {
        // Checked first, so the caption and hint of a separator row are never read.
        if (!row.item) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromUtf8(row.caption));
        ui::SetHint(action, QString::fromUtf8(row.hint));
        if (row.group >= 0) {
            // The menu is the connection's context: the connection is dropped together with the
            // menu. The lambda holds its own copies of the group, the handler and setActiveGroup.
            QObject::connect(
                action, &QAction::triggered, menu,
                ui::Guarded([setActiveGroup, group = row.group, handler = row.handler] {
                    setActiveGroup(group);
                    if (handler) handler();
                }));
        } else if (row.handler) {
            QObject::connect(action, &QAction::triggered, menu, ui::Guarded(row.handler));
        }
        *row.item = action;
    }
    return menu;
}

}  // namespace

// Every group and the process toolbar's actions must exist before this runs, since they are
// dereferenced and inserted here.
void MainWindow::BuildMainMenu() {
    QMenuBar* bar = menuBar();
    // Its caption and hint are never used; only the null item matters.
    const MenuRow separator{nullptr, "-", "", {}};
    // The handlers below reach the groups through these references; the groups are owned by the
    // window's members and live as long as it does.
    ProcessGroup& process = *Process;
    DynamicGroup& dynamic = *Dynamic;
    StaticGroup& statics = *Static;
    TesterGroup& tester = *Tester;
    ClassGroup& classes = *Classes;
    HelpGroup& help = *Help;
    const auto activate = [this](int group) { SetActiveGroup(group); };

    // The file menu rows carry no group; each handler switches the group itself.
    AddMenu(
        bar, "文件[&F]",
        {{&showProcessesAction, "系统进程管理器", "系统内驻留的进程查看于终止！",
          [this] { ShowProcessGroup(); }},
         separator,
         {&showDynamicAction, "系统『动态』资源扫描器", "系统资源如内存...相关信息.",
          [this] { ShowDynamicGroup(); }},
         separator,
         {&showStaticAction, "系统『固态』信息扫描器", "侦测系统信息,如硬件序列...",
          [this] { ShowStaticGroup(); }},
         separator,
         {&showTesterAction, "显示器检测精灵", "很易上手的显示器检测程序！",
          [this] { ShowTesterGroup(); }},
         separator,
         {&sealwickAction, "Sealwick 加密锁", "系统或应用软件都可进行加密或定时禁用/启用！", {}},
         separator,
         {&showClassesAction, "窗口类扫描器", "扫描所有窗口类信息...",
          [this] { ShowClassGroup(); }},
         separator,
         {&showHardwareAction, "系统『硬件』信息扫描器", "整机、主板、固件与内存条信息...",
          [this] { ShowHardwareGroup(); }},
         separator,
         {&showHelpAction, "相关特色与帮助", "本软件的相关说明与操作帮助。",
          [this] { ShowHelpGroup(); }},
         separator,
         {&savePrivateReportAction, "隐去个人信息后另存报告...",
          "隐去用户名、计算机名、序列号等个人信息，另存检测报告（文本、HTML 或 JSON）",
          [this] { SavePrivateReport(); }},
         separator,
         {&exitAction, "退出程序", "退出并关闭程序", [this] { Exit(); }}},
        activate);
    // The returned menu is kept so that the toolbar's actions can be inserted before the tip row.
    QMenu* processMenu = AddMenu(
        bar, "进程[&P]",
        {{&refreshProcessesAction, "刷新进程列表", "刷新进程列表（推荐使用）！",
          [&process] { process.RefreshProcesses(); }, kProcessGroup},
         separator,
         {&terminateTipAction, "终止进程提示", "", [&process] { process.ShowTerminateTip(); }}},
        activate);
    // The toolbar's other functions, for the keyboard.
    processMenu->insertActions(terminateTipAction, {process.terminateAction, process.clearAction,
                                                    process.autoRefreshAction});
    // The result runs: refresh, separator, terminate, clear, auto-refresh, separator, terminate
    // tip.
    processMenu->insertSeparator(terminateTipAction);
    // The three memory rows share one handler. The disk details row switches to the static group,
    // not the dynamic one.
    AddMenu(
        bar, "动态[&D]",
        {{&physicalMemoryAction, "物理内存", "", [&dynamic] { dynamic.ShowMonitor(); },
          kDynamicGroup},
         {&pageMemoryAction, "页面内存", "", [&dynamic] { dynamic.ShowMonitor(); }, kDynamicGroup},
         {&virtualMemoryAction, "虚内存", "", [&dynamic] { dynamic.ShowMonitor(); }, kDynamicGroup},
         separator,
         {&diskUsageAction, "硬盘使用情况列表", "", [&dynamic] { dynamic.ShowDiskUsage(); },
          kDynamicGroup},
         {&diskDetailsAction, "硬盘详细资料", "", [&statics] { statics.ShowDriveReport(); },
          kStaticGroup}},
        activate);
    // Each row makes the static group active before its report runs.
    AddMenu(
        bar, "固态[&J]",
        {{&userInfoAction, "用户信息", "", [&statics] { statics.ShowUserReport(); }, kStaticGroup},
         separator,
         {&cpuReportAction, "CPU 检测列表", "", [&statics] { statics.ShowCpuReport(); },
          kStaticGroup},
         {&driveReportAction, "驱动器信息列表", "", [&statics] { statics.ShowDriveReport(); },
          kStaticGroup},
         {&fontListAction, "本机字体列表", "", [&statics] { statics.ShowFontList(); },
          kStaticGroup},
         {&fontMapAction, "本机字体映射", "", [&statics] { statics.ShowFontSamples(); },
          kStaticGroup},
         {&printerListAction, "本机打印机列表", "", [&statics] { statics.ShowPrinterList(); },
          kStaticGroup},
         separator,
         {&timeZoneAction, "时区信息...", "", [&statics] { statics.ShowTimeReport(); },
          kStaticGroup}},
        activate);
    // The tip row has no handler, so it only makes the tester group active.
    AddMenu(bar, "检测[&M]",
            {{&startTesterAction, "启动『显示器检测』", "", [&tester] { tester.OpenTester(); },
              kTesterGroup},
             separator,
             {&testerTipAction, "显示器检测提示", "", {}, kTesterGroup}},
            activate);
    // These rows carry no group, so the menu does not switch groups before the handlers run.
    AddMenu(bar, "类[&C]",
            {{&scanClassesAction, "扫描所有窗口类", "扫描所有窗口类信息！",
              [&classes] { classes.SwitchToClassScan(); }},
             separator,
             {&classTipAction, "窗口类查看说明", "", [&classes] { classes.ShowClassTip(); }}},
            activate);
    // The topic rows need no group: ShowTopic makes the help group active itself.
    AddMenu(
        bar, "相关[&A]",
        {{&honourRollAction, "查看荣誉榜...", "", [this] { ShowHonourRoll(); }},
         {&aboutAction, "关于我们...", "关于我们...", [this] { ShowAbout(); }},
         {&contactAction, "联系方法...", "", [&help] { help.ShowContactTopic(); }},
         {&startupNoticeAction, "启动申明...", "", [this] { ShowStartupPicture(); }},
         separator,
         {&liberonAction, "Liberon 介绍", "", [&help] { help.ShowLiberonTopic(); }},
         separator,
         {&orrelAction, "Orrel软件简介", "", [&help] { help.ShowOrrelTopic(); }},
         separator,
         {&featuresAction, "本软件特色", "", [&help] { help.ShowFeaturesTopic(); }},
         {&helpWindowAction, "帮助窗口...", "", [this] { ShowHelpGroup(); }},
         separator,
         {&processHelpAction, "系统进程管理器帮助", "", [&help] { help.ShowProcessHelp(); }},
         {&dynamicHelpAction, "系统『动态』资源扫描器帮助", "",
          [&help] { help.ShowDynamicHelp(); }},
         {&staticHelpAction, "系统『固态』信息扫描器帮助", "", [&help] { help.ShowStaticHelp(); }},
         {&testerHelpAction, "显示器检测精灵帮助", "", [&help] { help.ShowTesterHelp(); }},
         {&classHelpAction, "窗口类扫描器帮助", "", [&help] { help.ShowClassHelp(); }},
         {&hardwareHelpAction, "系统『硬件』信息扫描器帮助", "",
          [&help] { help.ShowHardwareHelp(); }}},
        activate);
}

// One menu holds the shared text actions and the about entry, together with the separators between
// them.
void MainWindow::BuildPopupMenu() {
    paneMenu = new QMenu(this);
    paneMenu->addAction(textActions->copyAction);
    paneMenu->addAction(textActions->selectAllAction);
    paneMenu->addSeparator();
    paneMenu->addAction(textActions->findAction);
    paneMenu->addAction(textActions->findNextAction);
    paneMenu->addSeparator();
    QAction* about = paneMenu->addAction(QStringLiteral("关于我们..."));
    // The entry opens the about window through the help group, so Help must exist by the time it
    // is triggered.
    connect(about, &QAction::triggered, this, ui::Guarded([this] { ShowAbout(); }));
    // The text actions' enabled states are brought up to date each time, just before the menu
    // appears.
    connect(paneMenu, &QMenu::aboutToShow, textActions, &ui::TextActions::UpdateStates);
}
