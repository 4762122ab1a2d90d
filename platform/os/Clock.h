#pragma once
// The wall clock, read through one seam so that tests can fix the instant.

#include <cstdint>

namespace os {

class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds since 1970-01-01 00:00:00 UTC (the calendar time, not a monotonic clock).
    virtual std::int64_t NowMilliseconds() const = 0;
    // Whole seconds since 1970-01-01 00:00:00 UTC, as the C library's time() gives them.
    std::int64_t NowSeconds() const {
        const std::int64_t ms = NowMilliseconds();
        return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    }
};

}  // namespace os
