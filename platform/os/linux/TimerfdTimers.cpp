/*
 * Implements IntervalTimers with one timerfd per timer. Create opens a non-blocking
 * CLOCK_MONOTONIC timerfd and gives it to a TimerfdTimer, whose Start and Stop rearm it through
 * timerfd_settime. A caller polls Descriptor and calls TakeIntervals to read the kernel's
 * expiration count, which resets it.
 */
#include "platform/os/linux/TimerfdTimers.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/os/linux/Fd.h"

namespace os::linux_ {
namespace {

class TimerfdTimer final : public IntervalTimer {
  public:
    explicit TimerfdTimer(Fd fd) : fd_(std::move(fd)) {}

    void Start(int ms) override {
        // Splits the milliseconds into seconds and nanoseconds: 1500 ms gives {1, 500000000}, used
        // both as the first expiry and as the period.
        const timespec every{ms / 1000, (ms % 1000) * 1'000'000L};
        // Arming anew clears the count the kernel kept; a zero interval would disarm.
        Arm(ms > 0 ? itimerspec{every, every} : itimerspec{});
    }
    void Stop() override { Arm(itimerspec{}); }
    int Descriptor() const override { return fd_.get(); }
    std::uint64_t TakeIntervals() override {
        std::uint64_t count = 0;
        ssize_t got;
        do got = read(fd_.get(), &count, sizeof count);
        while (got < 0 && errno == EINTR);
        return got == sizeof count ? count : 0;  // EAGAIN: none ended since the last read
    }

  private:
    void Arm(const itimerspec& value) { timerfd_settime(fd_.get(), 0, &value, nullptr); }
    Fd fd_;
};

}  // namespace

std::unique_ptr<IntervalTimer> TimerfdTimers::Create() {
    // Non-blocking, so that TakeIntervals gets EAGAIN and returns 0 instead of waiting when no
    // interval has ended.
    Fd fd(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC));
    if (!fd.valid()) return nullptr;
    return std::make_unique<TimerfdTimer>(std::move(fd));
}

}  // namespace os::linux_
