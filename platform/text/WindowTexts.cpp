/*
 * Decodes X text property values into UTF-8 and flattens titles for a one-row display. Every
 * decoder first passes the value through Prepared, which keeps the first NUL-ended string and,
 * only for a value cut short by the read, drops a trailing partial UTF-8 character. The property
 * type then picks strict UTF-8 with replacement, UTF-8-or-Latin-1, or UTF-8-or-nothing.
 * SingleRowText works on the decoded UTF-8 afterwards and keeps every byte except line breaks,
 * controls and bidirectional format characters.
 */
#include "platform/text/WindowTexts.h"

#include "platform/text/Utf8.h"

#include <array>

namespace text {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Length of the well-formed UTF-8 character at the start of `text`, 0 when there is none.

std::string Latin1ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x80) {
            out += ch;
        } else {
            // A Latin-1 byte is its own code point, so bytes 0x80-0xFF need two UTF-8 bytes: 0xE9
            // gives 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (byte >> 6));
            out += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return out;
}

// Each maximal run of bytes that starts no valid character becomes one U+FFFD.
std::string Utf8WithReplacement(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    bool replacing = false;
    for (size_t i = 0; i < bytes.size();) {
        // Utf8CharLength gives 0 for a byte that starts no valid character; a valid character
        // resets `replacing`, so two bad runs with a character between them each get their own
        // U+FFFD.
        if (const size_t length = Utf8CharLength(bytes.substr(i))) {
            out.append(bytes.substr(i, length));
            i += length;
            replacing = false;
        } else {
            if (!replacing) out += kReplacement;
            replacing = true;
            ++i;
        }
    }
    return out;
}

std::string Utf8OrLatin1(std::string_view bytes) {
    return IsValidUtf8(bytes) ? std::string(bytes) : Latin1ToUtf8(bytes);
}

std::string_view Prepared(std::string_view value, bool cut) {
    const std::string_view first = FirstString(value);
    // Only a value cut by the read can end inside a character; the first string of a longer
    // value ended at a NUL.
    return cut && first.size() == value.size() ? DropIncompleteTail(first) : first;
}

}  // namespace

std::string_view FirstString(std::string_view value) {
    // find gives npos when there is no NUL, and substr clamps that, so the whole value comes back.
    return value.substr(0, value.find('\0'));
}

std::string_view DropIncompleteTail(std::string_view bytes) {
    // Look back over at most three continuation bytes for the lead byte they belong to.
    for (size_t back = 1; back <= 4 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
        // The lead byte's character length: a value ending E4 B8 finds B8 as a continuation at
        // back 1 and E4 at back 2, which needs 3 > 2, so both bytes go; an ASCII last byte needs 1
        // and nothing goes.
        const size_t needed = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        return needed > back ? bytes.substr(0, bytes.size() - back) : bytes;
    }
    // Reached only when every byte looked at is a continuation byte, four of them or the whole of
    // a shorter value; then nothing is dropped.
    return bytes;
}

std::string DecodeTextProperty(TextType type, std::string_view value, bool cut) {
    const std::string_view text = Prepared(value, cut);
    switch (type) {
        case TextType::Utf8String:
            return Utf8WithReplacement(text);
        case TextType::String:
        case TextType::CompoundText:
            return Utf8OrLatin1(text);
        case TextType::Other:
            break;
    }
    // Other types have no fallback encoding, so anything but valid UTF-8 gives an empty text.
    return IsValidUtf8(text) ? std::string(text) : std::string();
}

bool UsableNetWmName(std::string_view value, bool cut) {
    const std::string_view text = Prepared(value, cut);
    return !text.empty() && IsValidUtf8(text);
}

std::string WmClassName(std::string_view wmClass, bool cut) {
    const size_t nul = wmClass.find('\0');
    // Without a NUL there is no second string, so the class is empty; the instance part before the
    // NUL is always skipped.
    if (nul == std::string_view::npos) return {};
    // Prepared stops the class at its own NUL, the one that ends it in "instance\0class\0".
    return Utf8OrLatin1(Prepared(wmClass.substr(nul + 1), cut));
}

std::string SingleRowText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // C0 controls and DEL are single bytes, so each becomes exactly one space.
        if (byte < 0x20 || byte == 0x7F) {
            out += ' ';
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("\xC2\x85") || rest.starts_with("\xE2\x80\xA8") ||
            rest.starts_with("\xE2\x80\xA9")) {
            out += ' ';  // NEL, LINE SEPARATOR, PARAGRAPH SEPARATOR
            // NEL is two bytes (C2 85), the separators three (E2 80 A8 and E2 80 A9).
            i += byte == 0xC2 ? 2 : 3;
            continue;
        }
        // Embeddings and overrides U+202A-U+202E encode as E2 80 AA-AE, isolates U+2066-U+2069 as
        // E2 81 A6-A9; the size check keeps rest[1] and rest[2] in range.
        const bool embedding = rest.size() >= 3 && byte == 0xE2 &&
                               static_cast<unsigned char>(rest[1]) == 0x80 &&
                               static_cast<unsigned char>(rest[2]) >= 0xAA &&
                               static_cast<unsigned char>(rest[2]) <= 0xAE;
        const bool isolate = rest.size() >= 3 && byte == 0xE2 &&
                             static_cast<unsigned char>(rest[1]) == 0x81 &&
                             static_cast<unsigned char>(rest[2]) >= 0xA6 &&
                             static_cast<unsigned char>(rest[2]) <= 0xA9;
        if (embedding || isolate) {
            i += 3;
            continue;
        }
        // Any other byte, lead or continuation byte alike, is copied one at a time, so all other
        // characters pass unchanged.
        out += text[i];
        ++i;
    }
    return out;
}

}  // namespace text
