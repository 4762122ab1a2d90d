#pragma once
// The zone in force (TZ, else /etc/localtime): its name from ICU through QTimeZone, its local
// time from the C library.

#include "platform/os/TimeZone.h"

namespace os::linux_ {

class SystemTimeZone final : public TimeZone {
  public:
    ZoneInfo Zone(std::int64_t atSeconds) override;
    BrokenDownTime LocalTime(std::int64_t seconds) override;
};

}  // namespace os::linux_
