#pragma once
// The language tag of a POSIX locale name, in the lower-case form fontconfig gives names in.

#include <string>
#include <string_view>

// "zh_CN.UTF-8" -> "zh-cn", "sr_RS@latin" -> "sr-rs", "de" -> "de"; the C and POSIX locales
// (with or without a code set) and an empty name -> "en".
std::string LanguageTagOfLocale(std::string_view locale);
