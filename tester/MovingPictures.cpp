/*
 * Turns each moving test into data: StartOf tells a start what to set, the surface ticks edit a
 * fill-settings value in place, and the window ticks return the lines to draw in order. The sweeps
 * keep their place in a caller-owned linePos, so a start resets it to 0 before the first tick.
 * SweepTicks folds several missed intervals into one call that leaves the screen as the single
 * ticks would.
 */
#include "tester/MovingPictures.h"

namespace tester {

using namespace widgets;

const std::array<Rgb, 14> FlashColors = {
    clWhite,   clBlack,  clBlue,    clAqua,   clGreen,   clNavy,   clRed,
    clSkyBlue, clYellow, clFuchsia, clSilver, clMedGray, clPurple, clOlive,
};

const std::array<Rgb, 14> CrossColors = {
    clWhite,   clGray,   clBlue,    clAqua,   clGreen,   clCream,  clRed,
    clSkyBlue, clYellow, clFuchsia, clSilver, clMedGray, clPurple, clOlive,
};

// The surface tests stay on the surface with a 0.5 s or 1 s timer; the cross lines keep whatever
// interval the timer has; the sweeps tick every millisecond and restart linePos.
MovingStart StartOf(MovingPicture picture) {
    switch (picture) {
        case MovingPicture::ContrastSwap:
            return {false, 500, false};
        case MovingPicture::ColorFlash:
        case MovingPicture::ColorCross:
            return {false, 1000, false};
        case MovingPicture::CrossLines:
            return {true, 0, false};
        case MovingPicture::VerticalSweep:
        case MovingPicture::HorizontalSweep:
            return {true, 1, true};
    }
    // Reached only for a value outside the enumerators, which starts nothing special.
    return {false, 0, false};
}

namespace {

// A standard bevel with no line and no inner border, so the fill reaches the surface's edges.
void NoFrame(FillSettings& s) {
    s.Bevel.Mode = BevelMode::bmStandard;
    s.Bevel.StandardStyle = StandardLine::lsNone;
    s.Bevel.BorderInnerWidth = 0;
}

// The pick of a colour test: seeded by the calendar second, as srand(time(NULL)) seeds.
Rgb PickOf(const std::array<Rgb, 14>& colours, const os::Clock& clock, os::Random& random) {
    random.Seed(static_cast<std::uint32_t>(clock.NowSeconds()));
    return colours[static_cast<size_t>(random.Pick(static_cast<int>(colours.size())))];
}

}  // namespace

void ContrastSwapTick(FillSettings& s) {
    auto& g = s.FillObject.Gradient;
    s.FillObject.Style = FillStyle::sfGradient;
    g.Style = GradientStyle::gstHorizontal;
    g.ColorCount = 2;
    // Any colour other than white counts as black, so from the return look's navy the first tick
    // makes Color white and EndColor black.
    const bool whiteFirst = g.Color == clWhite;
    g.Color = whiteFirst ? clBlack : clWhite;
    g.EndColor = whiteFirst ? clWhite : clBlack;
    NoFrame(s);
}

void ColorFlashTick(FillSettings& s, const os::Clock& clock, os::Random& random) {
    NoFrame(s);
    s.FillObject.Style = FillStyle::sfBrush;
    s.FillObject.Brush.Style = BrushStyle::bsSolid;
    s.FillObject.Brush.Color = PickOf(FlashColors, clock, random);
}

void ColorCrossTick(FillSettings& s, const os::Clock& clock, os::Random& random) {
    NoFrame(s);
    s.Color = clBlack;
    s.FillObject.Style = FillStyle::sfBrush;
    s.FillObject.Brush.Style = BrushStyle::bsCross;
    s.FillObject.Brush.Color = PickOf(CrossColors, clock, random);
}

std::array<CanvasLine, 2> CrossLinesTick(os::Random& random, int screenWidth, int screenHeight) {
    // Each channel 0 to 254: a channel never reaches 255. No reseeding here.
    const Rgb r = static_cast<Rgb>(random.Pick(255));
    const Rgb g = static_cast<Rgb>(random.Pick(255));
    const Rgb b = static_cast<Rgb>(random.Pick(255));
    // Packs red lowest: r=10, g=1, b=0 gives 266.
    const Rgb colour = r + 256 * g + 65536 * b;
    return {{{colour, {0, 0}, {screenWidth, screenHeight}},
             {colour, {screenWidth, 0}, {0, screenHeight}}}};
}

std::array<CanvasLine, 2> VerticalSweepTick(int& linePos, int screenWidth, int screenHeight) {
    // Wraps at the last column: with width 3, linePos goes 1, 2, 3, then 1 again.
    if (linePos == screenWidth) linePos = 0;
    ++linePos;
    // The white line paints out the previous tick's red column; right after a wrap it falls on
    // column 0.
    return {{{clRed, {linePos, 0}, {linePos, screenHeight}},
             {clWhite, {linePos - 1, 0}, {linePos - 1, screenHeight}}}};
}

std::array<CanvasLine, 2> HorizontalSweepTick(int& linePos, int screenWidth, int screenHeight) {
    if (linePos == screenHeight) linePos = 0;
    ++linePos;
    return {{{clRed, {0, linePos}, {screenWidth, linePos}},
             {clWhite, {0, linePos - 1}, {screenWidth, linePos - 1}}}};
}

namespace {

// The lines of a sweep along an axis of `size` positions; `line(pos, colour)` is the line at
// one position.
template <typename Line>
std::vector<CanvasLine> SweepTicks(int& linePos, std::uint64_t intervals, int size, Line line) {
    // No interval ended: nothing moves and nothing is drawn.
    if (intervals == 0) return {};
    // Positions run 1 to size and start again: from the size, as from 0 before the first
    // tick, the next position is 1.
    const int from = linePos;
    // Only a line strictly inside the axis counts as standing on screen; 0, the size and
    // out-of-range values restart the count.
    const bool shown = from > 0 && from < size;
    const auto start = static_cast<std::uint64_t>(shown ? from : 0);
    // With size 5, linePos 3 and four intervals: (3 + 3) % 5 + 1 = 2, as single ticks go 4, 5, 1,
    // 2.
    linePos = static_cast<int>((start + intervals - 1) % static_cast<std::uint64_t>(size)) + 1;
    std::vector<CanvasLine> lines = {line(linePos, clRed), line(linePos - 1, clWhite)};
    // Where the line stood, unless the white line just covered it (always after one interval).
    if (shown && from != linePos && from != linePos - 1) lines.push_back(line(from, clWhite));
    return lines;
}

}  // namespace

std::vector<CanvasLine> VerticalSweepTicks(int& linePos, std::uint64_t intervals, int screenWidth,
                                           int screenHeight) {
    return SweepTicks(linePos, intervals, screenWidth, [screenHeight](int x, Rgb colour) {
        return CanvasLine{colour, {x, 0}, {x, screenHeight}};
    });
}

std::vector<CanvasLine> HorizontalSweepTicks(int& linePos, std::uint64_t intervals, int screenWidth,
                                             int screenHeight) {
    return SweepTicks(linePos, intervals, screenHeight, [screenWidth](int y, Rgb colour) {
        return CanvasLine{colour, {0, y}, {screenWidth, y}};
    });
}

}  // namespace tester
