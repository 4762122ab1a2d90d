// The display tester on the X display: opened from the menu with the keyboard, still and moving
// pictures started with the mouse and checked on screen grabs, a moving one paused with the
// right button, then the panel back after a press; and the same with the keyboard alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <thread>

#include "tests/support/E2e.h"

namespace {

namespace fs = std::filesystem;

// A grab of the whole screen, read from the binary PPM that ImageMagick's `import` writes.
struct Grab {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    unsigned Pixel(int x, int y) const {  // 0xRRGGBB
        const size_t i = (static_cast<size_t>(y) * width + x) * 3;
        return rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2];
    }
};

Grab GrabScreen(const std::string& file) {
    Grab g;
    e2e::Run("import -window root -depth 8 ppm:" + file + " 2>/dev/null");
    std::ifstream in(file, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    in >> magic >> g.width >> g.height >> maxValue;
    in.get();
    if (magic != "P6" || maxValue != 255) return {};
    g.rgb.resize(static_cast<size_t>(g.width) * g.height * 3);
    in.read(reinterpret_cast<char*>(g.rgb.data()), static_cast<std::streamsize>(g.rgb.size()));
    return in ? g : Grab{};
}

void Click(int x, int y, int button = 1) {
    e2e::Run("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click " +
             std::to_string(button));
}

// The columns holding a red pixel anywhere.
std::set<int> RedColumns(const Grab& g) {
    std::set<int> columns;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (g.Pixel(x, y) == 0xFF0000) columns.insert(x);
    return columns;
}

// True when some pixel of the box [x0, x1) x [y0, y1) has `colour`.
bool Shows(const Grab& g, unsigned colour, int x0, int y0, int x1, int y1) {
    for (int y = std::max(y0, 0); y < std::min(y1, g.height); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, g.width); ++x)
            if (g.Pixel(x, y) == colour) return true;
    return false;
}

constexpr unsigned kWhite = 0xFFFFFF, kBlack = 0x000000, kSkyBlue = 0xA6CAF0, kLime = 0x00FF00;

class TesterE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        if (e2e::Run("command -v xdotool").empty() || e2e::Run("command -v import").empty())
            GTEST_SKIP() << "xdotool or ImageMagick's import missing";
        program = dir.Path() + "/Vantrel";
        fs::copy_file(e2e::BinDir() + "/Vantrel", program);
        file = dir.Path() + "/grab.ppm";
    }

    // Starts Vantrel and opens the tester from the menu by the keyboard, as a user would; waits
    // for its panel on the screen.
    void OpenTester() {
        vantrel = std::make_unique<e2e::Process>(program);
        ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped("TovikriziV2.00"); }));
        // 检测[&M] -> 启动『显示器检测』
        ASSERT_TRUE(e2e::OpenMenu("TovikriziV2.00", "alt+m"));
        ASSERT_TRUE(e2e::PickInMenu("Return"));
        ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped("显示器检测小精灵"); }));
        ASSERT_TRUE(e2e::WaitFor([&] {
            g = GrabScreen(file);
            return g.width > 0 && g.Pixel(0, 300) == 0x00FF00;  // the creation look's outer frame
        })) << "no panel look on the screen";
        w = g.width;
        h = g.height;
        panelTop = h - 139 * scale;
    }

    // Presses the button at (left, top) of the panel's rows, in the panel's own units.
    void PressPanelButton(int left, int top, int button = 1) {
        Click((left + 16) * scale, panelTop + (top + 16) * scale, button);
    }

    e2e::TempDir dir;
    std::string program, file;
    std::unique_ptr<e2e::Process> vantrel;
    Grab g;
    int w = 0, h = 0, panelTop = 0;
    int scale = 1;  // the desktop's scale factor the program runs at
};

// Where along a row (or a column) of [from, to) the less common of its two colours lies; empty
// when the line is not of exactly two colours.
std::vector<int> MinorityPositions(const Grab& g, bool row, int at, int from, int to) {
    std::map<unsigned, std::vector<int>> byColour;
    for (int i = from; i < to; ++i) byColour[row ? g.Pixel(i, at) : g.Pixel(at, i)].push_back(i);
    if (byColour.size() != 2) return {};
    const auto& a = byColour.begin()->second;
    const auto& b = std::next(byColour.begin())->second;
    return a.size() < b.size() ? a : b;
}

TEST_F(TesterE2e, StillPictureFromTheMenuAndBackToThePanel) {
    ASSERT_NO_FATAL_FAILURE(OpenTester());

    // Edge focus: edgeFocusButton at 90 in the still row (top 23 in the panel).
    PressPanelButton(90, 23);
    ASSERT_TRUE(e2e::WaitFor([&] {
        g = GrabScreen(file);
        return g.width == w && g.Pixel(w / 2, h / 2) == 0x808080;
    })) << "the edge-focus picture did not come";
    EXPECT_EQ(g.Pixel(5, 5), 0xFF0000u);
    EXPECT_EQ(g.Pixel(1, h / 2), 0xFF0000u);
    EXPECT_NE(g.Pixel(0, h / 2), 0xFF0000u);  // column 0 and row 0 are the shadow line
    EXPECT_NE(g.Pixel(w / 2, 0), 0xFF0000u);
    EXPECT_EQ(g.Pixel(w - 1, h - 1), 0xFF0000u);
    EXPECT_EQ(g.Pixel(w - 10, h / 2), 0xFF0000u);
    EXPECT_EQ(g.Pixel(w - 11, h / 2), 0x808080u);
    EXPECT_EQ(g.Pixel(11, 11), 0x808080u);
    EXPECT_EQ(g.Pixel(w - 11, h - 11), 0x808080u);
    EXPECT_EQ(g.Pixel(10, panelTop + 60), 0xFF0000u);  // the panel is gone: the band runs down

    // Any press returns: the panel and the after-return look (lime line, then blue).
    Click(w / 2, h / 2);
    ASSERT_TRUE(e2e::WaitFor([&] {
        g = GrabScreen(file);
        return g.Pixel(600, panelTop + 100) == kSkyBlue;
    })) << "the panel did not come back";
    EXPECT_EQ(g.Pixel(0, 300), 0x00FF00u);
    EXPECT_EQ(g.Pixel(10, 300), 0x0000FFu);
    EXPECT_EQ(g.Pixel(w - 1, 300), 0x0000FFu);
    EXPECT_EQ(g.Pixel(w - 10, 300), 0x00FF00u);

    // The exit button closes the tester; the program carries on.
    Click(w - 2 - 124 + 45 + 16, panelTop + 2 + 68 + 3 + 16);
    EXPECT_TRUE(e2e::WaitFor([] { return !e2e::WindowMapped("显示器检测小精灵"); }));
    EXPECT_TRUE(vantrel->Running());
}

// With the keyboard alone and no window manager: the arrows reach the edge-focus button, Space
// shows its picture, Escape returns to the panel and, once more, closes the tester.
TEST_F(TesterE2e, KeyboardAloneShowsAPictureAndClosesTheTester) {
    ASSERT_NO_FATAL_FAILURE(OpenTester());
    const auto keys = [](const std::string& sequence) {
        e2e::Run(
            "xdotool search --name '^显示器检测小精灵$' windowfocus --sync key "
            "--clearmodifiers " +
            sequence + " 2>/dev/null");
    };
    keys("Right Right space");  // the focus starts on whiteButton
    ASSERT_TRUE(e2e::WaitFor([&] {
        g = GrabScreen(file);
        return g.width == w && g.Pixel(w / 2, h / 2) == 0x808080 && g.Pixel(5, 5) == 0xFF0000;
    })) << "the edge-focus picture did not come";

    // A key that comes before the toolkit has taken the focus the window system gave is lost:
    // Escape is pressed again while the picture still shows.
    const auto panelBack = [&] {
        g = GrabScreen(file);
        return g.Pixel(600, panelTop + 100) == kSkyBlue;
    };
    bool back = false;
    for (int attempt = 0; attempt < 5 && !back; ++attempt) {
        keys("Escape");
        back = e2e::WaitFor(panelBack, std::chrono::seconds(5));
    }
    ASSERT_TRUE(back) << "the panel did not come back";
    EXPECT_TRUE(e2e::WindowMapped("显示器检测小精灵"));

    bool closed = false;
    for (int attempt = 0; attempt < 5 && !closed; ++attempt) {
        keys("Escape");
        closed = e2e::WaitFor([] { return !e2e::WindowMapped("显示器检测小精灵"); },
                              std::chrono::seconds(5));
    }
    EXPECT_TRUE(closed) << "Escape on the panel did not close the tester";
    EXPECT_TRUE(vantrel->Running());
}

// contrastSwapButton: the halves swap every tick, white on the left first.
TEST_F(TesterE2e, ContrastSwapSwapsTheHalves) {
    ASSERT_NO_FATAL_FAILURE(OpenTester());
    PressPanelButton(174, 77);
    const auto halves = [&](unsigned left, unsigned right) {
        return [this, left, right] {
            g = GrabScreen(file);
            return g.width == w && g.Pixel(0, 0) == left && g.Pixel(w / 2 - 1, h - 1) == left &&
                   g.Pixel(w / 2, 0) == right && g.Pixel(w - 1, h - 1) == right;
        };
    };
    ASSERT_TRUE(e2e::WaitFor(halves(kWhite, kBlack))) << "no white left half";
    EXPECT_FALSE(Shows(g, kSkyBlue, 0, panelTop, w, h)) << "the panel still shows";
    ASSERT_TRUE(e2e::WaitFor(halves(kBlack, kWhite))) << "the halves did not swap";
    ASSERT_TRUE(e2e::WaitFor(halves(kWhite, kBlack))) << "the halves did not swap back";
    EXPECT_TRUE(vantrel->Running());
}

// verticalSweepButton: one red column over the full height, moving; a right press stops it where it
// stands, with the pause balloon at the press.
TEST_F(TesterE2e, VerticalSweepMovesAndStandsStillWhenPaused) {
    ASSERT_NO_FATAL_FAILURE(OpenTester());
    PressPanelButton(212, 78);
    ASSERT_TRUE(e2e::WaitFor([&] {
        g = GrabScreen(file);
        return g.width == w && RedColumns(g).size() == 1 && !Shows(g, kSkyBlue, 0, 0, w, h);
    })) << "no red line on a white screen";
    const std::set<int> first = RedColumns(g);
    EXPECT_EQ(g.Pixel(*first.begin(), 0), 0xFF0000u);
    EXPECT_EQ(g.Pixel(*first.begin(), h - 1), 0xFF0000u);
    EXPECT_EQ(g.Pixel(0, h / 2), kWhite);
    g = GrabScreen(file);
    const std::set<int> second = RedColumns(g);
    EXPECT_LE(second.size(), 1u);
    EXPECT_NE(first, second) << "the line did not move";

    // Right press: paused; the balloon shows by the press point.
    Click(600, 600, 3);
    ASSERT_TRUE(e2e::WaitFor([&] {
        g = GrabScreen(file);
        return Shows(g, kLime, 600, 560, 800, 640);
    })) << "no pause balloon";
    const std::set<int> paused = RedColumns(g);
    EXPECT_LE(paused.size(), 1u);
    g = GrabScreen(file);
    EXPECT_EQ(RedColumns(g), paused) << "the line moved while paused";

    // The first left press closes the balloon, the next returns to the panel.
    Click(100, 100);
    Click(100, 100);
    ASSERT_TRUE(e2e::WaitFor([&] {
        g = GrabScreen(file);
        return g.Pixel(600, panelTop + 100) == kSkyBlue;
    })) << "the panel did not come back";
    EXPECT_TRUE(vantrel->Running());
}

// A monitor test addresses the monitor's own pixels: at a desktop scale factor of 2 the panel
// doubles, while the grid's lines stay one pixel wide and eight apart, and the sweep moves a
// column one pixel wide.
TEST_F(TesterE2e, AtScaleFactorTwoThePicturesKeepTheMonitorsPixels) {
    scale = 2;
    ::setenv("QT_SCALE_FACTOR", "2", 1);
    OpenTester();
    ::unsetenv("QT_SCALE_FACTOR");
    if (HasFatalFailure()) return;

    PressPanelButton(423, 23);  // gridButton: the crossed grid
    ASSERT_TRUE(e2e::WaitFor([&] {
        g = GrabScreen(file);
        return g.width == w && !Shows(g, kSkyBlue, 0, panelTop, w, h);
    })) << "the grid did not come";
    // A row between two horizontal lines crosses the vertical ones; a column between two
    // vertical lines crosses the horizontal ones. Either way: single pixels, 8 apart.
    for (const bool row : {true, false}) {
        SCOPED_TRACE(row ? "row" : "column");
        std::vector<int> lines;
        for (int at = 300; at < 308 && lines.empty(); ++at) {
            const std::vector<int> found = MinorityPositions(g, row, at, 100, 356);
            if (found.size() > 1 && found.size() < 64) lines = found;
        }
        ASSERT_EQ(lines.size(), 32u);  // 256 pixels, one line in eight
        for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i] - lines[i - 1], 8);
    }

    Click(w / 2, h / 2);  // back to the panel
    ASSERT_TRUE(e2e::WaitFor([&] {
        g = GrabScreen(file);
        return Shows(g, kSkyBlue, 0, panelTop, w, h);
    })) << "the panel did not come back";
    PressPanelButton(212, 78);  // verticalSweepButton: the vertical sweep
    ASSERT_TRUE(e2e::WaitFor([&] {
        g = GrabScreen(file);
        return g.width == w && !RedColumns(g).empty() && !Shows(g, kSkyBlue, 0, 0, w, h);
    })) << "no red line on a white screen";
    EXPECT_EQ(RedColumns(g).size(), 1u);
    EXPECT_TRUE(vantrel->Running());
}

}  // namespace
