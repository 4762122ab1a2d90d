// /proc/stat text into processor counters, and the busy share between two samples.

#include "platform/text/ProcStat.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Captured on a two-CPU machine (kernel 6.x), shortened after the cpu lines.
constexpr char kTwoCpus[] =
    "cpu  127136 0 23588 210195 394 0 146 828 0 0\n"
    "cpu0 62563 0 11252 106855 31 0 19 399 0 0\n"
    "cpu1 64572 0 12335 103339 362 0 126 428 0 0\n"
    "intr 688444 0 0 0 0\n"
    "ctxt 1106942\n"
    "btime 1797153654\n";

TEST(ProcStat, OneEntryPerCpuThenTheTotal) {
    const os::CpuSample s = text::ParseProcStat(kTwoCpus);
    ASSERT_EQ(s.size(), 3u);
    // busy = user + nice + system + irq + softirq + steal; total adds idle and iowait
    EXPECT_EQ(s[0].busy, 62563u + 11252 + 19 + 399);
    EXPECT_EQ(s[0].total, 62563u + 11252 + 106855 + 31 + 19 + 399);
    EXPECT_EQ(s[2].busy, 127136u + 23588 + 146 + 828);
    EXPECT_EQ(s[2].total, 127136u + 23588 + 210195 + 394 + 146 + 828);
    for (const auto& t : s) EXPECT_TRUE(t.present);
}

TEST(ProcStat, GuestTimeIsNotCountedTwice) {
    // guest 500 and guest_nice 70 are already inside user and nice.
    const os::CpuSample s = text::ParseProcStat("cpu  1000 100 200 3000 0 0 0 0 500 70\n");
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].busy, 1300u);
    EXPECT_EQ(s[0].total, 4300u);
}

TEST(ProcStat, OfflineCpusLeaveGapsSoIndexesFollowCpuNumbers) {
    const os::CpuSample s = text::ParseProcStat(
        "cpu  30 0 0 30 0 0 0 0\ncpu0 10 0 0 10 0 0 0 0\ncpu3 20 0 0 20 0 0 0 0\n");
    ASSERT_EQ(s.size(), 5u);
    EXPECT_TRUE(s[0].present);
    EXPECT_FALSE(s[1].present);
    EXPECT_FALSE(s[2].present);
    EXPECT_EQ(s[3].busy, 20u);
    EXPECT_EQ(s[4].busy, 30u);  // the total stays last
}

TEST(ProcStat, OldKernelsPrintFewerFields) {
    const os::CpuSample s = text::ParseProcStat("cpu 10 2 3 40\ncpu0 10 2 3 40\n");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1].busy, 15u);
    EXPECT_EQ(s[1].total, 55u);
}

TEST(ProcStat, TextWithoutCpuLinesGivesNothing) {
    EXPECT_TRUE(text::ParseProcStat("").empty());
    EXPECT_TRUE(text::ParseProcStat("intr 1 2 3\ncpuX 1 2 3\ncpu99999999999 1 1 1 1\n").empty());
}

struct FractionCase {
    const char* name;
    os::CpuTimes before, after;
    double fraction;
};

constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();

TEST(ProcStat, BusyFraction) {
    const FractionCase cases[] = {
        {"half busy", {true, 100, 1000}, {true, 150, 1100}, 0.5},
        {"idle", {true, 100, 1000}, {true, 100, 1100}, 0.0},
        {"same time stamp", {true, 100, 1000}, {true, 100, 1000}, 0.0},
        {"first sample", {false, 0, 0}, {true, 100, 1000}, 0.0},
        {"cpu gone offline", {true, 100, 1000}, {false, 0, 0}, 0.0},
        // Counters just below 2^64 that wrapped: 75 of 100 ticks busy.
        {"counter wrap", {true, kMax - 49, kMax - 49}, {true, 25, 50}, 0.75},
        {"never above 1", {true, 0, 1000}, {true, 500, 1100}, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(text::BusyFraction(c.before, c.after), c.fraction) << c.name;
}

}  // namespace
