// The window-class scan in Vantrel on a real display: the pane's lines, copied with the pane's
// own copy action, against xwininfo -root -tree and xprop; scans while windows come and go.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>

#include "scan/process/ClassLines.h"
#include "tests/support/E2e.h"

namespace {

namespace fs = std::filesystem;

constexpr char kMainCaption[] = "TovikriziV2.00";

std::string WindowMaker() {
    return e2e::BinDir() + "/window_maker";
}

// The tree as xwininfo -root -tree prints it: children 3 columns deeper than their parent,
// the first level at 5; titles of top-level windows.
std::vector<os::TreeWindow> XwininfoTree() {
    std::vector<os::TreeWindow> windows;
    std::istringstream in(e2e::Run("xwininfo -root -tree 2>/dev/null"));
    const std::regex line(
        R"re(^( +)0x[0-9a-f]+ (?:"(.*)"|\(has no name\)): \((?:"[^"]*" "([^"]*)")?\) )re");
    for (std::string text; std::getline(in, text);) {
        std::smatch m;
        if (!std::regex_search(text, m, line)) continue;
        const int depth = static_cast<int>(m[1].length() - 5) / 3;
        windows.push_back({depth, m[3], depth == 0 ? std::string(m[2]) : std::string()});
    }
    return windows;
}

bool Listed(const std::string& cls) {
    for (const auto& w : XwininfoTree())
        if (w.windowClass == cls) return true;
    return false;
}

struct Point {
    int x = -1, y = -1;
    bool operator==(const Point&) const = default;
};

Point PointerAt() {
    Point p;
    std::smatch m;
    const std::string out = e2e::Run("xdotool getmouselocation");
    if (std::regex_search(out, m, std::regex(R"(x:(\d+) y:(\d+))"))) {
        p.x = std::stoi(m[1]);
        p.y = std::stoi(m[2]);
    }
    return p;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class ClassScanE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        if (!fs::exists(WindowMaker())) GTEST_SKIP() << "window_maker not built";
        for (const char* tool : {"xdotool", "xclip", "xwininfo"})
            if (e2e::Run(std::string("command -v ") + tool).empty())
                GTEST_SKIP() << tool << " not installed";
        program = dir.Path() + "/Vantrel";  // alone: no companion beside it
        fs::copy_file(e2e::BinDir() + "/Vantrel", program);
    }
    // Keys to the main window, focused first (there is no window manager). By its id: a search
    // among windows that come and go can fail.
    void Keys(const std::string& keys) const {
        e2e::Run("xdotool windowfocus --sync " + mainWindow + " key " + keys);
    }
    void StartVantrel() {
        vantrel.emplace(program);
        ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); }));
        mainWindow = e2e::Run("xdotool search --name '^" + std::string(kMainCaption) + "$'");
        while (!mainWindow.empty() && mainWindow.back() == '\n') mainWindow.pop_back();
        ASSERT_EQ(mainWindow.find('\n'), std::string::npos);
    }
    // 类 > 扫描所有窗口类, with the pointer parked at the corner first; returns where the
    // scan's pointer step put it, or x = -1 when no step came. A key pressed as the menu maps
    // can miss it (the menu grabs the keyboard a moment later): then the menu is closed and
    // opened again. Windows coming and going make the menu check by the tree unusable here,
    // so the scan's own pointer step tells that the pick arrived.
    Point ScanFromTheMenu() {
        Point step;
        for (int attempt = 0; attempt < 3; ++attempt) {
            e2e::Run("xdotool mousemove 0 0");
            Keys("alt+c");
            Keys("Return");
            const bool moved = e2e::WaitFor(
                [&] {
                    step = PointerAt();
                    return !(step == Point{0, 0}) && step.x >= 0;
                },
                std::chrono::seconds(5));
            if (moved) return step;
            Keys("Escape Escape");
        }
        return {};
    }
    // The pane's text through its own actions: a click into it, select all, copy.
    std::vector<std::string> CopyPane(const Point& step) {
        // The step stands 90 pixels right of the pane and 20 above its bottom.
        const Point inside{step.x - 90 - 60, step.y + 20 - 60};
        e2e::Run("xdotool mousemove " + std::to_string(inside.x) + " " + std::to_string(inside.y) +
                 " click 1");
        Keys("ctrl+a");
        Keys("ctrl+c");
        std::string text;
        e2e::WaitFor([&] {
            text = e2e::Run("xclip -o -selection clipboard 2>/dev/null");
            return !text.empty();
        });
        return SplitLines(text);
    }

    e2e::TempDir dir;
    std::string program;
    std::optional<e2e::Process> vantrel;
    std::string mainWindow;
};

TEST_F(ClassScanE2e, ThePaneAgreesWithXwininfoAndXprop) {
    e2e::Process maker(WindowMaker(), {"--family", "树顶窗口", "ScanTop", "--family", "", "中文类",
                                       "无类窗口", "-"});
    ASSERT_TRUE(e2e::WaitFor([] { return Listed("中文类Deep"); }));
    StartVantrel();
    const Point step = ScanFromTheMenu();
    ASSERT_GE(step.x, 0);
    // The tree before copying, which opens a clipboard window of its own.
    const std::vector<std::string> expected = ClassScanLines(XwininfoTree());
    const std::vector<std::string> pane = CopyPane(step);
    EXPECT_EQ(pane, expected);
    // The helper's windows as the user reads them.
    const std::string I(kClassIndent);
    for (const std::vector<std::string>& block :
         {std::vector<std::string>{"", "ScanTop (树顶窗口)", I + I + "ScanTopDeep",
                                   I + "ScanTopChild", I + I + "ScanTopGrandchild"},
          std::vector<std::string>{"", "中文类", I + I + "中文类Deep", I + "中文类Child",
                                   I + I + "中文类Grandchild"},
          std::vector<std::string>{"", " (无类窗口)"}}) {
        EXPECT_NE(std::search(pane.begin(), pane.end(), block.begin(), block.end()), pane.end())
            << block[1];
    }
    // xprop has the classes the pane shows.
    std::istringstream ids(e2e::Run("xdotool search --classname '^window_maker$'"));
    int checked = 0;
    for (std::string id; std::getline(ids, id);) {
        std::smatch m;
        const std::string out = e2e::Run("LC_ALL=C.UTF-8 xprop -id " + id + " WM_CLASS");
        if (!std::regex_search(out, m, std::regex(R"re("window_maker", "([A-Za-z]+)")re")))
            continue;
        const std::string cls = m[1];
        EXPECT_TRUE(std::any_of(pane.begin(), pane.end(), [&](const std::string& l) {
            return l == cls || l.starts_with(cls + " (") || l.ends_with("\t" + cls);
        })) << cls;
        ++checked;
    }
    EXPECT_GE(checked, 4);
    EXPECT_TRUE(vantrel->Running());
}

TEST_F(ClassScanE2e, FiveScansWhileWindowsComeAndGoAllFinish) {
    StartVantrel();
    const Point step = ScanFromTheMenu();
    ASSERT_GE(step.x, 0);
    e2e::Process storm(WindowMaker(), {"--churn"});
    for (int scan = 0; scan < 5; ++scan) {
        // Each scan ends with its pointer step: the scan finished.
        EXPECT_EQ(ScanFromTheMenu(), step) << "scan " << scan;
        ASSERT_TRUE(vantrel->Running());
    }
    EXPECT_TRUE(storm.Running());
    const std::vector<std::string> pane = CopyPane(step);
    EXPECT_NE(std::find(pane.begin(), pane.end(), std::string("Vantrel (") + kMainCaption + ")"),
              pane.end());
}

}  // namespace
