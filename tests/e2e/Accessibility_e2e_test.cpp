// What a screen reader meets in the real program: in every group of the main window and in the
// display tester, each control on the screen that takes the focus or acts, and each bar, has a
// name, read over the accessibility bus as a screen reader reads it. The tester is opened and
// closed with the keyboard.

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/support/AccessibilityBus.h"
#include "tests/support/E2e.h"

namespace {

constexpr char kMainCaption[] = "TovikriziV2.00";
constexpr char kTesterCaption[] = "显示器检测小精灵";

// Roles of controls that act, which need a name even when they take no focus.
const std::set<std::string> kActing = {"push button",  "toggle button", "check box",
                                       "radio button", "page tab",      "menu item",
                                       "progress bar", "combo box",     "slider"};

class AccessibilityE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        if (e2e::Run("for t in dbus-daemon xdotool; do command -v $t; done | wc -l") != "2\n")
            GTEST_SKIP() << "needs dbus-daemon and xdotool";
        bus = std::make_unique<e2e::AccessibilityBus>();
        if (!bus->Ok()) GTEST_SKIP() << "no accessibility bus (at-spi2-core)";
        // A copy of its own: the companion beside the built program must not start.
        program = dir.Path() + "/Vantrel";
        std::filesystem::copy_file(e2e::BinDir() + "/Vantrel", program);
    }
    void TearDown() override { bus.reset(); }

    // The controls on the screen that need a name and have none, as "role path".
    std::vector<std::string> Unnamed() {
        std::vector<std::string> unnamed;
        for (const auto& node : bus->Tree()) {
            if (!node.name.empty() || !bus->Showing(node)) continue;
            const std::string role = bus->Role(node);
            // A window's frame and its panes' containers are read by what they hold.
            if (role == "frame" || role == "dialog" || role == "filler" || role == "panel" ||
                role == "application" || role == "menu bar" || role == "status bar")
                continue;
            if (kActing.count(role) || bus->Focusable(node))
                unnamed.push_back(role + " " + node.path);
        }
        return unnamed;
    }

    std::unique_ptr<e2e::AccessibilityBus> bus;
    e2e::TempDir dir;
    std::string program;
};

TEST_F(AccessibilityE2e, EveryGroupAndTheTesterNameTheirControls) {
    e2e::Process vantrel(program);
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); }));
    // 文件[&F] -> 系统进程管理器, before anything reads the tree: once a screen reader has
    // read the menus, Qt maps them as normal windows, which the menu helpers do not know.
    ASSERT_TRUE(e2e::OpenMenu(kMainCaption, "alt+f"));
    ASSERT_TRUE(e2e::PickInMenu("Return"));
    // Then each later group by its header strip: 20 pixels wide, the later groups' strips at
    // the right edge of the window, which has no frame without a window manager.
    const std::string geometry = e2e::Run(std::string("xdotool search --name '^") + kMainCaption +
                                          "$' getwindowgeometry --shell 2>/dev/null");
    const auto value = [&](const std::string& key) {
        const size_t at = geometry.find(key + "=");
        return at == std::string::npos ? -1 : std::stoi(geometry.substr(at + key.size() + 1));
    };
    const int left = value("X"), top = value("Y"), width = value("WIDTH"), height = value("HEIGHT");
    ASSERT_GT(width, 0) << geometry;
    const char* groups[] = {"processes", "dynamic",  "static", "tester",
                            "classes",   "hardware", "help"};
    const int count = static_cast<int>(std::size(groups));
    for (int group = 0; group < count; ++group) {
        SCOPED_TRACE(groups[group]);
        if (group > 0) {
            const int x = left + width - (count - group) * 20 + 10;
            e2e::Run("xdotool mousemove " + std::to_string(x) + " " +
                     std::to_string(top + height / 2) + " click 1");
        }
        std::vector<std::string> unnamed;
        // The tree settles once the group has shown: read it until two reads agree.
        std::vector<std::string> last = {"-"};
        ASSERT_TRUE(e2e::WaitFor([&] {
            unnamed = Unnamed();
            const bool settled = unnamed == last;
            last = unnamed;
            return settled;
        }));
        EXPECT_TRUE(unnamed.empty()) << ::testing::PrintToString(unnamed);
        if (group == 3) {
            // The tester, from its group's first button, which has the focus: Return opens it.
            e2e::Run(std::string("xdotool search --name '^") + kMainCaption +
                     "$' windowfocus --sync key --clearmodifiers Return 2>/dev/null");
            ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kTesterCaption); }));
            last = {"-"};
            ASSERT_TRUE(e2e::WaitFor([&] {
                unnamed = Unnamed();
                const bool settled = unnamed == last;
                last = unnamed;
                return settled;
            }));
            EXPECT_TRUE(unnamed.empty()) << ::testing::PrintToString(unnamed);
            e2e::Run(std::string("xdotool search --name '^") + kTesterCaption +
                     "$' windowfocus --sync key --clearmodifiers Escape 2>/dev/null");
            ASSERT_TRUE(e2e::WaitFor([] { return !e2e::WindowMapped(kTesterCaption); }));
        }
    }
    EXPECT_TRUE(vantrel.Running());
}

}  // namespace
