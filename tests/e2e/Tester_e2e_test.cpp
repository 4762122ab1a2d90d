// The display tester on the X display: opened from the menu with the keyboard, a still picture
// started with the mouse and checked on a screen grab, then the panel back after a press.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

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

class TesterE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        if (e2e::Run("command -v xdotool").empty() || e2e::Run("command -v import").empty())
            GTEST_SKIP() << "xdotool or ImageMagick's import missing";
        program = dir.Path() + "/Vantrel";
        fs::copy_file(e2e::BinDir() + "/Vantrel", program);
    }
    e2e::TempDir dir;
    std::string program;
};

TEST_F(TesterE2e, StillPictureFromTheMenuAndBackToThePanel) {
    e2e::Process vantrel(program);
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped("TovikriziV2.00"); }));
    // 检测[&M] -> 启动『显示器检测』, by the keyboard as a user would.
    e2e::Run("xdotool search --name '^TovikriziV2.00$' windowfocus --sync key alt+m");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    e2e::Run("xdotool key Return");
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped("显示器检测精灵"); }));

    const std::string file = dir.Path() + "/grab.ppm";
    Grab g;
    ASSERT_TRUE(e2e::WaitFor([&] {
        g = GrabScreen(file);
        return g.width > 0 && g.Pixel(0, 300) == 0x00FF00;  // the creation look's outer frame
    })) << "no panel look on the screen";
    const int w = g.width, h = g.height, panelTop = h - 139;

    // Edge focus: SpeedButton1 at 90 in the still row (top 23 in the panel).
    Click(90 + 16, panelTop + 23 + 16);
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
        return g.Pixel(600, panelTop + 100) == 0xA6CAF0;
    })) << "the panel did not come back";
    EXPECT_EQ(g.Pixel(0, 300), 0x00FF00u);
    EXPECT_EQ(g.Pixel(10, 300), 0x0000FFu);
    EXPECT_EQ(g.Pixel(w - 1, 300), 0x0000FFu);
    EXPECT_EQ(g.Pixel(w - 10, 300), 0x00FF00u);

    // The exit button closes the tester; the program carries on.
    Click(w - 2 - 124 + 45 + 16, panelTop + 2 + 68 + 3 + 16);
    EXPECT_TRUE(e2e::WaitFor([] { return !e2e::WindowMapped("显示器检测精灵"); }));
    EXPECT_TRUE(vantrel.Running());
}

}  // namespace
