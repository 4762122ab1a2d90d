#include "scan/process/ProcessGroup.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "app/TFormMain.h"
#include "platform/vcl/TMemo.h"
#include "platform/vcl/TPanel.h"
#include "platform/vcl/TSpeedButton.h"
#include "scan/process/ClassGroup.h"

ProcessGroup::ProcessGroup(TFormMain& form) : QObject(&form), form_(form) {
    OutlookGroup1 = new QWidget;
    auto* layout = new QVBoxLayout(OutlookGroup1);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel1 = vcl::NewToolbarPanel(OutlookGroup1);
    SpeedButton4 = new vcl::TSpeedButton(Panel1, 3, 1, 25, QStringLiteral(":/icons/list.png"),
                                         QStringLiteral("列出新的进程清单"));
    SpeedButton3 = new vcl::TSpeedButton(Panel1, 71, 1, 25, QStringLiteral(":/icons/clear.png"),
                                         QStringLiteral("清除列表中的 PID 信息"));
    SpeedButton3->setEnabled(false);
    SpeedButton2 = new vcl::TSpeedButton(Panel1, 96, 1, 25, QStringLiteral(":/icons/refresh.png"),
                                         QStringLiteral("刷新 PIDs"));
    SpeedButton1 = new vcl::TSpeedButton(
        Panel1, 121, 1, 25, QStringLiteral(":/icons/hand.png"),
        QStringLiteral("终止你选定的  PID "
                       "。如果您不知道它的作用，千万不要随便关闭进程，有可能造成系统/资源崩溃!"));
    SpeedButton1->setEnabled(false);
    SpeedButton7 =
        new vcl::TSpeedButton(Panel1, 146, 1, 25, QStringLiteral(":/icons/autorefresh.png"),
                              QStringLiteral("自动刷新进程列表，缺点是费系统资源，仅用于查看！"));
    SpeedButton7->setCheckable(true);
    SpeedButton39 = new vcl::TSpeedButton(Panel1, 183, 1, 25, QStringLiteral(":/icons/bulb.png"),
                                          QStringLiteral("扫描所有窗口类信息..."));
    SpeedButton39->SetOnClick([&form] { form.Classes->SpeedButton39Click(); });
    SpeedButton5 = form.NewAboutButton(Panel1, 424, QStringLiteral("关于我们"));
    SpeedButton6 = form.NewHelpButton(Panel1, 452, QStringLiteral("相关帮助信息..."), 4);
    layout->addWidget(Panel1);

    ToolBar1 = new QWidget(OutlookGroup1);
    ToolBar1->setFixedHeight(22);
    Label2 = new QLabel(QStringLiteral("  PID"), ToolBar1);
    Label4 = new QLabel(QStringLiteral("窗口名称"), ToolBar1);
    Label3 = new QLabel(QStringLiteral("窗口类名"), ToolBar1);
    int x = 0;
    for (auto [label, width] : {std::pair{Label2, 18}, {Label4, 55}, {Label3, 77}}) {
        label->setFont(vcl::PaneFont());
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setGeometry(x, 0, width, 22);
        x += width;
    }
    layout->addWidget(ToolBar1);

    ListBox1 = new QListWidget(OutlookGroup1);
    ListBox1->setEnabled(false);
    layout->addWidget(ListBox1, 1);
}

void ProcessGroup::SpeedButton4Click() {}

void ProcessGroup::N19Click() {
    form_.SetActiveGroup(kProcessGroup);
    SpeedButton4Click();
    SpeedButton1->setEnabled(false);
}

void ProcessGroup::N21Click() {
    form_.SetActiveGroup(kProcessGroup);
}
