// The processor report in the static group over the scripted provider: its three entry
// points, the pane convention (tab, clear, lines, scroll position, pointer and clicks) and the
// name string of the wrong type.

#include <QApplication>
#include <QScrollBar>
#include <algorithm>

#include "platform/ui/ListBox.h"
#include "platform/ui/Mouse.h"
#include "platform/ui/TabRow.h"
#include "platform/ui/TextPane.h"
#include "platform/ui/ToolButton.h"
#include "platform/widgets/OutlookBar.h"
#include "scan/static/StaticGroup.h"
#include "tests/scan/static/StaticFormFixture.h"
#include "tests/support/PressCounter.h"

namespace {

class CpuReportForm : public StaticFormFixture {
  protected:
    void SetUp() override {
        StaticFormFixture::SetUp();
        fake.cpu.asked.clear();  // the record read the processor once when it was made
        moves.clear();
    }
    // How often the report ran: each run reads leaf 0 once.
    int Runs() const {
        return static_cast<int>(std::count(fake.cpu.asked.begin(), fake.cpu.asked.end(), 0u));
    }
    // The pane shows the scripted Pentium 4's report, once, from its first line.
    void ExpectThePentiumReport() const {
        ASSERT_GE(group->staticPane->WidthInCells(), 45);  // no line of this report wraps
        const auto lines = group->staticPane->Lines();
        ASSERT_EQ(lines.size(), 51u);  // 52 lines; the pane does not count the final blank one
        const std::vector<std::pair<size_t, std::string>> expected = {
            {0, ""},
            {1, "当前CPU频率：Intel(R) Pentium(R) 4 CPU 2.80GHz"},
            {3, "当前CPU个数：1"},
            {5, "当前CPU厂家名：GenuineIntel"},
            {7, "当前CPUID字符：GenuineIntel"},
            {9, "当前CPU类型：Intel Pentium"},
            {11, "当前CPU设置分频：9"},
            {13, "当前CPUModel数：2"},
            {15, "当前CPU出厂号：15"},
            {17, ""},
            {18, "当前CPU是否支持FPU：是的"},
            {22, "当前CPU是否支持AMD3DNow：不"},
            {28, "当前CPU是否支持ExistCPUInfo：是的"},
            {50, "当前CPU是否支持FPCond_MOVE_Instruct：不"},
        };
        for (const auto& [index, text] : expected) EXPECT_EQ(lines[index], text) << index;
        EXPECT_EQ(Count("当前CPU厂家名：GenuineIntel"), 1);
        EXPECT_EQ(group->staticPane->verticalScrollBar()->value(), 0);
        EXPECT_EQ(group->TabIndex(), 1);
        EXPECT_FALSE(group->fontSamples->isVisible());
    }
};

TEST_F(CpuReportForm, EveryEntryPointShowsTheReport) {
    Form().SetActiveGroup(kStaticGroup);
    moves.clear();
    group->fontSamples->show();  // as the font-mapping view leaves it
    PressCounter presses(group->staticPane);

    // The tab row: one run, one move, two clicks on the pane's scroll bar.
    group->reportTabs->setCurrentIndex(1);
    EXPECT_EQ(Runs(), 1);
    ExpectThePentiumReport();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(presses.presses, 2);
    EXPECT_EQ(presses.last, group->staticPane->verticalScrollBar());

    // The button with its tab already selected: no nesting.
    group->cpuButton->Click();
    EXPECT_EQ(Runs(), 2);
    ExpectThePentiumReport();
    EXPECT_EQ(moves.size(), 2u);

    // The menu item with the group already active.
    Form().cpuReportAction->trigger();
    EXPECT_EQ(Runs(), 3);
    ExpectThePentiumReport();
    EXPECT_EQ(moves.size(), 3u);
    EXPECT_EQ(presses.presses, 6);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(CpuReportForm, ButtonOnAnotherTabRunsNestedOnceAndLeavesOneCopy) {
    Form().SetActiveGroup(kStaticGroup);  // tab 0: the user report is in the pane
    ASSERT_EQ(group->TabIndex(), 0);
    group->staticPane->verticalScrollBar()->setValue(
        group->staticPane->verticalScrollBar()->maximum());
    moves.clear();
    PressCounter presses(group->staticPane);
    group->cpuButton->Click();
    EXPECT_EQ(Runs(), 2);
    ExpectThePentiumReport();
    EXPECT_EQ(Count("当前用户名：zhangsan"), 0);  // the pane was emptied
    EXPECT_EQ(moves.size(), 2u);
    EXPECT_EQ(presses.presses, 4);
}

TEST_F(CpuReportForm, MenuItemFromAnotherGroupMakesTheGroupActiveFirst) {
    Form().SetActiveGroup(kProcessGroup);
    Form().cpuReportAction->trigger();
    EXPECT_EQ(Form().ActiveGroup(), kStaticGroup);
    // The group switch on tab 0 shows the user report; the menu item then selects tab 1,
    // which runs the report once nested before its own run.
    EXPECT_EQ(Runs(), 2);
    ExpectThePentiumReport();
}

TEST_F(CpuReportForm, NoPointerMoveOrClickBeforeTheStartupReportHasFinished) {
    Form().ReportFinished = false;
    PressCounter presses(group->staticPane);
    group->ShowCpuReport();
    EXPECT_EQ(Runs(), 2);
    ExpectThePentiumReport();
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(presses.presses, 0);
}

TEST_F(CpuReportForm, EachRunReadsTheProcessorAfresh) {
    group->ShowCpuReport();
    fake.cpu.leaves[1].eax = 0x00000F34;  // another stepping and model of the same family
    fake.cpu.processors = 2;
    group->ShowCpuReport();
    const auto lines = group->staticPane->Lines();
    EXPECT_EQ(lines[3], "当前CPU个数：2");
    EXPECT_EQ(lines[11], "当前CPU设置分频：4");
    EXPECT_EQ(lines[13], "当前CPUModel数：3");
}

TEST_F(CpuReportForm, ANameThatIsNotTextStopsAfterTheFirstLine) {
    const std::string good = *fake.cpu.name;
    for (const int startTab : {1, 0}) {  // without and with the nested run
        SCOPED_TRACE(startTab);
        fake.cpu.name = good;
        group->reportTabs->SetTabIndex(startTab);
        fake.cpu.name = "CPU \xFF\xFE";
        group->staticPane->SetLines({"an earlier report"});
        boxes.clear();
        moves.clear();
        PressCounter presses(group->staticPane);
        group->cpuButton->Click();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, ui::BoxKind::Error);
        EXPECT_EQ(boxes[0].caption, QStringLiteral("TovikriziV2.0"));
        EXPECT_EQ(boxes[0].text, QStringLiteral("Invalid data type for 'ProcessorNameString'"));
        EXPECT_EQ(group->staticPane->toPlainText(), QString());  // line 1, a blank one, only
        EXPECT_TRUE(moves.empty());
        EXPECT_EQ(presses.presses, 0);
        EXPECT_EQ(group->TabIndex(), 1);
    }

    // The program carries on: a good value shows the report again.
    fake.cpu.name = good;
    Form().cpuReportAction->trigger();
    ExpectThePentiumReport();
}

}  // namespace
