// The main window from the keyboard alone: the focus after a group switch, the toolbar
// buttons reached with Tab and pressed with Space or Return, and the process group's
// functions through Delete, the list's own menu and the process menu.

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

#include "app/HelpGroup.h"
#include "platform/ui/Timer.h"
#include "platform/ui/ToolButton.h"
#include "platform/widgets/OutlookBar.h"
#include "scan/dynamic/DynamicGroup.h"
#include "scan/process/ClassGroup.h"
#include "scan/process/ProcessGroup.h"
#include "scan/static/StaticGroup.h"
#include "tester/TesterGroup.h"
#include "tests/support/FormFixture.h"

namespace {

using os::fake::FakeProcess;

class KeyboardTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        fake.topLevelWindows.windows = {{101, "终端", "XTerm", false, true},
                                        {202, "Editor", "Gedit", false, true},
                                        {303, "窗口管理器", "Openbox", false, true}};
        fake.processes.table = {
            {101, FakeProcess::Running}, {202, FakeProcess::Running}, {303, FakeProcess::Running}};
        MainWindow& form = Form();
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    void TearDown() override {
        // A menu the test opened closes with the window.
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        FormFixture::TearDown();
    }
    ProcessGroup& Process() { return *Form().Process; }
    // The process group shown, its list filled, the focus on line `row`.
    void FocusListLine(int row) {
        Form().SetActiveGroup(kProcessGroup);
        Process().listButton->Click();
        QListWidget* list = Process().processList;
        list->setFocus(Qt::TabFocusReason);
        list->setCurrentRow(row, QItemSelectionModel::NoUpdate);  // current, not selected
        ASSERT_EQ(QApplication::focusWidget(), list);
    }
    QWidget* Page(int group) { return Form().outlookBar->Group(group); }
};

// After every switch the focus is on a visible control of the group shown, never left in the
// group hidden, so keys can no longer move the process list's selection unseen.
TEST_F(KeyboardTest, FocusFollowsEveryGroupSwitch) {
    const int groups[] = {kDynamicGroup, kStaticGroup, kTesterGroup, kClassGroup, kHelpGroup};
    for (const int group : groups) {
        SCOPED_TRACE(group);
        FocusListLine(0);
        Form().SetActiveGroup(group);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(focus->isVisible());
        EXPECT_TRUE(Page(group)->isAncestorOf(focus));

        QTest::keyClick(focus, Qt::Key_End);
        EXPECT_EQ(Process().processList->currentRow(), 0);
        EXPECT_FALSE(Process().terminateButton->isEnabled());

        // And back: the focus goes with the user to the process group.
        Form().SetActiveGroup(kProcessGroup);
        focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(focus->isVisible());
        EXPECT_TRUE(Page(kProcessGroup)->isAncestorOf(focus));
    }
}

// The focused list marks its current line plainly, in every line colour; without the focus
// the line is unmarked.
TEST_F(KeyboardTest, CurrentLineOfTheFocusedListIsMarked) {
    const auto marks = [this](int row) {
        QListWidget* list = Process().processList;
        const QRect line = list->visualItemRect(list->item(row));
        const QImage shown = list->viewport()->grab().toImage();
        int dark = 0;  // the line's left edge, where no text is drawn
        for (int y = line.top(); y <= line.bottom(); ++y)
            dark += qGray(shown.pixel(line.left(), y)) < 64;
        return dark;
    };
    for (QRadioButton* colour : {Process().blackButton, Process().yellowButton}) {
        SCOPED_TRACE(colour->text().toStdString());
        colour->click();
        FocusListLine(1);
        EXPECT_GT(marks(1), 2);
        EXPECT_EQ(marks(0), 0);
        Process().listButton->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(marks(1), 0);
    }
}

// Tab walks the toolbar's enabled buttons left to right, then goes on to the list.
TEST_F(KeyboardTest, TabWalksTheProcessToolbar) {
    FocusListLine(1);
    ProcessGroup& g = Process();
    g.listButton->setFocus(Qt::TabFocusReason);
    const ui::ToolButton* expected[] = {g.clearButton,       g.refreshButton, g.autoRefreshButton,
                                        g.scanClassesButton, g.aboutButton,   g.helpButton};
    // Nothing is selected after a listing: the hand button is disabled and passed over.
    for (const ui::ToolButton* button : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), button) << button->accessibleName().toStdString();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), g.processList);
}

// Space and Return press a focused toolbar button; other keys do not.
TEST_F(KeyboardTest, SpaceAndReturnPressAToolbarButton) {
    const struct {
        Qt::Key key;
        int listings;
    } cases[] = {{Qt::Key_Space, 1}, {Qt::Key_Return, 1}, {Qt::Key_Enter, 1}, {Qt::Key_A, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        fake.topLevelWindows.listings = 0;
        Form().SetActiveGroup(kProcessGroup);
        ui::ToolButton* list = Process().listButton;
        list->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), list);
        QTest::keyClick(list, c.key);
        EXPECT_EQ(fake.topLevelWindows.listings, c.listings);
    }
}

// Delete in the list ends the selected line's process with the hand button's checks and boxes.
TEST_F(KeyboardTest, DeleteInTheListTerminatesTheSelectedLine) {
    fake.processes.table = {
        {101, FakeProcess::Running}, {202, FakeProcess::Unkillable}, {303, FakeProcess::Running}};
    const struct {
        int row;
        std::vector<int32_t> terminated;
        QString box;
    } cases[] = {
        {0, {101}, QStringLiteral("Tovik提示：进程成功地终止了！")},
        {1, {}, QStringLiteral("Tovik提示：不能终止您选定的进程！")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        boxes.clear();
        fake.processes.terminated.clear();
        FocusListLine(c.row);
        QTest::keyClick(Process().processList, Qt::Key_Space);  // selects the current line
        ASSERT_TRUE(Process().terminateButton->isEnabled());
        QTest::keyClick(Process().processList, Qt::Key_Delete);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.box);
        EXPECT_EQ(fake.processes.terminated, c.terminated);
    }
}

TEST_F(KeyboardTest, DeleteWithNothingSelectedDoesNothing) {
    FocusListLine(0);
    ASSERT_FALSE(Process().terminateButton->isEnabled());
    QTest::keyClick(Process().processList, Qt::Key_Delete);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(fake.processes.terminated.empty());
    EXPECT_EQ(Process().processList->count(), 3);
}

// The menu key and Shift+F10 open the list's menu, which holds every toolbar function.
TEST_F(KeyboardTest, MenuKeysOpenTheListMenu) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    } cases[] = {{Qt::Key_Menu, Qt::NoModifier, true},
                 {Qt::Key_F10, Qt::ShiftModifier, true},
                 {Qt::Key_F10, Qt::NoModifier, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        FocusListLine(0);
        QMenu* menu = Process().listMenu;
        // Qt turns the menu key into a context-menu event in the window system's path; a
        // direct key event here stands in for that path only for Shift+F10.
        if (c.key == Qt::Key_Menu) {
            QWidget* list = Process().processList;
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(1, 1),
                                    list->mapToGlobal(QPoint(1, 1)));
            QApplication::sendEvent(list, &event);
        } else {
            QTest::keyClick(Process().processList, c.key, c.modifiers);
        }
        EXPECT_EQ(menu->isVisible(), c.opens);
        if (menu->isVisible()) {
            EXPECT_TRUE(menu->actions().contains(Process().terminateAction));
            EXPECT_TRUE(menu->actions().contains(Process().clearAction));
            EXPECT_TRUE(menu->actions().contains(Process().autoRefreshAction));
            menu->close();
        }
    }
}

// The process menu's new items are enabled and checked as their buttons are, and act as they do.
TEST_F(KeyboardTest, ProcessMenuItemsFollowAndPressTheirButtons) {
    ProcessGroup& g = Process();
    const auto states = [&] {
        return std::vector<bool>{g.terminateAction->isEnabled(), g.clearAction->isEnabled(),
                                 g.autoRefreshAction->isChecked()};
    };
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
    Form().SetActiveGroup(kStaticGroup);
    g.listButton->Click();
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
    g.processList->item(0)->setSelected(true);
    EXPECT_EQ(states(), (std::vector<bool>{true, true, false}));

    g.autoRefreshAction->trigger();
    EXPECT_EQ(Form().ActiveGroup(), kProcessGroup);  // the item shows the group it acts on
    EXPECT_TRUE(Form().autoRefreshTimer->Enabled());
    EXPECT_TRUE(g.autoRefreshButton->isChecked());
    EXPECT_EQ(states(), (std::vector<bool>{true, true, true}));  // its first tick comes later
    g.autoRefreshAction->trigger();
    EXPECT_FALSE(Form().autoRefreshTimer->Enabled());

    g.processList->item(2)->setSelected(true);
    g.terminateAction->trigger();
    EXPECT_EQ(fake.processes.terminated, std::vector<int32_t>{303});
    g.clearAction->trigger();
    EXPECT_EQ(g.processList->count(), 0);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));

    QList<QAction*> menu;
    for (QAction* title : Form().menuBar()->actions())
        if (title->text() == QStringLiteral("进程[&P]") && title->menu())
            menu = title->menu()->actions();
    for (QAction* item : {g.terminateAction, g.clearAction, g.autoRefreshAction})
        EXPECT_TRUE(menu.contains(item)) << item->text().toStdString();
    EXPECT_EQ(g.terminateAction->shortcut(), QKeySequence(Qt::Key_Delete));
}

}  // namespace
