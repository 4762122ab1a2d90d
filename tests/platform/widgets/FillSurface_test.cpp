// The fill surface's drawing rules, pixel by pixel: rounding, frames, bands, hatches and
// gradients, checked on the tester's panel looks.

#include "platform/widgets/FillSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tester/TesterPictures.h"

namespace {

using namespace widgets;

TEST(MulDivTest, RoundsHalvesAwayFromZero) {
    struct Case {
        int a, b, c, expected;
    };
    const Case cases[] = {
        {1, 3, 2, 2},
        {1, -3, 2, -2},
        {-5, 1, 2, -3},
        {5, 1, -2, -3},
        {1, 1024, 2, 512},
        {1, 1023, 2, 512},
        {6, 255, 23, 67},
        {1, 1024, 24, 43},
        {7, 1, 3, 2},
        {5, 7, 0, -1},
        // a * b beyond 32 bits still divides exactly
        {100000, 100000, 100000, 100000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

// Colour of gradient step i of n, channel by channel, computed with doubles.
Rgb Step(Rgb s, Rgb e, int i, int n) {
    Rgb out = 0;
    for (int shift : {0, 8, 16}) {
        const double from = (s >> shift) & 0xFF, to = (e >> shift) & 0xFF;
        const double exact = i * (to - from) / (n - 1);
        out |= static_cast<Rgb>(from + std::round(exact)) << shift;  // std::round: halves away
    }
    return out;
}

FillSettings PanelLook(bool afterReturn) {
    FillSettings s;
    tester::ApplyCreationLook(s);
    if (afterReturn) tester::ApplyReturnLook(s);
    return s;
}

// The colours met on the diagonal from the middle of the fill area to its bottom-right corner,
// each once, in order; the outer ellipses reach beyond the sides, so only the diagonal crosses
// all of them.
std::vector<Rgb> ColoursToCorner(const Picture& p) {
    const Rect& a = p.fillArea;
    const int cx = a.left + a.Width() / 2, cy = a.top + a.Height() / 2;
    std::vector<Rgb> seen;
    for (int k = 0; k <= 2000; ++k) {
        const int x = cx + (a.right - 1 - cx) * k / 2000, y = cy + (a.bottom - 1 - cy) * k / 2000;
        if (seen.empty() || seen.back() != p.ColorAt(x, y)) seen.push_back(p.ColorAt(x, y));
    }
    return seen;
}

// The frames of the look after a return, worked through on the surface above the panel.
TEST(FillSurfaceTest, AfterReturnLookHasItsFramesAndFourteenEllipses) {
    for (const int w : {1024, 1023}) {
        const int h = 768 - 139;
        const Picture p = RenderFill(PanelLook(true), w, h);
        const int y = h / 3, x = w / 3;
        // Left and top: lime line, 25 blue, 9 black, blue line, 4 lime, 6 black.
        std::vector<Rgb> fromEdge = {clLime};
        fromEdge.insert(fromEdge.end(), 25, clBlue);
        fromEdge.insert(fromEdge.end(), 9, clBlack);
        fromEdge.push_back(clBlue);
        fromEdge.insert(fromEdge.end(), 4, clLime);
        fromEdge.insert(fromEdge.end(), 6, clBlack);
        ASSERT_EQ(fromEdge.size(), 46u);
        // Right and bottom: blue line, 25 lime, 9 black, lime line, 4 blue, 6 black.
        std::vector<Rgb> fromFarEdge = {clBlue};
        fromFarEdge.insert(fromFarEdge.end(), 25, clLime);
        fromFarEdge.insert(fromFarEdge.end(), 9, clBlack);
        fromFarEdge.push_back(clLime);
        fromFarEdge.insert(fromFarEdge.end(), 4, clBlue);
        fromFarEdge.insert(fromFarEdge.end(), 6, clBlack);
        for (int i = 0; i < 46; ++i) {
            EXPECT_EQ(p.ColorAt(i, y), fromEdge[i]) << "left " << i << " w " << w;
            EXPECT_EQ(p.ColorAt(x, i), fromEdge[i]) << "top " << i << " w " << w;
            EXPECT_EQ(p.ColorAt(w - 1 - i, y), fromFarEdge[i]) << "right " << i << " w " << w;
            EXPECT_EQ(p.ColorAt(x, h - 1 - i), fromFarEdge[i]) << "bottom " << i << " w " << w;
        }
        EXPECT_EQ(p.fillArea, (Rect{46, 46, w - 46, h - 46}));
        // Navy in the middle, sky blue in every corner of the gradient area.
        EXPECT_EQ(p.ColorAt(46 + (w - 92) / 2, 46 + (h - 92) / 2), clNavy);
        for (const auto& [cx, cy] :
             {std::pair{46, 46}, {w - 47, 46}, {46, h - 47}, {w - 47, h - 47}})
            EXPECT_EQ(p.ColorAt(cx, cy), clSkyBlue) << cx << "," << cy;
        // Walking from the middle to a corner meets the 14 steps in order.
        const std::vector<Rgb> seen = ColoursToCorner(p);
        std::vector<Rgb> steps;
        for (int i = 0; i < 14; ++i) steps.push_back(Step(clNavy, clSkyBlue, i, 14));
        EXPECT_EQ(seen, steps) << "w " << w;
    }
}

TEST(FillSurfaceTest, CreationLookHasTheInnerFrameReversedAndTwelveSteps) {
    const int w = 1024, h = 629;
    const Picture p = RenderFill(PanelLook(false), w, h);
    EXPECT_EQ(p.ColorAt(0, 300), clLime);
    EXPECT_EQ(p.ColorAt(25, 300), clBlue);
    EXPECT_EQ(p.ColorAt(35, 300), clLime);  // inner frame: lime line, then 4 blue
    for (int i = 36; i < 40; ++i) EXPECT_EQ(p.ColorAt(i, 300), clBlue) << i;
    EXPECT_EQ(p.ColorAt(w - 36, 300), clBlue);  // its far side: blue line, then 4 lime
    EXPECT_EQ(p.ColorAt(w - 37, 300), clLime);
    const std::vector<Rgb> seen = ColoursToCorner(p);
    ASSERT_EQ(seen.size(), 12u);
    EXPECT_EQ(seen.front(), clNavy);
    EXPECT_EQ(seen.back(), clSkyBlue);
}

TEST(FillSurfaceTest, FrameCornersMeetAlongTheDiagonals) {
    FillSettings s;
    s.Bevel.Mode = BevelMode::bmCustom;
    s.Bevel.StyleOuter = BevelStyle::bvFrameRaised;
    s.Bevel.WidthOuter = 3;  // 4 rings
    s.Bevel.LightColor = clLime;
    s.Bevel.ShadowColor = clBlue;
    s.FillObject.Brush.Color = clRed;
    const Picture p = RenderFill(s, 20, 12);
    // Top-right corner: the outermost ring's corner pixel belongs to the right side (blue),
    // the next ring's to its right side (lime); below the diagonal the right side shows.
    EXPECT_EQ(p.ColorAt(19, 0), clBlue);
    EXPECT_EQ(p.ColorAt(18, 0), clLime);
    EXPECT_EQ(p.ColorAt(18, 1), clLime);
    EXPECT_EQ(p.ColorAt(17, 1), clBlue);
    // Bottom-left corner: the left side (lime outermost, then blue) runs to the bottom.
    EXPECT_EQ(p.ColorAt(0, 11), clLime);
    EXPECT_EQ(p.ColorAt(1, 11), clBlue);
    EXPECT_EQ(p.ColorAt(1, 10), clBlue);
    EXPECT_EQ(p.fillArea, (Rect{4, 4, 16, 8}));
    EXPECT_EQ(p.ColorAt(4, 4), clRed);
}

TEST(FillSurfaceTest, HatchLinesFollowTheWindowCorner) {
    FillSettings s;
    s.FillObject.Style = FillStyle::sfBrush;
    s.FillObject.Brush.Color = clLime;
    s.Color = clBlack;
    for (BrushStyle style :
         {BrushStyle::bsBDiagonal, BrushStyle::bsCross, BrushStyle::bsDiagCross}) {
        s.FillObject.Brush.Style = style;
        const Picture atCorner = RenderFill(s, 64, 40);
        const Picture moved = RenderFill(s, 40, 24, 3, 5);  // a surface placed at (3, 5)
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(moved.ColorAt(x, y), atCorner.ColorAt(x + 3, y + 5)) << x << "," << y;
    }
}

TEST(FillSurfaceTest, AreaSmallerThanItsFramesStaysFramed) {
    FillSettings s = PanelLook(true);
    const Picture p = RenderFill(s, 60, 30);
    EXPECT_EQ(p.fillArea.Width() * p.fillArea.Height(), 0);
    EXPECT_EQ(p.ColorAt(0, 0), clLime);
    EXPECT_EQ(RenderFill(s, 0, 0).pixels.size(), 0u);
}

}  // namespace
