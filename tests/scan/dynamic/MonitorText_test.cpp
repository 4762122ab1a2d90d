// Texts and bar positions of the memory and processor monitor.

#include "scan/dynamic/MonitorText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Status figures are in bytes and the texts show KB.
constexpr std::uint64_t kKb = 1024;

// The used share is 100 minus the free share truncated. For example, {2, 3} gives 200/3 = 66 free,
// so 34 used. A zero total gives 0, and free beyond total gives 0, not a negative value.
TEST(MonitorText, UsedPercent) {
    struct Case {
        std::uint64_t avail, total;
        int percent;
    };
    const Case cases[] = {
        {33, 100, 67},                 // q = 33
        {1, 3, 67},                    // q = 33.3, rounded toward zero
        {2, 3, 34},                    // q = 66.6 -> 66
        {0, 100, 100},                 //
        {100, 100, 0},                 //
        {0, 0, 0},                     // a zero total divides nothing
        {5, 0, 0},                     //
        {200, 100, 0},                 // more free than total
        {1ull << 40, 1ull << 41, 50},  // figures far beyond 32 bits
    };
    for (const auto& c : cases)
        EXPECT_EQ(UsedPercent(c.avail, c.total), c.percent) << c.avail << "/" << c.total;
}

// Physical use is memoryLoad taken as is. The page-file and virtual lines are computed from their
// figures: 1 KB free of 4 gives 25 free and 75 used.
TEST(MonitorText, MemoryLines) {
    os::MemoryStatus s;
    s.memoryLoad = 45;
    s.availPhys = 1000 * kKb + 1023;  // KB round toward zero
    s.totalPhys = 2000 * kKb;
    s.availPageFile = 33 * kKb;
    s.totalPageFile = 100 * kKb;
    s.availVirtual = 1 * kKb;
    s.totalVirtual = 4 * kKb;
    const MemoryLines lines = MemoryLinesOf(s);
    EXPECT_EQ(lines.physical.percent, 45);
    EXPECT_EQ(lines.physical.text, "物理内存已经使用:45 %  空闲：1000KB  总数：2000KB");
    EXPECT_EQ(lines.pageFile.percent, 67);
    EXPECT_EQ(lines.pageFile.text, "页面内存已经使用：67%  空闲：33KB  总数：100KB");
    EXPECT_EQ(lines.virtualSpace.percent, 75);
    EXPECT_EQ(lines.virtualSpace.text, "虚内存已经使用：75%  空闲：1KB  总数：4KB");
}

// A default status has memoryLoad 0 and all figures 0, so every line reads 0.
TEST(MonitorText, ZeroTotalsShowZeroPercent) {
    const MemoryLines lines = MemoryLinesOf(os::MemoryStatus{});
    EXPECT_EQ(lines.physical.text, "物理内存已经使用:0 %  空闲：0KB  总数：0KB");
    EXPECT_EQ(lines.pageFile.text, "页面内存已经使用：0%  空闲：0KB  总数：0KB");
    EXPECT_EQ(lines.virtualSpace.text, "虚内存已经使用：0%  空闲：0KB  总数：0KB");
    EXPECT_EQ(lines.pageFile.percent, 0);
    EXPECT_EQ(lines.virtualSpace.percent, 0);
}

// The virtual space is about 128 TB minus 4 GB. That needs 64-bit arithmetic: the free share is
// 99.99, truncated to 99, so 1 is used. 0x7FFFFFFFF000 / 1024 gives 137438953468 KB.
TEST(MonitorText, FiguresAboveFourGigabytes) {
    os::MemoryStatus s;
    s.memoryLoad = 5;
    s.totalPhys = 24683612 * kKb;
    s.availPhys = 23252240 * kKb;
    s.totalPageFile = 12341804 * kKb;
    s.availPageFile = 11077100 * kKb;
    s.totalVirtual = 0x7FFFFFFFF000ull;
    s.availVirtual = 0x7FFFFFFFF000ull - (1ull << 32);
    const MemoryLines lines = MemoryLinesOf(s);
    EXPECT_EQ(lines.physical.text, "物理内存已经使用:5 %  空闲：23252240KB  总数：24683612KB");
    EXPECT_EQ(lines.pageFile.text, "页面内存已经使用：11%  空闲：11077100KB  总数：12341804KB");
    EXPECT_EQ(lines.virtualSpace.text,
              "虚内存已经使用：1%  空闲：137434759164KB  总数：137438953468KB");
}

// The space and the percent sign come before the number.
TEST(MonitorText, CpuLineHasThePercentSignBeforeTheNumber) {
    EXPECT_EQ(CpuLine(37), "当前CPU使用率： %37");
    EXPECT_EQ(CpuLine(0), "当前CPU使用率： %0");
}

// Indices 1 to count-1 are read and the last one is shown, scaled by 100 and truncated: 0.5 gives
// 50, 0.999 gives 99, and a negative value is raised to 0.
TEST(MonitorText, CpuPercentShowsTheLastIndex) {
    const std::vector<double> usage = {0.9, 0.123, 0.999, 0.5};  // index 3: the total
    std::vector<int> asked;
    const auto shown = CpuPercentToShow(4, [&](int i) {
        asked.push_back(i);
        return usage[i];
    });
    EXPECT_EQ(shown, 50);
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 3}));                  // index 0 is never read
    EXPECT_EQ(CpuPercentToShow(2, [](int) { return 0.999; }), 99);  // truncated
    EXPECT_EQ(CpuPercentToShow(2, [](int) { return -0.2; }), 0);    // never negative
}

// A count of 1 or 0 leaves no index after 0 to read, so nothing is shown whatever the usage.
TEST(MonitorText, ASingleIndexNeverShowsALoad) {
    for (double usage : {0.0, 0.5, 1.0})
        EXPECT_EQ(CpuPercentToShow(1, [usage](int) { return usage; }), std::nullopt);
    EXPECT_EQ(CpuPercentToShow(0, [](int) { return 1.0; }), std::nullopt);
}

}  // namespace
