/*
 * Holds the display tester's fixed data: the fill settings of each still picture and of the
 * panel's two looks, the button catalogue TesterWindow looks up by object name, and the ordered
 * display-settings programs. The apply functions edit a settings value in place, so fields a
 * picture leaves alone keep what the surface last showed. Small helpers group the frame, solid,
 * gradient and texture steps that several pictures share.
 */
#include "tester/TesterPictures.h"

namespace tester {

using namespace widgets;

// A custom double frame, lowered inside and out, with blue light and lime shadow edges, around an
// elliptic navy-to-sky-blue fill.
void ApplyCreationLook(FillSettings& s) {
    s.Bevel.Mode = BevelMode::bmCustom;
    s.Bevel.StandardStyle = StandardLine::lsNone;
    s.Bevel.StyleOuter = BevelStyle::bvFrameLowered;
    s.Bevel.WidthOuter = 25;
    s.Bevel.BorderWidth = 9;
    s.Bevel.StyleInner = BevelStyle::bvFrameLowered;
    s.Bevel.WidthInner = 4;
    s.Bevel.BorderInnerWidth = 6;
    s.Bevel.BorderColor = clBlack;
    s.Bevel.LightColor = clBlue;
    s.Bevel.ShadowColor = clLime;
    s.FillObject.Style = FillStyle::sfGradient;
    s.FillObject.Gradient.Style = GradientStyle::gstElliptic;
    s.FillObject.Gradient.ColorCount = 12;
    s.FillObject.Gradient.Color = clNavy;
    s.FillObject.Gradient.EndColor = clSkyBlue;
    s.FillObject.Brush.Style = BrushStyle::bsFDiagonal;  // shows nowhere: the fill is a gradient
    s.FillObject.Brush.Color = clLime;
    s.Color = clBlack;
    s.Caption = "Orreldizavedv2.0【演示版】";
}

// Differs from the creation look in its raised outer frame, swapped light and shadow colours, 14
// gradient steps instead of 12 and its own caption; the brush and s.Color keep what they held.
void ApplyReturnLook(FillSettings& s) {
    s.Bevel.Mode = BevelMode::bmCustom;
    s.Bevel.StandardStyle = StandardLine::lsNone;
    s.Bevel.BorderInnerWidth = 6;
    s.Bevel.BorderColor = clBlack;
    s.Bevel.BorderWidth = 9;
    s.Bevel.LightColor = clLime;
    s.Bevel.ShadowColor = clBlue;
    s.Bevel.StyleInner = BevelStyle::bvFrameLowered;
    s.Bevel.StyleOuter = BevelStyle::bvFrameRaised;
    s.Bevel.WidthInner = 4;
    s.Bevel.WidthOuter = 25;
    s.Caption = "Tovikdizavedv2.0";
    s.FillObject.Style = FillStyle::sfGradient;
    s.FillObject.Gradient.Style = GradientStyle::gstElliptic;
    s.FillObject.Gradient.ColorCount = 14;
    s.FillObject.Gradient.Color = clNavy;
    s.FillObject.Gradient.EndColor = clSkyBlue;
}

namespace {

// A standard bevel without a line and with a zero inner border, so the fill covers the surface.
void NoFrame(FillSettings& s) {
    s.Bevel.Mode = BevelMode::bmStandard;
    s.Bevel.StandardStyle = StandardLine::lsNone;
    s.Bevel.BorderInnerWidth = 0;
}

void Solid(FillSettings& s, Rgb colour) {
    s.FillObject.Style = FillStyle::sfBrush;
    s.FillObject.Brush.Style = BrushStyle::bsSolid;
    s.FillObject.Brush.Color = colour;
}

// The frame is dropped after the fill is set; every gradient picture goes through here.
void Gradient(FillSettings& s, GradientStyle style, int count, Rgb from, Rgb to) {
    s.FillObject.Style = FillStyle::sfGradient;
    s.FillObject.Gradient.Style = style;
    s.FillObject.Gradient.ColorCount = count;
    s.FillObject.Gradient.Color = from;
    s.FillObject.Gradient.EndColor = to;
    NoFrame(s);
}

// A lime brush pattern over a black background, with no frame.
void Texture(FillSettings& s, BrushStyle style) {
    NoFrame(s);
    s.Color = clBlack;
    s.FillObject.Style = FillStyle::sfBrush;
    s.FillObject.Brush.Style = style;
    s.FillObject.Brush.Color = clLime;
}

}  // namespace

void ApplyStillPicture(FillSettings& s, StillPicture picture) {
    // No still picture shows a caption, so it is cleared before any case.
    s.Caption.clear();
    switch (picture) {
        case StillPicture::WhiteScreen:
            NoFrame(s);
            Solid(s, clWhite);
            break;
        case StillPicture::BlackScreen:
            NoFrame(s);
            Solid(s, clBlack);
            break;
        case StillPicture::EdgeFocus:
            // Edge focus keeps a frame: a single standard line with a red border and an inner
            // border width of 10.
            Solid(s, clGray);
            s.Bevel.Mode = BevelMode::bmStandard;
            s.Bevel.StandardStyle = StandardLine::lsSingle;
            s.Bevel.BorderColor = clRed;
            s.Bevel.BorderInnerWidth = 10;
            break;
        // Custom bevel with normal styles, a white border, border widths of 15 and bevel widths 20
        // inside and 18 outside; StandardStyle keeps what it held.
        case StillPicture::MultipleEdgeFocus:
            Solid(s, clGray);
            s.Bevel.Mode = BevelMode::bmCustom;
            s.Bevel.StyleInner = BevelStyle::bvNormal;
            s.Bevel.StyleOuter = BevelStyle::bvNormal;
            s.Bevel.BorderColor = clWhite;
            s.Bevel.BorderInnerWidth = 15;
            s.Bevel.BorderWidth = 15;
            s.Bevel.WidthInner = 20;
            s.Bevel.WidthOuter = 18;
            break;
        case StillPicture::VerticalContrast:
            // Two colours make plain halves. The colour-step pictures use 24 steps: blue to lime
            // with gstHorizontal, and lime to blue with gstVertical.
            Gradient(s, GradientStyle::gstHorizontal, 2, clWhite, clBlack);
            break;
        case StillPicture::VerticalColourSteps:
            Gradient(s, GradientStyle::gstHorizontal, 24, clBlue, clLime);
            break;
        case StillPicture::HorizontalColourSteps:
            Gradient(s, GradientStyle::gstVertical, 24, clLime, clBlue);
            break;
        case StillPicture::SlantedTexture:
            Texture(s, BrushStyle::bsBDiagonal);
            break;
        case StillPicture::CrossedSlantedTexture:
            Texture(s, BrushStyle::bsDiagCross);
            break;
        case StillPicture::VerticalTexture:
            Texture(s, BrushStyle::bsVertical);
            break;
        case StillPicture::HorizontalTexture:
            Texture(s, BrushStyle::bsHorizontal);
            break;
        case StillPicture::GridTexture:
            Texture(s, BrushStyle::bsCross);
            break;
    }
}

// Built once, on the first call, as a function-local static and returned by reference, so every
// caller sees the same vector. TesterWindow's lookup takes the first entry whose name matches, so
// the names must stay unique.
const std::vector<TesterButton>& Buttons() {
    using K = ButtonKind;
    using P = StillPicture;
    // For moving and control entries, `{}` value-initialises `still` to the first enumerator,
    // WhiteScreen; StartStill reads it only for the still row.
    static const std::vector<TesterButton> buttons = {
        {"whiteButton", 12, 23, "坏点检测（白屏）！", K::Still, "white.png", P::WhiteScreen},
        {"blackButton", 49, 23, "坏点检测（黑屏）！", K::Still, "black.png", P::BlackScreen},
        {"edgeFocusButton", 90, 23, "边焦测试！", K::Still, "edge.png", P::EdgeFocus},
        {"edgesButton", 125, 23, "多重边焦测试！", K::Still, "edges.png", P::MultipleEdgeFocus},
        {"contrastButton", 172, 23, "纵向对比度检测！", K::Still, "contrast.png",
         P::VerticalContrast},
        {"verticalStripesButton", 207, 23, "纵向对比渐变检测！", K::Still, "vstripes.png",
         P::VerticalColourSteps},
        {"horizontalStripesButton", 242, 23, "横向对比渐变检测！", K::Still, "hstripes.png",
         P::HorizontalColourSteps},
        {"slantButton", 284, 23, "倾斜纹理检测！", K::Still, "slant.png", P::SlantedTexture},
        {"crossSlantButton", 319, 23, "倾斜交错纹理检测！", K::Still, "crossslant.png",
         P::CrossedSlantedTexture},
        {"verticalLinesButton", 354, 23, "垂直纹理检测！", K::Still, "vlines.png",
         P::VerticalTexture},
        {"horizontalLinesButton", 389, 23, "横向纹理检测！", K::Still, "hlines.png",
         P::HorizontalTexture},
        {"gridButton", 423, 23, "纵横纹理交错检测！", K::Still, "grid.png", P::GridTexture},
        {"colourFlashButton", 12, 77, "全屏的动态色变检测！", K::Moving, "zigzag.png", {}},
        {"colourCrossButton",
         50,
         77,
         "动态色变纵横交错纹理检测！",
         K::Moving,
         "zigzaggrid.png",
         {}},
        {"crossLinesButton", 90, 77, "动态交叉线测试！", K::Moving, "diagonals.png", {}},
        {"contrastSwapButton",
         174,
         77,
         "纵向对比度动态检测！",
         K::Moving,
         "zigzagcontrast.png",
         {}},
        {"verticalSweepButton", 212, 78, "动态纵向线测试！", K::Moving, "redvline.png", {}},
        {"horizontalSweepButton", 255, 77, "动态横向线测试！", K::Moving, "redhline.png", {}},
        {"dotsButton", 129, 77, "动态点测试！", K::Moving, "dots.png", {}},
        {"settingsButton",
         8,
         4,
         "设置显示属性，可换不同的分辨率与颜色数进行观测！",
         K::Control,
         "settings.png",
         {}},
        {"exitButton", 45, 3, "退出显示器检测精灵！", K::Control, "exit.png", {}},
        {"helpButton", 84, 3, "显示器检测精灵提示，帮助！", K::Control, "help.png", {}},
    };
    return buttons;
}

const std::vector<ProgramCommand>& DisplaySettingsPrograms() {
    // Each entry is a program name searched for in PATH, plus its arguments; an empty list starts
    // it with none. Several launchers open the same kcm_kscreen module and are tried in list
    // order.
    static const std::vector<ProgramCommand> programs = {
        {"gnome-control-center", {"display"}},
        {"systemsettings", {"kcm_kscreen"}},
        {"kcmshell6", {"kcm_kscreen"}},
        {"kcmshell5", {"kcm_kscreen"}},
        {"xfce4-display-settings", {}},
        {"cinnamon-settings", {"display"}},
        {"mate-display-properties", {}},
        {"lxqt-config-monitor", {}},
        {"lxrandr", {}},
        {"arandr", {}},
    };
    return programs;
}

}  // namespace tester
