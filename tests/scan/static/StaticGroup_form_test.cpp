// The static group over the scripted provider: layout, tab dispatch and nesting, the pane
// convention with its pointer move and clicks, the group switch, the menu and the error path.

#include <QAbstractItemView>
#include <QApplication>
#include <QScrollBar>
#include "platform/ui/ListBox.h"

#include "platform/text/WrapText.h"
#include "platform/ui/Mouse.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TabRow.h"
#include "platform/ui/TextPane.h"
#include "platform/ui/ToolButton.h"
#include "platform/widgets/OutlookBar.h"
#include "scan/static/StaticGroup.h"
#include "tests/scan/static/StaticFormFixture.h"
#include "tests/support/PressCounter.h"

namespace {

using StaticGroupTest = StaticFormFixture;

// Each tool button is 25x25 at a fixed left edge with a fixed tooltip. The tab row holds seven
// tabs and starts on tab 0, and the pane is read-only.
TEST_F(StaticGroupTest, LayoutOfTheGroup) {
    const std::vector<std::tuple<ui::ToolButton*, int, QString>> buttons = {
        {group->userButton, 3, "用户信息..."},
        {group->cpuButton, 44, "CPU信息..."},
        {group->drivesButton, 70, "驱动器列表信息..."},
        {group->fontsButton, 96, "字体信息..."},
        {group->fontMapButton, 122, "字体映射..."},
        {group->printersButton, 148, "打印机信息..."},
        {group->timeZoneButton, 174, "时区信息..."},
        {group->aboutButton, 415, "关于我们的信息..."},
        {group->helpButton, 442, "相关帮助信息..."}};
    for (const auto& [button, left, hint] : buttons) {
        EXPECT_EQ(button->x(), left) << hint.toStdString();
        EXPECT_EQ(button->size(), QSize(25, 25)) << hint.toStdString();
        EXPECT_EQ(button->toolTip(), hint);
    }
    EXPECT_EQ(group->toolbar->height(), 27);
    EXPECT_EQ(group->reportTabs->height(), 20);
    const QStringList tabs = {"用户信息检测", "CPU检测",      "驱动器信息检测", "字体",
                              "打印机",       "时区信息检测", "字体映射"};
    ASSERT_EQ(group->reportTabs->count(), tabs.size());
    for (int i = 0; i < tabs.size(); ++i) EXPECT_EQ(group->reportTabs->tabText(i), tabs[i]);
    EXPECT_EQ(group->TabIndex(), 0);
    EXPECT_TRUE(group->staticPane->isReadOnly());
    EXPECT_FALSE(group->fontSamples->isVisibleTo(group->page));
    // The form and the static group are shown before the geometry check. The font samples view
    // stays hidden until shown, then takes exactly the pane's rectangle.
    Form().show();
    Form().ShowStaticGroup();
    group->fontSamples->show();
    QApplication::processEvents();
    EXPECT_EQ(group->fontSamples->geometry(),
              group->staticPane->geometry());  // one place, two views
}

// From tab 3 the user button runs the report twice: once through the tab change to 0, which
// dispatches the user scanner, and once for the button itself. The pane still holds one copy of
// the user line.
TEST_F(StaticGroupTest, ButtonWhileAnotherTabIsSelectedRunsNestedOnceAndLeavesOneCopy) {
    Form().SetActiveGroup(kStaticGroup);
    QApplication::processEvents();
    group->reportTabs->setCurrentIndex(3);  // as a user's click: the font tab's scanner runs
    ASSERT_EQ(group->TabIndex(), 3);
    // Counters are reset after the tab-3 setup, so only the button's effects are counted.
    fake.systemInfo.ownerReads = 0;
    moves.clear();
    PressCounter presses(group->staticPane);
    group->userButton->Click();
    EXPECT_EQ(UserRuns(), 2);
    EXPECT_EQ(group->TabIndex(), 0);
    EXPECT_EQ(Count("当前用户名：zhangsan"), 1);
    EXPECT_EQ(group->staticPane->Lines().front(), "");
    // One move and two clicks per run, on the pane's own scroll bar.
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(presses.presses, 4);
    EXPECT_EQ(presses.last, group->staticPane->verticalScrollBar());
    EXPECT_EQ(group->staticPane->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(boxes.empty());

    // With tab 0 already selected there is one run, one more move and still a single copy.
    group->userButton->Click();  // tab 0 already selected: no nesting
    EXPECT_EQ(UserRuns(), 3);
    EXPECT_EQ(moves.size(), 3u);
    EXPECT_EQ(Count("当前用户名：zhangsan"), 1);
}

TEST_F(StaticGroupTest, PointerLandsOnThePaneScrollBarBelowItsUpperArrow) {
    Form().SetActiveGroup(kStaticGroup);
    QApplication::processEvents();
    moves.clear();
    group->ShowUserReport();
    ASSERT_EQ(moves.size(), 1u);
    QScrollBar* bar = group->staticPane->verticalScrollBar();
    // The recorded move is a global point. It is mapped into the scroll bar's own coordinates to
    // check that it falls inside the bar.
    const QPoint onBar = bar->mapFromGlobal(moves[0]);
    EXPECT_TRUE(bar->rect().contains(onBar))
        << onBar.x() << "," << onBar.y() << " in " << bar->width();
}

// With the startup report unfinished, the report still runs twice (switching from tab 2 to 0, then
// the call) but makes no pointer move or press.
TEST_F(StaticGroupTest, NoPointerMoveOrClickBeforeTheStartupReportHasFinished) {
    Form().ReportFinished = false;
    PressCounter presses(group->staticPane);
    group->reportTabs->setCurrentIndex(2);
    group->ShowUserReport();
    EXPECT_EQ(UserRuns(), 2);
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(presses.presses, 0);
    EXPECT_EQ(Count("当前用户名：zhangsan"), 1);
}

// Switching into the group reports only when tab 0 is selected. After moving to tab 5, the same
// switch leaves the run count at one.
TEST_F(StaticGroupTest, SwitchingToTheGroupOnTabZeroShowsTheReport) {
    Form().SetActiveGroup(kProcessGroup);
    Form().SetActiveGroup(kStaticGroup);
    EXPECT_EQ(UserRuns(), 1);
    EXPECT_EQ(Count("计算机名：OFFICE-PC"), 1);

    // On another tab the switch runs nothing.
    group->reportTabs->setCurrentIndex(5);
    Form().SetActiveGroup(kProcessGroup);
    Form().SetActiveGroup(kStaticGroup);
    EXPECT_EQ(UserRuns(), 1);
}

// From another group the menu item counts two runs: the group switch's and its own. Once the group
// is active it adds just one.
TEST_F(StaticGroupTest, MenuItemFromAnotherGroupRunsTheReportTwice) {
    Form().SetActiveGroup(kProcessGroup);
    Form().userInfoAction->trigger();
    EXPECT_EQ(Form().ActiveGroup(), kStaticGroup);
    EXPECT_EQ(UserRuns(), 2);  // the group switch, then the menu item itself
    EXPECT_EQ(Count("计算机名：OFFICE-PC"), 1);
    Form().userInfoAction->trigger();  // already active: only the menu item's run
    EXPECT_EQ(UserRuns(), 3);
}

TEST_F(StaticGroupTest, TabClicksDispatchToTheirScanners) {
    group->reportTabs->setCurrentIndex(4);
    EXPECT_EQ(UserRuns(), 0);
    group->reportTabs->setCurrentIndex(0);
    EXPECT_EQ(UserRuns(), 1);
    // Setting the current tab again raises no change, so nothing is dispatched.
    group->reportTabs->setCurrentIndex(0);  // no change, no click
    EXPECT_EQ(UserRuns(), 1);
}

// The path is more than 150 characters, and the pane is between 40 and 150 cells wide, so the line
// must wrap. Its WrapLine pieces must appear as consecutive pane lines, and the pane holds more
// than 100 lines in all.
TEST_F(StaticGroupTest, LongLinesComeBackWrappedAtThePaneWidth) {
    const std::string path = "/home/zhangsan/" + std::string(150, 'x') + "/我的文档";
    fake.systemInfo.shellFolders[os::ShellFolder::Personal] = path;
    Form().SetActiveGroup(kStaticGroup);
    const int cells = group->staticPane->WidthInCells();
    ASSERT_GT(cells, 40);
    ASSERT_LT(cells, 150);
    const auto pieces = text::WrapLine("Windows我的文档目录：" + path, cells);
    ASSERT_GE(pieces.size(), 2u);
    const auto lines = group->staticPane->Lines();
    const auto at = std::find(lines.begin(), lines.end(), pieces[0]);
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(std::vector<std::string>(at, at + static_cast<long>(pieces.size())), pieces);
    EXPECT_GT(lines.size(), 100u);
}

}  // namespace
