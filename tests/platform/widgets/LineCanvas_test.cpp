// Strokes on a kept picture: which pixels a line sets (start in, end out, clipped) and the
// strip it reports for repainting.

#include "platform/widgets/LineCanvas.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using namespace widgets;
using Pixels = std::set<std::pair<int, int>>;

Picture White(int w, int h) {
    Picture p;
    p.Reset(w, h, clWhite);
    return p;
}

Pixels Coloured(const Picture& p, Rgb colour) {
    Pixels set;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.ColorAt(x, y) == colour) set.insert({x, y});
    return set;
}

bool Covers(const std::vector<Rect>& strip, int x, int y) {
    for (const Rect& r : strip)
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
    return false;
}

// The line's pixels, its start included and its end left out, in either direction; the strip
// covers them all.
TEST(LineCanvasTest, LineSetsItsStartButNotItsEnd) {
    struct Case {
        const char* what;
        Point from, to;
        Pixels expected;
    };
    const Case cases[] = {
        {"down", {2, 1}, {2, 4}, {{2, 1}, {2, 2}, {2, 3}}},
        {"up", {2, 4}, {2, 1}, {{2, 4}, {2, 3}, {2, 2}}},
        {"right", {0, 5}, {3, 5}, {{0, 5}, {1, 5}, {2, 5}}},
        {"left", {3, 5}, {0, 5}, {{3, 5}, {2, 5}, {1, 5}}},
        {"to itself", {4, 4}, {4, 4}, {}},
        {"diagonal down-right", {0, 0}, {4, 4}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {"diagonal up-left", {4, 4}, {0, 0}, {{4, 4}, {3, 3}, {2, 2}, {1, 1}}},
        {"anti-diagonal", {4, 0}, {0, 4}, {{4, 0}, {3, 1}, {2, 2}, {1, 3}}},
        {"shallow", {0, 0}, {6, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
        {"steep", {0, 0}, {1, 3}, {{0, 0}, {0, 1}, {1, 2}}},
        // Off the picture: only what lies on it.
        {"column beyond the right edge", {8, 0}, {8, 6}, {}},
        {"column at the right edge",
         {7, 0},
         {7, 6},
         {{7, 0}, {7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}}},
        {"row from outside", {-3, 2}, {2, 2}, {{0, 2}, {1, 2}}},
        {"diagonal from outside", {-2, -2}, {2, 2}, {{0, 0}, {1, 1}}},
    };
    for (const Case& c : cases) {
        Picture p = White(8, 6);
        const std::vector<Rect> strip = DrawLine(p, c.from, c.to, clRed);
        const Pixels red = Coloured(p, clRed);
        EXPECT_EQ(red, c.expected) << c.what;
        EXPECT_EQ(Coloured(p, clWhite).size() + red.size(), 48u) << c.what;
        for (const auto& [x, y] : red) EXPECT_TRUE(Covers(strip, x, y)) << c.what;
        if (c.expected.empty()) {
            EXPECT_TRUE(strip.empty()) << c.what;
        }
    }
}

// A screen diagonal repaints a band along itself, not its bounding box.
TEST(LineCanvasTest, DiagonalStripIsANarrowBand) {
    Picture p = White(1024, 768);
    const std::vector<Rect> strip = DrawLine(p, {1024, 0}, {0, 768}, clBlue);
    const Pixels blue = Coloured(p, clBlue);
    ASSERT_EQ(blue.size(), 1023u);  // the start (1024, 0) lies off the picture
    for (const auto& [x, y] : blue) ASSERT_TRUE(Covers(strip, x, y)) << x << "," << y;
    long long area = 0;
    for (const Rect& r : strip) {
        EXPECT_LE(r.Width(), kStripSteps);
        EXPECT_LE(r.Height(), kStripSteps);
        area += static_cast<long long>(r.Width()) * r.Height();
    }
    EXPECT_LT(area, 1024LL * 768 / 50);
}

TEST(LineCanvasTest, FillRectIsClippedToThePicture) {
    Picture p = White(10, 10);
    EXPECT_EQ(FillRect(p, {-5, 8, 3, 20}, clLime), (Rect{0, 8, 3, 10}));
    EXPECT_EQ(Coloured(p, clLime).size(), 6u);
    EXPECT_EQ(FillRect(p, {10, 0, 12, 5}, clLime).Width(), 0);
    EXPECT_EQ(FillRect(p, {4, 4, 4, 9}, clLime).Width(), 0);
    EXPECT_EQ(Coloured(p, clLime).size(), 6u);
}

}  // namespace
