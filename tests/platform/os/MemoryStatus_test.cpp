#include "platform/os/MemoryStatus.h"

#include <gtest/gtest.h>

namespace {

constexpr uint64_t kKiB = 1024;

// Captured from a 24 GB machine without swap (lines trimmed).
constexpr char kSample[] =
    "MemTotal:       24683612 kB\n"
    "MemFree:        23587920 kB\n"
    "MemAvailable:   14076344 kB\n"
    "Buffers:            3800 kB\n"
    "Active(anon):        132 kB\n"
    "SwapTotal:             0 kB\n"
    "CommitLimit:    12341804 kB\n"
    "Committed_AS:     392564 kB\n"
    "VmallocTotal:   34359738367 kB\n"
    "HugePages_Total:       0\n";

TEST(ParseMemInfo, ReadsPhysicalAndPageFileInBytes) {
    const os::MemoryStatusInfo info = os::ParseMemInfo(kSample);
    EXPECT_EQ(info.totalPhys, 24683612 * kKiB);
    EXPECT_EQ(info.availPhys, 14076344 * kKiB);
    EXPECT_EQ(info.memoryLoad, 42u);  // (24683612 - 14076344) / 24683612 = 42.97 %, cut
    EXPECT_EQ(info.totalPageFile, 12341804 * kKiB);
    EXPECT_EQ(info.availPageFile, (12341804 - 392564) * kKiB);
    EXPECT_EQ(info.totalVirtual, 0u);
}

struct LoadCase {
    const char* name;
    const char* text;
    uint64_t availPhys;
    uint32_t load;
    uint64_t availPageFile;
};

class ParseMemInfoEdges : public ::testing::TestWithParam<LoadCase> {};

TEST_P(ParseMemInfoEdges, StayInRange) {
    const LoadCase& c = GetParam();
    const os::MemoryStatusInfo info = os::ParseMemInfo(c.text);
    EXPECT_EQ(info.availPhys, c.availPhys);
    EXPECT_EQ(info.memoryLoad, c.load);
    EXPECT_EQ(info.availPageFile, c.availPageFile);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseMemInfoEdges,
    ::testing::Values(
        // kernels before 3.14 have no MemAvailable: MemFree stands in
        LoadCase{"NoMemAvailable", "MemTotal: 1000 kB\nMemFree: 250 kB\n", 250 * kKiB, 75, 0},
        // overcommitted: more committed than the limit leaves 0, not a wrapped-around number
        LoadCase{
            "Overcommitted",
            "MemTotal: 1000 kB\nMemAvailable: 1000 kB\nCommitLimit: 500 kB\nCommitted_AS: 900 kB\n",
            1000 * kKiB, 0, 0},
        // empty or unreadable file: zeros, no division by zero
        LoadCase{"Empty", "", 0, 0, 0},
        // a key must match whole: "MemTotalX" and "Active(anon)" are other lines
        LoadCase{"WholeKeysOnly", "MemTotalX: 5 kB\nMemTotal: 200 kB\nMemAvailable: 0 kB\n", 0, 100,
                 0},
        // a value that is not a number counts as missing
        LoadCase{"Garbage", "MemTotal: 400 kB\nMemAvailable: lots\nMemFree: 100 kB\n", 100 * kKiB,
                 75, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
