#pragma once
// A periodic timer that counts every interval that ends, so a reader that wakes late learns
// how many intervals passed instead of losing them.

#include <cstdint>
#include <memory>

namespace os {

class IntervalTimer {
  public:
    virtual ~IntervalTimer() = default;
    // Starts counting anew: the first interval ends `ms` milliseconds from now, and the count
    // of intervals not yet taken is cleared.
    virtual void Start(int ms) = 0;
    // Stops the timer and clears the count.
    virtual void Stop() = 0;
    // Descriptor that becomes readable when at least one interval has ended; never -1.
    virtual int Descriptor() const = 0;
    // Intervals that ended since the last call (or the start), 0 when none; the count starts
    // again from 0.
    virtual std::uint64_t TakeIntervals() = 0;
};

class IntervalTimers {
  public:
    virtual ~IntervalTimers() = default;
    // A new stopped timer; null when the system cannot make one (callers keep a timer of
    // their own that does not count).
    virtual std::unique_ptr<IntervalTimer> Create() = 0;
};

}  // namespace os
