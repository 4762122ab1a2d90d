/*
 * Builds the tester group's page: a toolbar with a start button and the host's about and help
 * buttons, above a text pane that shows the introduction. The start button and a double click in
 * the pane both open the full-screen tester as a modal dialog. Its size comes from ScreenSize,
 * which a test can replace before opening.
 */
#include "tester/TesterGroup.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/os/Provider.h"
#include "platform/ui/Application.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextPane.h"
#include "platform/ui/ToolButton.h"
#include "platform/widgets/GroupHost.h"
#include "tester/TesterWindow.h"

namespace {

// The group's introduction: an empty line first, one between consecutive lines, two before
// the tips.
const std::vector<std::string> kIntroductionLines = {
    "",
    "  『TovikvodoV2.0』附带的『显示器检测精灵』是『OrreldizavedV2.0』部分",
    "",
    "功能的集成，希望为您的使用带来更多的便利！如想对『OrreldizavedV2.0』有更",
    "",
    "详细的了解，请参阅相关帮助！",
    "",
    "Orrel Software Laboratory",
    "",
    "Orrel软件.Yeskel",
    "",
    "",
    "●有关提示：",
    "",
    "     如要检测显示器，请启动『显示器检测精灵』，可点击上面的立体方块的图标，也可",
    "",
    "在这里双击鼠标即立刻启动。",
    "",
    "     一、对显示器检测的功能较为全面。",
    "",
    "     二、在图标上按住『鼠标右键』，即出现解释性语句！",
    "",
    "     三、在图标上点击『鼠标左键』，即开始就您所选择的项目进行检测！",
    "",
    "     四、出现检测画面后，如想返回，请点击鼠标左键。",
    "",
    "     五、在动态检测时，随时可用『鼠标右键』进行暂停或继续，以便详细观查！",
    "",
    "     六、不管是静态还是动态检测，『鼠标左键』总是退回到『显示器检测精灵』的控制",
    "",
    "面板。",
    "",
    "●如对本软件有任何建议，请与我们联系(\"联系方法\"请看\"相关\")。",
};

}  // namespace

TesterGroup::TesterGroup(widgets::GroupHost& host) : host_(host) {
    QVBoxLayout* layout = ui::NewGroupPage(page);

    toolbar = ui::NewToolbarPanel(page);
    startTesterButton = new ui::ToolButton(toolbar, 3, 1, 25, QStringLiteral(":/icons/cube.png"),
                                           QStringLiteral("启动『显示检测精灵』..."));
    startTesterButton->SetOnClick([this] { OpenTester(); });
    aboutButton = host.NewAboutButton(toolbar, 406, QStringLiteral("关于我们的信息..."));
    helpButton = host.NewHelpButton(toolbar, 434, QStringLiteral("相关帮助信息..."), 7);
    layout->addWidget(toolbar);

    testerPane = new ui::TextPane(page);
    testerPane->setAccessibleName(QStringLiteral("显示器检测精灵"));  // its group's caption
    // The pane uses the host's context menu.
    testerPane->PopupMenu = host.ContextMenu();
    QPalette pal = testerPane->palette();
    pal.setColor(QPalette::Text, Qt::black);
    testerPane->setPalette(pal);
    testerPane->SetLines(kIntroductionLines);
    // Moves the cursor to the start, so the pane opens on the first lines of the text just set.
    testerPane->moveCursor(QTextCursor::Start);
    // The filter sits on the viewport, where a scroll area's mouse events arrive, not on the pane
    // itself.
    testerPane->viewport()->installEventFilter(this);
    layout->addWidget(testerPane, 1);

    ScreenSize = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // With no primary screen, the tester falls back to 1024 by 768.
        return screen ? screen->geometry().size() : QSize(1024, 768);
    };
}

void TesterGroup::OpenTester() {
    // Created anew for every opening and freed when its modal display ends, also on an exception.
    TesterWindow tester(page->window(), host_.Provider(), ScreenSize());
    // exec returns only once the tester window has closed.
    tester.exec();
}

bool TesterGroup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == testerPane->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // The opening goes through ui::Dispatch rather than running inside the filter.
        ui::Dispatch([this] { OpenTester(); });
        // Returning true consumes the double click, so the pane does not handle it as well.
        return true;
    }
    // Every other event goes to the default filtering.
    return QObject::eventFilter(watched, event);
}
