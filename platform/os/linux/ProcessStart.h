#pragma once
// When a process started, as /proc/<pid>/stat tells it: with its PID, it names one process for
// good, where a PID alone may pass to a newer process once the first has ended.

#include <sys/types.h>

#include <cstdint>
#include <optional>

namespace os::linux_ {

// The start time of process `pid` in clock ticks since boot; nothing when there is no such
// process (as seen from here).
std::optional<std::uint64_t> ProcessStartTicks(pid_t pid);

}  // namespace os::linux_
