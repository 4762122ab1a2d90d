// Counting interval timers on timerfd: a reader that comes late gets every interval that
// ended, and starting anew or stopping clears what was not taken.

#include "platform/os/linux/TimerfdTimers.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>
#include <memory>

namespace {

// Waits until `fd` is readable, at most `ms` milliseconds (0: only looks).
bool Readable(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, ms) == 1 && (p.revents & POLLIN);
}

class TimerfdTimersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        timer = timers.Create();
        ASSERT_NE(timer, nullptr) << "timerfd_create failed";
        ASSERT_GE(timer->Descriptor(), 0);
    }
    os::linux_::TimerfdTimers timers;
    std::unique_ptr<os::IntervalTimer> timer;
};

// A new timer is stopped: nothing ends and nothing is to be read.
TEST_F(TimerfdTimersTest, ANewTimerIsStopped) {
    EXPECT_FALSE(Readable(timer->Descriptor(), 20));
    EXPECT_EQ(timer->TakeIntervals(), 0u);
}

// Read late, the count holds every 1 ms interval that ended meanwhile, not just one; taken,
// it starts again from 0.
TEST_F(TimerfdTimersTest, ALateReaderGetsEveryIntervalThatEnded) {
    timer->Start(1);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Readable(timer->Descriptor(), 10000));
    // At least 5 intervals end before the reader comes.
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(6)) {
    }
    EXPECT_GE(timer->TakeIntervals(), 5u);
    timer->Start(60'000);  // the next one ends in a minute
    EXPECT_FALSE(Readable(timer->Descriptor(), 0));
    EXPECT_EQ(timer->TakeIntervals(), 0u);
}

// Intervals ended but not taken are gone after a stop or a new start, as a reader that
// restarts the count expects.
TEST_F(TimerfdTimersTest, StopAndStartClearWhatWasNotTaken) {
    struct Case {
        const char* name;
        void (*then)(os::IntervalTimer&);
    };
    const Case cases[] = {
        {"stop", [](os::IntervalTimer& t) { t.Stop(); }},
        {"start anew", [](os::IntervalTimer& t) { t.Start(60'000); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        timer->Start(1);
        ASSERT_TRUE(Readable(timer->Descriptor(), 10000));
        c.then(*timer);
        EXPECT_FALSE(Readable(timer->Descriptor(), 0));
        EXPECT_EQ(timer->TakeIntervals(), 0u);
    }
}

}  // namespace
