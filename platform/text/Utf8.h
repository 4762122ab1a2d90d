#pragma once
// The one UTF-8 rule of the program, as the standard has it: no overlong forms, no surrogates,
// nothing beyond U+10FFFF, no stray or missing continuation bytes. Every reader that asks
// whether bytes are UTF-8 (window texts, settings files, GBK conversion) asks here.

#include <cstddef>
#include <string_view>

namespace text {

// Length in bytes of the valid UTF-8 character at the start of `text`; 0 when there is none.
std::size_t Utf8CharLength(std::string_view text);

// Whether all of `text` is valid UTF-8.
bool IsValidUtf8(std::string_view text);

}  // namespace text
