// Runs as the first process of a new PID namespace (unshare -pf --mount-proc): lists a child,
// lets it end, has a newer child take over its PID through ns_last_pid, and asks the real
// provider to open that PID for ending with the listing's moment.
// Exit 0: refused, and the newcomer lives; 1: the newcomer could have been hit; 77: the PID
// could not be re-taken here.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "platform/os/linux/PidfdProcesses.h"

namespace {

pid_t StartSleeper() {
    const pid_t pid = fork();
    if (pid == 0) {
        pause();
        _exit(0);
    }
    return pid;
}

}  // namespace

int main() {
    os::linux_::PidfdProcesses processes(std::nullopt);  // any process, X client or not
    const pid_t listed = StartSleeper();
    const std::int64_t listedAt = processes.Now();
    kill(listed, SIGKILL);
    waitpid(listed, nullptr, 0);

    // Start times count in whole clock ticks: the newcomer starts once the tick of the listing
    // is over, so that its start reads as later than the listing.
    const std::int64_t tick = 1'000'000'000 / sysconf(_SC_CLK_TCK);
    const std::int64_t nextTick = (listedAt / tick + 1) * tick;
    const timespec at{static_cast<time_t>(nextTick / 1'000'000'000), nextTick % 1'000'000'000};
    while (clock_nanosleep(CLOCK_BOOTTIME, TIMER_ABSTIME, &at, nullptr) == EINTR) {
    }
    std::ofstream("/proc/sys/kernel/ns_last_pid") << listed - 1 << std::flush;
    const pid_t newcomer = StartSleeper();
    if (newcomer != listed) {
        std::printf("PID %d not re-taken (got %d)\n", listed, newcomer);
        kill(newcomer, SIGKILL);
        return 77;
    }
    const bool refused =
        processes.OpenForTerminate(newcomer, listedAt, os::ClientOf::kXServer) == nullptr;
    const bool lives = kill(newcomer, 0) == 0;
    // The same process, listed after the tick it started in, may be ended.
    const std::int64_t started = processes.Now();
    while (processes.Now() / tick == started / tick) {
        const timespec rest{0, 1'000'000};
        nanosleep(&rest, nullptr);
    }
    const bool listedAgainEnds = [&] {
        auto handle = processes.OpenForTerminate(newcomer, processes.Now(), os::ClientOf::kXServer);
        return handle && handle->Terminate();
    }();
    std::printf("refused %d, lives %d, ends once listed again %d\n", refused, lives,
                listedAgainEnds);
    return refused && lives && listedAgainEnds ? 0 : 1;
}
