/*
 * Gives tests X displays of their own. OwnDisplay starts Xvfb tied to this process and reads its
 * display number from a pipe. UseDisplay points $DISPLAY elsewhere for a scope. Openbox starts the
 * window manager on a given display, then probes through XWatch whether it manages windows. Each
 * destructor terminates and reaps its process.
 */
#include "tests/support/Displays.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "tests/support/E2e.h"
#include "tests/support/XWatch.h"

namespace e2e {
namespace {

// A pid of zero or less means nothing was started; waitpid reaps the child so no zombie remains.
void Stop(int pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

}  // namespace

OwnDisplay::OwnDisplay(const std::string& screen, const std::vector<std::string>& options,
                       const std::string& log) {
    int fds[2];
    if (pipe(fds) != 0) return;
    // The read end stays out of the server; the write end is inherited and named by its number on
    // the command line.
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    // The server writes its display number to the pipe once it accepts connections.
    std::vector<std::string> argv{"Xvfb",      "-displayfd", std::to_string(fds[1]),
                                  "-screen",   "0",          screen,
                                  "-nolisten", "tcp",        "-noreset"};
    argv.insert(argv.end(), options.begin(), options.end());
    pid_ = StartTied(argv, log);
    // With the parent's write end closed, a server that exits makes read return end of file, which
    // ends the loop.
    close(fds[1]);
    std::string number;
    // Up to 20 seconds in 200 ms polls, one byte at a time until a newline; "5\n" gives ":5".
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (pid_ > 0 && std::chrono::steady_clock::now() < end) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 200) <= 0) continue;
        char c = 0;
        if (read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(fds[0]);
    if (!number.empty()) name_ = ":" + number;
}

OwnDisplay::~OwnDisplay() {
    Stop(pid_);
}

UseDisplay::UseDisplay(const std::string& display) {
    if (const char* old = std::getenv("DISPLAY")) {
        old_ = old;
        had_ = true;
    }
    setenv("DISPLAY", display.c_str(), 1);
}

UseDisplay::~UseDisplay() {
    if (had_) {
        setenv("DISPLAY", old_.c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
}

Openbox::Openbox(const std::string& display) {
    // Lives only through this constructor, so $DISPLAY points at display just while openbox is
    // forked and inherits it.
    UseDisplay use(display);
    // The stock configuration, so a user's own file cannot change what the tests see.
    std::vector<std::string> argv{"openbox", "--sm-disable"};
    if (access("/etc/xdg/openbox/rc.xml", R_OK) == 0) {
        argv.push_back("--config-file");
        argv.push_back("/etc/xdg/openbox/rc.xml");
    }
    pid_ = StartTied(argv, "/dev/null");
    XWatch* x = XWatch::Current();
    // Without a current XWatch, or if the start failed, the manager counts as not running.
    running_ = pid_ > 0 && x && x->ManagerTakesWindows(std::chrono::seconds(30));
}

Openbox::~Openbox() {
    Stop(pid_);
}

}  // namespace e2e
