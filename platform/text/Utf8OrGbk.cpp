/*
 * Turns bytes of unknown encoding into UTF-8: valid UTF-8 passes through whole; otherwise the
 * bytes are walked left to right, ASCII is copied, a two-byte GBK character is converted through
 * the GBK converter, and any other byte becomes U+FFFD, one byte at a time.
 */
#include "platform/text/Utf8OrGbk.h"

#include "platform/text/Gbk.h"
#include "platform/text/Utf8.h"

namespace text {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The GBK double-byte character at the start of `s` as UTF-8; empty when there is none.
std::string GbkCharAt(std::string_view s) {
    const auto lead = static_cast<unsigned char>(s[0]);
    if (s.size() < 2 || lead < 0x81 || lead > 0xFE) return {};
    const auto trail = static_cast<unsigned char>(s[1]);
    if (trail < 0x40 || trail > 0xFE || trail == 0x7F) return {};
    std::string utf8 = text::gbk::ToUtf8(s.substr(0, 2));
    // The converter's own U+FFFD counts as no character, so only the lead byte is replaced and its
    // trail byte is read again on the next step.
    return utf8 == kReplacement ? std::string() : utf8;
}

}  // namespace

std::string Utf8OrGbk(std::string_view bytes) {
    if (IsValidUtf8(bytes)) return std::string(bytes);
    std::string out;
    while (!bytes.empty()) {
        if (static_cast<unsigned char>(bytes[0]) < 0x80) {
            out += bytes[0];
            bytes.remove_prefix(1);
        } else if (std::string ch = GbkCharAt(bytes); !ch.empty()) {
            out += ch;
            bytes.remove_prefix(2);
        } else {
            out += kReplacement;
            bytes.remove_prefix(1);
        }
    }
    return out;
}

}  // namespace text
