#pragma once
// /proc/<pid>/stat: one line of space-separated fields, the second the process name in
// parentheses. The name may itself hold spaces and parentheses, so the fields after it are
// counted from the last ")".

#include <cstdint>
#include <optional>
#include <string_view>

namespace text {

// Field 22, the start time in clock ticks since boot; nullopt when the text is not a stat line.
std::optional<std::uint64_t> StartTimeTicks(std::string_view statLine);

}  // namespace text
