// What a screen reader meets in the main window and the start-up box: every control named
// and exposed with the role of what it is.

#include <QAccessible>
#include <QListWidget>
#include <QScrollArea>

#include "app/StartupPicture.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ToolButton.h"
#include "scan/dynamic/DynamicGroup.h"
#include "scan/process/ProcessGroup.h"
#include "scan/static/StaticGroup.h"
#include "tests/support/FormFixture.h"

namespace {

class AccessibleNamesTest : public FormFixture {};

TEST_F(AccessibleNamesTest, ListsAndPanelsAreNamed) {
    MainWindow& form = Form();
    const struct {
        const char* what;
        QWidget* widget;
        QString name;
    } cases[] = {
        {"process list", form.Process->processList, QStringLiteral("进程清单")},
        {"font map", form.Static->fontSamples, QStringLiteral("本机字体映射")},
        {"disk panel", form.Dynamic->diskScrollBox, QStringLiteral("硬盘使用情况列表")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(c.widget);
        ASSERT_NE(a11y, nullptr);
        EXPECT_EQ(a11y->text(QAccessible::Name), c.name);
    }
}

// The toolbar buttons are buttons that take the keyboard focus, each named by its hint.
TEST_F(AccessibleNamesTest, ToolbarButtonsAreFocusableNamedButtons) {
    const QList<ui::ToolButton*> buttons = Form().findChildren<ui::ToolButton*>();
    ASSERT_GT(buttons.size(), 20);
    for (ui::ToolButton* button : buttons) {
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(a11y, nullptr);
        const QString name = a11y->text(QAccessible::Name);
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(name.trimmed().isEmpty());
        EXPECT_TRUE(a11y->role() == QAccessible::Button || a11y->role() == QAccessible::CheckBox)
            << a11y->role();
        EXPECT_TRUE(a11y->state().focusable);
    }
}

TEST_F(AccessibleNamesTest, StartupBoxIsNamedByWhatItShows) {
    StartupPicture box(nullptr);
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(a11y, nullptr);
    EXPECT_EQ(a11y->text(QAccessible::Name), QStringLiteral("启动申明"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("StaPIC"));  // what other programs see stays
}

}  // namespace
