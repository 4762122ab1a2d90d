// What a screen reader meets in the main window and the start-up box: every control named
// and exposed with the role of what it is.

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QScrollArea>

#include "app/HelpGroup.h"
#include "app/StartupPicture.h"
#include "platform/text/ProcStat.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextPane.h"
#include "platform/ui/ToolButton.h"
#include "scan/dynamic/DynamicGroup.h"
#include "scan/process/ClassGroup.h"
#include "scan/process/ProcessGroup.h"
#include "scan/static/StaticGroup.h"
#include "tester/TesterGroup.h"
#include "tests/support/FormFixture.h"

namespace {

class AccessibleNamesTest : public FormFixture {};

TEST_F(AccessibleNamesTest, ListsPanesAndPanelsAreNamed) {
    MainWindow& form = Form();
    const struct {
        const char* what;
        QWidget* widget;
        QString name;
    } cases[] = {
        {"process list", form.Process->processList, QStringLiteral("进程清单")},
        {"font map", form.Static->fontSamples, QStringLiteral("本机字体映射")},
        {"disk panel", form.Dynamic->diskScrollBox, QStringLiteral("硬盘使用情况列表")},
        {"environment", form.Dynamic->environmentPane, QStringLiteral("环境变量")},
        {"static reports", form.Static->staticPane, QStringLiteral("系统『固态』信息扫描器")},
        {"tester notes", form.Tester->testerPane, QStringLiteral("显示器检测精灵")},
        {"window classes", form.Classes->classPane, QStringLiteral("窗口类扫描器")},
        {"help", form.Help->helpPane, QStringLiteral("相关特色与帮助")},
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

// The monitor's bars are read with the figures of the line below each.
TEST_F(AccessibleNamesTest, MonitorBarsAreReadWithTheirLines) {
    // Two samples of one processor: 30 of 100 ticks busy between them.
    for (const char* sample :
         {"cpu  100 0 0 900\ncpu0 100 0 0 900\n", "cpu  130 0 0 970\ncpu0 130 0 0 970\n"})
        fake.processors.samples.push_back(text::ParseProcStat(sample));
    fake.memory.status.totalPhys = 8ull << 30;
    fake.memory.status.availPhys = 2ull << 30;
    DynamicGroup& g = *Form().Dynamic;
    const struct {
        QProgressBar* bar;
        QLabel* line;
    } pairs[] = {{g.physicalBar, g.physicalLabel},
                 {g.pageFileBar, g.pageFileLabel},
                 {g.virtualBar, g.virtualLabel},
                 {g.cpuBar, g.cpuLabel}};
    for (const auto& p : pairs)  // named before the first tick too
        EXPECT_FALSE(
            QAccessible::queryAccessibleInterface(p.bar)->text(QAccessible::Name).isEmpty());
    g.MonitorTick();
    g.MonitorTick();  // the processor's line needs two samples
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.line->text().toStdString());
        EXPECT_FALSE(p.line->text().isEmpty());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(p.bar)->text(QAccessible::Name),
                  p.line->text());
    }
}

// On the disk panel a screen reader meets the controls as the screen shows them, top to bottom,
// each bar named by the line above it.
TEST_F(AccessibleNamesTest, DiskPanelIsReadTopToBottomBarsWithTheirLines) {
    DynamicGroup& g = *Form().Dynamic;
    Form().SetActiveGroup(kDynamicGroup);
    g.diskUsageButton->Click();
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(g.usagePanel);
    ASSERT_NE(panel, nullptr);
    std::vector<std::pair<int, QWidget*>> read;
    for (int i = 0; i < panel->childCount(); ++i)
        if (auto* w = qobject_cast<QWidget*>(panel->child(i)->object()); w && !w->isHidden())
            read.emplace_back(w->y(), w);
    ASSERT_EQ(read.size(), 6u);  // C: and D: with their lines, the summary bar and line
    QString line;
    for (size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(read[i].second->objectName().toStdString());
        if (i > 0) {
            EXPECT_GT(read[i].first, read[i - 1].first) << "read out of the screen's order";
        }
        if (auto* label = qobject_cast<QLabel*>(read[i].second)) line = label->text();
        if (auto* bar = qobject_cast<QProgressBar*>(read[i].second)) {
            EXPECT_EQ(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name), line);
        }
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
