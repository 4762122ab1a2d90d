/*
 * Parses the text of /proc/meminfo, /proc/sys/vm/overcommit_memory and /proc/self/statm and turns
 * the figures into a Windows-style memory status. ParseMemInfo fills a MemInfo from the kB lines,
 * and MemoryStatusFrom takes that with the overcommit mode and the address-space figures, converts
 * kB to bytes, and clamps every remaining amount at zero through LeftOf.
 */
#include "platform/text/MemInfo.h"

#include <algorithm>
#include <charconv>

namespace text {
namespace {

constexpr std::uint64_t kKb = 1024;

// Calls `f(key, value)` for each "Key:   123 kB" line of `text`; lines without a number are
// skipped.
template <typename F>
void ForEachKbLine(std::string_view text, F&& f) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line needs no newline; after it the text becomes empty and the loop ends.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        std::string_view rest = line.substr(colon + 1);
        const auto digits = rest.find_first_not_of(" \t");
        if (digits == std::string_view::npos) continue;
        std::uint64_t value = 0;
        const char* first = rest.data() + digits;
        // Leading blanks after the colon are skipped; from_chars stops at the first non-digit, so
        // a trailing " kB" is ignored.
        const auto [ptr, ec] = std::from_chars(first, rest.data() + rest.size(), value);
        if (ec != std::errc() || ptr == first) continue;
        // The key is everything before the colon and is compared exactly; a key that appears twice
        // keeps its later value.
        f(line.substr(0, colon), value);
    }
}

std::uint64_t LeftOf(std::uint64_t total, std::uint64_t used) {
    // Used at or above total gives 0, not a wrapped unsigned value.
    return used < total ? total - used : 0;
}

}  // namespace

MemInfo ParseMemInfo(std::string_view text) {
    MemInfo info;
    std::optional<std::uint64_t> available, free;
    ForEachKbLine(text, [&](std::string_view key, std::uint64_t value) {
        if (key == "MemTotal") {
            info.memTotalKb = value;
        } else if (key == "MemAvailable") {
            available = value;
        } else if (key == "MemFree") {
            free = value;
        } else if (key == "SwapTotal") {
            info.swapTotalKb = value;
        } else if (key == "CommitLimit") {
            info.commitLimitKb = value;
        } else if (key == "Committed_AS") {
            info.committedAsKb = value;
        }
    });
    // MemAvailable wins over MemFree whatever their order in the text; with neither present the
    // figure is 0.
    info.memAvailableKb = available.value_or(free.value_or(0));
    return info;
}

std::optional<std::uint64_t> StatmSizePages(std::string_view text) {
    std::uint64_t pages = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), pages);
    // from_chars skips no whitespace, so the number must start the text.
    if (ec != std::errc() || ptr == text.data()) return std::nullopt;
    return pages;
}

int ParseOvercommitMode(std::string_view text) {
    int mode = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), mode);
    // Values outside 0..2 also fall back to 0; a trailing newline is fine, as only the leading
    // digits are read.
    if (ec != std::errc() || ptr == text.data() || mode < 0 || mode > 2) return 0;
    return mode;
}

os::MemoryStatus MemoryStatusFrom(const MemInfo& info, int overcommitMode,
                                  std::uint64_t addressSpaceBytes, std::uint64_t mappedBytes) {
    os::MemoryStatus s;
    const std::uint64_t total = info.memTotalKb;
    // Clamping available to total keeps the load within 0..100: total 8000000 kB with 2000000
    // available gives 6000000 * 100 / 8000000 = 75.
    const std::uint64_t available = std::min(info.memAvailableKb, total);
    s.memoryLoad = total ? static_cast<std::uint32_t>((total - available) * 100 / total) : 0;
    s.totalPhys = total * kKb;
    s.availPhys = available * kKb;
    constexpr int kStrictOvercommit = 2;
    // Example in heuristic mode: 8 GiB of memory and 2 GiB of swap give a 10 GiB page file, and
    // Committed_AS of 12 GiB leaves 0 of it.
    const std::uint64_t commitKb = overcommitMode == kStrictOvercommit
                                       ? info.commitLimitKb
                                       : info.memTotalKb + info.swapTotalKb;
    s.totalPageFile = commitKb * kKb;
    s.availPageFile = LeftOf(commitKb, info.committedAsKb) * kKb;
    s.totalVirtual = addressSpaceBytes;
    s.availVirtual = LeftOf(addressSpaceBytes, mappedBytes);
    return s;
}

}  // namespace text
