#include "platform/os/linux/PidfdProcesses.h"

#include <signal.h>
#include <unistd.h>
// glibc 2.36's header declares its functions without the C linkage its other headers give.
extern "C" {
#include <sys/pidfd.h>
}

#include <time.h>
#include <cerrno>
#include <string>
#include <utility>

#include "platform/os/linux/Fd.h"
#include "platform/os/linux/ProcessStart.h"
#include "platform/os/linux/UnixPeers.h"

namespace os::linux_ {
namespace {

static_assert(sizeof(pid_t) == sizeof(int32_t), "PIDs are parsed as 32-bit values");

class PidfdHandle final : public ProcessHandle {
  public:
    explicit PidfdHandle(Fd fd) : fd_(std::move(fd)) {}

    bool Terminate() override { return pidfd_send_signal(fd_.get(), SIGKILL, nullptr, 0) == 0; }

  private:
    Fd fd_;
};

// Only where the kernel has no pidfds.
class PidHandle final : public ProcessHandle {
  public:
    explicit PidHandle(pid_t pid) : pid_(pid) {}
    bool Terminate() override { return kill(pid_, SIGKILL) == 0; }

  private:
    pid_t pid_;
};

// Whether process `pid` may have started after `listedAt` (ns since boot). Start times count
// in clock ticks, so a process started in the listing's own tick counts as newer: it may have
// come after the listing. A process whose start cannot be read has ended, and counts as newer
// too.
bool StartedAfter(pid_t pid, std::int64_t listedAt) {
    const std::optional<std::uint64_t> ticks = ProcessStartTicks(pid);
    const long perSecond = sysconf(_SC_CLK_TCK);
    if (!ticks || perSecond <= 0) return true;
    const auto listedTick =
        static_cast<std::uint64_t>(static_cast<long double>(listedAt) * perSecond / 1e9L);
    return *ticks >= listedTick;
}

}  // namespace

bool PidfdProcesses::HoldsRequiredConnection(pid_t pid, ClientOf server) const {
    const auto& required = server == ClientOf::kXServer ? xServer_ : compositor_;
    if (!required) return true;
    // A connection that cannot be seen counts as none.
    return ConnectedTo(pid, *required).value_or(false);
}

std::int64_t PidfdProcesses::Now() const {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

std::unique_ptr<ProcessHandle> PidfdProcesses::OpenForTerminate(int32_t pid, std::int64_t listedAt,
                                                                ClientOf server) {
    // 0 and negative numbers address process groups or every process: never signal them.
    if (pid <= 0) return nullptr;
    Fd fd(pidfd_open(pid, 0));
    if (!fd.valid()) {
        if (errno != ENOSYS) return nullptr;  // ended (ESRCH) or not to be opened
        if (kill(pid, 0) != 0 || StartedAfter(pid, listedAt) ||
            !HoldsRequiredConnection(pid, server))
            return nullptr;
        return std::make_unique<PidHandle>(pid);
    }
    // Pinned now: the PID cannot change hands while we look at the process it names.
    if (StartedAfter(pid, listedAt) || !HoldsRequiredConnection(pid, server)) return nullptr;
    // The permission probe: signal 0 checks the right to signal without sending anything,
    // and through the pidfd it asks about exactly the process that was opened.
    if (pidfd_send_signal(fd.get(), 0, nullptr, 0) != 0) return nullptr;
    return std::make_unique<PidfdHandle>(std::move(fd));
}

}  // namespace os::linux_
