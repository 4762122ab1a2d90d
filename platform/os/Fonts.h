#pragma once
// The font families installed for the display.

#include <string>
#include <vector>

namespace os {

// One family with every name it has: a family may carry names in several languages
// ("WenQuanYi Zen Hei", "文泉驛正黑", "文泉驿正黑"), each with its language tag.
struct FontFamily {
    struct Name {
        std::string text;      // UTF-8
        std::string language;  // lower-case tag such as "en", "zh-cn", "zh-tw"; may be empty
    };
    std::vector<Name> names;  // the family's own first name first
};

class Fonts {
  public:
    virtual ~Fonts() = default;
    // One entry per installed family (styles are not families), in the font library's order.
    // Empty when no font is installed or the font library cannot be set up. Never throws.
    virtual std::vector<FontFamily> Families() = 0;
    // The language the user reads, as a lower-case tag of the same kind ("zh-cn"); "en" when
    // the locale names none (C, POSIX).
    virtual std::string Language() = 0;
};

}  // namespace os
