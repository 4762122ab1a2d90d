/*
 * Replaces each valid "\xHH" sequence with the byte it names and copies all other characters
 * unchanged.
 */
#include "platform/text/UdevData.h"

#include <charconv>

namespace text {

std::string DecodeUdevEscapes(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        unsigned value = 0;
        // size() - i >= 4 ensures both hex digits exist; "\x4" at the end stays as text, and
        // "\x4g" fails the end check below.
        if (s[i] == '\\' && s.size() - i >= 4 && s[i + 1] == 'x') {
            const char* first = s.data() + i + 2;
            const auto [end, ec] = std::from_chars(first, first + 2, value, 16);
            if (ec == std::errc() && end == first + 2) {
                out += static_cast<char>(value);
                i += 3;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

}  // namespace text
