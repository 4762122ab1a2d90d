/*
 * Converts between UTF-8 and GBK and measures UTF-8 text by its GBK size. Decode reads one UTF-8
 * character; ASCII is copied as is, and every other character is encoded on its own through a
 * per-thread iconv converter, with a fixed pair for U+00A5. CharWidth, ByteLength and CutToBytes
 * count each character as the bytes FromUtf8 writes for it, so measured lengths and cuts match the
 * converted text. ToUtf8 splits GBK input into one- or two-byte units by the lead byte and
 * converts each unit alone.
 */
#include "platform/text/Gbk.h"

#include <iconv.h>

#include <cerrno>

#include "platform/text/Utf8.h"

namespace text::gbk {
namespace {

// Decodes one UTF-8 character; returns false for an invalid or truncated sequence.
bool Decode(std::string_view s, char32_t& cp, size_t& len) {
    len = text::Utf8CharLength(s);
    if (len == 0) return false;
    const auto lead = static_cast<unsigned char>(s[0]);
    // The lead byte keeps its low 7 - len bits and each continuation byte adds six: for "é" (C3
    // A9), len 2 keeps C3 & 0x1F = 3, then (3 << 6) | (A9 & 0x3F) = 0xE9.
    cp = len == 1 ? lead : lead & (0x7F >> len);
    for (size_t i = 1; i < len; ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return true;
}

class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        // iconv_open reports failure as (iconv_t)-1; such a descriptor is never closed, and
        // Convert then refuses all input.
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    // Converts all of `in`; false when some of it cannot be converted.
    bool Convert(std::string_view in, std::string& out) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) return false;
        // Resets the conversion state, so an earlier failed call leaves nothing behind.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char buffer[16];
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        while (srcLeft > 0) {
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            const size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<size_t>(dst - buffer));
            // E2BIG only means the 16-byte buffer filled; its bytes are already appended, so the
            // loop goes on with the rest, while an invalid or incomplete sequence ends the
            // conversion with false.
            if (r == static_cast<size_t>(-1) && errno != E2BIG) return false;
        }
        return true;
    }

  private:
    iconv_t cd_;
};

// The GBK bytes of one UTF-8 character, or "?" when GBK lacks it.
std::string EncodeChar(std::string_view ch) {
    // The yen/yuan sign of the locale data (U+00A5) is not in GBK; Chinese Windows writes
    // the full-width sign U+FFE5 for it, which is.
    if (ch == "\u00A5") return "\xA3\xA4";
    // thread_local gives each thread its own descriptor, because an iconv descriptor keeps state
    // between calls.
    thread_local Converter toGbk("GBK", "UTF-8");
    std::string out;
    // An empty result is treated like a failed conversion.
    if (!toGbk.Convert(ch, out) || out.empty()) return "?";
    return out;
}

}  // namespace

size_t CharLength(std::string_view utf8) {
    if (utf8.empty()) return 0;
    char32_t cp;
    size_t len;
    return Decode(utf8, cp, len) ? len : 1;
}

size_t CharWidth(std::string_view utf8) {
    if (utf8.empty()) return 0;
    char32_t cp;
    size_t len;
    // An invalid byte counts as one, the "?" that FromUtf8 writes for it.
    if (!Decode(utf8, cp, len) || cp < 0x80) return 1;
    return EncodeChar(utf8.substr(0, len)).size();
}

std::string FromUtf8(std::string_view utf8) {
    std::string out;
    while (!utf8.empty()) {
        char32_t cp;
        size_t len;
        if (!Decode(utf8, cp, len)) {
            out += '?';
            utf8.remove_prefix(1);
            continue;
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else {
            out += EncodeChar(utf8.substr(0, len));
        }
        utf8.remove_prefix(len);
    }
    return out;
}

std::string ToUtf8(std::string_view gbkText) {
    thread_local Converter fromGbk("UTF-8", "GBK");
    std::string out;
    while (!gbkText.empty()) {
        const auto b0 = static_cast<unsigned char>(gbkText[0]);
        // A lead byte from 0x81 to 0xFE takes the next byte with it; a lead at the very end, like
        // 0x80 and 0xFF, is converted alone.
        const size_t len = (b0 >= 0x81 && b0 <= 0xFE && gbkText.size() >= 2) ? 2 : 1;
        std::string piece;
        if (b0 < 0x80) {
            out += gbkText[0];
        } else if (fromGbk.Convert(gbkText.substr(0, len), piece) && !piece.empty()) {
            out += piece;
        } else {
            // U+FFFD in UTF-8; a two-byte unit that fails gives one U+FFFD for both of its bytes.
            out += "\xEF\xBF\xBD";
        }
        gbkText.remove_prefix(len);
    }
    return out;
}

size_t ByteLength(std::string_view utf8) {
    size_t bytes = 0;
    while (!utf8.empty()) {
        bytes += CharWidth(utf8);
        // An invalid byte both counts one and advances one, matching FromUtf8.
        utf8.remove_prefix(CharLength(utf8));
    }
    return bytes;
}

std::string_view CutToBytes(std::string_view utf8, size_t maxBytes) {
    size_t bytes = 0;
    size_t at = 0;
    while (at < utf8.size()) {
        const std::string_view rest = utf8.substr(at);
        const size_t width = CharWidth(rest);
        // Example: "a中b" with maxBytes 2 keeps "a" (1 byte), then stops because 1 + 2 > 2;
        // maxBytes 0 gives an empty view.
        if (bytes + width > maxBytes) break;
        bytes += width;
        at += CharLength(rest);
    }
    return utf8.substr(0, at);
}

}  // namespace text::gbk
