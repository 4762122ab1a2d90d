/*
 * Reads the physical and commit-limit figures out of the text of /proc/meminfo. Field scans the
 * text line by line for one "key:" entry and turns its kB value into bytes. ParseMemInfo asks it
 * for each key and derives the load and the commit left.
 */
#include "platform/os/MemoryStatus.h"

#include <charconv>
#include <optional>

namespace os {
namespace {

// The kB value of `key` ("MemTotal:    16314508 kB"), in bytes.
std::optional<uint64_t> Field(std::string_view text, std::string_view key) {
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // The key must be followed at once by ':', so "MemTotal" never matches a longer key that
        // merely starts with it.
        if (line.size() <= key.size() || line.substr(0, key.size()) != key ||
            line[key.size()] != ':')
            continue;
        size_t digits = line.find_first_not_of(' ', key.size() + 1);
        if (digits == std::string_view::npos) return std::nullopt;
        uint64_t kb = 0;
        // from_chars stops at the first non-digit, so the trailing " kB" is ignored; a value
        // without digits gives nullopt instead of searching further lines.
        const auto [ptr, ec] = std::from_chars(line.data() + digits, line.data() + line.size(), kb);
        if (ec != std::errc()) return std::nullopt;
        return kb * 1024;
    }
    return std::nullopt;
}

}  // namespace

MemoryStatusInfo ParseMemInfo(std::string_view text) {
    MemoryStatusInfo info;
    info.totalPhys = Field(text, "MemTotal").value_or(0);
    info.availPhys = Field(text, "MemAvailable").value_or(Field(text, "MemFree").value_or(0));
    // The clamp keeps totalPhys - availPhys from wrapping below zero.
    if (info.availPhys > info.totalPhys) info.availPhys = info.totalPhys;
    // Example: 16 GB total and 4 GB available give (12 × 100) / 16 = 75 percent.
    if (info.totalPhys > 0)
        info.memoryLoad =
            static_cast<uint32_t>((info.totalPhys - info.availPhys) * 100 / info.totalPhys);

    // Committed_AS may exceed CommitLimit under overcommit; what is left is then 0.
    info.totalPageFile = Field(text, "CommitLimit").value_or(0);
    const uint64_t committed = Field(text, "Committed_AS").value_or(0);
    info.availPageFile = committed < info.totalPageFile ? info.totalPageFile - committed : 0;
    return info;
}

}  // namespace os
