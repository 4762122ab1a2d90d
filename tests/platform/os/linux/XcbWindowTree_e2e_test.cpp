// The window tree on a real display against xwininfo -root -tree and xprop, and scans that
// race windows being created and destroyed.

#include "platform/os/linux/XcbWindowTree.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>

#include "platform/os/linux/XSession.h"
#include "tests/support/Displays.h"
#include "tests/support/E2e.h"

namespace {

std::string WindowMaker() {
    return e2e::BinDir() + "/window_maker";
}

struct Listed {
    std::string id;
    int depth;
    std::string windowClass, title;
};

// Every window below the root as xwininfo -root -tree prints it, depth first, top-most
// first: children are indented 3 more columns than their parent, the first level by 5.
std::vector<Listed> XwininfoTree() {
    std::vector<Listed> windows;
    std::istringstream in(e2e::Run("xwininfo -root -tree 2>/dev/null"));
    const std::regex line(
        R"re(^( +)(0x[0-9a-f]+) (?:"(.*)"|\(has no name\)): \((?:"[^"]*" "([^"]*)")?\) )re");
    for (std::string text; std::getline(in, text);) {
        std::smatch m;
        if (!std::regex_search(text, m, line)) continue;
        windows.push_back({m[2], static_cast<int>(m[1].length() - 5) / 3, m[4], m[3]});
    }
    return windows;
}

// The class xprop reads for window `id` (its octal escapes undone), or nothing.
std::optional<std::string> XpropClass(const std::string& id) {
    const std::string out = e2e::Run("LC_ALL=C xprop -id " + id + " WM_CLASS");
    std::smatch m;
    if (!std::regex_search(out, m, std::regex(R"re(= "[^"]*", "(.*)"\n)re"))) return std::nullopt;
    std::string bytes;
    const std::string escaped = m[1];
    for (size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] == '\\' && i + 3 < escaped.size() && std::isdigit(escaped[i + 1])) {
            bytes += static_cast<char>(std::stoi(escaped.substr(i + 1, 3), nullptr, 8));
            i += 3;
        } else {
            bytes += escaped[i];
        }
    }
    return bytes;
}

bool Listing(const std::string& cls) {
    for (const Listed& w : XwininfoTree())
        if (w.windowClass == cls) return true;
    return false;
}

class WindowTreeE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        if (!std::filesystem::exists(WindowMaker())) GTEST_SKIP() << "window_maker not built";
    }
};

TEST_F(WindowTreeE2e, TheTreeAgreesWithXwininfoAndXprop) {
    e2e::Process maker(WindowMaker(), {"--family", "树顶窗口", "ScanTop", "--family", "", "中文类",
                                       "无类窗口", "-", "--tree", "3"});
    ASSERT_TRUE(e2e::WaitFor([] { return Listing("ScanTopDeep") && Listing("TreeTop"); }));
    os::linux_::XSession x;
    os::linux_::XcbWindowTree tree(x);
    const std::vector<os::TreeWindow> scanned = tree.Scan({}).windows;
    const std::vector<Listed> listed = XwininfoTree();
    ASSERT_EQ(scanned.size(), listed.size());
    int ours = 0;
    for (size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(scanned[i].depth, listed[i].depth) << i << " " << listed[i].id;
        EXPECT_EQ(scanned[i].windowClass, listed[i].windowClass) << i << " " << listed[i].id;
        if (listed[i].depth > 0) {
            EXPECT_EQ(scanned[i].title, "");  // titles of top-level windows only
            continue;
        }
        if (listed[i].windowClass == "ScanTop" || listed[i].windowClass == "中文类" ||
            listed[i].title == "无类窗口") {
            ++ours;
            EXPECT_EQ(scanned[i].title, listed[i].title) << listed[i].id;
            // xprop reads the same class, or none.
            const std::optional<std::string> cls = XpropClass(listed[i].id);
            EXPECT_EQ(cls.value_or(""), scanned[i].windowClass) << listed[i].id;
            EXPECT_EQ(cls.has_value(), !listed[i].windowClass.empty()) << listed[i].id;
        }
    }
    EXPECT_EQ(ours, 3);
}

TEST_F(WindowTreeE2e, ScansRacingWindowsThatComeAndGoAllFinish) {
    e2e::Process steady(WindowMaker(), {"--family", "Steady", "SteadyTop"});
    ASSERT_TRUE(e2e::WaitFor([] { return Listing("SteadyTopDeep"); }));
    std::optional<e2e::Process> storm(std::in_place, WindowMaker(),
                                      std::vector<std::string>{"--churn"});
    os::linux_::XSession x;
    os::linux_::XcbWindowTree tree(x);
    const auto churning = [&tree] {
        for (const auto& w : tree.Scan({}).windows)
            if (w.windowClass == "ChurnChild") return true;
        return false;
    };
    ASSERT_TRUE(e2e::WaitFor(churning)) << "the storm never showed";
    int churnSeen = 0;
    for (int scan = 0; scan < 5; ++scan) {
        const std::vector<os::TreeWindow> windows = tree.Scan({}).windows;
        // The steady family is whole in every scan, whatever vanished around it.
        const auto top = std::find_if(windows.begin(), windows.end(), [](const auto& w) {
            return w.depth == 0 && w.windowClass == "SteadyTop";
        });
        ASSERT_NE(top, windows.end()) << "scan " << scan;
        ASSERT_GE(windows.end() - top, 5);
        EXPECT_EQ(top[1].windowClass, "");  // the classless child comes first: it is on top
        EXPECT_EQ(top[2].windowClass, "SteadyTopDeep");
        EXPECT_EQ(top[3].windowClass, "SteadyTopChild");
        EXPECT_EQ(top[4].windowClass, "SteadyTopGrandchild");
        EXPECT_EQ(top[4].depth, 2);
        for (const auto& w : windows) churnSeen += w.windowClass == "ChurnChild";
        // A listed churn window is listed with what was read of it, never half a line.
        for (size_t i = 1; i < windows.size(); ++i)
            EXPECT_LE(windows[i].depth, windows[i - 1].depth + 1) << "scan " << scan;
    }
    EXPECT_TRUE(storm->Running());
    std::cout << "churn windows seen in five scans: " << churnSeen << "\n";
}

// A limit cuts the scan after as many windows as it allows, or at once when its time is up;
// without one the same tree is whole.
TEST_F(WindowTreeE2e, ALimitCutsTheScanAtItsWindowCountOrItsTime) {
    e2e::OwnDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
    e2e::UseDisplay use(display.Name());
    e2e::Process maker(WindowMaker(), {"--huge", "30", "200"});
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped("huge tree"); }));
    os::linux_::XSession x;
    os::linux_::XcbWindowTree tree(x);

    const os::TreeScan whole = tree.Scan({});
    EXPECT_FALSE(whole.cut);
    EXPECT_EQ(whole.windows.size(), 1u + 30 + 30 * 200);

    const os::TreeScan counted = tree.Scan({std::chrono::hours(1), 5000});
    EXPECT_TRUE(counted.cut);
    ASSERT_EQ(counted.windows.size(), 5000u);
    // What was read comes in the whole scan's order: the top, its children, then grandchildren
    // under the first children read.
    EXPECT_EQ(counted.windows[0].windowClass, "HugeTree");
    EXPECT_EQ(counted.windows[1].depth, 1);
    EXPECT_EQ(counted.windows[2].depth, 2);

    const os::TreeScan timed = tree.Scan({std::chrono::milliseconds(0)});
    EXPECT_TRUE(timed.cut);
    EXPECT_TRUE(timed.windows.empty());
}

}  // namespace
