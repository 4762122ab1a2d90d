// The dynamic group over the fake provider, with Timer3 driven by hand: layout, activation,
// ticks, the processor line, errors of the processor-usage unit and the monitor button.

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>

#include "platform/text/ProcStat.h"
#include "platform/ui/BevelFrame.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextPane.h"
#include "platform/ui/Timer.h"
#include "platform/ui/ToolButton.h"
#include "scan/dynamic/DynamicGroup.h"
#include "tests/support/FormFixture.h"

namespace {

constexpr std::uint64_t kKb = 1024;

class DynamicGroupTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        os::MemoryStatus& m = fake.memory.status;
        m.memoryLoad = 45;
        m.totalPhys = 8000000 * kKb;
        m.availPhys = 4400000 * kKb;
        m.totalPageFile = 9000 * kKb;
        m.availPageFile = 3000 * kKb;
        m.totalVirtual = 2097024 * kKb;
        m.availVirtual = 2000000 * kKb;
        // One CPU and the total: 30 of 100 ticks busy between the first two samples.
        Script({"cpu  100 0 0 900\ncpu0 100 0 0 900\n", "cpu  130 0 0 970\ncpu0 130 0 0 970\n"});
    }
    void Script(std::initializer_list<const char*> texts) {
        for (const char* t : texts) fake.processors.samples.push_back(text::ParseProcStat(t));
    }
    DynamicGroup& Group() { return *Form().Dynamic; }
    // A switch to the group from another one, as the user makes it.
    void SwitchToTheGroup() {
        Form().SetActiveGroup(kProcessGroup);
        Form().SetActiveGroup(kDynamicGroup);
    }
    static std::string Text(const QLabel* label) { return label->text().toStdString(); }
};

TEST_F(DynamicGroupTest, StartsEmptyWithTheMonitorAboveTheMemoAndTheDiskPanelHidden) {
    DynamicGroup& g = Group();
    Form().resize(800, 500);
    Form().show();  // lay out for real
    QWidget* const stack[] = {g.Bevel2,       g.ProgressBar1, g.Label1,       g.Bevel3,
                              g.ProgressBar2, g.Label5,       g.Bevel5,       g.ProgressBar3,
                              g.Label6,       g.Bevel4,       g.ProgressBar4, g.Label7};
    int y = 0;
    for (QWidget* w : stack) {
        EXPECT_EQ(w->parentWidget(), g.Panel6);
        EXPECT_GE(w->y(), y) << w->metaObject()->className();
        EXPECT_EQ(w->width(), g.Panel6->contentsRect().width());
        y = w->y() + w->height();
    }
    for (QProgressBar* bar : {g.ProgressBar1, g.ProgressBar2, g.ProgressBar3, g.ProgressBar4}) {
        EXPECT_EQ(bar->height(), 10);
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), 100);
        EXPECT_EQ(bar->value(), 0);
    }
    for (QLabel* label : {g.Label1, g.Label5, g.Label6, g.Label7}) {
        EXPECT_EQ(label->height(), 12);
        EXPECT_TRUE(label->text().isEmpty());
        EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    }
    EXPECT_EQ(g.Panel6->height(), 168);
    EXPECT_LT(g.Panel3->y(), g.Panel6->y());
    EXPECT_LT(g.Panel6->y(), g.Memo1->y());
    EXPECT_LT(g.Memo1->y(), g.Panel7->y());
    EXPECT_EQ(g.Panel7->height(), 28);
    EXPECT_EQ(g.Panel7->Caption(), QStringLiteral("环境变量"));
    EXPECT_TRUE(g.Memo1->isReadOnly());
    EXPECT_EQ(g.Memo1->toolTip(), QStringLiteral("操作系统环境变量。"));
    EXPECT_FALSE(g.ScrollBox1->isVisibleTo(g.OutlookGroup2));
    EXPECT_EQ(g.SpeedButton17->toolTip(), QStringLiteral("随机信息..."));
    EXPECT_EQ(g.SpeedButton17->x(), 3);
    EXPECT_FALSE(Form().Timer3->Enabled());
    EXPECT_EQ(Form().Timer3->Interval(), 1000);
}

TEST_F(DynamicGroupTest, ActivationTicksAtOnceAndFillsTheEnvironmentAndCaption) {
    fake.environment.strings = {"=C:=C:\\WINDOWS", "PATH=/usr/bin", "LANG=zh_CN.UTF-8"};
    SwitchToTheGroup();
    DynamicGroup& g = Group();
    EXPECT_TRUE(Form().Timer3->Enabled());
    EXPECT_EQ(fake.processors.taken, 1);
    EXPECT_EQ(Text(g.Label1), "物理内存已经使用:45 %  空闲：4400000KB  总数：8000000KB");
    EXPECT_EQ(Text(g.Label5), "页面内存已经使用：67%  空闲：3000KB  总数：9000KB");
    EXPECT_EQ(Text(g.Label6), "虚内存已经使用：5%  空闲：2000000KB  总数：2097024KB");
    EXPECT_EQ(g.ProgressBar1->value(), 45);
    EXPECT_EQ(g.ProgressBar2->value(), 67);
    EXPECT_EQ(g.ProgressBar3->value(), 5);
    EXPECT_EQ(Text(g.Label7), "当前CPU使用率： %0");  // first sample: nothing to compare with
    EXPECT_EQ(g.Memo1->Lines(), fake.environment.strings);
    EXPECT_EQ(g.Panel7->Caption(), QStringLiteral("您的操作系统是：Windows NT或以上   环境变量"));

    Form().Timer3->Tick();
    EXPECT_EQ(Text(g.Label7), "当前CPU使用率： %30");
    EXPECT_EQ(g.ProgressBar4->value(), 30);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DynamicGroupTest, LeavingStopsTheTimerAndComingBackTicksAndReloads) {
    SwitchToTheGroup();
    DynamicGroup& g = Group();
    Form().SetActiveGroup(kStaticGroup);
    EXPECT_FALSE(Form().Timer3->Enabled());
    const QString shown = g.Label1->text();

    fake.memory.status.memoryLoad = 80;
    fake.environment.strings = {"ONLY=this"};
    fake.systemInfo.version.Platform = "Windows 95";
    EXPECT_EQ(g.Label1->text(), shown);  // nothing refreshes while away

    Form().SetActiveGroup(kDynamicGroup);
    EXPECT_TRUE(Form().Timer3->Enabled());
    EXPECT_EQ(fake.processors.taken, 2);
    EXPECT_EQ(g.ProgressBar1->value(), 80);
    EXPECT_EQ(g.Memo1->Lines(), std::vector<std::string>{"ONLY=this"});
    EXPECT_EQ(g.Panel7->Caption(), QStringLiteral("您的操作系统是：Windows 9X   环境变量"));

    fake.systemInfo.version.Platform = "Linux";
    SwitchToTheGroup();
    EXPECT_EQ(g.Panel7->Caption(), QStringLiteral("您的操作系统是：Linux   环境变量"));
}

TEST_F(DynamicGroupTest, ZeroTotalsShowZeroPercent) {
    fake.memory.status.totalPageFile = fake.memory.status.availPageFile = 0;
    fake.memory.status.totalVirtual = fake.memory.status.availVirtual = 0;
    SwitchToTheGroup();
    EXPECT_EQ(Text(Group().Label5), "页面内存已经使用：0%  空闲：0KB  总数：0KB");
    EXPECT_EQ(Text(Group().Label6), "虚内存已经使用：0%  空闲：0KB  总数：0KB");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DynamicGroupTest, ASingleUsageIndexLeavesTheProcessorLineEmptyForGood) {
    fake.processors.samples.clear();
    Script({"cpu  100 0 0 900\n", "cpu  200 0 0 900\n", "cpu  300 0 0 900\n"});
    SwitchToTheGroup();
    for (int i = 0; i < 3; ++i) Form().Timer3->Tick();
    EXPECT_EQ(fake.processors.taken, 4);
    EXPECT_TRUE(Group().Label7->text().isEmpty());
    EXPECT_EQ(Group().ProgressBar4->value(), 0);
}

TEST_F(DynamicGroupTest, AProcessorErrorComesAfterTheMemoryLinesAndTheNextTickRetries) {
    SwitchToTheGroup();
    fake.memory.status.memoryLoad = 60;
    fake.processors.error = "no processor counters";
    Form().Timer3->Tick();
    EXPECT_EQ(Group().ProgressBar1->value(), 60);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, ui::BoxKind::Error);
    EXPECT_EQ(boxes[0].text, QStringLiteral("no processor counters"));
    EXPECT_EQ(boxes[0].caption, QStringLiteral("TovikriziV2.0"));
    EXPECT_EQ(Group().Label7->text(), QStringLiteral("当前CPU使用率： %0"));
    EXPECT_TRUE(Form().Timer3->Enabled());

    fake.processors.error.clear();
    Form().Timer3->Tick();
    EXPECT_EQ(Group().Label7->text(), QStringLiteral("当前CPU使用率： %30"));
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(DynamicGroupTest, AfterTheDiskPanelActivationRunsTheTimerBehindTheHiddenMonitor) {
    SwitchToTheGroup();
    DynamicGroup& g = Group();
    g.SpeedButton20Click();
    EXPECT_FALSE(Form().Timer3->Enabled());
    EXPECT_TRUE(g.ScrollBox1->isVisibleTo(g.OutlookGroup2));

    SwitchToTheGroup();
    EXPECT_TRUE(Form().Timer3->Enabled());
    EXPECT_EQ(fake.processors.taken, 2);
    EXPECT_TRUE(g.ScrollBox1->isVisibleTo(g.OutlookGroup2));
    for (QWidget* w : {static_cast<QWidget*>(g.Panel6), static_cast<QWidget*>(g.Memo1),
                       static_cast<QWidget*>(g.Panel7)})
        EXPECT_FALSE(w->isVisibleTo(g.OutlookGroup2));
}

TEST_F(DynamicGroupTest, TheMonitorButtonBringsTheMonitorBackWithoutATick) {
    SwitchToTheGroup();
    DynamicGroup& g = Group();
    g.SpeedButton20Click();
    g.SpeedButton17->Click();
    EXPECT_TRUE(Form().Timer3->Enabled());
    EXPECT_EQ(fake.processors.taken, 1);
    EXPECT_FALSE(g.ScrollBox1->isVisibleTo(g.OutlookGroup2));
    for (QWidget* w : {static_cast<QWidget*>(g.Panel6), static_cast<QWidget*>(g.Memo1),
                       static_cast<QWidget*>(g.Panel7)})
        EXPECT_TRUE(w->isVisibleTo(g.OutlookGroup2));
}

TEST_F(DynamicGroupTest, MemoryMenuItemsActivateTheGroupAndShowTheMonitor) {
    for (QAction* item : {Form().N26, Form().N27, Form().N28}) {
        Form().SetActiveGroup(kStaticGroup);
        Group().SpeedButton20Click();
        const int taken = fake.processors.taken;
        item->trigger();
        EXPECT_EQ(Form().ActiveGroup(), kDynamicGroup) << item->text().toStdString();
        EXPECT_EQ(fake.processors.taken, taken + 1);  // the activation's tick only
        EXPECT_TRUE(Group().Panel6->isVisibleTo(Group().OutlookGroup2));
        EXPECT_FALSE(Group().ScrollBox1->isVisibleTo(Group().OutlookGroup2));
        EXPECT_TRUE(Form().Timer3->Enabled());
    }
}

}  // namespace
