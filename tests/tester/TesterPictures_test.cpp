// The twelve still pictures, pixel by pixel on a 1024 x 768 screen and on an odd width, and
// their independence of whatever was shown before.

#include "tester/TesterPictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

namespace {

using namespace widgets;
using tester::StillPicture;

// Applies the still picture on top of `start`, which is taken by value and defaults to empty
// settings, so the caller's settings stay untouched. Every still picture must clear the caption
// before the fill is rendered at w x h.
Picture Still(StillPicture picture, int w, int h, FillSettings start = {}) {
    tester::ApplyStillPicture(start, picture);
    EXPECT_TRUE(start.Caption.empty());
    return RenderFill(start, w, h);
}

// Checks every pixel against `expected(x, y)`; stops at the first difference.
void ExpectEveryPixel(const Picture& p, const std::function<Rgb(int, int)>& expected,
                      const char* what) {
    // Scans row by row from the top-left. Returning after the first mismatch turns a wrong picture
    // into one failure instead of one per pixel.
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.ColorAt(x, y) != expected(x, y)) {
                ADD_FAILURE() << what << " at " << x << "," << y << " on " << p.width << "x"
                              << p.height << ": 0x" << std::hex << p.ColorAt(x, y)
                              << " instead of 0x" << expected(x, y);
                return;
            }
}

// round(a * b / c) with doubles, halves away from zero: an independent MulDiv for positive values.
int Round(double value) {
    // `std::lround` rounds halves away from zero. For example, 1023 / 2.0 = 511.5 becomes 512.
    return static_cast<int>(std::lround(value));
}

Rgb RgbOf(int r, int g, int b) {
    // Packs red into the low byte, green into the next and blue into the third. For example,
    // RgbOf(0, 67, 188) is 67 << 8 | 188 << 16.
    return static_cast<Rgb>(r | g << 8 | b << 16);
}

// The parameter is the screen width; the height is fixed at 768. The instantiation below runs
// every test at 1024 and at the odd width 1023.
class StillPictureTest : public ::testing::TestWithParam<int> {};

TEST_P(StillPictureTest, SolidScreens) {
    const int w = GetParam(), h = 768;
    ExpectEveryPixel(
        Still(StillPicture::WhiteScreen, w, h), [](int, int) { return clWhite; }, "white");
    ExpectEveryPixel(
        Still(StillPicture::BlackScreen, w, h), [](int, int) { return clBlack; }, "black");
}

TEST_P(StillPictureTest, EdgeFocusBandStartsOneInAtTopAndLeft) {
    const int w = GetParam(), h = 768;
    ExpectEveryPixel(
        Still(StillPicture::EdgeFocus, w, h),
        [w, h](int x, int y) {
            // The top row and left column take the shadow colour. The red band therefore covers
            // 1..10 at the top and left but w-10..w-1 at the right, so it is ten pixels wide on
            // every side.
            if (x == 0 || y == 0) return kShadow3D;
            if (x <= 10 || y <= 10 || x >= w - 10 || y >= h - 10) return clRed;
            return clGray;
        },
        "edge focus");
}

TEST_P(StillPictureTest, MultipleEdgeFocusRings) {
    const int w = GetParam(), h = 768;
    ExpectEveryPixel(
        Still(StillPicture::MultipleEdgeFocus, w, h),
        [w, h](int x, int y) {
            // Rings by distance: black 0..17, white 18..32, black 33..52, white 53..67, gray from
            // 68. On 1024 x 768, x = 955 gives 1023 - 955 = 68 (gray), and x = 956 gives 67
            // (white).
            const int d = std::min({x, y, w - 1 - x, h - 1 - y});  // distance from the nearest edge
            if (d < 18) return clBlack;
            if (d < 33) return clWhite;
            if (d < 53) return clBlack;
            if (d < 68) return clWhite;
            return clGray;
        },
        "multiple edge focus");
}

TEST_P(StillPictureTest, VerticalContrastSplitsAtTheMiddle) {
    const int w = GetParam(), h = 768;
    // Both widths split at x = 512. 1024 / 2 is exactly 512, and 1023 / 2 = 511.5 rounds up to
    // 512.
    const int half = Round(w / 2.0);
    ExpectEveryPixel(
        Still(StillPicture::VerticalContrast, w, h),
        [half](int x, int) { return x < half ? clWhite : clBlack; }, "contrast");
}

TEST_P(StillPictureTest, ColourStepsRunBlueToLimeAndLimeToBlue) {
    const int w = GetParam(), h = 768;
    // Green level of stripe i across 24 stripes: g(0) = 0 gives pure blue and g(23) = 255 gives
    // lime. For example, g(6) = round(1530 / 23 = 66.52) = 67.
    const auto g = [](int i) { return Round(i * 255 / 23.0); };
    ExpectEveryPixel(
        Still(StillPicture::VerticalColourSteps, w, h),
        [w, &g](int x, int) {
            int i = 0;
            while (Round((i + 1) * w / 24.0) <= x) ++i;
            return RgbOf(0, g(i), 255 - g(i));
        },
        "vertical steps");
    ExpectEveryPixel(
        Still(StillPicture::HorizontalColourSteps, w, h),
        [h, &g](int, int y) {
            int i = 0;
            while (Round((i + 1) * h / 24.0) <= y) ++i;
            // Green and blue are swapped against the vertical steps, so the top rows are lime and
            // the bottom rows blue.
            return RgbOf(0, 255 - g(i), g(i));
        },
        "horizontal steps");
}

// The texture pictures: black with lime lines of period 8, checked by their shape.
struct Texture {
    StillPicture picture;
    // Which families of lines the picture must contain: rows, columns, rising diagonals, falling
    // diagonals.
    bool horizontal, vertical, rising, falling;
};

TEST_P(StillPictureTest, TexturesRepeatEveryEightPixels) {
    const int w = GetParam(), h = 768;
    const Texture textures[] = {
        {StillPicture::SlantedTexture, false, false, true, false},
        {StillPicture::CrossedSlantedTexture, false, false, true, true},
        {StillPicture::VerticalTexture, false, true, false, false},
        {StillPicture::HorizontalTexture, true, false, false, false},
        {StillPicture::GridTexture, true, true, false, false},
    };
    for (const Texture& t : textures) {
        const Picture p = Still(t.picture, w, h);
        // For each family of lines (rows, columns, rising and falling diagonals), the phases k
        // in 0..7 whose whole line is lime in the top-left 16 x 16 block.
        const auto phases = [&p](const std::function<int(int, int)>& key) {
            std::vector<int> found;
            for (int k = 0; k < 8; ++k) {
                bool all = true;
                for (int y = 0; y < 16; ++y)
                    for (int x = 0; x < 16; ++x)
                        if (key(x, y) == k && p.ColorAt(x, y) != clLime) all = false;
                if (all) found.push_back(k);
            }
            return found;
        };
        const auto row = [](int, int y) { return y % 8; };
        const auto column = [](int x, int) { return x % 8; };
        const auto rising = [](int x, int y) { return (x + y) % 8; };  // up to the right
        // Adding 8 before the second modulo maps C++'s negative remainders into 0..7. For example,
        // x = 0, y = 3 gives -3, then 5.
        const auto falling = [](int x, int y) { return ((x - y) % 8 + 8) % 8; };
        const std::vector<int> rows = phases(row), columns = phases(column), rises = phases(rising),
                               falls = phases(falling);
        const int id = static_cast<int>(t.picture);
        // These assertions stop the case before `rows[0]` and the like are read below, so an empty
        // phase list is never indexed.
        ASSERT_EQ(rows.size(), t.horizontal ? 1u : 0u) << id;
        ASSERT_EQ(columns.size(), t.vertical ? 1u : 0u) << id;
        ASSERT_EQ(rises.size(), t.rising ? 1u : 0u) << id;
        ASSERT_EQ(falls.size(), t.falling ? 1u : 0u) << id;
        ExpectEveryPixel(
            p,
            [&](int x, int y) {
                // A pixel is lime exactly when it lies on the found phase of a family the picture
                // has. Checking the whole screen this way proves the period of 8 holds beyond the
                // sampled 16 x 16 block.
                const bool on = (t.horizontal && row(x, y) == rows[0]) ||
                                (t.vertical && column(x, y) == columns[0]) ||
                                (t.rising && rising(x, y) == rises[0]) ||
                                (t.falling && falling(x, y) == falls[0]);
                return on ? clLime : clBlack;
            },
            "texture");
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, StillPictureTest, ::testing::Values(1024, 1023));

TEST(StillPictureEdges, NamedBoundariesOnTheReferenceScreen) {
    const Picture contrast = Still(StillPicture::VerticalContrast, 1024, 768);
    // Pixel 511 is the last white column and 512 the first black one, at both widths and in both
    // the top and bottom rows.
    EXPECT_EQ(contrast.ColorAt(511, 0), clWhite);
    EXPECT_EQ(contrast.ColorAt(512, 0), clBlack);
    const Picture odd = Still(StillPicture::VerticalContrast, 1023, 768);
    EXPECT_EQ(odd.ColorAt(511, 767), clWhite);
    EXPECT_EQ(odd.ColorAt(512, 767), clBlack);

    const Picture stripes = Still(StillPicture::VerticalColourSteps, 1024, 768);
    int border = 0;
    // At each border the colour changes. Every column between two borders matches the first column
    // of its stripe, so each stripe is uniform along row 5.
    for (const int x : {43, 85, 128, 171, 213, 256}) {
        EXPECT_NE(stripes.ColorAt(x - 1, 5), stripes.ColorAt(x, 5)) << x;
        for (int between = border + 1; between < x; ++between)
            ASSERT_EQ(stripes.ColorAt(between, 5), stripes.ColorAt(border, 5)) << between;
        border = x;
    }
    EXPECT_EQ(stripes.ColorAt(0, 0), clBlue);
    EXPECT_EQ(stripes.ColorAt(1023, 767), clLime);
    EXPECT_EQ(stripes.ColorAt(43 * 6 + 1, 0), RgbOf(0, 67, 255 - 67));  // stripe 6: g = 67

    const Picture edge = Still(StillPicture::EdgeFocus, 1024, 768);
    // The gray interior runs from 11 to w - 11 = 1013 and h - 11 = 757; one pixel further is red.
    EXPECT_EQ(edge.ColorAt(11, 11), clGray);
    EXPECT_EQ(edge.ColorAt(1013, 757), clGray);
    EXPECT_EQ(edge.ColorAt(1014, 757), clRed);
    EXPECT_EQ(edge.ColorAt(1013, 758), clRed);
    // The left column and top row hold the shadow colour, not the red band.
    EXPECT_NE(edge.ColorAt(0, 300), clRed);
    EXPECT_NE(edge.ColorAt(300, 0), clRed);

    const Picture multiple = Still(StillPicture::MultipleEdgeFocus, 1024, 768);
    EXPECT_EQ(multiple.ColorAt(68, 68), clGray);
    EXPECT_EQ(multiple.ColorAt(955, 699), clGray);
    EXPECT_EQ(multiple.ColorAt(956, 699), clWhite);
    EXPECT_EQ(multiple.ColorAt(67, 300), clWhite);
}

// Whatever was on the surface before (either panel look, or another still picture), a still
// picture comes out the same.
TEST(StillPictureEdges, NothingCarriesOverFromThePreviousPicture) {
    // The starts are empty settings, the creation look, the return look, and then every still
    // picture applied on the return look. That makes 3 + kStillPictureCount starting states.
    std::vector<FillSettings> before(3);
    tester::ApplyCreationLook(before[1]);
    tester::ApplyCreationLook(before[2]);
    tester::ApplyReturnLook(before[2]);
    for (int p = 0; p < tester::kStillPictureCount; ++p) {
        FillSettings s = before[2];
        tester::ApplyStillPicture(s, static_cast<StillPicture>(p));
        before.push_back(s);
    }
    for (int p = 0; p < tester::kStillPictureCount; ++p) {
        const auto picture = static_cast<StillPicture>(p);
        // The reference is rendered from empty settings. Each other start must give byte-identical
        // pixels at 200 x 150.
        const Picture reference = Still(picture, 200, 150, before[0]);
        for (const FillSettings& start : before)
            ASSERT_EQ(Still(picture, 200, 150, start).pixels, reference.pixels) << "picture " << p;
    }
}

// Collecting pictures, glyphs and names into sets catches duplicates. A set smaller than the
// button count, or than kStillPictureCount for the still buttons, means two entries share a value
// or a picture has no button.
TEST(TesterCatalogue, EveryStillButtonHasItsOwnPictureAndEveryButtonItsGlyph) {
    std::set<int> pictures;
    std::set<std::string> glyphs, names;
    for (const auto& b : tester::Buttons()) {
        if (b.kind == tester::ButtonKind::Still) pictures.insert(static_cast<int>(b.still));
        glyphs.insert(b.glyph);
        names.insert(b.name);
        EXPECT_FALSE(std::string(b.balloon).empty()) << b.name;
    }
    EXPECT_EQ(pictures.size(), static_cast<size_t>(tester::kStillPictureCount));
    EXPECT_EQ(glyphs.size(), tester::Buttons().size());
    EXPECT_EQ(names.size(), tester::Buttons().size());
}

}  // namespace
