// The process list and the class scan under a real Wayland desktop: a headless sway of the
// test's own with XWayland. The Linux provider and Vantrel itself (on XWayland) against what
// swaymsg -t get_tree, ps and the X windows of XWayland show.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>

#include "platform/os/linux/WaylandNativeWindows.h"
#include "platform/os/linux/XSession.h"
#include "platform/os/linux/XcbTopLevelWindows.h"
#include "scan/process/ClassLines.h"
#include "scan/process/NativeLines.h"
#include "scan/process/ProcessLine.h"
#include "tests/support/AccessibilityBus.h"
#include "tests/support/E2e.h"
#include "tests/support/Pids.h"
#include "tests/support/SwaySession.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using e2e::AccessibilityBus;
using e2e::SwayView;

constexpr char kMainCaption[] = "TovikriziV2.00";
constexpr char kFootTitle[] = "Native foot";
// The Qt client's windows: a title outside ASCII, and an application id of its own.
constexpr char kQtTitles[] = "原生窗口";
constexpr char kQtAppId[] = "org.example.NativeProbe";
constexpr char kXTitle[] = "X client";
constexpr char kXClass[] = "XClientClass";

std::string WindowMaker() {
    return e2e::BinDir() + "/window_maker";
}

std::string WaylandWindows() {
    return e2e::BinDir() + "/wayland_windows";
}

long Count(const std::vector<std::string>& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
}

bool HasView(const std::vector<SwayView>& views, const std::function<bool(const SwayView&)>& is) {
    return std::any_of(views.begin(), views.end(), is);
}

// A desktop as a user of sway has it: sway with XWayland, foot (a native terminal), a Qt
// program with two native windows and an X client on XWayland. Windows float, so each keeps
// the size it asks for.
class SwayDesktopE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const std::string missing = e2e::SwaySession::Missing(); !missing.empty())
            GTEST_SKIP() << missing;
        if (e2e::Run("command -v foot").empty()) GTEST_SKIP() << "foot not installed";
        if (!fs::exists(WindowMaker()) || !fs::exists(WaylandWindows()))
            GTEST_SKIP() << "window_maker or wayland_windows not built";
        session = std::make_unique<e2e::SwaySession>(
            std::vector<std::string>{"for_window [title=\".*\"] floating enable"});
        ASSERT_EQ(session->Problem(), "");
        foot = session->StartClient(
            {"foot", "--log-level=error", "--title", kFootTitle, "sleep", "600"});
        qt = session->StartClient({WaylandWindows(), "2", kQtTitles, kQtAppId});
        // The X client is this process's, as Vantrel will be: root's when the test is.
        const e2e::UseSway use(*session, session->WaylandPath());
        xClient = std::make_unique<e2e::Process>(WindowMaker(),
                                                 std::vector<std::string>{kXTitle, kXClass});
        ASSERT_TRUE(e2e::WaitFor([this] {
            const std::vector<SwayView> views = session->Views();
            return HasView(views, [](const SwayView& v) { return v.appId == "foot"; }) &&
                   HasView(views, [](const SwayView& v) { return v.title == "原生窗口 2"; }) &&
                   HasView(views, [](const SwayView& v) { return v.windowClass == kXClass; });
        })) << "the three clients' windows did not all come up";
    }
    void TearDown() override {
        // The clients before their compositor.
        xClient.reset();
        qt.reset();
        foot.reset();
        session.reset();
    }

    // The views the tree shows as native (not XWayland's).
    std::vector<SwayView> NativeViews() const {
        std::vector<SwayView> views = session->Views();
        std::erase_if(views, [](const SwayView& v) { return v.shell == "xwayland"; });
        return views;
    }

    std::unique_ptr<e2e::SwaySession> session;
    std::unique_ptr<e2e::Process> foot, qt, xClient;
};

// WAYLAND_DISPLAY as a desktop hands it out (a name in XDG_RUNTIME_DIR), and as a whole path.
TEST_F(SwayDesktopE2e, TheProviderListsWhatSwaymsgShowsAndLeavesXWaylandsWindowsToTheXList) {
    for (const std::string& wayland : {session->WaylandName(), session->WaylandPath()}) {
        SCOPED_TRACE("WAYLAND_DISPLAY=" + wayland);
        const e2e::UseSway use(*session, wayland);
        const std::vector<SwayView> views = session->Views();
        os::linux_::WaylandNativeWindows provider;
        const os::NativeListing listing = provider.List();
        ASSERT_EQ(listing.status, os::NativeListing::Status::kListed) << listing.problem;
        ASSERT_EQ(listing.windows.size(), views.size());
        for (size_t i = 0; i < views.size(); ++i) {
            const os::NativeWindow& listed = listing.windows[i];
            const SwayView& view = views[i];
            EXPECT_EQ(listed.pid, static_cast<uint32_t>(view.pid)) << view.title;
            EXPECT_EQ(listed.title, view.title);
            EXPECT_EQ(listed.appId, view.appId.empty() ? view.windowClass : view.appId);
            EXPECT_EQ(listed.xwayland, view.shell == "xwayland") << view.title;
        }

        // foot's window names foot's process, as ps names it.
        const auto footWindow =
            std::find_if(listing.windows.begin(), listing.windows.end(),
                         [](const os::NativeWindow& w) { return w.title == kFootTitle; });
        ASSERT_NE(footWindow, listing.windows.end());
        EXPECT_EQ(footWindow->pid, static_cast<uint32_t>(foot->Pid()));
        EXPECT_EQ(footWindow->appId, "foot");
        EXPECT_FALSE(footWindow->xwayland);
        EXPECT_EQ(e2e::Run("ps -o comm= -p " + std::to_string(foot->Pid())), "foot\n");

        // The X client: XWayland's to sway, listed by the X server with its own PID, and one
        // line of the process list, the X server's.
        os::linux_::XSession x;
        os::linux_::XcbTopLevelWindows xWindows(x);
        const std::vector<os::TopLevelWindow> xListed = xWindows.List();
        const auto xWindow = std::find_if(xListed.begin(), xListed.end(),
                                          [](const auto& w) { return w.windowClass == kXClass; });
        ASSERT_NE(xWindow, xListed.end());
        EXPECT_EQ(xWindow->pid, static_cast<uint32_t>(xClient->Pid()));
        EXPECT_TRUE(xWindow->pidVouched);
        const auto xView =
            std::find_if(listing.windows.begin(), listing.windows.end(),
                         [](const os::NativeWindow& w) { return w.appId == kXClass; });
        ASSERT_NE(xView, listing.windows.end());
        EXPECT_TRUE(xView->xwayland);

        std::vector<std::string> lines;
        for (const ListedWindow& line : MergeWindows(xListed, listing.windows)) {
            lines.push_back(ProcessLine(line.pid, line.title, line.windowClass));
            const bool native = line.server == os::ClientOf::kCompositor;
            EXPECT_EQ(native, line.windowClass == "foot" || line.windowClass == kQtAppId)
                << lines.back();
        }
        EXPECT_EQ(Count(lines, ProcessLine(foot->Pid(), kFootTitle, "foot")), 1);
        EXPECT_EQ(Count(lines, ProcessLine(xClient->Pid(), kXTitle, kXClass)), 1);
        for (const char* title : {"原生窗口 1", "原生窗口 2"})
            EXPECT_EQ(Count(lines, ProcessLine(qt->Pid(), title, kQtAppId)), 1) << title;
    }
}

// Vantrel on XWayland, as on a sway desktop, read through its accessibility interface and
// clicked through XWayland's input, as a user clicks.
class VantrelOnSwayE2e : public SwayDesktopE2e {
  protected:
    void SetUp() override {
        SwayDesktopE2e::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* tool : {"xdotool", "xwininfo", "dbus-daemon"})
            if (e2e::Run(std::string("command -v ") + tool).empty())
                GTEST_SKIP() << tool << " not installed";
        bus = std::make_unique<AccessibilityBus>();
        if (!bus->Ok()) GTEST_SKIP() << "no accessibility bus (at-spi2-core)";
        program = dir.Path() + "/Vantrel";  // a copy of its own: no companion beside it
        fs::copy_file(e2e::BinDir() + "/Vantrel", program);
        use.emplace(*session, session->WaylandName());
        vantrel = std::make_unique<e2e::Process>(program);
        ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); }));
        ASSERT_TRUE(e2e::OpenMenu(kMainCaption, "alt+p"));
        ASSERT_TRUE(e2e::PickInMenu("Return"));
    }
    void TearDown() override {
        vantrel.reset();
        use.reset();
        bus.reset();
        SwayDesktopE2e::TearDown();
    }

    // The first node on the screen whose name satisfies `is`, waited for.
    std::optional<AccessibilityBus::Node> Shown(const std::function<bool(const std::string&)>& is) {
        std::optional<AccessibilityBus::Node> found;
        e2e::WaitFor([&] {
            for (const AccessibilityBus::Node& node : bus->Tree())
                if (is(node.name) && bus->Showing(node)) return found = node, true;
            return false;
        });
        return found;
    }
    // A click into the middle of the node named `name` on the screen.
    void Click(const std::string& name) {
        const auto node = Shown([&](const std::string& n) { return n == name; });
        ASSERT_TRUE(node) << name << " is not on the screen";
        Click(*node);
    }
    void Click(const AccessibilityBus::Node& node) {
        const auto at = bus->ScreenExtents(node);
        ASSERT_TRUE(at && at->width > 0 && at->height > 0) << node.name;
        e2e::Run("xdotool mousemove " + std::to_string(at->x + at->width / 2) + " " +
                 std::to_string(at->y + at->height / 2) + " click 1");
    }
    // The process list's lines (its items are named by their text), once it has `line`.
    std::vector<std::string> ListLinesWith(const std::string& line) {
        std::vector<std::string> lines;
        e2e::WaitFor([&] {
            lines.clear();
            for (const AccessibilityBus::Node& node : bus->Tree())
                if (std::regex_match(node.name, std::regex(R"(\d+\t[^\t]*\t.*)")))
                    lines.push_back(node.name);
            return Count(lines, line) > 0;
        });
        return lines;
    }
    // Lists the windows and selects the line `line`; the list's lines.
    std::vector<std::string> SelectLine(const std::string& line) {
        Click("列出新的进程清单");
        const std::vector<std::string> lines = ListLinesWith(line);
        const auto item = Shown([&](const std::string& n) { return n == line; });
        EXPECT_TRUE(item) << line;
        if (item) Click(*item);
        return lines;
    }
    // The message box's text shows `text`; then the box is closed with its button.
    void ExpectMessage(const std::string& text) {
        const auto box = Shown([&](const std::string& n) { return n.find(text) != n.npos; });
        EXPECT_TRUE(box) << "no message box with " << text;
        EXPECT_TRUE(e2e::MessageBoxShown());
        Click("确定");  // Qt's own words are in Chinese
        EXPECT_TRUE(e2e::WaitFor([] { return !e2e::MessageBoxShown(); }, 10s));
    }

    std::unique_ptr<AccessibilityBus> bus;
    e2e::TempDir dir;
    std::string program;
    std::optional<e2e::UseSway> use;
    std::unique_ptr<e2e::Process> vantrel;
};

constexpr char kHand[] =
    "终止你选定的  PID 。如果您不知道它的作用，千万不要随便关闭进程，有可能造成系统/资源崩溃!";

TEST_F(VantrelOnSwayE2e, TheListShowsFootAndTheXClientOnceAndEndsFootFromItsLine) {
    const std::string footLine = ProcessLine(foot->Pid(), kFootTitle, "foot");
    const std::vector<std::string> lines = SelectLine(footLine);
    EXPECT_EQ(Count(lines, footLine), 1);
    EXPECT_EQ(Count(lines, ProcessLine(xClient->Pid(), kXTitle, kXClass)), 1);
    for (const char* title : {"原生窗口 1", "原生窗口 2"})
        EXPECT_EQ(Count(lines, ProcessLine(qt->Pid(), title, kQtAppId)), 1) << title;

    Click(kHand);
    EXPECT_EQ(foot->Wait(10s), 128 + SIGKILL);
    ExpectMessage("Tovik提示：进程成功地终止了！");
    EXPECT_TRUE(qt->Running());
    EXPECT_TRUE(xClient->Running());
    EXPECT_TRUE(vantrel->Running());
    // sway has let the window go.
    EXPECT_TRUE(e2e::WaitFor([this] {
        return !HasView(session->Views(), [](const SwayView& v) { return v.appId == "foot"; });
    }));
}

// foot ends after the listing, and its PID goes to a newer process: the line is stale, and
// ending it is refused.
TEST_F(VantrelOnSwayE2e, ALineWhoseProcessEndedAfterTheListingGetsTheStaleWarning) {
    const std::string footLine = ProcessLine(foot->Pid(), kFootTitle, "foot");
    ASSERT_EQ(Count(SelectLine(footLine), footLine), 1);
    const pid_t footPid = foot->Pid();
    kill(footPid, SIGKILL);
    ASSERT_EQ(foot->Wait(10s), 128 + SIGKILL);
    // Root can hand the freed PID to a process of its own, the worst case for a stale line.
    const pid_t taker = geteuid() == 0 ? e2e::TakePid(footPid) : -1;
    if (taker < 0) std::cout << "PID " << footPid << " was not taken again: it stays free\n";

    Click(kHand);
    ExpectMessage("你所选的进程已经过时，不便关闭或关闭出错！");
    if (taker > 0) {
        EXPECT_TRUE(e2e::Untouched(taker));
        e2e::EndTaker(taker);
    }
    EXPECT_TRUE(e2e::Untouched(qt->Pid()));
    EXPECT_TRUE(e2e::Untouched(xClient->Pid()));
    EXPECT_TRUE(vantrel->Running());
}

// The class scan: the X tree of XWayland, then each native window as a top-level line of
// its application id and title, in sway's order.
TEST_F(VantrelOnSwayE2e, TheClassScanShowsTheNativeWindowsAfterTheXTree) {
    Click("扫描所有窗口类信息...");
    const std::string mainLine = std::string("Vantrel (") + kMainCaption + ")";
    std::vector<std::string> pane;
    ASSERT_TRUE(e2e::WaitFor([&] {
        for (const AccessibilityBus::Node& node : bus->Tree()) {
            std::istringstream text(bus->Text(node));
            pane.clear();
            for (std::string line; std::getline(text, line);) pane.push_back(line);
            if (Count(pane, mainLine) == 1) return true;
        }
        return false;
    })) << "no scan in the pane";

    std::vector<os::NativeWindow> native;
    for (const SwayView& view : NativeViews())
        native.push_back({static_cast<uint32_t>(view.pid), view.title, view.appId, false});
    const std::vector<std::string> tail = ClassScanLines(NativeTreeWindows(native));
    ASSERT_EQ(tail.size(), 6u);  // foot and the Qt program's two windows: two lines each
    EXPECT_NE(std::find(tail.begin(), tail.end(), std::string("foot (") + kFootTitle + ")"),
              tail.end());
    ASSERT_GE(pane.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(pane.end() - static_cast<long>(tail.size()), pane.end()),
              tail);
    // Before them, the X tree: Vantrel's own window and the X client.
    const auto xPart = pane.end() - static_cast<long>(tail.size());
    EXPECT_NE(std::find(pane.begin(), xPart, mainLine), xPart);
    EXPECT_NE(std::find(pane.begin(), xPart, std::string(kXClass) + " (" + kXTitle + ")"), xPart);
}

}  // namespace
