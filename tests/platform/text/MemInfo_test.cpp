// /proc/meminfo and /proc/self/statm text into the memory status.

#include "platform/text/MemInfo.h"

#include <gtest/gtest.h>

namespace {

// Captured on a 24 GB machine without swap (kernel 6.x), shortened.
constexpr char kMemInfo[] =
    "MemTotal:       24683612 kB\n"
    "MemFree:        22018812 kB\n"
    "MemAvailable:   23252240 kB\n"
    "Buffers:            3868 kB\n"
    "Cached:           467960 kB\n"
    "SwapTotal:             0 kB\n"
    "SwapFree:              0 kB\n"
    "CommitLimit:    12341804 kB\n"
    "Committed_AS:    1264704 kB\n"
    "VmallocTotal:   34359738367 kB\n"
    "HugePages_Total:       0\n"
    "Hugepagesize:       2048 kB\n";

// A 2.6 kernel prints no MemAvailable.
constexpr char kOldKernel[] =
    "MemTotal:        1026560 kB\n"
    "MemFree:          204800 kB\n"
    "CommitLimit:     1537024 kB\n"
    "Committed_AS:     768512 kB\n";

// Overcommitted: more is promised than the commit limit allows.
constexpr char kOvercommitted[] =
    "MemTotal:        8000000 kB\n"
    "MemAvailable:    1000000 kB\n"
    "CommitLimit:     4000000 kB\n"
    "Committed_AS:    9000000 kB\n";

TEST(MemInfo, ParsesTheFieldsThatMatter) {
    const os::MemInfo info = os::ParseMemInfo(kMemInfo);
    EXPECT_EQ(info.memTotalKb, 24683612u);
    EXPECT_EQ(info.memAvailableKb, 23252240u);
    EXPECT_EQ(info.commitLimitKb, 12341804u);
    EXPECT_EQ(info.committedAsKb, 1264704u);
}

TEST(MemInfo, FallsBackToMemFreeWithoutMemAvailable) {
    EXPECT_EQ(os::ParseMemInfo(kOldKernel).memAvailableKb, 204800u);
}

TEST(MemInfo, GarbageAndMissingFieldsGiveZeros) {
    const os::MemInfo info = os::ParseMemInfo("MemTotal: lots\nnonsense\n:\nCommitLimit:\n");
    EXPECT_EQ(info.memTotalKb, 0u);
    EXPECT_EQ(info.memAvailableKb, 0u);
    EXPECT_EQ(info.commitLimitKb, 0u);
    const os::MemoryStatus s = os::MemoryStatusFrom(info, 0, 0);
    EXPECT_EQ(s.memoryLoad, 0u);
    EXPECT_EQ(s.totalPhys, 0u);
}

TEST(MemInfo, StatusInBytesWithLoadAsTheShareNotAvailable) {
    const os::MemoryStatus s =
        os::MemoryStatusFrom(os::ParseMemInfo(kMemInfo), 1ull << 47, 1ull << 30);
    // (24683612 - 23252240) * 100 / 24683612 = 5.8 -> 5
    EXPECT_EQ(s.memoryLoad, 5u);
    EXPECT_EQ(s.totalPhys, 24683612ull * 1024);  // above 4 GB: no 32-bit truncation
    EXPECT_EQ(s.availPhys, 23252240ull * 1024);
    EXPECT_EQ(s.totalPageFile, 12341804ull * 1024);
    EXPECT_EQ(s.availPageFile, (12341804ull - 1264704ull) * 1024);
    EXPECT_EQ(s.totalVirtual, 1ull << 47);
    EXPECT_EQ(s.availVirtual, (1ull << 47) - (1ull << 30));
}

TEST(MemInfo, NothingLeftNeverGoesBelowZero) {
    // Committed_AS above CommitLimit, and a process mapping more than its limit allows
    // (a limit lowered after the mappings were made).
    const os::MemoryStatus s =
        os::MemoryStatusFrom(os::ParseMemInfo(kOvercommitted), 1 << 20, 2 << 20);
    EXPECT_EQ(s.availPageFile, 0u);
    EXPECT_EQ(s.totalPageFile, 4000000ull * 1024);
    EXPECT_EQ(s.availVirtual, 0u);
    EXPECT_EQ(s.memoryLoad, 87u);
}

TEST(MemInfo, StatmGivesTheMappedPages) {
    EXPECT_EQ(os::StatmSizePages("765 424 396 5 0 123 0\n"), 765u);
    EXPECT_EQ(os::StatmSizePages(""), std::nullopt);
    EXPECT_EQ(os::StatmSizePages("x 1"), std::nullopt);
}

}  // namespace
