#pragma once
// Font families from fontconfig, with every name of a family and its language.

#include "platform/os/Fonts.h"

namespace os::linux_ {

class FontconfigFonts final : public Fonts {
  public:
    // FcFontList over family and familylang: one pattern per distinct set of names, merged
    // here by the family's first name, since the styles of one family may carry different
    // sets (DejaVu Sans has "DejaVu Sans Light" and "DejaVu Sans Condensed" beside it).
    std::vector<FontFamily> Families() override;
    // From LC_ALL, LC_MESSAGES or LANG, the first one set.
    std::string Language() override;
};

}  // namespace os::linux_
