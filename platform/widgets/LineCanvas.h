#pragma once
// Drawing on a kept picture one stroke at a time: a one-pixel line or a filled rectangle,
// each telling which strip of the picture it changed, so a window repaints only that strip.

#include <vector>

#include "platform/widgets/FillSurface.h"

namespace widgets {

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// A line reports its strip in pieces of at most this many steps along it, so a diagonal
// repaints a narrow band instead of its whole bounding box.
constexpr int kStripSteps = 16;

// The one-pixel line from `from` to `to` as a canvas's line-to draws it: the start pixel
// included, the end pixel excluded (a line to its own start draws nothing). Pixels off the
// picture are skipped. Returns rectangles covering every pixel it set; none when it set none.
std::vector<Rect> DrawLine(Picture& picture, Point from, Point to, Rgb colour);

// Fills `r` clipped to the picture; returns the part it filled (empty when nothing).
Rect FillRect(Picture& picture, Rect r, Rgb colour);

}  // namespace widgets
