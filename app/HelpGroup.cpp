#include "app/HelpGroup.h"

#include <QVBoxLayout>

#include "app/AboutWindow.h"
#include "app/MainWindow.h"
#include "platform/ui/TabRow.h"
#include "platform/ui/TextPane.h"
#include "platform/widgets/ResourceTexts.h"

HelpGroup::HelpGroup(MainWindow& form) : QObject(&form), form_(form) {
    HelpStrList1 =
        std::make_unique<widgets::ResourceTexts>(QStringLiteral(":/help/topic"), kTopicCount);

    OutlookGroup6 = new QWidget;
    auto* layout = new QVBoxLayout(OutlookGroup6);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Tat2 = new ui::TabRow(
        OutlookGroup6,
        {QStringLiteral("联系方法"), QStringLiteral("Liberon 介绍"),
         QStringLiteral("Orrel软件简介"), QStringLiteral("本软件特色"),
         QStringLiteral("系统进程管理器帮助"), QStringLiteral("系统『动态』资源扫描器帮助"),
         QStringLiteral("系统『固态』信息扫描器帮助"), QStringLiteral("显示器检测精灵帮助"),
         QStringLiteral("窗口类扫描器帮助")});
    Tat2->setFixedHeight(20);
    // Black captions, the selected tab white, the others in the button-face colour.
    Tat2->setStyleSheet(QStringLiteral(
        "QTabBar::tab { color: black; background: palette(button); border: 1px solid palette(mid);"
        " border-top: none; padding: 0 6px; height: 18px; }"
        "QTabBar::tab:selected { background: white; }"));
    Tat2->OnClick = [this] { Tat2Click(); };
    layout->addWidget(Tat2);

    Me6 = new ui::TextPane(OutlookGroup6);
    Me6->PopupMenu = form.PopupM;
    layout->addWidget(Me6, 1);
}

HelpGroup::~HelpGroup() = default;

void HelpGroup::ShowTopic(int n) {
    form_.SetActiveGroup(kHelpGroup);
    Tat2->SetTabIndex(n);  // a real change runs Tat2Click, which fills the pane already
    FillPane(n);           // and a tab that was already selected still refreshes it
}

void HelpGroup::Tat2Click() {
    const int n = Tat2->TabIndex();
    if (n >= 0 && n < kTopicCount) FillPane(n);
}

void HelpGroup::FillPane(int n) {
    Me6->SetLines(HelpStrList1->Items(n));  // clears first
    Me6->moveCursor(QTextCursor::Start);    // a topic is read from its first line
}

void HelpGroup::About1Click() {
    AboutWindow gywm(&form_, *form_.Provider().memory);
    gywm.exec();
}
