// Vantrel under a real window manager (openbox, on an Xvfb of its own: its frames would move
// the click positions the other tests assume): the fixed border, the maximise button, a second
// start restoring a minimised first instance, and the keyboard after a modal box.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>

#include "tests/support/Displays.h"
#include "tests/support/E2e.h"
#include "tests/support/XWatch.h"

namespace {

namespace fs = std::filesystem;

constexpr char kMainCaption[] = "TovikriziV2.00";
constexpr char kApplicationTitle[] = "TovikriziV2.0";

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Where xwininfo sees window `id` ("-root": the root window).
Rect Geometry(const std::string& id) {
    const std::string window = id == "-root" ? id : "-id " + id;
    const std::string out = e2e::Run("xwininfo " + window + " 2>/dev/null");
    Rect r;
    std::smatch m;
    if (std::regex_search(out, m, std::regex(R"(Absolute upper-left X:\s+(-?\d+))")))
        r.x = std::stoi(m[1]);
    if (std::regex_search(out, m, std::regex(R"(Absolute upper-left Y:\s+(-?\d+))")))
        r.y = std::stoi(m[1]);
    if (std::regex_search(out, m, std::regex(R"(Width:\s+(\d+))"))) r.width = std::stoi(m[1]);
    if (std::regex_search(out, m, std::regex(R"(Height:\s+(\d+))"))) r.height = std::stoi(m[1]);
    return r;
}

// Left, right, top and bottom widths of the manager's frame around window `id`.
std::vector<int> FrameExtents(const std::string& id) {
    std::smatch m;
    const std::string out = e2e::Run("xprop -id " + id + " _NET_FRAME_EXTENTS");
    if (!std::regex_search(out, m, std::regex(R"(= (\d+), (\d+), (\d+), (\d+))"))) return {};
    return {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])};
}

std::string Trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    return s;
}

// The client window the manager made active, as a decimal id.
std::string ActiveWindow() {
    return Trimmed(e2e::Run("xdotool getactivewindow 2>/dev/null"));
}

// `id` as xdotool prints it (decimal) or xwininfo (hexadecimal).
xcb_window_t WindowId(const std::string& id) {
    return static_cast<xcb_window_t>(std::stoul(id, nullptr, 0));
}

bool Viewable(const std::string& id) {
    e2e::XWatch* x = e2e::XWatch::Current();
    return x && x->Viewable(WindowId(id));
}

bool Maximised(const std::string& id) {
    e2e::XWatch* x = e2e::XWatch::Current();
    if (!x) return false;
    x->Watch(WindowId(id));
    const auto state = x->AtomNames(WindowId(id), "_NET_WM_STATE");
    const auto has = [&state](const char* name) {
        return std::find(state.begin(), state.end(), name) != state.end();
    };
    return has("_NET_WM_STATE_MAXIMIZED_VERT") && has("_NET_WM_STATE_MAXIMIZED_HORZ");
}

int ScreenWidth() {
    return Geometry("-root").width;
}

// Visible windows of the program's own class: the main window, and a menu while it is open.
int OwnVisibleWindows() {
    std::istringstream ids(
        e2e::Run("xdotool search --onlyvisible --class '^Vantrel$' 2>/dev/null"));
    int n = 0;
    for (std::string line; std::getline(ids, line);) n += !line.empty();
    return n;
}

void Pointer(const std::string& action) {
    e2e::Run("xdotool " + action);
}

class WindowManagerE2e : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!std::getenv("DISPLAY")) return;
        if (e2e::Run("command -v openbox").empty() || e2e::Run("command -v Xvfb").empty()) {
            missing_ = "openbox or Xvfb not installed";
            return;
        }
        display_ = std::make_unique<e2e::OwnDisplay>();
        if (display_->Name().empty()) return;
        openbox_ = std::make_unique<e2e::Openbox>(display_->Name());
    }
    static void TearDownTestSuite() {
        openbox_.reset();
        display_.reset();
    }
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        if (!missing_.empty()) GTEST_SKIP() << missing_;
        // Both installed: a server or manager that did not come up is a fault here, never a
        // reason to pass.
        ASSERT_TRUE(display_ && !display_->Name().empty()) << "our Xvfb did not start";
        ASSERT_TRUE(openbox_ && openbox_->Running()) << "openbox did not take the display";
        use_ = std::make_unique<e2e::UseDisplay>(display_->Name());
        // A copy in a folder of its own: no companion beside it.
        program = dir.Path() + "/Vantrel";
        fs::copy_file(e2e::BinDir() + "/Vantrel", program);
    }
    void TearDown() override { use_.reset(); }

    // Starts Vantrel and waits for its main window; returns the window's id.
    std::string Start() {
        vantrel = std::make_unique<e2e::Process>(program);
        std::string id;
        e2e::WaitFor([&] {
            id = Trimmed(e2e::Run("xdotool search --onlyvisible --name '^" +
                                  std::string(kMainCaption) + "$' 2>/dev/null"));
            return !id.empty() && id.find('\n') == std::string::npos && !FrameExtents(id).empty() &&
                   ActiveWindow() == id;
        });
        return id;
    }

    static std::unique_ptr<e2e::OwnDisplay> display_;
    static std::unique_ptr<e2e::Openbox> openbox_;
    static std::string missing_;
    std::unique_ptr<e2e::UseDisplay> use_;
    e2e::TempDir dir;
    std::string program;
    std::unique_ptr<e2e::Process> vantrel;
};

std::unique_ptr<e2e::OwnDisplay> WindowManagerE2e::display_;
std::unique_ptr<e2e::Openbox> WindowManagerE2e::openbox_;
std::string WindowManagerE2e::missing_;

TEST_F(WindowManagerE2e, ADragOnTheBorderLeavesTheSizeOnceReleased) {
    const std::string id = Start();
    ASSERT_FALSE(id.empty());
    const Rect normal = Geometry(id);
    const std::vector<int> frame = FrameExtents(id);
    // The grip at the right end of the frame's bottom handle.
    int x = normal.x + normal.width - 2, y = normal.y + normal.height + frame[3] / 2 + 1;
    Pointer("mousemove " + std::to_string(x) + " " + std::to_string(y) + " mousedown 1");
    // The hand moves on until the manager follows.
    const bool grew = e2e::WaitFor([&] {
        x += 10;
        y += 8;
        Pointer("mousemove " + std::to_string(x) + " " + std::to_string(y));
        const Rect now = Geometry(id);
        return now.width > normal.width + 30 && now.height > normal.height + 20;
    });
    Pointer("mouseup 1");
    ASSERT_TRUE(grew) << "the manager did not resize the window";
    EXPECT_TRUE(e2e::WaitFor([&] {
        const Rect now = Geometry(id);
        return now.width == normal.width && now.height == normal.height;
    }));
    EXPECT_TRUE(vantrel->Running());
}

TEST_F(WindowManagerE2e, TheMaximiseButtonMaximisesAndRestores) {
    const std::string id = Start();
    ASSERT_FALSE(id.empty());
    const Rect normal = Geometry(id);
    // The manager offers maximising, though the border cannot be dragged.
    EXPECT_NE(e2e::Run("xprop -id " + id + " _NET_WM_ALLOWED_ACTIONS")
                  .find("_NET_WM_ACTION_MAXIMIZE_HORZ"),
              std::string::npos);
    // The stock theme's title bar ends in iconify, maximise and close buttons, squares of the
    // bar's height less 4 pixels, 3 pixels in from the frame's right edge.
    const auto clickMaximise = [&] {
        const Rect client = Geometry(id);
        const std::vector<int> frame = FrameExtents(id);
        const int right = client.x + client.width + frame[1];
        const int step = frame[2] - 4;
        const int x = right - 3 - step - step / 2;
        const int y = client.y - frame[2] / 2;
        Pointer("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
    };
    clickMaximise();
    ASSERT_TRUE(e2e::WaitFor([&] { return Maximised(id); }));
    EXPECT_TRUE(e2e::WaitFor([&] { return Geometry(id).width == ScreenWidth(); }));
    clickMaximise();  // now the restore button
    EXPECT_TRUE(e2e::WaitFor([&] {
        const Rect now = Geometry(id);
        return !Maximised(id) && now.width == normal.width && now.height == normal.height;
    }));
}

TEST_F(WindowManagerE2e, ASecondStartRestoresAndRaisesTheMinimisedFirst) {
    const std::string id = Start();
    ASSERT_FALSE(id.empty());
    e2e::Run("xdotool windowminimize " + id);
    ASSERT_TRUE(e2e::WaitFor([&] { return !Viewable(id); }));
    e2e::Process second(program);
    EXPECT_EQ(second.Wait(std::chrono::seconds(30)), 0);
    EXPECT_TRUE(e2e::WaitFor([&] { return Viewable(id) && ActiveWindow() == id; }));
    EXPECT_EQ(e2e::Run("xprop -id " + id + " _NET_WM_STATE").find("HIDDEN"), std::string::npos);
    EXPECT_TRUE(vantrel->Running());
}

TEST_F(WindowManagerE2e, TheMainWindowGetsTheKeyboardBackAfterAModalBox) {
    const std::string id = Start();
    ASSERT_FALSE(id.empty());
    // 类 > 窗口类查看说明: a message box.
    e2e::Run("xdotool key alt+c");
    e2e::Run("xdotool key Down Return");
    std::string box;
    ASSERT_TRUE(e2e::WaitFor([&] {
        box = Trimmed(e2e::Run("xdotool search --onlyvisible --name '^" +
                               std::string(kApplicationTitle) + "$' 2>/dev/null"));
        return !box.empty() && ActiveWindow() == box;
    }));
    e2e::Run("xdotool key Return");
    EXPECT_TRUE(e2e::WaitFor([&] {
        return !Viewable(box) && ActiveWindow() == id &&
               Trimmed(e2e::Run("xdotool getwindowfocus")) == id;
    }));
    // Keys reach it: its menu opens from the keyboard, and closes again.
    const int shown = OwnVisibleWindows();
    e2e::Run("xdotool key alt+c");
    EXPECT_TRUE(e2e::WaitFor([&] { return OwnVisibleWindows() == shown + 1; }));
    e2e::Run("xdotool key Escape");
    EXPECT_TRUE(e2e::WaitFor([&] { return OwnVisibleWindows() == shown; }));
}

}  // namespace
