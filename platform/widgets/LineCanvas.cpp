/*
 * Pixel work for the stroke canvas. FillRect clips a rectangle to the picture and fills it row by
 * row. DrawLine hands a horizontal or vertical line to FillRect as one rectangle. Any other line
 * it steps pixel by pixel, gathering the pixels it set into strip rectangles. Both return only
 * what they actually changed, so a caller repaints no more than that.
 */
#include "platform/widgets/LineCanvas.h"

#include <algorithm>
#include <cstdlib>

namespace widgets {
namespace {

// Rectangles are half-open (right and bottom excluded); one that lies wholly off the picture or is
// inverted comes back as the empty default Rect.
Rect Clip(Rect r, const Picture& p) {
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, p.width);
    r.bottom = std::min(r.bottom, p.height);
    if (r.left >= r.right || r.top >= r.bottom) return {};
    return r;
}

// Grows `r` to hold (x, y); an empty `r` becomes that pixel.
void Include(Rect& r, int x, int y) {
    // A piece counts as empty by its width, so the first pixel replaces the default rectangle
    // instead of stretching it from its origin.
    if (r.Width() <= 0) {
        r = {x, y, x + 1, y + 1};
        return;
    }
    r.left = std::min(r.left, x);
    r.top = std::min(r.top, y);
    r.right = std::max(r.right, x + 1);
    r.bottom = std::max(r.bottom, y + 1);
}

}  // namespace

Rect FillRect(Picture& picture, Rect r, Rgb colour) {
    r = Clip(r, picture);
    const std::uint32_t px = PixelOf(colour);
    for (int y = r.top; y < r.bottom; ++y) {
        std::uint32_t* row = &picture.pixels[static_cast<size_t>(y) * picture.width];
        std::fill(row + r.left, row + r.right, px);
    }
    return r;
}

std::vector<Rect> DrawLine(Picture& picture, Point from, Point to, Rgb colour) {
    // Straight lines, the sweeps' every tick, are one rectangle.
    if (from.x == to.x || from.y == to.y) {
        if (from == to) return {};
        // Start included, end excluded in either direction: (5,3) to (5,10) gives {5,3,6,10}, rows
        // 3 to 9; (5,10) to (5,3) gives {5,4,6,11}, rows 4 to 10.
        Rect r =
            from.x == to.x
                ? Rect{from.x, std::min(from.y, to.y + 1), from.x + 1, std::max(from.y + 1, to.y)}
                : Rect{std::min(from.x, to.x + 1), from.y, std::max(from.x + 1, to.x), from.y + 1};
        r = FillRect(picture, r, colour);
        // A line clipped wholly off the picture reports no rectangles rather than an empty one.
        if (r.Width() <= 0) return {};
        return {r};
    }
    // Bresenham from the start, one pixel per step along the longer axis, the end left out.
    const int dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
    const int sx = to.x > from.x ? 1 : -1, sy = to.y > from.y ? 1 : -1;
    // One pixel per step along the longer axis; stopping after max(dx, dy) steps leaves the end
    // pixel unset.
    const int steps = std::max(dx, dy);
    const std::uint32_t px = PixelOf(colour);
    std::vector<Rect> strip;
    Rect piece;
    int x = from.x, y = from.y, error = dx - dy;
    for (int i = 0; i < steps; ++i) {
        // Off-picture pixels are skipped, but the error term still advances, so the visible part
        // keeps the line's true path.
        if (x >= 0 && y >= 0 && x < picture.width && y < picture.height) {
            picture.pixels[static_cast<size_t>(y) * picture.width + x] = px;
            Include(piece, x, y);
        }
        // Pieces are flushed every kStripSteps steps: a 40-step line gives pieces after steps 16
        // and 32, and the last 8 steps at the end.
        if ((i + 1) % kStripSteps == 0 && piece.Width() > 0) {
            strip.push_back(piece);
            piece = {};
        }
        // Both tests can pass in one step, which moves diagonally.
        const int twice = 2 * error;
        if (twice > -dy) {
            error -= dy;
            x += sx;
        }
        if (twice < dx) {
            error += dx;
            y += sy;
        }
    }
    if (piece.Width() > 0) strip.push_back(piece);
    return strip;
}

}  // namespace widgets
