#include "app/HelpGroup.h"

#include <QVBoxLayout>

#include "app/AboutWindow.h"
#include "platform/os/Provider.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TabRow.h"
#include "platform/ui/TextPane.h"
#include "platform/widgets/GroupHost.h"
#include "platform/widgets/ResourceTexts.h"

HelpGroup::HelpGroup(widgets::GroupHost& host, int index) : host_(host), index_(index) {
    helpTexts =
        std::make_unique<widgets::ResourceTexts>(QStringLiteral(":/help/topic"), kTopicCount);

    QVBoxLayout* layout = ui::NewGroupPage(page);

    topicTabs = new ui::TabRow(
        page, {QStringLiteral("联系方法"), QStringLiteral("Liberon 介绍"),
               QStringLiteral("Orrel软件简介"), QStringLiteral("本软件特色"),
               QStringLiteral("系统进程管理器帮助"), QStringLiteral("系统『动态』资源扫描器帮助"),
               QStringLiteral("系统『固态』信息扫描器帮助"), QStringLiteral("显示器检测精灵帮助"),
               QStringLiteral("窗口类扫描器帮助"), QStringLiteral("系统『硬件』信息扫描器帮助")});
    topicTabs->setFixedHeight(20);
    // Black captions, the selected tab white, the others in the button-face colour.
    topicTabs->setStyleSheet(QStringLiteral(
        "QTabBar::tab { color: black; background: palette(button); border: 1px solid palette(mid);"
        " border-top: none; padding: 0 6px; height: 18px; }"
        "QTabBar::tab:selected { background: white; }"));
    topicTabs->OnClick = [this] { TopicTabClicked(); };
    layout->addWidget(topicTabs);

    helpPane = new ui::TextPane(page);
    helpPane->setAccessibleName(QStringLiteral("相关特色与帮助"));  // its group's caption
    helpPane->PopupMenu = host.ContextMenu();
    layout->addWidget(helpPane, 1);
}

HelpGroup::~HelpGroup() = default;

void HelpGroup::ShowTopic(int n) {
    host_.SetActiveGroup(index_);
    topicTabs->SetTabIndex(n);  // a real change runs TopicTabClicked, which fills the pane already
    FillPane(n);                // and a tab that was already selected still refreshes it
}

void HelpGroup::TopicTabClicked() {
    const int n = topicTabs->TabIndex();
    if (n >= 0 && n < kTopicCount) FillPane(n);
}

void HelpGroup::FillPane(int n) {
    helpPane->SetLines(helpTexts->Items(n));   // clears first
    helpPane->moveCursor(QTextCursor::Start);  // a topic is read from its first line
}

void HelpGroup::ShowAbout() {
    // The page lies in the main window, over which the about window is centred.
    AboutWindow about(page->window(), *host_.Provider().memory);
    about.exec();
}
