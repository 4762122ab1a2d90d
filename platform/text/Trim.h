#pragma once
// Trimming for the parsers of text files.

#include <string_view>

namespace text {

// `s` without the leading and trailing characters found in `blanks`.
inline std::string_view Trim(std::string_view s, std::string_view blanks = " \t\r") {
    const auto first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

}  // namespace text
