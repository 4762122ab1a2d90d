// The dynamic group over the fake provider, with monitorTimer driven by hand: layout, activation,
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

// The memory status holds bytes while the labels show KB, so each figure below is a KB count times
// this.
constexpr std::uint64_t kKb = 1024;

// SetUp fills the fake memory status and queues two processor samples, so every test starts from
// known figures and a known 30 % processor load.
class DynamicGroupTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        // Physical use is read from memoryLoad. The other two lines are computed as 100 minus the
        // free share truncated: page file 3000*100/9000 = 33 free gives 67; virtual
        // 2000000*100/2097024 = 95 free gives 5.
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
    // Each text is parsed into one sample and appended to the fake's queue. The fake hands out one
    // sample per tick and counts them in `taken`. The "cpu" and "cpu0" lines in SetUp give two
    // usage indices, so the processor line has a last index to show.
    void Script(std::initializer_list<const char*> texts) {
        for (const char* t : texts) fake.processors.samples.push_back(text::ParseProcStat(t));
    }
    // The group is owned by the form and reached through it.
    DynamicGroup& Group() { return *Form().Dynamic; }
    // A switch to the group from another one, as the user makes it.
    void SwitchToTheGroup() {
        Form().SetActiveGroup(kProcessGroup);
        Form().SetActiveGroup(kDynamicGroup);
    }
    static std::string Text(const QLabel* label) { return label->text().toStdString(); }
};

// Checks the untouched layout: the monitor rows in order, empty bars and labels, the hidden disk
// box and the stopped one-second timer.
TEST_F(DynamicGroupTest, StartsEmptyWithTheMonitorAboveTheMemoAndTheDiskPanelHidden) {
    DynamicGroup& g = Group();
    Form().resize(800, 500);
    Form().show();  // lay out for real
    // Listed top to bottom. Each widget must start at or below the bottom of the previous one, so
    // gaps are allowed but overlaps are not.
    QWidget* const stack[] = {g.physicalFrame, g.physicalBar,   g.physicalLabel, g.pageFileFrame,
                              g.pageFileBar,   g.pageFileLabel, g.virtualFrame,  g.virtualBar,
                              g.virtualLabel,  g.cpuFrame,      g.cpuBar,        g.cpuLabel};
    int y = 0;
    for (QWidget* w : stack) {
        EXPECT_EQ(w->parentWidget(), g.monitorPanel);
        EXPECT_GE(w->y(), y) << w->metaObject()->className();
        EXPECT_EQ(w->width(), g.monitorPanel->contentsRect().width());
        y = w->y() + w->height();
    }
    for (QProgressBar* bar : {g.physicalBar, g.pageFileBar, g.virtualBar, g.cpuBar}) {
        EXPECT_EQ(bar->height(), 10);
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), 100);
        EXPECT_EQ(bar->value(), 0);
    }
    for (QLabel* label : {g.physicalLabel, g.pageFileLabel, g.virtualLabel, g.cpuLabel}) {
        EXPECT_EQ(label->height(), 12);
        EXPECT_TRUE(label->text().isEmpty());
        EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    }
    EXPECT_EQ(g.monitorPanel->height(), 168);
    EXPECT_LT(g.toolbar->y(), g.monitorPanel->y());
    EXPECT_LT(g.monitorPanel->y(), g.environmentPane->y());
    EXPECT_LT(g.environmentPane->y(), g.environmentCaption->y());
    EXPECT_EQ(g.environmentCaption->height(), 28);
    EXPECT_EQ(g.environmentCaption->Caption(), QStringLiteral("环境变量"));
    EXPECT_TRUE(g.environmentPane->isReadOnly());
    EXPECT_EQ(g.environmentPane->toolTip(), QStringLiteral("操作系统环境变量。"));
    // isVisibleTo(page) is used instead of isVisible, so the check depends only on the group's own
    // show and hide state.
    EXPECT_FALSE(g.diskScrollBox->isVisibleTo(g.page));
    EXPECT_EQ(g.monitorButton->toolTip(), QStringLiteral("随机信息..."));
    EXPECT_EQ(g.monitorButton->x(), 3);
    EXPECT_FALSE(Form().monitorTimer->Enabled());
    EXPECT_EQ(Form().monitorTimer->Interval(), 1000);
}

// Activation takes one sample at once and fills the three memory lines. It copies the environment
// strings as they are, the entry starting with '=' included, and builds the caption from the
// platform label.
TEST_F(DynamicGroupTest, ActivationTicksAtOnceAndFillsTheEnvironmentAndCaption) {
    fake.environment.strings = {"=C:=C:\\WINDOWS", "PATH=/usr/bin", "LANG=zh_CN.UTF-8"};
    SwitchToTheGroup();
    DynamicGroup& g = Group();
    EXPECT_TRUE(Form().monitorTimer->Enabled());
    EXPECT_EQ(fake.processors.taken, 1);
    EXPECT_EQ(Text(g.physicalLabel), "物理内存已经使用:45 %  空闲：4400000KB  总数：8000000KB");
    EXPECT_EQ(Text(g.pageFileLabel), "页面内存已经使用：67%  空闲：3000KB  总数：9000KB");
    EXPECT_EQ(Text(g.virtualLabel), "虚内存已经使用：5%  空闲：2000000KB  总数：2097024KB");
    EXPECT_EQ(g.physicalBar->value(), 45);
    EXPECT_EQ(g.pageFileBar->value(), 67);
    EXPECT_EQ(g.virtualBar->value(), 5);
    // The first sample has no earlier one to compare with, so the line shows 0.
    EXPECT_EQ(Text(g.cpuLabel), "当前CPU使用率： %0");  // first sample: nothing to compare with
    EXPECT_EQ(g.environmentPane->Lines(), fake.environment.strings);
    EXPECT_EQ(g.environmentCaption->Caption(),
              QStringLiteral("您的操作系统是：Windows NT或以上   环境变量"));

    // The second sample is compared with the first: 30 busy ticks out of 100 give 30.
    Form().monitorTimer->Tick();
    EXPECT_EQ(Text(g.cpuLabel), "当前CPU使用率： %30");
    EXPECT_EQ(g.cpuBar->value(), 30);
    EXPECT_TRUE(boxes.empty());
}

// Nothing refreshes while the group is inactive. A return takes a new sample and rereads memory,
// environment and platform.
TEST_F(DynamicGroupTest, LeavingStopsTheTimerAndComingBackTicksAndReloads) {
    SwitchToTheGroup();
    DynamicGroup& g = Group();
    Form().SetActiveGroup(kStaticGroup);
    EXPECT_FALSE(Form().monitorTimer->Enabled());
    const QString shown = g.physicalLabel->text();

    // These fakes change while another group is active.
    fake.memory.status.memoryLoad = 80;
    fake.environment.strings = {"ONLY=this"};
    fake.systemInfo.version.Platform = "Windows 95";
    EXPECT_EQ(g.physicalLabel->text(), shown);  // nothing refreshes while away

    Form().SetActiveGroup(kDynamicGroup);
    EXPECT_TRUE(Form().monitorTimer->Enabled());
    EXPECT_EQ(fake.processors.taken, 2);
    EXPECT_EQ(g.physicalBar->value(), 80);
    EXPECT_EQ(g.environmentPane->Lines(), std::vector<std::string>{"ONLY=this"});
    EXPECT_EQ(g.environmentCaption->Caption(),
              QStringLiteral("您的操作系统是：Windows 9X   环境变量"));

    // A platform outside both Windows families appears in the caption unchanged.
    fake.systemInfo.version.Platform = "Linux";
    SwitchToTheGroup();
    EXPECT_EQ(g.environmentCaption->Caption(), QStringLiteral("您的操作系统是：Linux   环境变量"));
}

// Page file and virtual totals of zero give 0 % instead of dividing by zero.
TEST_F(DynamicGroupTest, ZeroTotalsShowZeroPercent) {
    fake.memory.status.totalPageFile = fake.memory.status.availPageFile = 0;
    fake.memory.status.totalVirtual = fake.memory.status.availVirtual = 0;
    SwitchToTheGroup();
    EXPECT_EQ(Text(Group().pageFileLabel), "页面内存已经使用：0%  空闲：0KB  总数：0KB");
    EXPECT_EQ(Text(Group().virtualLabel), "虚内存已经使用：0%  空闲：0KB  总数：0KB");
    EXPECT_TRUE(boxes.empty());
}

// With one "cpu" line per sample there is only one usage index. The line then stays empty, without
// even "%0", and the bar stays at 0 however many ticks run.
TEST_F(DynamicGroupTest, ASingleUsageIndexLeavesTheProcessorLineEmptyForGood) {
    fake.processors.samples.clear();
    Script({"cpu  100 0 0 900\n", "cpu  200 0 0 900\n", "cpu  300 0 0 900\n"});
    SwitchToTheGroup();
    for (int i = 0; i < 3; ++i) Form().monitorTimer->Tick();
    // Four samples: one from the activation and one from each of the three ticks.
    EXPECT_EQ(fake.processors.taken, 4);
    EXPECT_TRUE(Group().cpuLabel->text().isEmpty());
    EXPECT_EQ(Group().cpuBar->value(), 0);
}

// A processor error comes after the memory lines were already updated. It shows an error box,
// keeps the previous processor text and leaves the timer running.
TEST_F(DynamicGroupTest, AProcessorErrorComesAfterTheMemoryLinesAndTheNextTickRetries) {
    SwitchToTheGroup();
    fake.memory.status.memoryLoad = 60;
    fake.processors.error = "no processor counters";
    Form().monitorTimer->Tick();
    EXPECT_EQ(Group().physicalBar->value(), 60);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, ui::BoxKind::Error);
    EXPECT_EQ(boxes[0].text, QStringLiteral("no processor counters"));
    EXPECT_EQ(boxes[0].caption, QStringLiteral("TovikriziV2.0"));
    EXPECT_EQ(Group().cpuLabel->text(), QStringLiteral("当前CPU使用率： %0"));
    EXPECT_TRUE(Form().monitorTimer->Enabled());

    // The retry still compares the first two scripted samples and gives 30, and no second box
    // appears.
    fake.processors.error.clear();
    Form().monitorTimer->Tick();
    EXPECT_EQ(Group().cpuLabel->text(), QStringLiteral("当前CPU使用率： %30"));
    EXPECT_EQ(boxes.size(), 1u);
}

// Showing the disk panel stops the timer. Reactivating the group restarts it and takes a sample,
// but it leaves the disk panel in front and the monitor hidden.
TEST_F(DynamicGroupTest, AfterTheDiskPanelActivationRunsTheTimerBehindTheHiddenMonitor) {
    SwitchToTheGroup();
    DynamicGroup& g = Group();
    g.ShowDiskUsage();
    EXPECT_FALSE(Form().monitorTimer->Enabled());
    EXPECT_TRUE(g.diskScrollBox->isVisibleTo(g.page));

    SwitchToTheGroup();
    EXPECT_TRUE(Form().monitorTimer->Enabled());
    EXPECT_EQ(fake.processors.taken, 2);
    EXPECT_TRUE(g.diskScrollBox->isVisibleTo(g.page));
    for (QWidget* w :
         {static_cast<QWidget*>(g.monitorPanel), static_cast<QWidget*>(g.environmentPane),
          static_cast<QWidget*>(g.environmentCaption)})
        EXPECT_FALSE(w->isVisibleTo(g.page));
}

// The monitor button restarts the timer and swaps the panels back without taking a sample, so
// `taken` stays at the activation's one.
TEST_F(DynamicGroupTest, TheMonitorButtonBringsTheMonitorBackWithoutATick) {
    SwitchToTheGroup();
    DynamicGroup& g = Group();
    g.ShowDiskUsage();
    g.monitorButton->Click();
    EXPECT_TRUE(Form().monitorTimer->Enabled());
    EXPECT_EQ(fake.processors.taken, 1);
    EXPECT_FALSE(g.diskScrollBox->isVisibleTo(g.page));
    for (QWidget* w :
         {static_cast<QWidget*>(g.monitorPanel), static_cast<QWidget*>(g.environmentPane),
          static_cast<QWidget*>(g.environmentCaption)})
        EXPECT_TRUE(w->isVisibleTo(g.page));
}

// Each memory menu item is triggered from the static group with the disk panel showing. Each one
// must both activate the group and bring the monitor back.
TEST_F(DynamicGroupTest, MemoryMenuItemsActivateTheGroupAndShowTheMonitor) {
    for (QAction* item :
         {Form().physicalMemoryAction, Form().pageMemoryAction, Form().virtualMemoryAction}) {
        Form().SetActiveGroup(kStaticGroup);
        Group().ShowDiskUsage();
        const int taken = fake.processors.taken;
        item->trigger();
        EXPECT_EQ(Form().ActiveGroup(), kDynamicGroup) << item->text().toStdString();
        EXPECT_EQ(fake.processors.taken, taken + 1);  // the activation's tick only
        EXPECT_TRUE(Group().monitorPanel->isVisibleTo(Group().page));
        EXPECT_FALSE(Group().diskScrollBox->isVisibleTo(Group().page));
        EXPECT_TRUE(Form().monitorTimer->Enabled());
    }
}

}  // namespace
