#include "platform/os/linux/TimerfdTimers.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>

namespace os::linux_ {
namespace {

class TimerfdTimer final : public IntervalTimer {
  public:
    explicit TimerfdTimer(int fd) : fd_(fd) {}
    ~TimerfdTimer() override { close(fd_); }
    TimerfdTimer(const TimerfdTimer&) = delete;
    TimerfdTimer& operator=(const TimerfdTimer&) = delete;

    void Start(int ms) override {
        const timespec every{ms / 1000, (ms % 1000) * 1'000'000L};
        // Arming anew clears the count the kernel kept; a zero interval would disarm.
        Arm(ms > 0 ? itimerspec{every, every} : itimerspec{});
    }
    void Stop() override { Arm(itimerspec{}); }
    int Descriptor() const override { return fd_; }
    std::uint64_t TakeIntervals() override {
        std::uint64_t count = 0;
        ssize_t got;
        do got = read(fd_, &count, sizeof count);
        while (got < 0 && errno == EINTR);
        return got == sizeof count ? count : 0;  // EAGAIN: none ended since the last read
    }

  private:
    void Arm(const itimerspec& value) { timerfd_settime(fd_, 0, &value, nullptr); }
    int fd_;
};

}  // namespace

std::unique_ptr<IntervalTimer> TimerfdTimers::Create() {
    const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0) return nullptr;
    return std::make_unique<TimerfdTimer>(fd);
}

}  // namespace os::linux_
