// The hardware group over the fake provider: its place on the bar and in the menus, its
// pages from buttons, tabs, F5 and visits, the pane's convention and its help topic.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QtTest/QTest>

#include "app/HelpGroup.h"
#include "platform/ui/TabRow.h"
#include "platform/ui/TextActions.h"
#include "platform/ui/TextPane.h"
#include "platform/ui/ToolButton.h"
#include "platform/widgets/OutlookBar.h"
#include "scan/hardware/HardwareGroup.h"
#include "tests/support/FormFixture.h"

namespace {

class HardwareGroupTest : public FormFixture {
  protected:
    // The base fixture's SetUp runs first, and then the fake provider's hardware sources are
    // filled in, so every test starts from the same laptop.
    void SetUp() override {
        FormFixture::SetUp();
        // A laptop as a user sees it: dmi/id without its serials, udev's record of two modules.
        os::HardwareSources& s = fake.hardware.sources;
        // Only dmi/id is marked as read here, and the tables' state is left as the sources default
        // it; the later check that an emptied udev record leaves the no-firmware-table line
        // depends on that default.
        s.dmiIdState = os::SourceState::kRead;
        s.dmiId = {{"sys_vendor", "LENOVO"},   {"product_name", "21CBCTO1WW"},
                   {"board_vendor", "LENOVO"}, {"bios_vendor", "LENOVO"},
                   {"chassis_type", "10"},     {"bios_version", "N3HET82W (1.54 )"}};
        // The product serial is recorded as denied rather than left out, which is why the machine
        // tab step expects "序列号：需要管理员权限" and not "(未提供)".
        s.dmiIdUnread = {{"product_serial", os::SourceState::kDenied}};
        // Two slots: device 0 holds 8589934592 bytes (8 × 2^30), a 0.5 V module and a
        // 120-character part number that the wrap test needs; device 1 is not present and shows as
        // 未安装内存条.
        s.udevMemory = {{"MEMORY_ARRAY_NUM_DEVICES", "2"},
                        {"MEMORY_DEVICE_0_SIZE", "8589934592"},
                        {"MEMORY_DEVICE_0_LOCATOR", "Controller0-ChannelA"},
                        {"MEMORY_DEVICE_0_TYPE", "LPDDR5"},
                        {"MEMORY_DEVICE_0_SERIAL_NUMBER", "00000001"},
                        {"MEMORY_DEVICE_0_CONFIGURED_VOLTAGE", "0.5"},
                        {"MEMORY_DEVICE_0_PART_NUMBER", std::string(120, 'P')},
                        {"MEMORY_DEVICE_1_PRESENT", "0"},
                        {"MEMORY_DEVICE_1_LOCATOR", "Controller1-ChannelA"}};
        s.uefiBoot = true;
        // 7680 << 20 bytes is 7680 MiB, which the visit step expects to see as "系统可用内存
        // (MemTotal)：7680 MB".
        fake.memory.status.totalPhys = std::uint64_t{7680} << 20;
    }
    HardwareGroup& Group() { return *Form().Hardware; }
    // Lines as the pane displays them, so a value too wide for the pane comes back as several
    // entries.
    std::vector<std::string> Pane() { return Group().hardwarePane->Lines(); }
    // Matches whole lines exactly, so a module's lines must carry their two-space indent.
    bool PaneHas(const std::string& line) {
        const std::vector<std::string> lines = Pane();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(HardwareGroupTest, SitsBetweenTheClassScannerAndTheHelpWithItsOwnMenuItem) {
    MainWindow& form = Form();
    widgets::OutlookBar& bar = *form.outlookBar;
    // Seven groups, with the hardware group directly after the class scanner's index.
    ASSERT_EQ(bar.GroupCount(), 7);
    EXPECT_EQ(bar.Header(kHardwareGroup)->text(), QStringLiteral("系统『硬件』信息扫描器"));
    EXPECT_EQ(bar.Header(kHardwareGroup - 1)->text(), QStringLiteral("窗口类扫描器"));
    EXPECT_EQ(bar.Group(kHardwareGroup), Group().page);
    // In the file menu right after the class scanner's item and its separator.
    const QList<QAction*> file = form.menuBar()->actions()[0]->menu()->actions();
    const qsizetype classes = file.indexOf(form.showClassesAction);
    ASSERT_GE(classes, 0);
    EXPECT_TRUE(file[classes + 1]->isSeparator());
    EXPECT_EQ(file[classes + 2], form.showHardwareAction);
    EXPECT_EQ(form.showHardwareAction->text(), QStringLiteral("系统『硬件』信息扫描器"));
    form.showHardwareAction->trigger();
    // Triggering the menu item alone is enough to make the hardware group the active one.
    EXPECT_EQ(form.ActiveGroup(), kHardwareGroup);
    // The visit shows the first page, read from the provider.
    EXPECT_EQ(Group().TabIndex(), 0);
    EXPECT_TRUE(PaneHas("计算机制造商：LENOVO"));
}

TEST_F(HardwareGroupTest, ButtonsTabsAndVisitsEachReadTheirPageAfresh) {
    MainWindow& form = Form();
    HardwareGroup& g = Group();
    ASSERT_EQ(g.pageButtons.size(), 2u);
    ASSERT_EQ(g.pageTabs->count(), 2);
    EXPECT_EQ(g.pageTabs->tabText(0), QStringLiteral("整机信息"));
    EXPECT_EQ(g.pageTabs->tabText(1), QStringLiteral("内存条"));

    struct Step {
        const char* what;
        std::function<void()> act;
        int tab;
        const char* line;  // a line the page must show
    };
    // Each step's act must land on `tab` and show `line`; the visit and F5 steps keep the memory
    // page, so they show that a re-read also happens without a change of page.
    const std::vector<Step> steps = {
        {"memory button", [&] { g.pageButtons[1]->Click(); }, 1, "内存插槽数：2"},
        {"machine tab", [&] { g.pageTabs->SetTabIndex(0); }, 0, "序列号：需要管理员权限"},
        {"memory tab", [&] { g.pageTabs->SetTabIndex(1); }, 1,
         "Controller1-ChannelA：未安装内存条"},
        {"a visit",
         [&] { form.SetActiveGroup(kProcessGroup), form.SetActiveGroup(kHardwareGroup); }, 1,
         "系统可用内存 (MemTotal)：7680 MB"},
        {"F5", [&] { form.RefreshActiveGroup(); }, 1, "  电压：0.5 V"},
        {"machine button", [&] { g.pageButtons[0]->Click(); }, 0,
         "机箱类型：笔记本电脑 (Notebook)"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // A snapshot of the provider's read counter: every act must read at least once more, so no
        // page can be served from an earlier reading.
        const int reads = fake.hardware.reads;
        step.act();
        EXPECT_EQ(g.TabIndex(), step.tab);
        EXPECT_GE(fake.hardware.reads, reads + 1);
        EXPECT_TRUE(PaneHas(step.line));
        // Every new reading must start scrolled to the top.
        EXPECT_EQ(g.hardwarePane->verticalScrollBar()->value(), 0);
    }
    // A module the tables have since lost is gone from the pane on the next reading.
    fake.hardware.sources.udevMemory.clear();
    // With the udev record emptied and no tables given, the memory page shrinks to its single
    // why-line; nothing from the previous reading survives.
    g.ShowMemoryPage();
    EXPECT_EQ(Pane().front(), "固件表：本机没有固件表 (无 SMBIOS/DMI 信息)");
}

TEST_F(HardwareGroupTest, ThePaneWrapsCopiesWholeLinesAndSharesTheContextMenu) {
    MainWindow& form = Form();
    // The form is shown and events are processed so the pane has a real width to wrap against.
    form.show();
    HardwareGroup& g = Group();
    form.SetActiveGroup(kHardwareGroup);
    g.ShowMemoryPage();
    QApplication::processEvents();
    const std::string part = "  型号：" + std::string(120, 'P');
    // The part number is longer than the pane is wide: shown over two lines, copied as one.
    const std::vector<std::string> shown = Pane();
    const auto at = std::find_if(shown.begin(), shown.end(),
                                 [](const std::string& l) { return l.rfind("  型号：", 0) == 0; });
    ASSERT_NE(at, shown.end());
    // The first displayed piece is shorter than the whole line, so the value really was wrapped.
    EXPECT_LT(at->size(), part.size());
    std::string joined;
    // Consecutive displayed lines are joined until the full length is reached; this works only
    // because wrapping splits the text without adding characters.
    for (auto line = at; line != shown.end() && joined.size() < part.size(); ++line)
        joined += *line;
    EXPECT_EQ(joined, part);
    EXPECT_EQ(g.hardwarePane->PopupMenu, form.paneMenu);
    EXPECT_TRUE(g.hardwarePane->isReadOnly());
    // The shared text actions act on the focused widget, so the pane must have focus before
    // select-all and copy.
    g.hardwarePane->setFocus();
    form.textActions->selectAllAction->trigger();
    form.textActions->copyAction->trigger();
    const QString copied = QApplication::clipboard()->text();
    // The clipboard holds the part number as one whole line, not as its wrapped pieces.
    EXPECT_TRUE(copied.split(QLatin1Char('\n')).contains(QString::fromStdString(part)));
}

TEST_F(HardwareGroupTest, ItsHelpButtonAndMenuItemOpenItsOwnTopic) {
    MainWindow& form = Form();
    for (const auto& open : std::vector<std::function<void()>>{
             [&] { Group().helpButton->Click(); }, [&] { form.hardwareHelpAction->trigger(); }}) {
        // Reset to the hardware group on every pass, because the previous pass left the help group
        // active.
        form.SetActiveGroup(kHardwareGroup);
        open();
        EXPECT_EQ(form.ActiveGroup(), kHelpGroup);
        // The hardware group's help topic sits at tab index 9 of the help group.
        EXPECT_EQ(form.Help->topicTabs->TabIndex(), 9);
        ASSERT_FALSE(form.Help->helpPane->Lines().empty());
        EXPECT_EQ(form.Help->helpPane->Lines()[0], "系统『硬件』信息扫描器帮助");
    }
}

}  // namespace
