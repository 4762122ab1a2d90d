#pragma once
// Texts and bar positions of the memory and processor monitor.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/os/Memory.h"

// One bar position with the text of the label below it.
struct MonitorLine {
    int percent;
    std::string text;
};

struct MemoryLines {
    MonitorLine physical, pageFile, virtualSpace;
};

// Share in use of a space with `availKb` of `totalKb` free: 100 - availKb * 100 / totalKb, the
// quotient rounded toward zero; 0 for a total of 0, and never below 0 (more free than total).
int UsedPercent(std::uint64_t availKb, std::uint64_t totalKb);

// The three memory lines: figures in KB (bytes / 1024, rounded toward zero), texts as shown.
MemoryLines MemoryLinesOf(const os::MemoryStatus& status);

// The processor line for a usage of `percent`.
std::string CpuLine(int percent);

// The processor load to show after one sample: the usage of the last index among 1 to
// count - 1, times 100 and truncated (negative becomes 0); nothing when count is below 2.
// `usage(i)` gives the busy share of index i.
std::optional<int> CpuPercentToShow(int count, const std::function<double(int)>& usage);
