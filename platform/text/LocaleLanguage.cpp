/*
 * Turns a POSIX locale name into a lower-case, hyphenated language tag, with C and POSIX as "en".
 */
#include "platform/text/LocaleLanguage.h"

#include <algorithm>
#include <cctype>

std::string LanguageTagOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    // The code set and modifier are already cut off, so "C.UTF-8" and "POSIX" both arrive here as
    // bare names.
    if (name.empty() || name == "C" || name == "POSIX") return "en";
    std::string tag(name);
    std::replace(tag.begin(), tag.end(), '_', '-');
    std::transform(tag.begin(), tag.end(), tag.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tag;
}
