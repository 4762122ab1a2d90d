// The window-class group over the scripted provider: layout and first text, the scan from its
// three entry points with the hourglass, the suspended pane and the pointer step, and the
// explanation box.

#include <QAction>
#include <QApplication>

#include "platform/ui/Mouse.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextPane.h"
#include "platform/ui/ToolButton.h"
#include "scan/process/ClassGroup.h"
#include "scan/process/ProcessGroup.h"
#include "tests/support/FormFixture.h"

namespace {

// One level of indent as the pane writes it, repeated once per level of depth.
const std::string I = "﹌\t";

class ClassGroupTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        // Pointer moves are recorded instead of performed, so a test can check the scan's pointer
        // step without moving the real pointer.
        ui::Mouse().SetMover([this](const QPoint& p) { moves.push_back(p); });
        // Entries are depth, class and title. The classless window at depth 1 must give no line,
        // and the classless top-level window keeps its title.
        fake.windowTree.windows = {{0, "Alpha", "Beta"}, {0, "Gamma", ""},   {1, "Delta", ""},
                                   {1, "", ""},          {2, "Epsilon", ""}, {0, "", "无类窗口"}};
        MainWindow& form = Form();
        form.show();
        QApplication::processEvents();
        // The group is looked up only after the form is shown and its events are processed, so its
        // geometry is laid out before StepOnScreen reads it.
        group = form.Classes.get();
    }
    void TearDown() override {
        // The mover captures this, so it is cleared before the fixture and its moves vector go
        // away.
        ui::Mouse().SetMover(nullptr);
        FormFixture::TearDown();
    }
    // Right of the pane and 20 pixels above its bottom, in the group, taken as a point of the
    // main window's client area.
    QPoint StepOnScreen() const {
        const QRect pane = group->classPane->geometry();
        // QRect::bottom() is the last row inside the pane, so bottom() + 1 is the pane's lower
        // edge; 20 above that matches the scan's step.
        return form->ClientToScreen(QPoint(pane.x() + pane.width() + 90, pane.bottom() + 1 - 20));
    }
    void ExpectScanned(int scans) {
        EXPECT_EQ(fake.windowTree.scans, scans);
        // Each top-level window opens with an empty line, and the classless child at depth 1 gives
        // no line while Epsilon keeps its two-level indent.
        EXPECT_EQ(group->classPane->Lines(),
                  (std::vector<std::string>{"", "Alpha (Beta)", "", "Gamma", I + "Delta",
                                            I + I + "Epsilon", "", " (无类窗口)"}));
        // Exactly one pointer step per scan, and the latest one lands at the same point each time.
        ASSERT_EQ(moves.size(), static_cast<size_t>(scans));
        EXPECT_EQ(moves.back(), StepOnScreen());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // the hourglass is gone
        EXPECT_TRUE(group->classPane->updatesEnabled());
    }

    ClassGroup* group = nullptr;
    std::vector<QPoint> moves;
};

TEST_F(ClassGroupTest, LayoutAndFirstText) {
    // Each button is paired with its expected left edge and tooltip; the tooltip also labels a
    // failing position check.
    const std::vector<std::tuple<ui::ToolButton*, int, QString>> buttons = {
        {group->scanButton, 4, "扫描/刷新所有窗口类信息..."},
        {group->aboutButton, 397, "关于我们的信息..."},
        {group->helpButton, 425, "相关帮助信息..."}};
    for (const auto& [button, left, hint] : buttons) {
        EXPECT_EQ(button->x(), left) << hint.toStdString();
        EXPECT_EQ(button->toolTip(), hint);
    }
    EXPECT_EQ(group->toolbar->height(), 27);
    EXPECT_EQ(group->classPane->Lines(),
              (std::vector<std::string>{
                  "", "请点击上面的『电灯』图标，进行类的扫描或刷新！", "",
                  "注意：这个操作可能用几秒钟时间。(视您的计算机配置和系统驻留程序的多少而异！)"}));
    // Building the form must not start a scan; only the first text is shown.
    EXPECT_EQ(fake.windowTree.scans, 0);
}

TEST_F(ClassGroupTest, TheBulbScansUnderTheHourglassWithThePaneStill) {
    bool hourglass = false, suspended = false;
    // Runs in the middle of the scan, so the flags see the cursor and the pane's update state
    // while the scan is still going.
    fake.windowTree.during = [&] {
        hourglass = QApplication::overrideCursor() &&
                    QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        suspended = !group->classPane->updatesEnabled();
    };
    Form().SetActiveGroup(kClassGroup);
    group->scanButton->Click();
    EXPECT_TRUE(hourglass);
    EXPECT_TRUE(suspended);
    ExpectScanned(1);
    // A second scan replaces the text.
    group->scanButton->Click();
    ExpectScanned(2);
}

TEST_F(ClassGroupTest, TheProcessToolbarAndTheMenuSwitchToTheGroupThenScan) {
    // The process group's button both switches the active group and scans, so the class group need
    // not be shown first.
    Form().SetActiveGroup(kProcessGroup);
    Form().Process->scanClassesButton->Click();
    EXPECT_EQ(Form().ActiveGroup(), kClassGroup);
    ExpectScanned(1);
    // Scans a user asks for are whole.
    EXPECT_EQ(fake.windowTree.lastLimit.windows, os::ScanLimit{}.windows);
    EXPECT_EQ(fake.windowTree.lastLimit.time, os::ScanLimit{}.time);

    Form().SetActiveGroup(kHelpGroup);
    Form().scanClassesAction->trigger();
    EXPECT_EQ(Form().ActiveGroup(), kClassGroup);
    ExpectScanned(2);
}

TEST_F(ClassGroupTest, TheExplanationSwitchesToTheGroupAndShowsItsBox) {
    // The explanation only switches the group and shows its box: no scan is run and the pointer is
    // not moved.
    Form().SetActiveGroup(kHelpGroup);
    Form().classTipAction->trigger();
    EXPECT_EQ(Form().ActiveGroup(), kClassGroup);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("TovikriziV2.0"));
    EXPECT_EQ(
        boxes[0].text,
        QStringLiteral("窗口类查看简要说明：\n\n主要用于专业人士对内存中类的了解之用，便于操作！"));
    EXPECT_EQ(fake.windowTree.scans, 0);
    EXPECT_TRUE(moves.empty());
}

TEST_F(ClassGroupTest, AScanCutByItsLimitEndsWithALineThatSaysSo) {
    // With a limit of 3 windows, Alpha, Gamma and Delta are read and the rest are replaced by one
    // closing line that gives the count.
    group->SwitchToClassScan(os::ScanLimit{std::chrono::seconds(1), 3});
    EXPECT_EQ(
        group->classPane->Lines(),
        (std::vector<std::string>{"", "Alpha (Beta)", "", "Gamma", I + "Delta",
                                  "（窗口树过大，扫描在读取 3 个窗口后停止，其余窗口未列出。）"}));
}

// A Wayland compositor's own windows come after the X tree, each a top-level line without
// children; XWayland's windows are in the X tree already.
TEST_F(ClassGroupTest, NativeWindowsFollowTheXTreeAsTopLevelLines) {
    fake.windowTree.windows = {{0, "Alpha", "Beta"}, {1, "Delta", ""}};
    // The XWayland entry (last flag true) is left out, since it already appears in the X tree. A
    // native window with no title shows only its class, and each native window opens its own block
    // after an empty line.
    fake.nativeWindows.listing = {
        os::NativeListing::Status::kListed,
        {{7, "终端", "foot", false}, {8, "x", "XTerm", true}, {9, "", "org.example.App", false}},
        ""};
    group->scanButton->Click();
    EXPECT_EQ(group->classPane->Lines(),
              (std::vector<std::string>{"", "Alpha (Beta)", I + "Delta", "", "foot (终端)", "",
                                        "org.example.App"}));
}

TEST_F(ClassGroupTest, AnEmptyDesktopLeavesAnEmptyPane) {
    fake.windowTree.windows.clear();
    group->scanButton->Click();
    // No windows give no lines at all, not even the leading empty line.
    EXPECT_TRUE(group->classPane->Lines().empty());
    EXPECT_EQ(moves.size(), 1u);  // the pointer step all the same
}

}  // namespace
