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

// One row of a menu table; a null `item` is a separator.
struct MenuRow {
    QAction** item;
    const char* caption;
    const char* hint;
    std::function<void()> handler;
};

void AddMenu(QMenuBar* bar, const char* caption, const std::vector<MenuRow>& rows) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
    for (const MenuRow& row : rows) {
        if (!row.item) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromUtf8(row.caption));
        ui::SetHint(action, QString::fromUtf8(row.hint));
        if (row.handler)
            QObject::connect(action, &QAction::triggered, menu, ui::Guarded(row.handler));
        *row.item = action;
    }
}

}  // namespace

void MainWindow::BuildMainMenu() {
    QMenuBar* bar = menuBar();
    const MenuRow separator{nullptr, "-", "", {}};
    ProcessGroup& process = *Process;
    DynamicGroup& dynamic = *Dynamic;
    StaticGroup& statics = *Static;
    TesterGroup& tester = *Tester;
    ClassGroup& classes = *Classes;
    HelpGroup& help = *Help;

    AddMenu(bar, "文件[&F]",
            {{&New1, "系统进程管理器", "系统内驻留的进程查看于终止！", [this] { New1Click(); }},
             separator,
             {&N3, "系统『动态』资源扫描器", "系统资源如内存...相关信息.", [this] { N3Click(); }},
             separator,
             {&N5, "系统『固态』信息扫描器", "侦测系统信息,如硬件序列...", [this] { N5Click(); }},
             separator,
             {&N9, "显示器检测精灵", "很易上手的显示器检测程序！", [this] { N9Click(); }},
             separator,
             {&V301, "Sealwick 加密锁", "系统或应用软件都可进行加密或定时禁用/启用！", {}},
             separator,
             {&N13, "窗口类扫描器", "扫描所有窗口类信息...", [this] { N13Click(); }},
             separator,
             {&N7, "相关特色与帮助", "本软件的相关说明与操作帮助。", [this] { N7Click(); }},
             separator,
             {&Exit1, "退出程序", "退出并关闭程序", [this] { Exit1Click(); }}});
    AddMenu(
        bar, "进程[&P]",
        {{&N19, "刷新进程列表", "刷新进程列表（推荐使用）！", [&process] { process.N19Click(); }},
         separator,
         {&N21, "终止进程提示", "", [&process] { process.N21Click(); }}});
    AddMenu(bar, "动态[&D]",
            {{&N26, "物理内存", "", [&dynamic] { dynamic.N26Click(); }},
             {&N27, "页面内存", "", [&dynamic] { dynamic.N26Click(); }},
             {&N28, "虚内存", "", [&dynamic] { dynamic.N26Click(); }},
             separator,
             {&N30, "硬盘使用情况列表", "", [&dynamic] { dynamic.N30Click(); }},
             {&N36, "硬盘详细资料", "", [&statics] { statics.SpeedButton34Click(); }}});
    AddMenu(bar, "固态[&J]",
            {{&N31, "用户信息", "", [&statics] { statics.N31Click(); }},
             separator,
             {&CPU1, "CPU 检测列表", "", [&statics] { statics.CPU1Click(); }},
             {&N32, "驱动器信息列表", "", [&statics] { statics.SpeedButton34Click(); }},
             {&N33, "本机字体列表", "", [&statics] { statics.N33Click(); }},
             {&N54, "本机字体映射", "", [&statics] { statics.N54Click(); }},
             {&N34, "本机打印机列表", "", [&statics] { statics.N34Click(); }},
             separator,
             {&N35, "时区信息...", "", [&statics] { statics.N35Click(); }}});
    AddMenu(bar, "检测[&M]",
            {{&N23, "启动『显示器检测』", "", [&tester] { tester.N23Click(); }},
             separator,
             {&N24, "显示器检测提示", "", [&tester] { tester.N24Click(); }}});
    AddMenu(bar, "类[&C]",
            {{&N18, "扫描所有窗口类", "扫描所有窗口类信息！",
              [&classes] { classes.SpeedButton39Click(); }},
             separator,
             {&N39, "窗口类查看说明", "", [&classes] { classes.N39Click(); }}});
    AddMenu(bar, "相关[&A]",
            {{&rongYuB, "查看荣誉榜...", "", [this] { rongYuBClick(); }},
             {&About1, "关于我们...", "关于我们...", [this] { About1Click(); }},
             {&N41, "联系方法...", "", [&help] { help.N41Click(); }},
             {&N55, "启动申明...", "", [this] { N55Click(); }},
             separator,
             {&Liberon1, "Liberon 介绍", "", [&help] { help.Liberon1Click(); }},
             separator,
             {&N42, "Orrel软件简介", "", [&help] { help.N42Click(); }},
             separator,
             {&N45, "本软件特色", "", [&help] { help.N45Click(); }},
             {&N40, "帮助窗口...", "", [this] { N7Click(); }},
             separator,
             {&N49, "系统进程管理器帮助", "", [&help] { help.N49Click(); }},
             {&N50, "系统『动态』资源扫描器帮助", "", [&help] { help.N50Click(); }},
             {&N51, "系统『固态』信息扫描器帮助", "", [&help] { help.N51Click(); }},
             {&N52, "显示器检测精灵帮助", "", [&help] { help.N52Click(); }},
             {&N53, "窗口类扫描器帮助", "", [&help] { help.N53Click(); }}});
}

void MainWindow::BuildPopupMenu() {
    PopupM = new QMenu(this);
    PopupM->addAction(ActionList1->EditCopy1);                          // N56
    PopupM->addAction(ActionList1->EditSelectAll1);                     // N57
    PopupM->addSeparator();                                             // N60
    PopupM->addAction(ActionList1->SearchFind1);                        // N58
    PopupM->addAction(ActionList1->SearchFindNext1);                    // N59
    PopupM->addSeparator();                                             // N61
    QAction* about = PopupM->addAction(QStringLiteral("关于我们..."));  // N62
    connect(about, &QAction::triggered, this, ui::Guarded([this] { About1Click(); }));
    connect(PopupM, &QMenu::aboutToShow, ActionList1, &ui::TextActions::UpdateStates);
}
