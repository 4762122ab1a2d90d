#pragma once
// The fill surface's picture as plain data: its settings in, a pixel buffer out. No toolkit and
// no system call, so every picture of the display tester can be checked pixel by pixel.

#include <cstdint>
#include <string>
#include <vector>

namespace widgets {

// A colour as the component library stores it: 0x00BBGGRR, red in the low byte.
using Rgb = std::uint32_t;

constexpr Rgb clBlack = 0x00000000;
constexpr Rgb clWhite = 0x00FFFFFF;
constexpr Rgb clRed = 0x000000FF;
constexpr Rgb clLime = 0x0000FF00;
constexpr Rgb clBlue = 0x00FF0000;
constexpr Rgb clYellow = 0x0000FFFF;
constexpr Rgb clGray = 0x00808080;
constexpr Rgb clNavy = 0x00800000;
constexpr Rgb clSkyBlue = 0x00F0CAA6;
constexpr Rgb clAqua = 0x00FFFF00;
constexpr Rgb clGreen = 0x00008000;
constexpr Rgb clCream = 0x00F0FBFF;
constexpr Rgb clFuchsia = 0x00FF00FF;
constexpr Rgb clSilver = 0x00C0C0C0;
constexpr Rgb clMedGray = 0x00A4A0A0;
constexpr Rgb clPurple = 0x00800080;
constexpr Rgb clOlive = 0x00008080;

// The 3D colours of the single-line frame: the sunken top-left edge and the raised
// bottom-right edge.
constexpr Rgb kShadow3D = 0x00A0A0A0;
constexpr Rgb kHighlight3D = clWhite;

// The picture word of a colour: 0xFFRRGGBB.
constexpr std::uint32_t PixelOf(Rgb c) {
    return 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
}

// a * b / c to the nearest integer, halves away from zero; -1 when c is 0.
int MulDiv(int a, int b, int c);

enum class FillStyle { sfBrush, sfGradient };
enum class BrushStyle {
    bsSolid,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};
enum class GradientStyle { gstHorizontal, gstVertical, gstElliptic };
enum class BevelMode { bmCustom, bmStandard };
enum class StandardLine { lsNone, lsSingle };
enum class BevelStyle { bvNone, bvNormal, bvFrameLowered, bvFrameRaised };

struct FillSettings {
    struct BrushSettings {
        BrushStyle Style = BrushStyle::bsSolid;
        Rgb Color = clWhite;
        bool operator==(const BrushSettings&) const = default;
    };
    struct GradientSettings {
        GradientStyle Style = GradientStyle::gstHorizontal;
        int ColorCount = 2;
        Rgb Color = clBlack;
        Rgb EndColor = clWhite;
        bool operator==(const GradientSettings&) const = default;
    };
    struct FillObjectSettings {
        FillStyle Style = FillStyle::sfBrush;
        BrushSettings Brush;
        GradientSettings Gradient;
        bool operator==(const FillObjectSettings&) const = default;
    };
    struct BevelSettings {
        BevelMode Mode = BevelMode::bmStandard;
        StandardLine StandardStyle = StandardLine::lsNone;
        BevelStyle StyleOuter = BevelStyle::bvNone;
        BevelStyle StyleInner = BevelStyle::bvNone;
        int WidthOuter = 0;
        int WidthInner = 0;
        int BorderWidth = 0;
        int BorderInnerWidth = 0;
        Rgb BorderColor = clBlack;
        Rgb LightColor = clWhite;
        Rgb ShadowColor = clGray;
        bool operator==(const BevelSettings&) const = default;
    };

    FillObjectSettings FillObject;
    BevelSettings Bevel;
    Rgb Color = clBlack;  // ground under hatch lines
    std::string Caption;  // UTF-8; drawn by the widget in the fill area's middle

    bool operator==(const FillSettings&) const = default;
};

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;  // half-open: [left, right) x [top, bottom)
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

// A rendered surface: one 32-bit word 0xFFRRGGBB per pixel, rows top to bottom.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    Rect fillArea;  // what the frames left; the caption is centred in it

    Rgb ColorAt(int x, int y) const;
    // Makes the picture `width` x `height` (none below 0) of one colour, reusing its buffer.
    void Reset(int width, int height, Rgb colour);
};

// Renders `settings` on a surface of `width` x `height` pixels. (`originX`, `originY`) is the
// surface's top-left corner in its window: hatch lines are aligned to the window's corner.
Picture RenderFill(const FillSettings& settings, int width, int height, int originX = 0,
                   int originY = 0);

// The same into an existing picture, reusing its buffer.
void RenderFill(const FillSettings& settings, int width, int height, int originX, int originY,
                Picture& out);

}  // namespace widgets
