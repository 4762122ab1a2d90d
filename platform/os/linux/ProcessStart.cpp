/*
 * Reads /proc/<pid>/stat whole and hands its bytes to the text parser for the start-time field.
 */
#include "platform/os/linux/ProcessStart.h"

#include <string>

#include "platform/os/linux/WholeFile.h"
#include "platform/text/ProcPidStat.h"

namespace os::linux_ {

std::optional<std::uint64_t> ProcessStartTicks(pid_t pid) {
    return text::StartTimeTicks(ReadWholeFile("/proc/" + std::to_string(pid) + "/stat").bytes);
}

}  // namespace os::linux_
