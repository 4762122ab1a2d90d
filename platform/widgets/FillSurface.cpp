#include "platform/widgets/FillSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace widgets {
namespace {

int Channel(Rgb c, int shift) {
    return static_cast<int>((c >> shift) & 0xFF);
}

// Step i of n from s to e, channel by channel.
Rgb GradientStep(Rgb s, Rgb e, int i, int n) {
    if (n <= 1) return s;
    Rgb result = 0;
    for (int shift : {0, 8, 16}) {
        const int from = Channel(s, shift);
        const int value = from + MulDiv(i, Channel(e, shift) - from, n - 1);
        result |= static_cast<Rgb>(std::clamp(value, 0, 255)) << shift;
    }
    return result;
}

bool Empty(const Rect& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

Rect Shrink(const Rect& r, int by) {
    return {r.left + by, r.top + by, r.right - by, r.bottom - by};
}

class Canvas {
  public:
    explicit Canvas(Picture& p) : p_(p) {}

    void FillRect(Rect r, Rgb c) {
        r.left = std::max(r.left, 0);
        r.top = std::max(r.top, 0);
        r.right = std::min(r.right, p_.width);
        r.bottom = std::min(r.bottom, p_.height);
        if (Empty(r)) return;
        const std::uint32_t px = PixelOf(c);
        for (int y = r.top; y < r.bottom; ++y) {
            std::uint32_t* row = &p_.pixels[static_cast<size_t>(y) * p_.width];
            std::fill(row + r.left, row + r.right, px);
        }
    }

    // Everything of `r` outside `r` shrunk by `width`, in one colour.
    void Band(const Rect& r, int width, Rgb c) {
        if (width <= 0 || Empty(r)) return;
        const Rect inner = Shrink(r, width);
        if (Empty(inner)) {
            FillRect(r, c);
            return;
        }
        FillRect({r.left, r.top, r.right, inner.top}, c);
        FillRect({r.left, inner.bottom, r.right, r.bottom}, c);
        FillRect({r.left, inner.top, inner.left, inner.bottom}, c);
        FillRect({inner.right, inner.top, r.right, inner.bottom}, c);
    }

    // A one-pixel outline of `r`: the left column and the top row (but its last pixel) in
    // `topLeft`, the right column and the bottom row (but its first pixel) in `bottomRight`,
    // so the two colours meet along the corners' diagonals.
    void Outline(const Rect& r, Rgb topLeft, Rgb bottomRight) {
        if (Empty(r)) return;
        FillRect({r.left, r.top, r.right, r.top + 1}, topLeft);
        FillRect({r.left, r.top, r.left + 1, r.bottom}, topLeft);
        FillRect({r.right - 1, r.top, r.right, r.bottom}, bottomRight);
        FillRect({r.left + 1, r.bottom - 1, r.right, r.bottom}, bottomRight);
    }

    // Draws one frame of the custom bevel and returns the area it leaves.
    Rect Frame(Rect r, BevelStyle style, int width, Rgb light, Rgb shadow) {
        switch (style) {
            case BevelStyle::bvNone:
                return r;
            case BevelStyle::bvNormal:
                Band(r, width, clBlack);
                return Shrink(r, std::max(width, 0));
            case BevelStyle::bvFrameLowered:
            case BevelStyle::bvFrameRaised: {
                const bool lowered = style == BevelStyle::bvFrameLowered;
                const Rgb a = lowered ? shadow : light;
                const Rgb b = lowered ? light : shadow;
                const int rings = std::max(width, 0) + 1;
                for (int k = 0; k < rings; ++k) {
                    const Rect ring = Shrink(r, k);
                    if (Empty(ring)) break;
                    Outline(ring, k == 0 ? a : b, k == 0 ? b : a);
                }
                return Shrink(r, rings);
            }
        }
        return r;
    }

    void Hatch(const Rect& r, BrushStyle style, Rgb ground, Rgb line, int ox, int oy) {
        FillRect(r, ground);
        const std::uint32_t px = PixelOf(line);
        const auto mod8 = [](int v) { return ((v % 8) + 8) % 8; };
        const bool horizontal = style == BrushStyle::bsHorizontal || style == BrushStyle::bsCross;
        const bool vertical = style == BrushStyle::bsVertical || style == BrushStyle::bsCross;
        const bool rising = style == BrushStyle::bsBDiagonal || style == BrushStyle::bsDiagCross;
        const bool falling = style == BrushStyle::bsFDiagonal || style == BrushStyle::bsDiagCross;
        for (int y = std::max(r.top, 0); y < std::min(r.bottom, p_.height); ++y) {
            std::uint32_t* row = &p_.pixels[static_cast<size_t>(y) * p_.width];
            const int left = std::max(r.left, 0), right = std::min(r.right, p_.width);
            const int gy = y + oy;
            if (horizontal && mod8(gy) == 0) {
                std::fill(row + left, row + right, px);
                continue;
            }
            // Columns whose window x falls on a line of this row, stepping by the period.
            const auto every8 = [&](int phase) {
                for (int x = left + mod8(phase - (left + ox)); x < right; x += 8) row[x] = px;
            };
            if (vertical) every8(0);
            if (rising) every8(7 - gy);  // (x + y) mod 8 = 7: lines rising to the right
            if (falling) every8(gy);     // (x - y) mod 8 = 0
        }
    }

    void LinearGradient(const Rect& r, bool stripes, int n, Rgb s, Rgb e) {
        const int size = stripes ? r.Width() : r.Height();
        for (int i = 0; i < n; ++i) {
            const int from = MulDiv(i, size, n), to = MulDiv(i + 1, size, n);
            const Rgb c = GradientStep(s, e, i, n);
            if (stripes)
                FillRect({r.left + from, r.top, r.left + to, r.bottom}, c);
            else
                FillRect({r.left, r.top + from, r.right, r.top + to}, c);
        }
    }

    // Filled ellipses from step n - 1 down to 0, all centred in `r`, clipped to it. A pixel
    // belongs to an ellipse when its centre lies inside; the ellipses are concentric and grow
    // with the step, so each row is painted once, ring by ring.
    void Elliptic(const Rect& r, int n, Rgb s, Rgb e, Rgb ground) {
        const int w = r.Width(), h = r.Height();
        const int cx = r.left + w / 2, cy = r.top + h / 2;
        std::vector<long long> rx(n), ry(n);
        std::vector<std::uint32_t> colour(n);
        for (int i = 0; i < n; ++i) {
            // m / 1.4 to the nearest integer is (10 m + 7) div 14; it is never a half.
            const long long mx = MulDiv(i + 1, w, n), my = MulDiv(i + 1, h, n);
            rx[i] = mx <= 0 ? 0 : (10 * mx + 7) / 14;
            ry[i] = my <= 0 ? 0 : (10 * my + 7) / 14;
            colour[i] = PixelOf(GradientStep(s, e, i, n));
        }
        const std::uint32_t groundPx = PixelOf(ground);
        std::vector<int> half(n);
        for (int y = std::max(r.top, 0); y < std::min(r.bottom, p_.height); ++y) {
            const long long dy = 2LL * y + 1 - 2LL * cy;  // doubled distance from the centre
            for (int i = 0; i < n; ++i) half[i] = HalfSpan(rx[i], ry[i], dy);
            std::uint32_t* row = &p_.pixels[static_cast<size_t>(y) * p_.width];
            const int left = std::max(r.left, 0), right = std::min(r.right, p_.width);
            const auto paint = [&](long long from, long long to, std::uint32_t px) {
                const int a = static_cast<int>(std::clamp<long long>(from, left, right));
                const int b = static_cast<int>(std::clamp<long long>(to, left, right));
                if (a < b) std::fill(row + a, row + b, px);
            };
            int outer = n > 0 ? half[n - 1] : 0;
            paint(left, static_cast<long long>(cx) - outer, groundPx);
            paint(static_cast<long long>(cx) + outer, right, groundPx);
            for (int i = n - 1; i >= 0; --i) {
                const int inner = i > 0 ? half[i - 1] : 0;
                paint(static_cast<long long>(cx) - half[i], static_cast<long long>(cx) - inner,
                      colour[i]);
                paint(static_cast<long long>(cx) + inner, static_cast<long long>(cx) + half[i],
                      colour[i]);
            }
        }
    }

  private:
    // Number of pixels on each side of the centre column that an ellipse with half-axes
    // (a, b) covers in the row at doubled vertical offset dy: the span is [cx - k, cx + k).
    static int HalfSpan(long long a, long long b, long long dy) {
        if (a <= 0 || b <= 0 || std::llabs(dy) > 2 * b) return 0;
        // Largest odd d with d^2 b^2 <= a^2 (4 b^2 - dy^2).
        const long long bound = a * a * (4 * b * b - dy * dy);
        long long d = static_cast<long long>(
            std::sqrt(static_cast<double>(bound) / static_cast<double>(b * b)));
        while (d > 0 && d * d * b * b > bound) --d;
        while ((d + 1) * (d + 1) * b * b <= bound) ++d;
        if (d % 2 == 0) --d;
        return d < 1 ? 0 : static_cast<int>((d + 1) / 2);
    }

    Picture& p_;
};

}  // namespace

int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    const long long num = static_cast<long long>(a) * b;
    const bool negative = (num < 0) != (c < 0);
    const long long n = std::llabs(num), d = std::llabs(static_cast<long long>(c));
    const long long q = (2 * n + d) / (2 * d);  // halves round up in magnitude
    return static_cast<int>(negative ? -q : q);
}

Rgb Picture::ColorAt(int x, int y) const {
    const std::uint32_t px = pixels.at(static_cast<size_t>(y) * width + x);
    return ((px >> 16) & 0xFF) | (px & 0xFF00) | ((px & 0xFF) << 16);
}

void Picture::Reset(int w, int h, Rgb colour) {
    width = std::max(w, 0);
    height = std::max(h, 0);
    pixels.assign(static_cast<size_t>(width) * height, PixelOf(colour));
}

Picture RenderFill(const FillSettings& settings, int width, int height, int originX, int originY) {
    Picture picture;
    RenderFill(settings, width, height, originX, originY, picture);
    return picture;
}

void RenderFill(const FillSettings& s, int width, int height, int originX, int originY,
                Picture& out) {
    out.Reset(width, height, s.Color);
    Canvas canvas(out);
    Rect area{0, 0, out.width, out.height};
    const auto& bevel = s.Bevel;

    if (bevel.Mode == BevelMode::bmStandard) {
        if (bevel.StandardStyle == StandardLine::lsSingle && !Empty(area)) {
            // The raised bottom-right edge first: the sunken line takes all of row 0 and column 0.
            canvas.FillRect({area.left, area.bottom - 1, area.right, area.bottom}, kHighlight3D);
            canvas.FillRect({area.right - 1, area.top, area.right, area.bottom}, kHighlight3D);
            canvas.FillRect({area.left, area.top, area.right, area.top + 1}, kShadow3D);
            canvas.FillRect({area.left, area.top, area.left + 1, area.bottom}, kShadow3D);
            area.left += 1;
            area.top += 1;
        }
    } else {
        area = canvas.Frame(area, bevel.StyleOuter, bevel.WidthOuter, bevel.LightColor,
                            bevel.ShadowColor);
        canvas.Band(area, bevel.BorderWidth, bevel.BorderColor);
        area = Shrink(area, std::max(bevel.BorderWidth, 0));
        area = canvas.Frame(area, bevel.StyleInner, bevel.WidthInner, bevel.LightColor,
                            bevel.ShadowColor);
    }
    canvas.Band(area, bevel.BorderInnerWidth, bevel.BorderColor);
    area = Shrink(area, std::max(bevel.BorderInnerWidth, 0));
    if (Empty(area))
        area = {area.left, area.top, std::max(area.left, area.right),
                std::max(area.top, area.bottom)};
    out.fillArea = area;
    if (Empty(area)) return;

    const auto& fill = s.FillObject;
    if (fill.Style == FillStyle::sfBrush) {
        if (fill.Brush.Style == BrushStyle::bsSolid)
            canvas.FillRect(area, fill.Brush.Color);
        else
            canvas.Hatch(area, fill.Brush.Style, s.Color, fill.Brush.Color, originX, originY);
        return;
    }
    const auto& g = fill.Gradient;
    const int n = std::max(g.ColorCount, 1);
    switch (g.Style) {
        case GradientStyle::gstHorizontal:
            canvas.LinearGradient(area, true, n, g.Color, g.EndColor);
            break;
        case GradientStyle::gstVertical:
            canvas.LinearGradient(area, false, n, g.Color, g.EndColor);
            break;
        case GradientStyle::gstElliptic:
            canvas.Elliptic(area, n, g.Color, g.EndColor, s.Color);
            break;
    }
}

}  // namespace widgets
