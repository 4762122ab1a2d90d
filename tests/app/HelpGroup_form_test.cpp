// The help group: topics from menu items, toolbar buttons and tabs, and the help store.

#include <QAction>
#include <QFile>
#include <QScrollBar>

#include "app/HelpGroup.h"
#include "platform/text/Gbk.h"
#include "platform/ui/TabRow.h"
#include "platform/ui/TextPane.h"
#include "platform/ui/Timer.h"
#include "platform/ui/ToolButton.h"
#include "platform/widgets/ResourceTexts.h"
#include "scan/dynamic/DynamicGroup.h"
#include "scan/hardware/HardwareGroup.h"
#include "scan/process/ClassGroup.h"
#include "scan/process/ProcessGroup.h"
#include "scan/static/StaticGroup.h"
#include "tester/TesterGroup.h"
#include "tests/support/FormFixture.h"

namespace {

using HelpTest = FormFixture;

// The lines of help text `n` as the resource file holds them.
std::vector<std::string> TopicFile(int n) {
    // The expected text is read straight from the resource file topicN.txt, decoded as UTF-8. The
    // pane is checked against the store's own file, not against a copy kept in the test.
    QFile file(QStringLiteral(":/help/topic%1.txt").arg(n));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << n;
    return widgets::SplitLines(QString::fromUtf8(file.readAll()));
}

bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    // The lines are joined without separators, so a word that runs across a line end still counts
    // as found.
    std::string all;
    for (const auto& line : lines) all += line;
    return all.find(text) != std::string::npos;
}

TEST_F(HelpTest, FeaturesChosenWhileTheDynamicGroupRunsSwitchesGroupAndStopsTheRefresh) {
    MainWindow& form = Form();
    // Going through the process group to the dynamic group starts the monitor timer. The assert
    // makes sure the refresh is running before the features item is chosen.
    form.ShowProcessGroup();
    form.ShowDynamicGroup();
    ASSERT_TRUE(form.monitorTimer->Enabled());

    form.featuresAction->trigger();
    EXPECT_EQ(form.ActiveGroup(), kHelpGroup);
    // The features text is topic 3.
    EXPECT_EQ(form.Help->topicTabs->TabIndex(), 3);
    EXPECT_EQ(form.Help->helpPane->Lines(), TopicFile(3));
    EXPECT_FALSE(form.monitorTimer->Enabled());
}

TEST_F(HelpTest, EveryMenuItemAndHelpButtonShowsItsTopic) {
    MainWindow& form = Form();
    // There are ten menu items for topics 0 to 9. The six group help buttons map to topics 4 to 9,
    // the same topics as the matching help items.
    const std::vector<std::pair<std::function<void()>, int>> entries = {
        {[&] { form.contactAction->trigger(); }, 0},
        {[&] { form.liberonAction->trigger(); }, 1},
        {[&] { form.orrelAction->trigger(); }, 2},
        {[&] { form.featuresAction->trigger(); }, 3},
        {[&] { form.processHelpAction->trigger(); }, 4},
        {[&] { form.dynamicHelpAction->trigger(); }, 5},
        {[&] { form.staticHelpAction->trigger(); }, 6},
        {[&] { form.testerHelpAction->trigger(); }, 7},
        {[&] { form.classHelpAction->trigger(); }, 8},
        {[&] { form.hardwareHelpAction->trigger(); }, 9},
        {[&] { form.Process->helpButton->Click(); }, 4},
        {[&] { form.Dynamic->helpButton->Click(); }, 5},
        {[&] { form.Static->helpButton->Click(); }, 6},
        {[&] { form.Tester->helpButton->Click(); }, 7},
        {[&] { form.Classes->helpButton->Click(); }, 8},
        {[&] { form.Hardware->helpButton->Click(); }, 9},
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        // Starting from the process group each time makes every entry switch to the help group
        // itself.
        form.ShowProcessGroup();  // start each from another group
        entries[i].first();
        const int topic = entries[i].second;
        EXPECT_EQ(form.ActiveGroup(), kHelpGroup) << "entry " << i;
        EXPECT_EQ(form.Help->topicTabs->TabIndex(), topic) << "entry " << i;
        EXPECT_EQ(form.Help->helpPane->Lines(), TopicFile(topic)) << "entry " << i;
    }
}

TEST_F(HelpTest, ATopicIsShownFromItsFirstLine) {
    MainWindow& form = Form();
    form.resize(625, 300);
    form.show();
    // The contact topic is longer than the pane at this size, so the scroll bar has a range. A
    // value of 0 and a cursor at 0 show the pane starts at the first line.
    form.Help->ShowContactTopic();  // longer than the pane
    QScrollBar* bar = form.Help->helpPane->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(form.Help->helpPane->textCursor().position(), 0);
}

TEST_F(HelpTest, TopicOfTheSelectedTabStillRefreshesThePane) {
    MainWindow& form = Form();
    form.Help->ShowDynamicHelp();
    // The pane is overwritten while tab 5 stays selected. Triggering the same topic must refill
    // the pane even though the tab index does not change.
    form.Help->helpPane->SetLines({"something else"});
    form.dynamicHelpAction
        ->trigger();  // tab 5 stays selected: no tab click, the pane is refilled anyway
    EXPECT_EQ(form.Help->helpPane->Lines(), TopicFile(5));
}

TEST_F(HelpTest, HelpWindowItemKeepsTheLastTopic) {
    MainWindow& form = Form();
    // Topic 7 is chosen last. Both help-window items must come back to it after a switch to
    // another group.
    form.testerHelpAction->trigger();
    form.ShowDynamicGroup();
    for (QAction* item : {form.helpWindowAction, form.showHelpAction}) {
        form.ShowDynamicGroup();
        item->trigger();
        EXPECT_EQ(form.ActiveGroup(), kHelpGroup);
        EXPECT_EQ(form.Help->topicTabs->TabIndex(), 7);
        EXPECT_EQ(form.Help->helpPane->Lines(), TopicFile(7));
    }
}

TEST_F(HelpTest, ChoosingATabShowsItsTopicOnce) {
    MainWindow& form = Form();
    form.ShowHelpGroup();
    // The tabs are chosen out of order, so each pane content must come from the tab just set.
    for (int tab : {2, 0, 8}) {
        form.Help->topicTabs->SetTabIndex(tab);
        EXPECT_EQ(form.Help->helpPane->Lines(), TopicFile(tab)) << tab;
    }
    // An index outside the tabs is ignored.
    form.Help->topicTabs->SetTabIndex(-1);
    // The ignored index leaves topic 8, the last tab chosen, in the pane.
    EXPECT_EQ(form.Help->helpPane->Lines(), TopicFile(8));
}

TEST_F(HelpTest, FormShowStartsOnTheFeaturesTopic) {
    MainWindow& form = Form();
    form.FormShow();
    EXPECT_EQ(form.ActiveGroup(), kHelpGroup);
    EXPECT_EQ(form.Help->helpPane->Lines(), TopicFile(3));
}

TEST_F(HelpTest, EachTextStartsWithItsTabCaptionAndFitsThePane) {
    MainWindow& form = Form();
    const widgets::ResourceTexts& store = *form.Help->helpTexts;
    // There are ten texts, for indexes 0 to 9; asking for index 10 must give an empty list.
    ASSERT_EQ(store.Count(), 10);
    for (int n = 0; n < store.Count(); ++n) {
        const auto& lines = store.Items(n);
        ASSERT_GT(lines.size(), 3u) << n;
        // The first line of each text must equal the caption of the tab with the same index.
        EXPECT_EQ(QString::fromStdString(lines[0]), form.Help->topicTabs->tabText(n)) << n;
        // The pane is about 80 cells wide at the window's normal size.
        for (const auto& line : lines)
            EXPECT_LE(text::gbk::ByteLength(line), 76u) << n << ": " << line;
    }
    EXPECT_TRUE(store.Items(10).empty());
}

TEST_F(HelpTest, TextsCoverWhatTheirTopicsPromise) {
    MainWindow& form = Form();
    const widgets::ResourceTexts& store = *form.Help->helpTexts;
    // Topic 2 has no words listed, so only the caption and width checks above cover it.
    const std::vector<std::pair<int, std::vector<std::string>>> musts = {
        {0, {"QQ", "@", "http://", "Orrel软件实验室", "Orrel Software Lab"}},
        {1, {"一、", "八、", "源代码", "商业"}},
        {3, {"1.4 MB", "软盘", "处理器", "操作系统", "显示器检测", "免费", "无须安装", "Liberon"}},
        {4, {"状态栏", "强制", "重新启动", "F5"}},
        {5, {"每秒", "停止", "每次启动", "F5"}},
        {6, {"滚动条", "复制", "粘贴", "状态栏", "F5"}},
        {7, {"右键", "左键", "暂停", "Esc"}},
        {8, {"专业", "几秒", "滚动条", "F5"}},
        {9, {"SMBIOS", "虚拟机", "内存条", "DDR5", "需要管理员权限", "F5"}},
    };
    for (const auto& [n, words] : musts)
        for (const auto& word : words)
            EXPECT_TRUE(Contains(store.Items(n), word)) << n << ": " << word;
}

TEST(SplitLines, HandlesLineEnds) {
    // Both "\r\n" and "\n" end a line, and the empty line between them is kept. The final line end
    // adds no empty line, and an empty string yields no lines at all.
    EXPECT_EQ(widgets::SplitLines(QStringLiteral("a\r\nb\n\nc\n")),
              (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(widgets::SplitLines(QStringLiteral("a")), std::vector<std::string>{"a"});
    EXPECT_TRUE(widgets::SplitLines(QString()).empty());
}

}  // namespace
