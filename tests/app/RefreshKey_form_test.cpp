// F5 in the main window: the active group's refresh as its toolbar button runs it, with the
// keyboard focus in the group's list or text pane; nothing in the tester and help groups, and
// nothing while a modal box is up.

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include "app/HelpGroup.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Mouse.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TabRow.h"
#include "platform/ui/TextPane.h"
#include "platform/ui/Timer.h"
#include "platform/ui/ToolButton.h"
#include "scan/dynamic/DiskPanelPlan.h"
#include "scan/dynamic/DiskUsagePanel.h"
#include "scan/dynamic/DynamicGroup.h"
#include "scan/process/ClassGroup.h"
#include "scan/process/ProcessGroup.h"
#include "scan/static/StaticGroup.h"
#include "tester/TesterGroup.h"
#include "tests/support/FormFixture.h"

namespace {

QStringList Texts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

std::vector<std::string> Items(const ui::ListBox* list) {
    std::vector<std::string> items;
    for (int i = 0; i < list->Count(); ++i) items.push_back(list->Item(i).toStdString());
    return items;
}

// The disk panel's controls top to bottom, each as name and what it shows, and its height.
std::vector<std::string> DiskControls(QWidget* panel) {
    std::vector<std::string> controls;
    QLayout* stack = panel->layout();
    for (int i = 0; i < stack->count(); ++i) {
        QWidget* w = stack->itemAt(i)->widget();
        if (!w) continue;
        std::string shown;
        if (auto* label = qobject_cast<QLabel*>(w)) shown = label->text().toStdString();
        if (auto* bar = qobject_cast<QProgressBar*>(w)) shown = std::to_string(bar->value());
        controls.push_back(w->objectName().toStdString() + " " + shown);
    }
    controls.push_back("height " + std::to_string(panel->height()));
    return controls;
}

class RefreshKeyTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        ui::Mouse().SetMover([this](const QPoint& p) { moves.push_back(p); });
        fake.topLevelWindows.windows = {{101, "终端", "XTerm", false, true},
                                        {202, "Editor", "Gedit", false, true}};
        fake.windowTree.windows = {{0, "Alpha", "Beta"}, {1, "Gamma", ""}};
        MainWindow& form = Form();
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    void TearDown() override {
        ui::Mouse().SetMover(nullptr);
        FormFixture::TearDown();
    }
    // F5 as the user presses it: the key goes to the control with the focus, and through the
    // window's shortcuts first.
    void PressF5(QWidget* focus) {
        focus->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), focus);
        QTest::keyClick(focus, Qt::Key_F5);
    }

    // How often each source a group reads was asked.
    struct Asked {
        int windows, tree, drives, fonts, printers, samples, folders, cpuLeaves, clock;
        bool operator==(const Asked&) const = default;
    };
    Asked TakeAsked() const {
        return {fake.topLevelWindows.listings,
                fake.windowTree.scans,
                fake.drives.listings,
                fake.fonts.lists,
                fake.printers.lists,
                fake.processors.taken,
                fake.systemInfo.folderReads,
                static_cast<int>(fake.cpu.asked.size()),
                fake.clock.reads};
    }

    std::vector<QPoint> moves;
};

TEST_F(RefreshKeyTest, ProcessGroupListsAgainAsTheRefreshButtonDoes) {
    MainWindow& form = Form();
    ProcessGroup& g = *form.Process;
    form.SetActiveGroup(kProcessGroup);
    g.listButton->Click();
    g.processList->item(1)->setSelected(true);
    ASSERT_TRUE(g.terminateButton->isEnabled());
    fake.topLevelWindows.windows = {{303, "新窗口", "Konsole", false, true}};

    PressF5(g.processList);
    EXPECT_EQ(fake.topLevelWindows.listings, 2);
    EXPECT_EQ(Texts(g.processList), QStringList{"303\t新窗口\tKonsole"});
    EXPECT_FALSE(g.terminateButton->isEnabled());  // the refresh drops the selection

    // The toolbar's refresh gives the same list.
    g.refreshButton->Click();
    EXPECT_EQ(Texts(g.processList), QStringList{"303\t新窗口\tKonsole"});
    EXPECT_TRUE(boxes.empty());
}

TEST_F(RefreshKeyTest, ClassGroupScansAgainWithTheFocusInItsPane) {
    MainWindow& form = Form();
    ClassGroup& g = *form.Classes;
    form.SetActiveGroup(kClassGroup);
    g.scanButton->Click();
    const std::vector<std::string> first = g.classPane->Lines();
    fake.windowTree.windows = {{0, "Delta", "Epsilon"}};
    moves.clear();

    PressF5(g.classPane);
    EXPECT_EQ(fake.windowTree.scans, 2);
    const std::vector<std::string> pressed = g.classPane->Lines();
    EXPECT_NE(pressed, first);
    EXPECT_EQ(pressed, (std::vector<std::string>{"", "Delta (Epsilon)"}));
    ASSERT_EQ(moves.size(), 1u);  // the pointer steps past the pane, as after the button

    g.scanButton->Click();
    EXPECT_EQ(g.classPane->Lines(), pressed);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[1], moves[0]);
}

struct StaticTab {
    int tab;
    ui::ToolButton* StaticGroup::*button;
};

// Each tab's report runs again: the pane (the sample list on the font-mapping tab) holds what
// the tab's button writes, the tab stays, and the pointer ends where the button leaves it.
TEST_F(RefreshKeyTest, StaticGroupRunsTheReportOfTheTabShown) {
    const StaticTab tabs[] = {
        {0, &StaticGroup::userButton},     {1, &StaticGroup::cpuButton},
        {2, &StaticGroup::drivesButton},   {3, &StaticGroup::fontsButton},
        {4, &StaticGroup::printersButton}, {5, &StaticGroup::timeZoneButton},
        {6, &StaticGroup::fontMapButton},
    };
    MainWindow& form = Form();
    StaticGroup& g = *form.Static;
    form.SetActiveGroup(kStaticGroup);
    for (const StaticTab& t : tabs) {
        SCOPED_TRACE(t.tab);
        const bool onList = t.tab == 6;
        auto shown = [&] { return onList ? Items(g.fontSamples) : g.staticPane->Lines(); };
        (g.*t.button)->Click();
        ASSERT_EQ(g.TabIndex(), t.tab);
        const std::vector<std::string> report = shown();
        ASSERT_FALSE(report.empty());
        ASSERT_FALSE(moves.empty());
        const QPoint pointer = moves.back();
        g.staticPane->SetLines({"stale"});
        g.fontSamples->SetItems({"stale"});
        moves.clear();

        PressF5(onList ? static_cast<QWidget*>(g.fontSamples) : g.staticPane);
        EXPECT_EQ(shown(), report);
        EXPECT_EQ(g.TabIndex(), t.tab);
        EXPECT_EQ(g.fontSamples->isVisible(), onList);
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves.back(), pointer);
    }
    EXPECT_EQ(form.ActiveGroup(), kStaticGroup);
    EXPECT_TRUE(boxes.empty());
}

// The disk panel is built once a run, so its button shows the first figures again; F5 reads
// the drives anew and builds the panel as a first showing would, without the old controls.
TEST_F(RefreshKeyTest, DynamicGroupRebuildsTheDiskPanelFromTheDrivesAsTheyAreNow) {
    MainWindow& form = Form();
    DynamicGroup& g = *form.Dynamic;
    form.SetActiveGroup(kDynamicGroup);
    g.diskUsageButton->Click();
    const std::vector<std::string> first = DiskControls(g.usagePanel);
    fake.drives.drives[1].info.freeSize = 0;  // C: filled up meanwhile
    fake.drives.drives.push_back({"F:\\", {os::kDriveFixed, 1 << 30, 1 << 29, 8, 512}, {}, {}, {}});

    PressF5(g.diskScrollBox);
    EXPECT_EQ(fake.drives.listings, 2);
    const std::vector<std::string> pressed = DiskControls(g.usagePanel);
    EXPECT_NE(pressed, first);
    QScrollArea box;
    DiskUsagePanel fresh(&box);
    // As wide as the group's panel: the summary line wraps by the width.
    fresh.usagePanel->resize(g.usagePanel->width(), fresh.usagePanel->height());
    fresh.Build(PlanDiskPanel(fake.drives));
    EXPECT_EQ(pressed, DiskControls(fresh.usagePanel));
    const auto controls = [](QWidget* panel) {
        return panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size();
    };
    EXPECT_EQ(controls(g.usagePanel), controls(fresh.usagePanel));
    EXPECT_TRUE(g.diskScrollBox->isVisible());
    EXPECT_FALSE(form.monitorTimer->Enabled());
    EXPECT_TRUE(boxes.empty());

    // Closing frees the last bar and line made, those of the new panel.
    form.FormClose();
    EXPECT_EQ(controls(g.usagePanel), controls(fresh.usagePanel) - 2);
}

TEST_F(RefreshKeyTest, DynamicGroupMonitorTicksAndReadsTheEnvironmentAgain) {
    MainWindow& form = Form();
    DynamicGroup& g = *form.Dynamic;
    form.SetActiveGroup(kDynamicGroup);
    const int samples = fake.processors.taken;
    fake.environment.strings = {"LANG=zh_CN.UTF-8"};
    form.monitorTimer->SetEnabled(false);

    PressF5(g.environmentPane);
    EXPECT_EQ(g.environmentPane->Lines(), std::vector<std::string>{"LANG=zh_CN.UTF-8"});
    EXPECT_EQ(fake.processors.taken, samples + 1);
    EXPECT_TRUE(form.monitorTimer->Enabled());
    EXPECT_FALSE(g.diskScrollBox->isVisible());
    EXPECT_EQ(fake.drives.listings, 0);
}

struct QuietGroup {
    const char* name;
    int group;
    std::function<ui::TextPane*(MainWindow&)> pane;
};

TEST_F(RefreshKeyTest, TesterAndHelpGroupsHaveNothingToRefresh) {
    const QuietGroup groups[] = {
        {"tester", kTesterGroup, [](MainWindow& f) { return f.Tester->testerPane; }},
        {"help", kHelpGroup, [](MainWindow& f) { return f.Help->helpPane; }},
    };
    MainWindow& form = Form();
    // Every other group has something to show, so a refresh that strayed would be seen.
    form.Process->listButton->Click();
    form.Classes->scanButton->Click();
    form.Dynamic->diskUsageButton->Click();
    for (const QuietGroup& q : groups) {
        SCOPED_TRACE(q.name);
        form.SetActiveGroup(q.group);
        ui::TextPane* pane = q.pane(form);
        const std::vector<std::string> lines = pane->Lines();
        const Asked asked = TakeAsked();
        const QString status = form.StatusText();
        moves.clear();

        PressF5(pane);
        EXPECT_EQ(form.ActiveGroup(), q.group);
        EXPECT_EQ(pane->Lines(), lines);
        EXPECT_TRUE(TakeAsked() == asked);
        EXPECT_EQ(form.StatusText(), status);
        EXPECT_TRUE(moves.empty());
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(RefreshKeyTest, NothingWhileAModalBoxIsUp) {
    MainWindow& form = Form();
    ProcessGroup& g = *form.Process;
    form.SetActiveGroup(kProcessGroup);
    g.listButton->Click();
    ASSERT_EQ(fake.topLevelWindows.listings, 1);

    // A real box this time: 进程[P] → 终止进程提示 shows one modally.
    ui::Application().SetPresenter(nullptr);
    bool boxUp = false;
    QTimer::singleShot(0, &form, [&] {
        QWidget* box = QApplication::activeModalWidget();
        boxUp = box && box->isVisible();
        if (!boxUp) return;
        QTest::keyClick(box, Qt::Key_F5);
        QTest::keyClick(g.processList, Qt::Key_F5);  // the window below, behind the box
        box->close();
    });
    form.terminateTipAction->trigger();
    ASSERT_TRUE(boxUp);
    EXPECT_EQ(fake.topLevelWindows.listings, 1);

    // With the box gone the key works again.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    PressF5(g.processList);
    EXPECT_EQ(fake.topLevelWindows.listings, 2);
}

}  // namespace
