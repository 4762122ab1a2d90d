/*
 * Maps a platform family text to a shown label and a 9x flag, by matching two known texts without
 * regard to case.
 */
#include "platform/widgets/PlatformLabel.h"

#include <algorithm>
#include <cctype>

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The four-iterator std::equal also requires equal lengths; bytes go through unsigned char
    // before std::tolower.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

}  // namespace

PlatformLabelResult PlatformLabel(std::string_view platform) {
    if (EqualsIgnoringCase(platform, "windows 95")) return {"Windows 9X", true};
    if (EqualsIgnoringCase(platform, "windows NT")) return {"Windows NT或以上", false};
    return {std::string(platform), false};
}
