// The message timer on a counting timer: a wake-up delivers every interval that ended as one
// tick, a disabled timer delivers none, and enabling or a new interval starts the count anew.

#include "platform/ui/Timer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <vector>

namespace {

// A counting timer the test ends intervals of by hand; a pipe makes it readable.
class HandTimer final : public os::IntervalTimer {
  public:
    HandTimer() {
        if (pipe2(fds_, O_NONBLOCK | O_CLOEXEC) != 0) fds_[0] = fds_[1] = -1;
    }
    ~HandTimer() override {
        close(fds_[0]);
        close(fds_[1]);
    }
    void Start(int ms) override {
        starts.push_back(ms);
        Clear();
    }
    void Stop() override {
        ++stops;
        Clear();
    }
    int Descriptor() const override { return fds_[0]; }
    std::uint64_t TakeIntervals() override {
        const std::uint64_t n = ended_;
        Clear();
        return n;
    }
    // `n` more intervals end.
    void End(std::uint64_t n) {
        ended_ += n;
        const char byte = 1;
        (void)!write(fds_[1], &byte, 1);
    }

    std::vector<int> starts;  // the interval of each start
    int stops = 0;

  private:
    void Clear() {
        ended_ = 0;
        char drain[64];
        while (read(fds_[0], drain, sizeof drain) > 0) {
        }
    }
    int fds_[2];
    std::uint64_t ended_ = 0;
};

class CountingTimerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto source = std::make_unique<HandTimer>();
        hand = source.get();
        ASSERT_GE(hand->Descriptor(), 0);
        timer.SetInterval(1);
        timer.CountWith(std::move(source));
        timer.OnTimer = [this] { ticks.push_back(timer.Intervals()); };
    }
    // Lets the event loop see what is readable.
    static void Run() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }

    ui::Timer timer{nullptr, 1000, false};
    HandTimer* hand = nullptr;
    std::vector<std::uint64_t> ticks;  // Intervals() of each tick
};

TEST_F(CountingTimerTest, AWakeUpDeliversEveryIntervalThatEndedAsOneTick) {
    EXPECT_TRUE(hand->starts.empty());  // disabled: not started
    timer.SetEnabled(true);
    EXPECT_EQ(hand->starts, std::vector<int>{1});
    hand->End(1);
    Run();
    hand->End(7);  // a late wake-up
    Run();
    Run();  // nothing more ended: no tick
    EXPECT_EQ(ticks, (std::vector<std::uint64_t>{1, 7}));
    timer.Tick();  // by hand: one interval
    EXPECT_EQ(ticks.back(), 1u);
    EXPECT_EQ(timer.Intervals(), 1u);
}

TEST_F(CountingTimerTest, DisabledItTicksNotAndEnablingOrANewIntervalStartsTheCountAnew) {
    timer.SetEnabled(true);
    hand->End(3);
    const int stops = hand->stops;
    timer.SetEnabled(false);  // what ended is not delivered later
    EXPECT_EQ(hand->stops, stops + 1);
    hand->End(2);
    Run();
    EXPECT_TRUE(ticks.empty());
    EXPECT_FALSE(timer.Enabled());

    timer.SetEnabled(true);
    timer.SetInterval(500);
    EXPECT_EQ(hand->starts, (std::vector<int>{1, 1, 500}));
    EXPECT_EQ(timer.Interval(), 500);
    timer.SetEnabled(false);
    timer.SetInterval(1000);  // disabled: set, not started
    EXPECT_EQ(hand->starts.size(), 3u);
}

// Without a counting timer (the system made none) the toolkit's timer ticks, one interval
// a tick.
TEST(TimerTest, WithoutACountingTimerTheToolkitsTimerTicks) {
    ui::Timer timer(nullptr, 1, false);
    timer.CountWith(nullptr);
    int ticks = 0;
    std::uint64_t intervals = 0;
    timer.OnTimer = [&] {
        ++ticks;
        intervals = timer.Intervals();
    };
    timer.SetEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 10000));
    EXPECT_EQ(intervals, 1u);
}

}  // namespace
