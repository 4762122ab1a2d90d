// The processor-usage unit over scripted /proc/stat samples.

#include "platform/widgets/CpuUsage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/os/fake/FakeProvider.h"
#include "platform/text/ProcStat.h"

namespace {

class CpuUsageTest : public ::testing::Test {
  protected:
    // Scripts the next samples as /proc/stat texts.
    void Script(std::initializer_list<const char*> texts) {
        for (const char* t : texts) fake.samples.push_back(text::ParseProcStat(t));
    }
    os::fake::FakeProcessors fake;
    widgets::CpuUsage unit{fake};
};

TEST_F(CpuUsageTest, OneCpuAndTheTotal) {
    Script({"cpu  100 0 0 900 0 0 0 0\ncpu0 100 0 0 900 0 0 0 0\n",
            "cpu  130 0 10 960 0 0 0 0\ncpu0 130 0 10 960 0 0 0 0\n"});
    EXPECT_EQ(unit.GetCPUCount(), 0);
    unit.CollectCPUData();
    ASSERT_EQ(unit.GetCPUCount(), 2);
    EXPECT_EQ(unit.GetCPUUsage(1), 0.0);  // nothing to compare the first sample with
    unit.CollectCPUData();
    EXPECT_DOUBLE_EQ(unit.GetCPUUsage(0), 0.4);  // 40 busy of 100
    EXPECT_DOUBLE_EQ(unit.GetCPUUsage(1), 0.4);
}

TEST_F(CpuUsageTest, FourCpusEachOnItsOwnThenTheTotal) {
    Script({"cpu  0 0 0 0 0 0 0 0\ncpu0 0 0 0 0\ncpu1 0 0 0 0\ncpu2 0 0 0 0\ncpu3 0 0 0 0\n",
            "cpu  250 0 0 150 0 0 0 0\n"
            "cpu0 100 0 0 0\ncpu1 0 0 0 100\ncpu2 50 0 0 50\ncpu3 25 0 75 0\n"});
    unit.CollectCPUData();
    unit.CollectCPUData();
    ASSERT_EQ(unit.GetCPUCount(), 5);
    const double expected[] = {1.0, 0.0, 0.5, 1.0, 250.0 / 400};
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(unit.GetCPUUsage(i), expected[i]) << i;
}

TEST_F(CpuUsageTest, EqualSamplesGiveZero) {
    Script({"cpu  500 0 0 500\ncpu0 500 0 0 500\n"});
    unit.CollectCPUData();
    unit.CollectCPUData();  // the fake repeats its last sample
    EXPECT_EQ(unit.GetCPUUsage(0), 0.0);
    EXPECT_EQ(unit.GetCPUUsage(1), 0.0);
}

TEST_F(CpuUsageTest, WrappedCountersStillMeasureTheInterval) {
    // user and idle just below 2^64 wrap to small values: 30 of 100 ticks busy.
    Script({"cpu  18446744073709551600 0 0 6\n", "cpu  14 0 0 76\n"});
    unit.CollectCPUData();
    unit.CollectCPUData();
    EXPECT_DOUBLE_EQ(unit.GetCPUUsage(0), 0.3);
}

TEST_F(CpuUsageTest, ACpuComingOnlineGivesOneIntervalOfZeros) {
    Script({"cpu  10 0 0 10\ncpu0 10 0 0 10\n", "cpu  40 0 0 20\ncpu0 30 0 0 10\ncpu1 0 0 0 0\n",
            "cpu  70 0 0 50\ncpu0 50 0 0 10\ncpu1 0 0 0 20\n"});
    unit.CollectCPUData();
    unit.CollectCPUData();
    ASSERT_EQ(unit.GetCPUCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(unit.GetCPUUsage(i), 0.0) << i;
    unit.CollectCPUData();
    EXPECT_DOUBLE_EQ(unit.GetCPUUsage(0), 1.0);
    EXPECT_DOUBLE_EQ(unit.GetCPUUsage(1), 0.0);
    EXPECT_DOUBLE_EQ(unit.GetCPUUsage(2), 0.5);
}

TEST_F(CpuUsageTest, AnIndexOutOfRangeIsAnError) {
    Script({"cpu  1 0 0 1\ncpu0 1 0 0 1\n"});
    EXPECT_THROW(unit.GetCPUUsage(0), std::out_of_range);  // before any sample
    unit.CollectCPUData();
    EXPECT_THROW(unit.GetCPUUsage(2), std::out_of_range);
    EXPECT_THROW(unit.GetCPUUsage(-1), std::out_of_range);
    EXPECT_NO_THROW(unit.GetCPUUsage(1));
}

// A 128-processor server (Kunpeng 920) with processors 32 to 95 taken offline: /proc/stat has
// no lines for them. Every online processor is 25 % busy in the second sample.
TEST_F(CpuUsageTest, ManyProcessorsWithABlockOfflineKeepTheirNumbersAndTheTotal) {
    std::string first = "cpu  0 0 0 0\n", second = "cpu  1600 0 0 4800\n";
    for (int cpu = 0; cpu < 128; ++cpu) {
        if (cpu >= 32 && cpu < 96) continue;
        first += "cpu" + std::to_string(cpu) + " 0 0 0 0\n";
        second += "cpu" + std::to_string(cpu) + " 25 0 0 75\n";
    }
    Script({first.c_str(), second.c_str()});
    unit.CollectCPUData();
    unit.CollectCPUData();
    ASSERT_EQ(unit.GetCPUCount(), 129);
    for (const int cpu : {0, 31, 96, 127}) EXPECT_DOUBLE_EQ(unit.GetCPUUsage(cpu), 0.25) << cpu;
    for (const int cpu : {32, 64, 95}) EXPECT_EQ(unit.GetCPUUsage(cpu), 0.0) << cpu;
    EXPECT_DOUBLE_EQ(unit.GetCPUUsage(128), 0.25);  // the total: what the monitor shows
}

TEST_F(CpuUsageTest, AFailedSampleKeepsBothSamples) {
    Script({"cpu  0 0 0 0\ncpu0 0 0 0 0\n", "cpu  50 0 0 50\ncpu0 50 0 0 50\n",
            "cpu  100 0 0 150\ncpu0 100 0 0 150\n"});
    unit.CollectCPUData();
    unit.CollectCPUData();
    fake.error = "no counters";
    EXPECT_THROW(unit.CollectCPUData(), std::runtime_error);
    EXPECT_DOUBLE_EQ(unit.GetCPUUsage(1), 0.5);
    fake.error.clear();
    unit.CollectCPUData();  // the next try compares with the last good sample
    EXPECT_DOUBLE_EQ(unit.GetCPUUsage(1), 50.0 / 150);
}

}  // namespace
