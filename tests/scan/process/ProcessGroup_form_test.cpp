// The process group over the fake provider: listing, control states, termination, automatic
// refresh, list colour and the arrow animation.

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include "platform/ui/Timer.h"
#include "platform/ui/ToolButton.h"
#include "platform/widgets/OutlookBar.h"
#include "scan/process/ProcessGroup.h"
#include "tests/support/FormFixture.h"

namespace {

using os::fake::FakeProcess;

// One warning covers every case where the line's process is missing, refused or never opened.
// Tests tell it apart from kNotEnded, which is shown only when the process was opened but did not
// end.
const QString kStale = QStringLiteral(
    "Tovik警告：\n\n你所选的进程已经过时，不便关闭或关闭出错！\n请点击刷新后重新选择！\n");
const QString kEnded = QStringLiteral("Tovik提示：进程成功地终止了！");
const QString kNotEnded = QStringLiteral("Tovik提示：不能终止您选定的进程！");
// Reached only by calling TerminateSelected directly, because the terminate button stays disabled
// without a selection.
const QString kNoSelection = QStringLiteral("请设置一个 PID！");

// Runs the process group over the fixture's fake provider (`fake`), whose message boxes are
// collected in `boxes`. SetUp seeds four X windows and a process table with one process per
// outcome: Running ends, Refused gets kStale, and Unkillable gets kNotEnded. The PID 0 window has
// no process entry.
class ProcessGroupTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        fake.topLevelWindows.windows = {{101, "终端", "XTerm", false, true},
                                        {202, "", "TApplication", false, true},
                                        {303, "Editor", "Gedit", false, true},
                                        {0, "no owner", "Remote", false}};
        fake.processes.table = {{101, FakeProcess::Running},
                                {202, FakeProcess::Refused},
                                {303, FakeProcess::Unkillable}};
    }
    ProcessGroup& Group() { return *Form().Process; }
    // The rows as shown, in list order, so each expectation compares whole tab-separated lines.
    QStringList Lines() {
        QStringList lines;
        for (int i = 0; i < Group().processList->count(); ++i)
            lines << Group().processList->item(i)->text();
        return lines;
    }
    // What the control-state table tracks: list enabled, clear, terminate, refresh.
    std::vector<bool> States() {
        ProcessGroup& g = Group();
        return {g.processList->isEnabled(), g.clearButton->isEnabled(),
                g.terminateButton->isEnabled(), g.refreshButton->isEnabled()};
    }
    // Adds row `row` to the selection through the item itself, so the group reacts just as it does
    // to a click: terminate is enabled and the status text changes.
    void Select(int row) { Group().processList->item(row)->setSelected(true); }
    // Every box must be a plain box with the program's caption, so only the texts are returned.
    // `boxes` is not cleared here, so texts build up across attempts until a test clears them.
    QStringList BoxTexts() {
        QStringList texts;
        for (const ShownBox& box : boxes) {
            EXPECT_EQ(box.kind, ui::BoxKind::Plain);
            EXPECT_EQ(box.caption, QStringLiteral("TovikriziV2.0"));
            texts << box.text;
        }
        return texts;
    }
};

// Before any listing only refresh is enabled. Listing enables the list and clear, and a selection
// enables terminate. Refresh lists again and drops the selection. Clear empties the list and
// disables clear and terminate but keeps the list enabled, and none of these steps shows a box.
TEST_F(ProcessGroupTest, ControlStatesFollowListClickRefreshAndClear) {
    ProcessGroup& g = Group();
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(g.processList->count(), 0);

    g.listButton->Click();
    // The provider's order is kept: the untitled window shows two adjacent tabs, and the PID 0
    // window is listed like any other.
    EXPECT_EQ(Lines(), (QStringList{"101\t终端\tXTerm", "202\t\tTApplication", "303\tEditor\tGedit",
                                    "0\tno owner\tRemote"}));
    EXPECT_EQ(States(), (std::vector<bool>{true, true, false, true}));

    Select(2);
    EXPECT_EQ(States(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(Form().StatusText(), QStringLiteral("如点击'手掌'图标，将终止这个进程！"));

    g.refreshButton->Click();  // refresh drops the selection
    EXPECT_EQ(States(), (std::vector<bool>{true, true, false, true}));
    EXPECT_TRUE(g.processList->selectedItems().isEmpty());
    // `listings` counts the calls to the provider: one for the list click and one for the refresh.
    EXPECT_EQ(fake.topLevelWindows.listings, 2);

    Select(0);
    g.clearButton->Click();  // clear: the list stays enabled
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(g.processList->count(), 0);
    EXPECT_TRUE(boxes.empty());
}

// Each listing takes the next scan. The first scan's vanished entry at index 1 cuts the list to
// one line without any box, and the refresh, fed the second scan, lists both windows.
TEST_F(ProcessGroupTest, AWindowVanishingMidListingShortensTheListSilently) {
    fake.topLevelWindows.scans = {
        {{1, "a", "A", false}, {0, "", "", true}, {3, "c", "C", false}},
        {{1, "a", "A", false}, {3, "c", "C", false}},
    };
    Group().listButton->Click();
    EXPECT_EQ(Lines(), QStringList{"1\ta\tA"});
    Group().refreshButton->Click();
    EXPECT_EQ(Lines(), (QStringList{"1\ta\tA", "3\tc\tC"}));
    EXPECT_TRUE(boxes.empty());
}

// One termination case. `opened` and `terminated` are the PIDs the fake saw opened and ended, and
// `message` is the single box expected.
struct TerminateCase {
    const char* name;
    std::vector<os::TopLevelWindow> windows;
    std::map<int32_t, FakeProcess> table;
    QString message;
    std::vector<int32_t> opened;
    std::vector<int32_t> terminated;
};

class TerminateTest : public ProcessGroupTest,
                      public ::testing::WithParamInterface<TerminateCase> {};

// Every case lists the windows, selects the front line and clicks terminate once. `listings`
// staying at 1 shows that no outcome rebuilds the list.
TEST_P(TerminateTest, ShowsTheOutcomeAndLeavesTheListAsItWas) {
    const TerminateCase& c = GetParam();
    fake.topLevelWindows.windows = c.windows;
    fake.processes.table = c.table;
    ProcessGroup& g = Group();
    g.listButton->Click();
    Select(0);
    const QStringList before = Lines();

    g.terminateButton->Click();
    EXPECT_EQ(BoxTexts(), QStringList{c.message});
    EXPECT_EQ(fake.processes.opened, c.opened);
    EXPECT_EQ(fake.processes.terminated, c.terminated);
    EXPECT_EQ(fake.processes.openHandles, 0);  // released by the handler
    // No refresh: the line stays, still selected, and terminate stays enabled.
    EXPECT_EQ(Lines(), before);
    EXPECT_EQ(g.SelectedLine(), before.front());
    EXPECT_TRUE(g.terminateButton->isEnabled());
    EXPECT_EQ(fake.topLevelWindows.listings, 1);
}

// Ends opens and ends 101. Gone (no table entry) and Refused are opened and then warned about.
// ClaimedPid, with a false fifth value, and PidZero are never opened. RefusesToEnd is opened and
// gets kNotEnded. 4294967295 is 2^32 − 1, which as an int32_t would be −1; a table entry for −1 is
// Running, yet nothing is opened.
INSTANTIATE_TEST_SUITE_P(
    Table, TerminateTest,
    ::testing::Values(
        TerminateCase{"Ends",
                      {{101, "t", "C", false, true}},
                      {{101, FakeProcess::Running}},
                      kEnded,
                      {101},
                      {101}},
        // Ended since the list was built.
        TerminateCase{"Gone", {{101, "t", "C", false, true}}, {}, kStale, {101}, {}},
        TerminateCase{"Refused",
                      {{101, "t", "C", false, true}},
                      {{101, FakeProcess::Refused}},
                      kStale,
                      {101},
                      {}},
        // The PID is only what the window claims (_NET_WM_PID): any client may name any
        // process, so the line is never acted on.
        TerminateCase{"ClaimedPid",
                      {{101, "t", "C", false, false}},
                      {{101, FakeProcess::Running}},
                      kStale,
                      {},
                      {}},
        TerminateCase{"RefusesToEnd",
                      {{101, "t", "C", false, true}},
                      {{101, FakeProcess::Unkillable}},
                      kNotEnded,
                      {101},
                      {}},
        // PID 0 (owner unknown) would signal our own process group: never opened.
        TerminateCase{
            "PidZero", {{0, "t", "C", false, true}}, {{0, FakeProcess::Running}}, kStale, {}, {}},
        TerminateCase{"PidBeyondPidT",
                      {{4294967295u, "t", "C", false, true}},
                      {{-1, FakeProcess::Running}},
                      kStale,
                      {},
                      {}}),
    [](const auto& info) { return info.param.name; });

// The listed process ended and a newer one took over its PID: the line no longer names it.
TEST_F(ProcessGroupTest, APidTakenOverAfterTheListingGetsTheWarningAndTheNewcomerLives) {
    fake.topLevelWindows.windows = {{101, "t", "C", false, true}};
    fake.processes.table = {{101, FakeProcess::Running}};
    // The fake clock read at listing time: the line is listed at 5000.
    fake.processes.now = 5000;
    ProcessGroup& g = Group();
    g.listButton->Click();
    Select(0);
    fake.processes.now = 9000;
    // The process now on PID 101 started at 7000, after the listing at 5000, so it is newer than
    // the line and gets kStale.
    fake.processes.startedAt[101] = 7000;
    g.terminateButton->Click();
    EXPECT_EQ(BoxTexts(), QStringList{kStale});
    EXPECT_TRUE(fake.processes.terminated.empty());

    // A new listing shows the newcomer, which may then be ended.
    boxes.clear();
    // This listing happens at 9000, after that start at 7000, so the new line names the newcomer,
    // and ending it succeeds.
    g.listButton->Click();
    Select(0);
    g.terminateButton->Click();
    EXPECT_EQ(BoxTexts(), QStringList{kEnded});
    EXPECT_EQ(fake.processes.terminated, std::vector<int32_t>{101});
}

// Each listing marks its own lines: whose PID the window system vouches for.
TEST_F(ProcessGroupTest, OnlyLinesVouchedForInTheCurrentListingAreActedOn) {
    // The two scans swap which PID is vouched for. In the first listing only 101 is vouched, so
    // selecting row 1 (202) opens nothing. After the refresh the order is 202 then 101, with only
    // 202 vouched.
    fake.topLevelWindows.scans = {
        {{101, "a", "A", false, true}, {202, "b", "B", false, false}},
        {{202, "b", "B", false, true}, {101, "a", "A", false, false}},
    };
    fake.processes.table = {{101, FakeProcess::Running}, {202, FakeProcess::Running}};
    ProcessGroup& g = Group();
    g.listButton->Click();
    Select(1);
    g.terminateButton->Click();
    EXPECT_TRUE(fake.processes.opened.empty());

    g.refreshButton->Click();
    EXPECT_EQ(Lines(), (QStringList{"202\tb\tB", "101\ta\tA"}));
    Select(1);
    // Row 1 is now 101, which is no longer vouched, so it gets kStale. Row 0 is 202, which is
    // ended. Together with the first attempt this gives the three texts below.
    g.terminateButton->Click();
    Select(0);
    g.terminateButton->Click();
    EXPECT_EQ(BoxTexts(), (QStringList{kStale, kStale, kEnded}));
    EXPECT_EQ(fake.processes.opened, std::vector<int32_t>{202});
    EXPECT_EQ(fake.processes.terminated, std::vector<int32_t>{202});
}

// On a Wayland desktop the compositor's own windows follow the X windows. A native line's
// process is opened as a client of the compositor; one whose PID the compositor does not
// tell, or counts elsewhere (0), is never opened.
TEST_F(ProcessGroupTest, NativeWindowsFollowTheXWindowsAndAreEndedAsTheCompositorsClients) {
    // The X line comes first, then the native lines. The flagged native entry 505 gets no line,
    // and the native PID 0 line is shown but gets kStale without being opened.
    fake.topLevelWindows.windows = {{101, "终端", "XTerm", false, true}};
    fake.nativeWindows.listing = {os::NativeListing::Status::kListed,
                                  {{404, "文件管理器", "org.kde.dolphin", false},
                                   {505, "xterm", "XTerm", true},
                                   {0, "sandboxed", "flatpak.App", false}},
                                  ""};
    fake.processes.table = {{101, FakeProcess::Running}, {404, FakeProcess::Running}};
    // Tells the fake which server each PID is a client of. 404 counts as the compositor's client,
    // matching its native window, so it may be ended.
    fake.processes.clientOf = {{404, os::ClientOf::kCompositor}};
    ProcessGroup& g = Group();
    g.listButton->Click();
    EXPECT_EQ(Lines(), (QStringList{"101\t终端\tXTerm", "404\t文件管理器\torg.kde.dolphin",
                                    "0\tsandboxed\tflatpak.App"}));
    Select(2);
    g.terminateButton->Click();
    Select(1);
    g.terminateButton->Click();
    EXPECT_EQ(BoxTexts(), (QStringList{kStale, kEnded}));
    EXPECT_EQ(fake.processes.opened, std::vector<int32_t>{404});
    EXPECT_EQ(fake.processes.terminated, std::vector<int32_t>{404});
}

// A process that is a client of the X server only is not the compositor's window's owner.
TEST_F(ProcessGroupTest, ANativeLineWhoseProcessLeftTheCompositorGetsTheWarning) {
    fake.topLevelWindows.windows = {};
    // With no X windows the only line is native, but its process is a client of the X server
    // rather than the compositor, so ending it is refused with kStale.
    fake.nativeWindows.listing = {os::NativeListing::Status::kListed, {{404, "t", "a", false}}, ""};
    fake.processes.table = {{404, FakeProcess::Running}};
    fake.processes.clientOf = {{404, os::ClientOf::kXServer}};
    Group().listButton->Click();
    Select(0);
    Group().terminateButton->Click();
    EXPECT_EQ(BoxTexts(), QStringList{kStale});
    EXPECT_TRUE(fake.processes.terminated.empty());
}

// Where the compositor shows its windows to no program, or its source fails, the status bar
// says so at each listing, and the X windows are listed either way.
TEST_F(ProcessGroupTest, TheStatusBarTellsWhyNativeWindowsAreMissing) {
    using Status = os::NativeListing::Status;
    // kNoSource and kFailed each put their own text in the status bar, and kFailed's text includes
    // the listing's third field. kNoCompositor and kListed leave whatever text was there, which
    // the loop sets before each refresh.
    const QString hidden =
        QStringLiteral("此桌面不向程序提供它的其他窗口，列表中只有经由 XWayland 显示的窗口。");
    const QString failed =
        QStringLiteral("未能读取 Wayland 桌面的窗口（sway 未及时回答），列表中只有 X 窗口。");
    const struct {
        os::NativeListing listing;
        QString status;
    } cases[] = {
        {{Status::kNoSource, {}, ""}, hidden},
        {{Status::kFailed, {}, "sway 未及时回答"}, failed},
        {{Status::kNoCompositor, {}, ""}, QStringLiteral("其他")},
        {{Status::kListed, {}, ""}, QStringLiteral("其他")},
    };
    ProcessGroup& g = Group();
    for (const auto& c : cases) {
        fake.nativeWindows.listing = c.listing;
        // Two refreshes per case show the text is set again at each listing. Four lines each time
        // show the X windows are listed whatever the native status, since every case's native list
        // is empty.
        for (int refresh = 0; refresh < 2; ++refresh) {
            Form().SetStatusText(QStringLiteral("其他"));
            g.refreshButton->Click();
            EXPECT_EQ(Form().StatusText(), c.status);
            EXPECT_EQ(Lines().size(), 4);
        }
    }
}

TEST_F(ProcessGroupTest, TerminateWithoutASelectionAsksForOne) {
    ProcessGroup& g = Group();
    g.listButton->Click();
    g.TerminateSelected();  // called directly: the button is disabled without a selection
    EXPECT_EQ(BoxTexts(), QStringList{kNoSelection});
    EXPECT_TRUE(fake.processes.opened.empty());
}

// The timer starts off with a 1000 ms interval. The button is checkable, and its checked state
// follows the timer.
TEST_F(ProcessGroupTest, AutoRefreshTogglesItsTimerAndTheButtonsPressedState) {
    MainWindow& form = Form();
    ProcessGroup& g = Group();
    EXPECT_FALSE(form.autoRefreshTimer->Enabled());
    EXPECT_EQ(form.autoRefreshTimer->Interval(), 1000);

    g.autoRefreshButton->Click();
    EXPECT_TRUE(form.autoRefreshTimer->Enabled());
    EXPECT_TRUE(g.autoRefreshButton->isChecked());

    form.autoRefreshTimer->Tick();  // a tick rebuilds the list and drops the selection
    // No list click came before, so the first tick is the first listing.
    EXPECT_EQ(fake.topLevelWindows.listings, 1);
    Select(1);
    EXPECT_TRUE(g.terminateButton->isEnabled());
    // Dropping the PID 0 window makes the second tick list three lines. The selection it drops
    // disables terminate again.
    fake.topLevelWindows.windows.pop_back();
    form.autoRefreshTimer->Tick();
    EXPECT_EQ(g.processList->count(), 3);
    EXPECT_FALSE(g.terminateButton->isEnabled());
    EXPECT_TRUE(g.processList->selectedItems().isEmpty());

    // Stopping the timer does not list again: `listings` stays at 2, one per tick.
    g.autoRefreshButton->Click();  // twice: up again, stopped, list as at the last tick
    EXPECT_FALSE(form.autoRefreshTimer->Enabled());
    EXPECT_FALSE(g.autoRefreshButton->isChecked());
    EXPECT_EQ(g.processList->count(), 3);
    EXPECT_EQ(fake.topLevelWindows.listings, 2);
}

// Black is the default. Each radio button's own text is painted in the colour it applies, clicking
// it repaints the list's text, and the last choice (yellow) survives a refresh.
TEST_F(ProcessGroupTest, ChosenColourPaintsTheListAndSurvivesARefresh) {
    ProcessGroup& g = Group();
    EXPECT_TRUE(g.blackButton->isChecked());
    EXPECT_EQ(g.processList->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
    struct Choice {
        QRadioButton* button;
        const char* caption;
        QColor colour;
    };
    for (const Choice& c : {Choice{g.redButton, "红色", QColor(255, 0, 0)},
                            Choice{g.greenButton, "绿色", QColor(0, 128, 0)},
                            Choice{g.blueButton, "蓝色", QColor(0, 0, 255)},
                            Choice{g.pinkButton, "粉红", QColor(255, 0, 255)},
                            Choice{g.blackButton, "黑色", QColor(0, 0, 0)},
                            Choice{g.yellowButton, "黄色", QColor(255, 255, 0)}}) {
        EXPECT_EQ(c.button->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(c.button->palette().color(QPalette::WindowText), c.colour) << c.caption;
        c.button->click();
        EXPECT_TRUE(c.button->isChecked());
        EXPECT_EQ(g.processList->palette().color(QPalette::Active, QPalette::Text), c.colour)
            << c.caption;
    }
    g.refreshButton->Click();
    EXPECT_EQ(g.processList->palette().color(QPalette::Active, QPalette::Text),
              QColor(255, 255, 0));
    EXPECT_EQ(g.colourBox->title(), QStringLiteral("PID 信息颜色"));
}

// Columns of `image` in [from, to) that hold a dark (text) pixel.
std::vector<int> InkColumns(const QImage& image, int from, int to) {
    std::vector<int> columns;
    for (int x = from; x < std::min(to, image.width()); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                columns.push_back(x);
                break;
            }
    return columns;
}

TEST_F(ProcessGroupTest, FieldsStandUnderTheirColumnCaptions) {
    MainWindow& form = Form();
    ProcessGroup& g = Group();
    form.show();
    form.SetActiveGroup(kProcessGroup);
    for (const QSize size : {QSize(625, 420), QSize(1000, 600)}) {
        form.resize(size);
        QApplication::processEvents();
        fake.topLevelWindows.windows = {{7,
                                         "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"
                                         "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
                                         "TApplicationWindowClassName", false}};
        g.listButton->Click();
        QApplication::processEvents();
        // The captions' left edges, seen from the list's rows.
        QWidget* rows = g.processList->viewport();
        // The captions' left edges are mapped through global coordinates into the viewport, the
        // same coordinates as the grabbed row image.
        const int title = rows->mapFromGlobal(g.titleCaption->mapToGlobal(QPoint(0, 0))).x();
        const int cls = rows->mapFromGlobal(g.classCaption->mapToGlobal(QPoint(0, 0))).x();
        // The captions sit at thirds of the caption bar, with integer division: a bar 600 wide
        // would put them at 200 and 400.
        ASSERT_EQ(g.titleCaption->x(), g.captionBar->width() / 3);
        ASSERT_EQ(g.classCaption->x(), 2 * (g.captionBar->width() / 3));
        const QImage image =
            rows->grab(g.processList->visualItemRect(g.processList->item(0))).toImage();
        ASSERT_FALSE(image.isNull());
        // The PID, then nothing until the title's column, then nothing of the title in the
        // class's column before the class itself starts there.
        const std::vector<int> beforeTitle = InkColumns(image, 0, title);
        ASSERT_FALSE(beforeTitle.empty());
        // PID 7 is one digit, so its ink ends well before column 20; ink found later than that
        // would mean the title started too early.
        EXPECT_LT(beforeTitle.back(), 20) << "ink between the PID and the title's column";
        const std::vector<int> titleInk = InkColumns(image, title, cls);
        ASSERT_FALSE(titleInk.empty()) << size.width();
        EXPECT_LE(titleInk.front(), title + 3) << size.width();
        const std::vector<int> classInk = InkColumns(image, cls, image.width());
        ASSERT_FALSE(classInk.empty()) << size.width();
        EXPECT_LE(classInk.front(), cls + 3) << size.width();
        EXPECT_GE(classInk.front(), cls) << size.width();
        // The class name is drawn whole: wider than a few letters.
        EXPECT_GT(classInk.back() - classInk.front(), 100) << size.width();
    }
}

// The arrow timer runs from the start at 200 ms. The frames follow ArrowStep's cycle 5, 2, 3, 4,
// 1, and each is compared after conversion to RGB32, so only colours count, not the stored format.
TEST_F(ProcessGroupTest, ArrowShowsTheEmptyFrameFirstThenShootsLeft) {
    MainWindow& form = Form();
    ProcessGroup& g = Group();
    EXPECT_TRUE(form.arrowTimer->Enabled());
    EXPECT_EQ(form.arrowTimer->Interval(), 200);
    // The label is 33×17 while each bitmap is 30×15.
    EXPECT_EQ(g.arrow->geometry(), QRect(33, 5, 33, 17));
    for (int bitmap : {5, 2, 3, 4, 1, 5}) {
        form.arrowTimer->Tick();
        const QImage expected(QStringLiteral(":/pictures/BITMAP_%1.png").arg(bitmap));
        ASSERT_EQ(expected.size(), QSize(30, 15));
        EXPECT_EQ(g.arrow->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                  expected.convertToFormat(QImage::Format_RGB32))
            << bitmap;
    }
}

// Each menu action switches to the process group before acting. Refresh then shows four lines with
// terminate disabled, and the tip's box appears even when another group was active.
TEST_F(ProcessGroupTest, MenuItemsActivateTheGroupFirst) {
    MainWindow& form = Form();
    ProcessGroup& g = Group();
    form.refreshProcessesAction->trigger();
    EXPECT_EQ(form.ActiveGroup(), kProcessGroup);
    EXPECT_EQ(g.processList->count(), 4);
    EXPECT_FALSE(g.terminateButton->isEnabled());

    form.SetActiveGroup(kStaticGroup);
    form.terminateTipAction->trigger();
    EXPECT_EQ(form.ActiveGroup(), kProcessGroup);
    EXPECT_EQ(BoxTexts(),
              QStringList{QStringLiteral("终止进程的简要提示：\n\n如果您不知道它的作用，千万不要随"
                                         "便关闭进程，有可能造成系统/资源崩溃!")});
}

}  // namespace
