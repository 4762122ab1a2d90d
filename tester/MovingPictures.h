#pragma once
// The six moving pictures of the display tester as plain logic: what each start sets, and
// each timer tick as a change of the surface's settings or as the lines it draws on the
// window. No toolkit; the clock and the generator come in as interfaces.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/os/Clock.h"
#include "platform/os/Random.h"
#include "platform/widgets/FillSurface.h"
#include "platform/widgets/LineCanvas.h"

namespace tester {

using widgets::Rgb;

// The colour-change tests pick from these; they differ in entries 1 and 5.
extern const std::array<Rgb, 14> FlashColors;
extern const std::array<Rgb, 14> CrossColors;

enum class MovingPicture {
    ContrastSwap,     // white and black halves swapping, on the surface
    ColorFlash,       // the whole screen in a colour picked every second, on the surface
    ColorCross,       // the grid texture in a colour picked every second, on the surface
    CrossLines,       // both diagonals in a new colour each tick, on the window
    VerticalSweep,    // a red column moving right, on the window
    HorizontalSweep,  // a red row moving down, on the window
};

// What a start handler sets besides the common steps.
struct MovingStart {
    bool onWindow;       // hides the surface and draws on the bare window
    int intervalMs;      // the timer interval it sets; 0: it leaves the interval alone
    bool resetsLinePos;  // linePos := 0
};
MovingStart StartOf(MovingPicture picture);

// One line for the window's canvas: pen colour, then move to `from` and draw to `to` (the end
// pixel excluded).
struct CanvasLine {
    Rgb colour;
    widgets::Point from, to;
    bool operator==(const CanvasLine&) const = default;
};

// Surface ticks: each changes the settings it is given, as read back from the surface.
void ContrastSwapTick(widgets::FillSettings& s);
// Both reseed `random` from the clock in whole seconds before they pick, so the pick depends
// on the second alone.
void ColorFlashTick(widgets::FillSettings& s, const os::Clock& clock, os::Random& random);
void ColorCrossTick(widgets::FillSettings& s, const os::Clock& clock, os::Random& random);

// Window ticks: the lines to draw, in order. The sizes are the screen's as read when the
// tester was created.
std::array<CanvasLine, 2> CrossLinesTick(os::Random& random, int screenWidth, int screenHeight);
// `linePos` is the window's line position: it runs 1 to the screen size and starts at 1 again.
std::array<CanvasLine, 2> VerticalSweepTick(int& linePos, int screenWidth, int screenHeight);
std::array<CanvasLine, 2> HorizontalSweepTick(int& linePos, int screenWidth, int screenHeight);
// A tick that stands for `intervals` ended intervals (a timer that woke late): the line goes
// as far as that many single ticks take it, and is drawn at its last place only, the place it
// left turned white, so the screen ends as after the single ticks. One interval gives the
// single tick's lines; none gives none. `linePos` is 0 to the screen size (another value
// starts again at 1).
std::vector<CanvasLine> VerticalSweepTicks(int& linePos, std::uint64_t intervals, int screenWidth,
                                           int screenHeight);
std::vector<CanvasLine> HorizontalSweepTicks(int& linePos, std::uint64_t intervals, int screenWidth,
                                             int screenHeight);

}  // namespace tester
