/*
 * Untouched reads a process's state, flags and pending signals from /proc. TakePid writes the PID
 * before the wanted one to ns_last_pid and forks, retrying until a child lands on that PID.
 * EndTaker kills and reaps such a child, so no zombie is left holding the PID.
 */
#include "tests/support/Pids.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace e2e {

bool Untouched(pid_t pid) {
    const std::string proc = "/proc/" + std::to_string(pid);
    std::ifstream stat(proc + "/stat");
    std::string text;
    std::getline(stat, text);
    // The command name in parentheses may itself contain ')' or spaces, so the fields are split
    // only after the last ')'.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return false;
    std::istringstream after(text.substr(close + 1));
    const std::vector<std::string> fields{std::istream_iterator<std::string>(after), {}};
    // state, ppid, pgrp, session, tty, tpgid, flags, ...
    constexpr unsigned long kExiting = 0x4;  // PF_EXITING
    // fields[6] is the kernel's per-process flags word; a process with fewer than seven fields
    // after the name counts as touched.
    if (fields.size() < 7 || fields[0] == "Z" || fields[0] == "X" ||
        (std::stoul(fields[6]) & kExiting) != 0)
        return false;
    std::ifstream status(proc + "/status");
    for (std::string line; std::getline(status, line);)
        if ((line.starts_with("SigPnd:") || line.starts_with("ShdPnd:")) &&
            std::stoull(line.substr(7), nullptr, 16) != 0)
            return false;
    return true;
}

pid_t TakePid(pid_t pid) {
    pid_t taker = -1;
    for (int attempt = 0; attempt < 100 && taker != pid; ++attempt) {
        if (taker > 0) EndTaker(taker);
        // The next fork gets the PID after the one written: writing 4999 aims at 5000. A child
        // that landed elsewhere is ended on the next pass.
        std::ofstream("/proc/sys/kernel/ns_last_pid") << pid - 1 << std::flush;
        taker = fork();
        if (taker == 0) {
            pause();
            _exit(0);
        }
    }
    if (taker == pid) return taker;
    if (taker > 0) EndTaker(taker);
    return -1;
}

void EndTaker(pid_t taker) {
    kill(taker, SIGKILL);
    waitpid(taker, nullptr, 0);
}

}  // namespace e2e
