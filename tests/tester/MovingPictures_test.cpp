// The moving pictures' ticks as state transitions, with a clock and a generator that tests fix:
// the contrast swap, the two colour picks, the crossing lines and the two sweeps.

#include "tester/MovingPictures.h"

#include <gtest/gtest.h>

#include <set>
#include <span>

#include "platform/os/fake/FakeProvider.h"
#include "tester/TesterPictures.h"

namespace {

using namespace widgets;
using namespace tester;

constexpr int kW = 1024, kH = 768;

FillSettings CreationLook() {
    FillSettings s;
    ApplyCreationLook(s);
    s.Caption.clear();  // as a moving test's start leaves it
    return s;
}

bool NoFrame(const FillSettings& s) {
    return s.Bevel.Mode == BevelMode::bmStandard && s.Bevel.StandardStyle == StandardLine::lsNone &&
           s.Bevel.BorderInnerWidth == 0;
}

// The contrast swap starts with white on the left, whatever gradient the panel look had, and
// alternates from then on; the boundary is that of the still contrast picture.
TEST(MovingPicturesTest, ContrastSwapStartsWhiteLeftAndAlternates) {
    FillSettings s = CreationLook();
    for (int tick = 1; tick <= 4; ++tick) {
        ContrastSwapTick(s);
        const bool whiteLeft = tick % 2 == 1;
        EXPECT_TRUE(NoFrame(s));
        const Picture p = RenderFill(s, kW, kH);
        EXPECT_EQ(p.ColorAt(0, 0), whiteLeft ? clWhite : clBlack) << tick;
        EXPECT_EQ(p.ColorAt(511, 767), whiteLeft ? clWhite : clBlack) << tick;
        EXPECT_EQ(p.ColorAt(512, 0), whiteLeft ? clBlack : clWhite) << tick;
        EXPECT_EQ(p.ColorAt(1023, 767), whiteLeft ? clBlack : clWhite) << tick;
    }
    // A surface that already shows white on the left turns black there.
    FillSettings still;
    ApplyStillPicture(still, StillPicture::VerticalContrast);
    ContrastSwapTick(still);
    EXPECT_EQ(RenderFill(still, kW, kH).ColorAt(0, 0), clBlack);
}

class ColourPickTest : public ::testing::Test {
  protected:
    static constexpr std::int64_t kSecond = 1'102'044'645;
    void At(std::int64_t second, int ms) { fake.clock.now = second * 1000 + ms; }
    os::fake::FakeProvider fake;
};

// Each tick reseeds from the clock's whole second, so two ticks in one second pick the same
// colour; the next second picks by its own seed.
TEST_F(ColourPickTest, ColorFlashPicksBySecond) {
    fake.random.sequences = {{kSecond, {14 * 3 + 6, 99}}, {kSecond + 1, {1, 99}}};
    FillSettings s = CreationLook();
    At(kSecond, 200);
    ColorFlashTick(s, fake.clock, fake.random);
    EXPECT_TRUE(NoFrame(s));
    EXPECT_EQ(s.FillObject.Style, FillStyle::sfBrush);
    EXPECT_EQ(s.FillObject.Brush.Style, BrushStyle::bsSolid);
    EXPECT_EQ(s.FillObject.Brush.Color, clRed);  // FlashColors[6]
    EXPECT_EQ(RenderFill(s, kW, kH).ColorAt(0, 0), clRed);

    At(kSecond, 999);
    ColorFlashTick(s, fake.clock, fake.random);
    EXPECT_EQ(s.FillObject.Brush.Color, clRed);
    At(kSecond + 1, 0);
    ColorFlashTick(s, fake.clock, fake.random);
    EXPECT_EQ(s.FillObject.Brush.Color, clBlack);  // FlashColors[1]
    EXPECT_EQ(fake.random.seeds, (std::vector<std::uint32_t>{kSecond, kSecond, kSecond + 1}));
}

// The grid in the picked colour on black; its table has grey and cream where the flash table
// has black and navy.
TEST_F(ColourPickTest, ColorCrossPicksFromItsOwnTable) {
    fake.random.sequences = {{kSecond, {1}}, {kSecond + 1, {14 + 5}}};
    FillSettings s = CreationLook();
    At(kSecond, 0);
    ColorCrossTick(s, fake.clock, fake.random);
    EXPECT_TRUE(NoFrame(s));
    EXPECT_EQ(s.Color, clBlack);
    EXPECT_EQ(s.FillObject.Style, FillStyle::sfBrush);
    EXPECT_EQ(s.FillObject.Brush.Style, BrushStyle::bsCross);
    EXPECT_EQ(s.FillObject.Brush.Color, 0x00808080u);  // clGray
    const Picture p = RenderFill(s, kW, kH);
    EXPECT_EQ(p.ColorAt(0, 3), 0x00808080u);
    EXPECT_EQ(p.ColorAt(3, 3), clBlack);
    At(kSecond + 1, 500);
    ColorCrossTick(s, fake.clock, fake.random);
    EXPECT_EQ(s.FillObject.Brush.Color, 0x00F0FBFFu);  // clCream
    EXPECT_NE(FlashColors[1], CrossColors[1]);
    EXPECT_NE(FlashColors[5], CrossColors[5]);
}

// Three picks per tick from the running sequence (seed 1 from the start, no reseeding), each
// modulo 255, so no channel ever reaches 255; both screen diagonals in that colour.
TEST_F(ColourPickTest, CrossLinesFollowTheSequenceAndNeverReach255) {
    fake.random.sequences = {{1, {254, 255, 509, 510, 0x7FFFFFFF, 7}}};
    const auto first = CrossLinesTick(fake.random, kW, kH);
    const Rgb colour = 254 + 256 * 0 + 65536 * 254;
    EXPECT_EQ(first[0], (CanvasLine{colour, {0, 0}, {kW, kH}}));
    EXPECT_EQ(first[1], (CanvasLine{colour, {kW, 0}, {0, kH}}));
    const auto second = CrossLinesTick(fake.random, kW, kH);
    EXPECT_EQ(second[0].colour, 0u + 256 * (0x7FFFFFFF % 255) + 65536 * 7);
    EXPECT_TRUE(fake.random.seeds.empty());
    for (std::uint32_t v = 0; v < 3000; v += 17) {
        fake.random.sequences[1] = {v, v + 1, v + 254};
        fake.random.Seed(1);
        const Rgb c = CrossLinesTick(fake.random, kW, kH)[0].colour;
        for (int shift : {0, 8, 16}) ASSERT_LT((c >> shift) & 0xFF, 255u) << v;
        EXPECT_EQ(c >> 24, 0u);
    }
}

// The red columns a sequence of ticks leaves on a white picture.
std::set<int> RedColumns(const Picture& p) {
    std::set<int> columns;
    for (int x = 0; x < p.width; ++x)
        for (int y = 0; y < p.height; ++y)
            if (p.ColorAt(x, y) == clRed) columns.insert(x);
    return columns;
}

Picture White(int w, int h) {
    Picture p;
    p.Reset(w, h, clWhite);
    return p;
}

void Draw(Picture& p, std::span<const CanvasLine> lines) {
    for (const CanvasLine& line : lines) DrawLine(p, line.from, line.to, line.colour);
}

// The red line moves one pixel per tick: 1, 2, ..., W, where the tick at W shows no red; then
// 1 again. Column 0 is never red and only the current column is.
TEST(SweepTest, VerticalSweepRunsOneToWidthAndStartsAgain) {
    const int w = 12, h = 5;
    Picture p = White(w, h);
    int linePos = 0;
    for (int tick = 1; tick <= 2 * w + 3; ++tick) {
        Draw(p, VerticalSweepTick(linePos, w, h));
        const int expected = (tick - 1) % w + 1;
        ASSERT_EQ(linePos, expected) << tick;
        const std::set<int> red = RedColumns(p);
        if (expected == w) {
            EXPECT_TRUE(red.empty()) << tick;
        } else {
            EXPECT_EQ(red, std::set<int>{expected}) << tick;
            for (int y = 0; y < h; ++y) ASSERT_EQ(p.ColorAt(expected, y), clRed) << tick;
        }
        EXPECT_EQ(red.count(0), 0u) << tick;
    }
    // Full height, from row 0 to the last row.
    Picture screen = White(kW, kH);
    int pos = 0;
    Draw(screen, VerticalSweepTick(pos, kW, kH));
    EXPECT_EQ(screen.ColorAt(1, 0), clRed);
    EXPECT_EQ(screen.ColorAt(1, kH - 1), clRed);
}

TEST(SweepTest, HorizontalSweepRunsOneToHeightAndStartsAgain) {
    const int w = 6, h = 9;
    Picture p = White(w, h);
    int linePos = 0;
    for (int tick = 1; tick <= 2 * h + 3; ++tick) {
        Draw(p, HorizontalSweepTick(linePos, w, h));
        const int expected = (tick - 1) % h + 1;
        ASSERT_EQ(linePos, expected) << tick;
        std::set<int> redRows;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (p.ColorAt(x, y) == clRed) redRows.insert(y);
        if (expected == h)
            EXPECT_TRUE(redRows.empty()) << tick;
        else
            EXPECT_EQ(redRows, std::set<int>{expected}) << tick;
        if (expected < h) {
            for (int x = 0; x < w; ++x) ASSERT_EQ(p.ColorAt(x, expected), clRed) << tick;
        }
    }
}

// A pause keeps linePos; a position set from outside (a new sweep starts at 0) is taken up.
TEST(SweepTest, SweepContinuesFromTheKeptPosition) {
    int linePos = 500;
    const auto lines = VerticalSweepTick(linePos, kW, kH);
    EXPECT_EQ(linePos, 501);
    EXPECT_EQ(lines[0], (CanvasLine{clRed, {501, 0}, {501, kH}}));
    EXPECT_EQ(lines[1], (CanvasLine{clWhite, {500, 0}, {500, kH}}));
    linePos = kH;
    const auto rows = HorizontalSweepTick(linePos, kW, kH);
    EXPECT_EQ(linePos, 1);
    EXPECT_EQ(rows[0], (CanvasLine{clRed, {0, 1}, {kW, 1}}));
    EXPECT_EQ(rows[1], (CanvasLine{clWhite, {0, 0}, {kW, 0}}));
}

// A tick that stands for several intervals (the timer woke late) leaves the screen and the
// position as that many single ticks do: across the wrap, from before the first tick and from
// the off-screen last place, and past whole turns; it draws at most three lines.
TEST(SweepTest, ATickForSeveralIntervalsEndsAsThatManySingleTicks) {
    const int w = 12, h = 5;
    struct Sweep {
        const char* name;
        int size;
        std::array<CanvasLine, 2> (*single)(int&, int, int);
        std::vector<CanvasLine> (*several)(int&, std::uint64_t, int, int);
    };
    const Sweep sweeps[] = {
        {"vertical", w, &VerticalSweepTick, &VerticalSweepTicks},
        {"horizontal", h, &HorizontalSweepTick, &HorizontalSweepTicks},
    };
    struct Case {
        int start;  // single ticks from 0 before
        std::uint64_t intervals;
    };
    const Case cases[] = {{0, 1},  {0, 2},  {0, 4},  {0, 5}, {0, 13},    {2, 1}, {2, 2}, {2, 3},
                          {2, 4},  {2, 7},  {3, 10}, {4, 1}, {4, 2},     {5, 1}, {5, 3}, {3, 12},
                          {3, 24}, {3, 25}, {1, 11}, {4, 5}, {2, 10007}, {3, 0}};
    for (const Sweep& sweep : sweeps) {
        for (const Case& c : cases) {
            if (c.start > sweep.size) continue;
            SCOPED_TRACE(::testing::Message()
                         << sweep.name << " from " << c.start << " by " << c.intervals);
            Picture before = White(w, h);
            int pos = 0;
            for (int i = 0; i < c.start; ++i) Draw(before, sweep.single(pos, w, h));

            Picture stepped = before;
            int steppedPos = pos;
            for (std::uint64_t i = 0; i < c.intervals; ++i)
                Draw(stepped, sweep.single(steppedPos, w, h));

            Picture once = before;
            int oncePos = pos;
            const std::vector<CanvasLine> lines = sweep.several(oncePos, c.intervals, w, h);
            Draw(once, lines);
            EXPECT_EQ(oncePos, steppedPos);
            EXPECT_TRUE(once.pixels == stepped.pixels);
            EXPECT_LE(lines.size(), 3u);
            if (c.intervals == 0) {
                EXPECT_TRUE(lines.empty());
            }
            if (c.intervals == 1) {
                int again = pos;
                const auto single = sweep.single(again, w, h);
                EXPECT_EQ(lines, std::vector<CanvasLine>(single.begin(), single.end()));
            }
        }
    }
}

}  // namespace
