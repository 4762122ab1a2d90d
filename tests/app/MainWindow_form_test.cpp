// The shell of the main window over the fake provider: group dispatch, hints, resize, text
// actions, start-up show and the single-instance check.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <functional>

#include "app/HelpGroup.h"
#include "platform/ui/Exception.h"
#include "platform/ui/FindDialog.h"
#include "platform/ui/Hint.h"
#include "platform/ui/TabRow.h"
#include "platform/ui/TextActions.h"
#include "platform/ui/TextPane.h"
#include "platform/ui/Timer.h"
#include "platform/ui/ToolButton.h"
#include "platform/widgets/OutlookBar.h"
#include "platform/widgets/SingleInstance.h"
#include "scan/dynamic/DynamicGroup.h"
#include "scan/process/ProcessGroup.h"
#include "scan/static/StaticGroup.h"
#include "tests/support/FormFixture.h"

namespace {

using ShellTest = FormFixture;

TEST_F(ShellTest, StartsOnTheDynamicGroupWithItsRefreshStopped) {
    MainWindow& form = Form();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("TovikriziV2.00"));
    EXPECT_EQ(form.ActiveGroup(), kDynamicGroup);
    EXPECT_FALSE(form.monitorTimer->Enabled());
    EXPECT_TRUE(form.arrowTimer->Enabled());
    EXPECT_EQ(form.arrowTimer->Interval(), 200);
}

TEST_F(ShellTest, DispatchRunsOncePerRealChangeAndNeverForTheActiveGroup) {
    MainWindow& form = Form();
    int ticks = 0;
    form.monitorTimer->OnTimer = [&ticks] { ++ticks; };
    form.SetActiveGroup(kProcessGroup);
    EXPECT_EQ(ticks, 0);

    form.SetActiveGroup(kDynamicGroup);  // activation: monitorTimer on, one refresh at once
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(form.monitorTimer->Enabled());

    form.outlookBar->Header(kDynamicGroup)->click();  // already active: no dispatch
    form.ShowDynamicGroup();
    EXPECT_EQ(ticks, 1);

    form.ShowStaticGroup();  // any other group stops the refresh
    EXPECT_FALSE(form.monitorTimer->Enabled());
    form.outlookBar->Header(kDynamicGroup)->click();
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(form.monitorTimer->Enabled());
}

TEST_F(ShellTest, MenuItemsSwitchGroups) {
    MainWindow& form = Form();
    const std::vector<std::pair<QAction*, int>> items = {
        {form.showProcessesAction, kProcessGroup}, {form.showStaticAction, kStaticGroup},
        {form.showTesterAction, kTesterGroup},     {form.showClassesAction, kClassGroup},
        {form.showHelpAction, kHelpGroup},         {form.showDynamicAction, kDynamicGroup},
        {form.helpWindowAction, kHelpGroup},       {form.testerTipAction, kTesterGroup},
        {form.terminateTipAction, kProcessGroup}};
    for (const auto& [item, group] : items) {
        item->trigger();
        EXPECT_EQ(form.ActiveGroup(), group) << item->text().toStdString();
    }
}

TEST_F(ShellTest, OutlookBarPlacesStripsAroundTheActiveGroup) {
    MainWindow& form = Form();
    form.show();
    form.resize(800, 500);
    form.SetActiveGroup(kStaticGroup);
    QApplication::processEvents();
    widgets::OutlookBar& bar = *form.outlookBar;
    const int strip = bar.HeaderWidth();
    for (int i = 0; i <= kStaticGroup; ++i) EXPECT_EQ(bar.Header(i)->x(), i * strip) << i;
    for (int i = kStaticGroup + 1; i < bar.GroupCount(); ++i)
        EXPECT_EQ(bar.Header(i)->x(), bar.width() - (bar.GroupCount() - i) * strip) << i;
    QWidget* content = bar.Group(kStaticGroup);
    EXPECT_TRUE(content->isVisibleTo(&bar));
    // Inside a one-pixel frame between the strips.
    EXPECT_EQ(
        content->geometry(),
        QRect(3 * strip + 1, 1, bar.width() - bar.GroupCount() * strip - 2, bar.height() - 2));
    EXPECT_FALSE(bar.Group(kDynamicGroup)->isVisibleTo(&bar));
    EXPECT_EQ(bar.Header(kHelpGroup)->text(), QStringLiteral("相关特色与帮助"));
}

TEST_F(ShellTest, AtItsOwnSizeEachGroupIs503PixelsWide) {
    MainWindow& form = Form();
    form.show();
    QApplication::processEvents();
    widgets::OutlookBar& bar = *form.outlookBar;
    // 625 pixels for six groups, and one strip more for the seventh.
    ASSERT_EQ(bar.width(), 645);
    // The strips are as wide as the header font's 12-pixel characters plus 8.
    EXPECT_EQ(bar.HeaderWidth(), 20);
    for (int group = 0; group < bar.GroupCount(); ++group) {
        form.SetActiveGroup(group);
        EXPECT_EQ(bar.Group(group)->width(), 503) << group;
        EXPECT_EQ(bar.Header(group)->width(), 20) << group;
    }
    EXPECT_EQ(form.Process->captionBar->width(), 503);
}

TEST_F(ShellTest, HintsReachTheStatusBarAndAHintlessControlClearsThem) {
    MainWindow& form = Form();
    form.FormCreate();
    // A highlighted menu item sends its status tip; one without a hint sends an empty one.
    form.showProcessesAction->showStatusText(&form);
    EXPECT_EQ(form.StatusText(), QStringLiteral("系统内驻留的进程查看于终止！"));
    form.refreshProcessesAction->showStatusText(&form);
    EXPECT_EQ(form.StatusText(), QStringLiteral("刷新进程列表（推荐使用）！"));
    form.physicalMemoryAction->showStatusText(&form);
    EXPECT_EQ(form.StatusText(), QString());

    // A speed button's hint is its status tip; "short|long" shows the long part.
    QStatusTipEvent enter(form.Process->listButton->statusTip());
    QApplication::sendEvent(form.Process->listButton, &enter);
    EXPECT_EQ(form.StatusText(), QStringLiteral("列出新的进程清单"));
    EXPECT_EQ(form.textActions->findAction->statusTip(),
              QStringLiteral("Finds the specified text"));
    EXPECT_EQ(form.textActions->findAction->toolTip(), QStringLiteral("Find"));
}

TEST_F(ShellTest, ResizeGivesEachColumnCaptionAThirdOfTheToolBar) {
    MainWindow& form = Form();
    form.show();
    for (QSize size : {QSize(900, 600), QSize(1001, 700)}) {
        form.resize(size);  // the process group stays hidden: its captions must follow all the same
        QApplication::processEvents();
        const int third = form.Process->captionBar->width() / 3;
        ASSERT_GT(third, 150);
        EXPECT_EQ(form.Process->pidCaption->width(), third);
        EXPECT_EQ(form.Process->classCaption->width(), third);
        EXPECT_EQ(form.Process->titleCaption->width(), third);
        EXPECT_EQ(form.Process->titleCaption->x(), third);  // "  PID", window name, class name
        EXPECT_EQ(form.Process->classCaption->x(), 2 * third);
    }
}

// Groups never call each other: the shell connects the buttons that run another group's
// handler, and its timers run the handlers of the groups they serve.
TEST_F(ShellTest, TheShellWiresTheCallsThatCrossGroups) {
    MainWindow& form = Form();
    form.SetActiveGroup(kProcessGroup);
    form.Process->scanClassesButton->Click();  // the class scan, from the process group
    EXPECT_EQ(form.ActiveGroup(), kClassGroup);
    form.Dynamic->diskDetailsButton->Click();  // the drive details, from the dynamic group
    EXPECT_EQ(form.ActiveGroup(), kStaticGroup);

    const int arrow = form.Process->ArrowState();
    form.arrowTimer->Tick();
    EXPECT_NE(form.Process->ArrowState(), arrow);
    fake.memory.status.memoryLoad = 37;
    form.monitorTimer->Tick();
    EXPECT_EQ(form.Dynamic->physicalBar->value(), 37);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ShellTest, FormShowShowsTheFeaturesTopicAndStartsTheCompanionOnlyWhenPresent) {
    MainWindow& form = Form();
    form.FormShow();
    EXPECT_EQ(form.ActiveGroup(), kHelpGroup);
    EXPECT_EQ(form.Help->topicTabs->TabIndex(), 3);
    EXPECT_TRUE(fake.shell.started.empty());

    fake.shell.files.insert("/opt/vantrel/Quillet");
    form.FormShow();
    ASSERT_EQ(fake.shell.started.size(), 1u);
    EXPECT_EQ(fake.shell.started[0].path, "/opt/vantrel/Quillet");
    EXPECT_EQ(fake.shell.started[0].args, std::vector<std::string>{"1"});

    form.ShowHonourRoll();
    ASSERT_EQ(fake.shell.started.size(), 2u);
    EXPECT_EQ(fake.shell.started[1].args, std::vector<std::string>{"2"});
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ShellTest, AnEscapedExceptionGoesToTheErrorBoxAndTheProgramCarriesOn) {
    MainWindow& form = Form();
    form.monitorTimer->OnTimer = [] { throw ui::Exception("Cannot create file /x"); };
    form.monitorTimer->Tick();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, ui::BoxKind::Error);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("TovikriziV2.0"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("Cannot create file /x"));
}

TEST_F(ShellTest, PlainMessagesBreakLinesAtCarriageReturns) {
    MainWindow& form = Form();
    form.classTipAction->trigger();
    EXPECT_EQ(form.ActiveGroup(), kClassGroup);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, ui::BoxKind::Plain);
    EXPECT_EQ(
        boxes[0].text,
        QStringLiteral("窗口类查看简要说明：\n\n主要用于专业人士对内存中类的了解之用，便于操作！"));
}

// Find and find next on a pane.
class FindTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        MainWindow& form = Form();
        form.show();
        form.ShowHelpGroup();
        pane = form.Help->helpPane;
        pane->SetLines({"Alpha beta", "alphabet ALPHA", "gamma alpha"});
        pane->setFocus();
        QApplication::processEvents();
        actions = form.textActions;
    }
    // Runs find next with the given options; returns the selected text's start and text.
    std::pair<int, QString> Next(const QString& text, bool down, bool matchCase, bool wholeWord) {
        actions->findDialog->SetFindText(text);
        actions->findDialog->SetDown(down);
        actions->findDialog->SetMatchCase(matchCase);
        actions->findDialog->SetWholeWord(wholeWord);
        actions->findNextAction->trigger();
        const QTextCursor c = pane->textCursor();
        return {c.selectionStart(), c.selectedText()};
    }
    ui::TextPane* pane = nullptr;
    ui::TextActions* actions = nullptr;
};

TEST_F(FindTest, FindNextHonoursCaseWholeWordAndDirection) {
    pane->moveCursor(QTextCursor::Start);
    EXPECT_EQ(Next("alpha", true, false, false), std::make_pair(0, QStringLiteral("Alpha")));
    EXPECT_EQ(Next("alpha", true, false, false),
              std::make_pair(11, QStringLiteral("alpha")));  // "alphabet"
    EXPECT_EQ(Next("alpha", true, false, true),
              std::make_pair(20, QStringLiteral("ALPHA")));  // whole word skips on
    EXPECT_EQ(Next("alpha", true, true, false),
              std::make_pair(32, QStringLiteral("alpha")));  // case skips "ALPHA"
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Next("alpha", false, false, true),
              std::make_pair(20, QStringLiteral("ALPHA")));  // upwards
    EXPECT_EQ(Next("alpha", false, false, true), std::make_pair(0, QStringLiteral("Alpha")));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(FindTest, NotFoundShowsTheTextInQuotes) {
    pane->moveCursor(QTextCursor::End);
    Next("alpha", true, false, false);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Text not found: \"alpha\""));
    EXPECT_EQ(boxes[0].kind, ui::BoxKind::Plain);
}

TEST_F(FindTest, ActionsFollowFocusAndSelection) {
    EXPECT_TRUE(actions->findAction->isEnabled());
    EXPECT_FALSE(actions->copyAction->isEnabled());
    actions->selectAllAction->trigger();
    EXPECT_TRUE(actions->copyAction->isEnabled());
    EXPECT_FALSE(actions->findNextAction->isEnabled());
    actions->findDialog->SetFindText("beta");
    EXPECT_TRUE(actions->findNextAction->isEnabled());
    actions->copyAction->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("Alpha beta\nalphabet ALPHA\ngamma alpha"));
}

// Opens the context menu on `pane` as a right click does, runs `inside` while it is open and
// closes it with Escape, as a user would.
void WithContextMenu(QAbstractScrollArea* pane, QMenu* menu, const std::function<void()>& inside) {
    QTimer::singleShot(0, menu, [menu, inside] {
        inside();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(menu, &escape);
    });
    const QPoint at(10, 10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, pane->viewport()->mapToGlobal(at));
    QApplication::sendEvent(pane->viewport(), &event);
}

TEST_F(FindTest, ContextMenuStatesFollowItsPaneAfterKeyboardUse) {
    QMenu* menu = Form().paneMenu;
    actions->selectAllAction->trigger();
    // The arrow keys give the open menu the keyboard focus.
    bool opened = false;
    WithContextMenu(pane, menu, [&] {
        opened = menu->isVisible();
        for (int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(menu, &press);
        }
    });
    ASSERT_TRUE(opened);
    QApplication::processEvents();

    bool copy = false, selectAll = false, find = false;
    WithContextMenu(pane, menu, [&] {
        copy = actions->copyAction->isEnabled();
        selectAll = actions->selectAllAction->isEnabled();
        find = actions->findAction->isEnabled();
    });
    EXPECT_TRUE(copy);
    EXPECT_TRUE(selectAll);
    EXPECT_TRUE(find);

    // Picking "复制" from the menu copies the pane it was opened on.
    QApplication::clipboard()->clear();
    WithContextMenu(pane, menu, [&] { actions->copyAction->trigger(); });
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("Alpha beta\nalphabet ALPHA\ngamma alpha"));
}

TEST_F(ShellTest, SecondInstanceBringsTheFirstForwardAndQuits) {
    auto first = fake.mutexes.Create("Vantrel");
    fake.appWindows.otherTitles = {"TovikriziV2.0"};
    fake.appWindows.title = "TovikriziV2.0";
    widgets::SingleInstance guard(fake.mutexes, fake.appWindows, "Vantrel");
    ASSERT_TRUE(guard.AnotherInstance());
    bool quit = false;
    guard.Check("TovikriziV2.0", [&quit] { quit = true; });
    EXPECT_TRUE(quit);
    EXPECT_EQ(fake.appWindows.title, "");  // cleared before the search, so we never find ourselves
    EXPECT_EQ(fake.appWindows.activated, std::vector<std::string>{"TovikriziV2.0"});

    // A copy under another file name is a first instance of its own.
    widgets::SingleInstance renamed(fake.mutexes, fake.appWindows, "Vantrel2");
    EXPECT_FALSE(renamed.AnotherInstance());
}

}  // namespace
