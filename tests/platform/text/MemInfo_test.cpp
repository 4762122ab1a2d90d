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

// Captured on an 8 GB machine with 2 GB of swap, shortened.
constexpr char kWithSwap[] =
    "MemTotal:        8052104 kB\n"
    "MemFree:          911376 kB\n"
    "MemAvailable:    4571340 kB\n"
    "SwapCached:        10288 kB\n"
    "SwapTotal:       2097148 kB\n"
    "SwapFree:        2012412 kB\n"
    "CommitLimit:     6123200 kB\n"
    "Committed_AS:   11483312 kB\n";

TEST(MemInfo, ParsesTheFieldsThatMatter) {
    const text::MemInfo info = text::ParseMemInfo(kMemInfo);
    EXPECT_EQ(info.memTotalKb, 24683612u);
    EXPECT_EQ(info.memAvailableKb, 23252240u);
    EXPECT_EQ(info.swapTotalKb, 0u);
    EXPECT_EQ(info.commitLimitKb, 12341804u);
    EXPECT_EQ(info.committedAsKb, 1264704u);
    EXPECT_EQ(text::ParseMemInfo(kWithSwap).swapTotalKb, 2097148u);
}

// The page file is what the kernel lets be committed. Only strict overcommit (mode 2) enforces
// CommitLimit; in the heuristic (0) and always (1) modes memory and swap together bound it, and
// a Windows commit limit is never below physical memory.
struct PageFileCase {
    const char* name;
    const char* meminfo;
    const char* mode;  // text of /proc/sys/vm/overcommit_memory
    std::uint64_t totalKb, availKb;
};

class PageFileTest : public ::testing::TestWithParam<PageFileCase> {};

TEST_P(PageFileTest, FollowsTheOvercommitMode) {
    const auto& c = GetParam();
    const os::MemoryStatus s = text::MemoryStatusFrom(
        text::ParseMemInfo(c.meminfo), text::ParseOvercommitMode(c.mode), 1ull << 47, 0);
    EXPECT_EQ(s.totalPageFile, c.totalKb * 1024);
    EXPECT_EQ(s.availPageFile, c.availKb * 1024);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PageFileTest,
    ::testing::Values(
        // no swap: the whole memory, not half of it
        PageFileCase{"HeuristicNoSwap", kMemInfo, "0\n", 24683612, 24683612 - 1264704},
        PageFileCase{"AlwaysNoSwap", kMemInfo, "1\n", 24683612, 24683612 - 1264704},
        PageFileCase{"StrictNoSwap", kMemInfo, "2\n", 12341804, 12341804 - 1264704},
        // with swap: memory plus swap; more committed than that leaves nothing, never below 0
        PageFileCase{"HeuristicWithSwap", kWithSwap, "0\n", 8052104 + 2097148, 0},
        PageFileCase{"StrictWithSwap", kWithSwap, "2\n", 6123200, 0},
        PageFileCase{"HeuristicLoaded", kOvercommitted, "0\n", 8000000, 0},
        // a mode the file does not give reads as the kernel's default, the heuristic one
        PageFileCase{"UnreadableMode", kMemInfo, "", 24683612, 24683612 - 1264704}),
    [](const auto& info) { return info.param.name; });

TEST(MemInfo, OvercommitModeText) {
    EXPECT_EQ(text::ParseOvercommitMode("0\n"), 0);
    EXPECT_EQ(text::ParseOvercommitMode("1"), 1);
    EXPECT_EQ(text::ParseOvercommitMode("2\n"), 2);
    EXPECT_EQ(text::ParseOvercommitMode(""), 0);
    EXPECT_EQ(text::ParseOvercommitMode("x"), 0);
}

TEST(MemInfo, FallsBackToMemFreeWithoutMemAvailable) {
    EXPECT_EQ(text::ParseMemInfo(kOldKernel).memAvailableKb, 204800u);
}

TEST(MemInfo, GarbageAndMissingFieldsGiveZeros) {
    const text::MemInfo info = text::ParseMemInfo("MemTotal: lots\nnonsense\n:\nCommitLimit:\n");
    EXPECT_EQ(info.memTotalKb, 0u);
    EXPECT_EQ(info.memAvailableKb, 0u);
    EXPECT_EQ(info.commitLimitKb, 0u);
    const os::MemoryStatus s = text::MemoryStatusFrom(info, 0, 0, 0);
    EXPECT_EQ(s.memoryLoad, 0u);
    EXPECT_EQ(s.totalPhys, 0u);
}

TEST(MemInfo, StatusInBytesWithLoadAsTheShareNotAvailable) {
    const os::MemoryStatus s =
        text::MemoryStatusFrom(text::ParseMemInfo(kMemInfo), 2, 1ull << 47, 1ull << 30);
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
        text::MemoryStatusFrom(text::ParseMemInfo(kOvercommitted), 2, 1 << 20, 2 << 20);
    EXPECT_EQ(s.availPageFile, 0u);
    EXPECT_EQ(s.totalPageFile, 4000000ull * 1024);
    EXPECT_EQ(s.availVirtual, 0u);
    EXPECT_EQ(s.memoryLoad, 87u);
}

TEST(MemInfo, StatmGivesTheMappedPages) {
    EXPECT_EQ(text::StatmSizePages("765 424 396 5 0 123 0\n"), 765u);
    EXPECT_EQ(text::StatmSizePages(""), std::nullopt);
    EXPECT_EQ(text::StatmSizePages("x 1"), std::nullopt);
}

}  // namespace
