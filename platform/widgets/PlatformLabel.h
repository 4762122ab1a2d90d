#pragma once
// The rule that turns the platform family text into the shown Windows family.

#include <string>
#include <string_view>

struct PlatformLabelResult {
    std::string label;
    bool is9x;  // the platform counts as the Windows 9x family
};

// "windows 95" (any case) -> "Windows 9X", 9x; "windows NT" (any case) -> "Windows NT或以上";
// any other text is shown unchanged and counts as not 9x.
PlatformLabelResult PlatformLabel(std::string_view platform);
