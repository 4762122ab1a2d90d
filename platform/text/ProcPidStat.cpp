/*
 * Finds the start time in a /proc/<pid>/stat line by walking the space-separated fields that
 * follow the last closing parenthesis.
 */
#include "platform/text/ProcPidStat.h"

#include <charconv>

namespace text {

std::optional<std::uint64_t> StartTimeTicks(std::string_view statLine) {
    const size_t close = statLine.rfind(')');
    // find('(') gives npos when there is none, which is above close, so a line without '(' is
    // refused too.
    if (close == std::string_view::npos || statLine.find('(') > close) return std::nullopt;
    // After ") " come field 3 (state) onwards; the start time is field 22, the 20th of them.
    std::string_view rest = statLine.substr(close + 1);
    for (int field = 3;; ++field) {
        const size_t begin = rest.find_first_not_of(' ');
        if (begin == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(begin);
        const size_t end = std::min(rest.find_first_of(" \n"), rest.size());
        if (field == 22) {
            std::uint64_t ticks = 0;
            const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + end, ticks);
            // A field with trailing non-digits fails here rather than giving a partial number.
            if (ec != std::errc() || ptr != rest.data() + end) return std::nullopt;
            return ticks;
        }
        rest.remove_prefix(end);
    }
}

}  // namespace text
