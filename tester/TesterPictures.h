#pragma once
// The display tester's pictures as surface settings, its button catalogue and its
// display-settings programs: plain data, no toolkit.

#include <string>
#include <vector>

#include "platform/widgets/FillSurface.h"

namespace tester {

// The look `surface` is created with, and the one every return to the panel applies (in the
// order the return applies it).
void ApplyCreationLook(widgets::FillSettings& s);
void ApplyReturnLook(widgets::FillSettings& s);

enum class StillPicture {
    WhiteScreen,
    BlackScreen,
    EdgeFocus,
    MultipleEdgeFocus,
    VerticalContrast,
    VerticalColourSteps,
    HorizontalColourSteps,
    SlantedTexture,
    CrossedSlantedTexture,
    VerticalTexture,
    HorizontalTexture,
    GridTexture,
};
constexpr int kStillPictureCount = 12;

// Empties the caption and applies the picture's settings in their order; the result does not
// depend on what `s` held before.
void ApplyStillPicture(widgets::FillSettings& s, StillPicture picture);

enum class ButtonKind { Still, Moving, Control };

// One button of the tester's panel. `left` and `top` are offsets in testPanel, or in controlPanel
// for the control buttons; `glyph` names the picture under ":/pictures/tester/".
struct TesterButton {
    const char* name;
    int left;
    int top;
    const char* balloon;  // what a right press explains
    ButtonKind kind;
    const char* glyph;
    StillPicture still;  // only for ButtonKind::Still
};

// Every panel button in catalogue order: the still row, the moving row (with the hidden
// dotsButton last of it), then the control buttons.
const std::vector<TesterButton>& Buttons();

// The desktops' display-settings programs, most specific first; the first one found in PATH
// is started.
struct ProgramCommand {
    std::string program;
    std::vector<std::string> args;
};
const std::vector<ProgramCommand>& DisplaySettingsPrograms();

}  // namespace tester
