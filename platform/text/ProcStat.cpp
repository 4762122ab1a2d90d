/*
 * Turns /proc/stat text into a per-CPU sample of busy and total counters, with the all-processors
 * line appended last, and computes a busy share from two samples of one entry.
 */
#include "platform/text/ProcStat.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace text {
namespace {

// Far above any kernel's CPU limit; keeps a garbled line from sizing the sample.
constexpr std::size_t kMaxCpus = 1 << 16;

// user nice system idle iowait irq softirq steal guest guest_nice
constexpr int kIdle = 3, kIowait = 4, kSteal = 7;

os::CpuTimes ParseTimes(std::string_view fields) {
    os::CpuTimes t;
    t.present = true;
    const char* p = fields.data();
    const char* end = p + fields.size();
    // Only the first eight fields, user to steal, are summed, so guest and guest_nice, already
    // inside user and nice, are not counted twice; a field that fails to parse stops the sum, so
    // the rest count 0.
    for (int i = 0; i <= kSteal; ++i) {
        while (p < end && *p == ' ') ++p;
        std::uint64_t value = 0;
        const auto [next, ec] = std::from_chars(p, end, value);
        if (ec != std::errc()) break;
        p = next;
        t.total += value;
        if (i != kIdle && i != kIowait) t.busy += value;
    }
    return t;
}

}  // namespace

os::CpuSample ParseProcStat(std::string_view text) {
    os::CpuSample sample;
    std::optional<os::CpuTimes> all;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.starts_with("cpu")) continue;
        const auto space = line.find(' ');
        if (space == std::string_view::npos) continue;
        // For "cpu12 ..." the space is at 5, so the name is "12"; for the "cpu " total line the
        // name is empty.
        const std::string_view name = line.substr(3, space - 3);
        const std::string_view fields = line.substr(space);
        if (name.empty()) {
            all = ParseTimes(fields);
            continue;
        }
        std::size_t n = 0;
        const auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
        if (ec != std::errc() || ptr != name.data() + name.size() || n >= kMaxCpus) continue;
        // Indices the text skips stay default-constructed entries between the parsed ones.
        if (sample.size() <= n) sample.resize(n + 1);
        sample[n] = ParseTimes(fields);
    }
    if (all) sample.push_back(*all);
    return sample;
}

double BusyFraction(const os::CpuTimes& before, const os::CpuTimes& after) {
    if (!before.present || !after.present) return 0.0;
    // Unsigned subtraction wraps: after.total 5 and before.total 2^64-3 still give 8.
    const std::uint64_t total = after.total - before.total;
    if (total == 0) return 0.0;
    const std::uint64_t busy = after.busy - before.busy;
    return std::min(1.0, static_cast<double>(busy) / static_cast<double>(total));
}

}  // namespace text
