// The time and locale report in the static group over the scripted provider: its entry points,
// the nested run through the tab row, the pointer after it, the error path, and its rows.

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>

#include "platform/ui/Mouse.h"
#include "platform/ui/TabRow.h"
#include "platform/ui/TextPane.h"
#include "platform/ui/ToolButton.h"
#include "scan/static/StaticGroup.h"
#include "tests/scan/static/StaticFormFixture.h"
#include "tests/support/PressCounter.h"

namespace {

class TimeReportFormTest : public StaticFormFixture {
  protected:
    void BeforeShow() override {
        fake.clock.now = 1102044645'000;  // 2004-12-03 03:30:45 UTC
    }
    // Runs of the time report: it reads the clock once per run.
    int Runs() const { return fake.clock.reads; }
    // The rows the pane draws, top to bottom.
    QStringList Rows() const {
        QStringList rows;
        for (QTextBlock b = group->staticPane->document()->begin(); b.isValid(); b = b.next())
            rows << b.text();
        return rows;
    }
};

TEST_F(TimeReportFormTest, ButtonFromAnotherTabRunsNestedOnceAndLeavesOneCopy) {
    Form().SetActiveGroup(kStaticGroup);  // tab 0: the user report
    QApplication::processEvents();
    moves.clear();
    PressCounter presses(group->staticPane);
    group->timeZoneButton->Click();
    EXPECT_EQ(Runs(), 2);
    EXPECT_EQ(group->TabIndex(), 5);
    EXPECT_EQ(Count("时差：-480"), 1);
    EXPECT_EQ(Count("当前用户名：zhangsan"), 0);
    // One move and two clicks per run, on the pane's own scroll bar, and the text at its top.
    EXPECT_EQ(moves.size(), 2u);
    EXPECT_EQ(presses.presses, 4);
    EXPECT_EQ(group->staticPane->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(boxes.empty());

    group->timeZoneButton->Click();  // tab 5 already selected: no nesting
    EXPECT_EQ(Runs(), 3);
    EXPECT_EQ(moves.size(), 3u);
    EXPECT_EQ(Count("时差：-480"), 1);
}

TEST_F(TimeReportFormTest, TheUtcLineFeedIsKeptButDrawsNoRow) {
    group->ShowTimeReport();
    const QStringList rows = Rows();
    ASSERT_EQ(rows.size(), 43);  // one row per line of the report
    EXPECT_EQ(rows[6], QStringLiteral("格林尼治时间现在为：Fri Dec 03 03:30:45 2004"));
    EXPECT_EQ(rows[7], QString());
    EXPECT_EQ(rows[8], QStringLiteral("现在是：中国标准时间 十二小时制 AM 11点30分45秒"));
    EXPECT_EQ(rows[41], QStringLiteral("本地通用正数表示符号：'+'"));
    // Readers of the pane's lines get the line feed as the last character of line 7.
    const auto lines = group->staticPane->Lines();
    ASSERT_GE(lines.size(), 42u);
    EXPECT_EQ(lines[6], "格林尼治时间现在为：Fri Dec 03 03:30:45 2004\n");
    EXPECT_EQ(lines[41], "本地通用正数表示符号：'+'");

    // The same after the pane re-wraps at another width.
    group->staticPane->resize(group->staticPane->width() - 60, group->staticPane->height());
    QApplication::processEvents();
    EXPECT_EQ(Rows().size(), 43);
    EXPECT_EQ(group->staticPane->Lines()[6], lines[6]);
}

TEST_F(TimeReportFormTest, MenuItemFromAnotherGroupMakesTheGroupActiveFirst) {
    Form().SetActiveGroup(kProcessGroup);
    Form().timeZoneAction->trigger();
    EXPECT_EQ(Form().ActiveGroup(), kStaticGroup);
    EXPECT_EQ(UserRuns(), 1);  // the group switch on tab 0
    EXPECT_EQ(Runs(), 2);      // the menu item, nested once through the tab row
    EXPECT_EQ(group->TabIndex(), 5);
    EXPECT_EQ(Count("时区：中国标准时间"), 1);

    Form().timeZoneAction->trigger();  // already active and on its tab
    EXPECT_EQ(UserRuns(), 1);
    EXPECT_EQ(Runs(), 3);
}

TEST_F(TimeReportFormTest, TheTabRunsTheReportOnce) {
    group->reportTabs->setCurrentIndex(5);
    EXPECT_EQ(Runs(), 1);
    EXPECT_EQ(Count("时差：-480"), 1);
    group->reportTabs->setCurrentIndex(5);  // no change, no click
    EXPECT_EQ(Runs(), 1);
}

TEST_F(TimeReportFormTest, NoPointerMoveOrClickBeforeTheStartupReportHasFinished) {
    Form().ReportFinished = false;
    PressCounter presses(group->staticPane);
    group->ShowTimeReport();
    EXPECT_EQ(Runs(), 2);
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(presses.presses, 0);
    EXPECT_EQ(Count("时差：-480"), 1);
}

TEST_F(TimeReportFormTest, AZoneThatCannotConvertShowsItsErrorAndLeavesThePaneEmpty) {
    fake.timeZone.error = "Cannot convert 1102044645 to local time";
    group->reportTabs->setCurrentIndex(5);  // the tab's run fails on its own
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, ui::BoxKind::Error);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Cannot convert 1102044645 to local time"));
    EXPECT_TRUE(group->staticPane->Lines().empty());
    EXPECT_TRUE(moves.empty());

    fake.timeZone.error.clear();
    group->ShowTimeReport();  // and the next run works
    EXPECT_EQ(Count("时差：-480"), 1);
}

}  // namespace
