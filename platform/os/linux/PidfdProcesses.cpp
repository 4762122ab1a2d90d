#include "platform/os/linux/PidfdProcesses.h"

#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

namespace os::linux_ {
namespace {

static_assert(sizeof(pid_t) == sizeof(int32_t), "PIDs are parsed as 32-bit values");

int PidfdOpen(pid_t pid) {
    return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
}

int PidfdSignal(int fd, int signal) {
    return static_cast<int>(syscall(SYS_pidfd_send_signal, fd, signal, nullptr, 0));
}

class PidfdHandle final : public ProcessHandle {
  public:
    explicit PidfdHandle(int fd) : fd_(fd) {}
    ~PidfdHandle() override { close(fd_); }
    PidfdHandle(const PidfdHandle&) = delete;
    PidfdHandle& operator=(const PidfdHandle&) = delete;

    bool Terminate() override { return PidfdSignal(fd_, SIGKILL) == 0; }

  private:
    int fd_;
};

// Only where the kernel has no pidfds.
class PidHandle final : public ProcessHandle {
  public:
    explicit PidHandle(pid_t pid) : pid_(pid) {}
    bool Terminate() override { return kill(pid_, SIGKILL) == 0; }

  private:
    pid_t pid_;
};

}  // namespace

std::unique_ptr<ProcessHandle> PidfdProcesses::OpenForTerminate(int32_t pid) {
    // 0 and negative numbers address process groups or every process: never signal them.
    if (pid <= 0) return nullptr;
    const int fd = PidfdOpen(pid);
    if (fd < 0) {
        if (errno != ENOSYS) return nullptr;  // ended (ESRCH) or not to be opened
        if (kill(pid, 0) != 0) return nullptr;
        return std::make_unique<PidHandle>(pid);
    }
    // The permission probe: signal 0 checks the right to signal without sending anything,
    // and through the pidfd it asks about exactly the process that was opened.
    if (PidfdSignal(fd, 0) != 0) {
        close(fd);
        return nullptr;
    }
    return std::make_unique<PidfdHandle>(fd);
}

}  // namespace os::linux_
