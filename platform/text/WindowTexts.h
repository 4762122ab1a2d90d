#pragma once
// Decoding of the X window properties that hold a window's title and class.

#include <string>
#include <string_view>

namespace os {

// A text property's bytes as UTF-8, up to the first NUL (a C string ends there). ICCCM says
// STRING is Latin-1, but many clients write UTF-8 into STRING and COMPOUND_TEXT properties
// too: well-formed UTF-8 is kept, anything else is read as Latin-1.
std::string DecodeWindowText(std::string_view bytes);

// The class part of WM_CLASS ("instance\0class\0"), decoded like a title. Empty when the
// property holds no second string.
std::string WmClassName(std::string_view wmClass);

// True when `text` is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

}  // namespace os
