#pragma once
// Decoding of the X window properties that hold a window's title and class, and the form in
// which such a text fills one field of a one-row line.

#include <string>
#include <string_view>

#include "platform/text/Utf8.h"

namespace text {

// How a text property's bytes are encoded, told by its type.
enum class TextType {
    Utf8String,    // UTF8_STRING
    String,        // STRING: ICCCM says Latin-1, but many clients (and Qt for WM_CLASS) write UTF-8
    CompoundText,  // COMPOUND_TEXT: ISO 2022 segments, converted by the X library
    Other,
};

// The first of the NUL-separated strings of a property value (a title ends at its first NUL,
// as a C string does).
std::string_view FirstString(std::string_view value);

// A value read only in part may end inside a UTF-8 character: that incomplete tail is dropped.
std::string_view DropIncompleteTail(std::string_view bytes);

// The first string of a property value of `type` as UTF-8. `cut`: the value was read only in
// part. UTF8_STRING: invalid sequences become U+FFFD, the rest stays. STRING: kept when valid
// UTF-8, else read as Latin-1. COMPOUND_TEXT (when the X library could not convert it): as
// STRING, which is what it is without escape sequences. Other types: kept when valid UTF-8,
// else empty.
std::string DecodeTextProperty(TextType type, std::string_view value, bool cut);

// Whether _NET_WM_NAME (`value`, read in part when `cut`) gives the title: it must hold a
// non-empty, valid UTF-8 text; otherwise WM_NAME does.
bool UsableNetWmName(std::string_view value, bool cut);

// The class part of WM_CLASS ("instance\0class\0"), decoded like STRING. Empty when the value
// holds no second string.
std::string WmClassName(std::string_view wmClass, bool cut = false);

// A title or class as one field of a one-row line: C0 controls, DEL, U+0085, U+2028 and
// U+2029 become a space (a TAB would add a field, a line break a row); the bidirectional
// embeddings, overrides and isolates (U+202A-U+202E, U+2066-U+2069) are dropped, so the
// fields keep their order. `text` is UTF-8.
std::string SingleRowText(std::string_view text);

}  // namespace text
