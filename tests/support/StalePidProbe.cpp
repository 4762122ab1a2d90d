// Runs as the first process of a new PID namespace (unshare -pf --mount-proc): lists a child,
// lets it end, has a newer child take over its PID through ns_last_pid, and asks the real
// provider to open that PID for ending with the listing's moment.
// Exit 0: refused, and the newcomer lives; 1: the newcomer could have been hit; 77: the PID
// could not be re-taken here.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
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
    os::linux_::PidfdProcesses processes;
    const pid_t listed = StartSleeper();
    const std::int64_t listedAt = processes.Now();
    kill(listed, SIGKILL);
    waitpid(listed, nullptr, 0);

    usleep(20'000);  // start times count in clock ticks: let the newcomer start a tick later
    std::ofstream("/proc/sys/kernel/ns_last_pid") << listed - 1 << std::flush;
    const pid_t newcomer = StartSleeper();
    if (newcomer != listed) {
        std::printf("PID %d not re-taken (got %d)\n", listed, newcomer);
        kill(newcomer, SIGKILL);
        return 77;
    }
    const bool refused = processes.OpenForTerminate(newcomer, listedAt) == nullptr;
    const bool lives = kill(newcomer, 0) == 0;
    // The same process, listed after it started, may be ended.
    const bool listedAgainEnds = [&] {
        auto handle = processes.OpenForTerminate(newcomer, processes.Now());
        return handle && handle->Terminate();
    }();
    std::printf("refused %d, lives %d, ends once listed again %d\n", refused, lives,
                listedAgainEnds);
    return refused && lives && listedAgainEnds ? 0 : 1;
}
