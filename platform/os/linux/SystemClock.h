#pragma once
// The calendar time of the machine (CLOCK_REALTIME).

#include "platform/os/Clock.h"

namespace os::linux_ {

class SystemClock final : public Clock {
  public:
    std::int64_t NowMilliseconds() const override;
};

}  // namespace os::linux_
