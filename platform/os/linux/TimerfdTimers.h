#pragma once
// Interval timers on timerfd (CLOCK_MONOTONIC): the kernel counts the expirations, read with
// the descriptor.

#include "platform/os/IntervalTimer.h"

namespace os::linux_ {

class TimerfdTimers final : public IntervalTimers {
  public:
    std::unique_ptr<IntervalTimer> Create() override;
};

}  // namespace os::linux_
