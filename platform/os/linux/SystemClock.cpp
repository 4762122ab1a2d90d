/*
 * Milliseconds since the Unix epoch from std::chrono::system_clock, truncated by duration_cast.
 */
#include "platform/os/linux/SystemClock.h"

#include <chrono>

namespace os::linux_ {

std::int64_t SystemClock::NowMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace os::linux_
