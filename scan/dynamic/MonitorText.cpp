/*
 * Turns a memory status and processor usage into the percentages and texts the monitor shows; byte
 * counts are printed as whole kilobytes.
 */
#include "scan/dynamic/MonitorText.h"

namespace {

std::string Kb(std::uint64_t bytes) {
    return std::to_string(bytes / 1024);
}

}  // namespace

// Example: 250 KB free of 1000 gives q 25 and 75 % used; more free than total gives q over 100 and
// 0 %.
int UsedPercent(std::uint64_t availKb, std::uint64_t totalKb) {
    if (totalKb == 0) return 0;
    // 128-bit: availKb * 100 must not wrap even for absurd figures.
    const auto q = static_cast<unsigned __int128>(availKb) * 100 / totalKb;
    return q > 100 ? 0 : 100 - static_cast<int>(q);
}

MemoryLines MemoryLinesOf(const os::MemoryStatus& s) {
    MemoryLines lines;
    // The physical percent is the system's own memory load, not one computed from the free and
    // total figures.
    const int load = static_cast<int>(s.memoryLoad);
    lines.physical = {load, "物理内存已经使用:" + std::to_string(load) + " %" + "  空闲：" +
                                Kb(s.availPhys) + "KB  总数：" + Kb(s.totalPhys) + "KB"};
    const int p = UsedPercent(s.availPageFile / 1024, s.totalPageFile / 1024);
    lines.pageFile = {p, "页面内存已经使用：" + std::to_string(p) + "%" + "  空闲：" +
                             Kb(s.availPageFile) + "KB" + "  总数：" + Kb(s.totalPageFile) + "KB"};
    const int v = UsedPercent(s.availVirtual / 1024, s.totalVirtual / 1024);
    lines.virtualSpace = {v, "虚内存已经使用：" + std::to_string(v) + "%" + "  空闲：" +
                                 Kb(s.availVirtual) + "KB  总数：" + Kb(s.totalVirtual) + "KB"};
    return lines;
}

std::string CpuLine(int percent) {
    return "当前CPU使用率： %" + std::to_string(percent);
}

std::optional<int> CpuPercentToShow(int count, const std::function<double(int)>& usage) {
    std::optional<int> shown;
    // Indexes 1 through count minus 1 are read in turn, and the last one read is kept; a count of
    // 1 or less yields no value, and a negative usage shows as 0.
    for (int i = 1; i <= count - 1; ++i) {
        const int c = static_cast<int>(usage(i) * 100);
        shown = c < 0 ? 0 : c;
    }
    return shown;
}
