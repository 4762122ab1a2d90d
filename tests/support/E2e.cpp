#include "tests/support/E2e.h"

#include <fcntl.h>
#include <iconv.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
// glibc 2.36's header declares its functions without C linkage.
extern "C" {
#include <sys/pidfd.h>
}
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

#include "tests/support/XWatch.h"

extern char** environ;

namespace e2e {
namespace {

// The tests and every program they start run in a session of this binary's own: an X display
// (a new Xvfb, or the one VANTREL_TEST_DISPLAY names, so that a test run can share one), a
// session bus and a runtime folder (named mutexes, sockets), handed down through the
// environment. The caller's desktop, bus and folder are never used, whatever the environment
// names: a binary run by hand leaves the user's session alone. tests/support/e2e-session.sh
// makes the session and ends it once this process has gone, however it went (the last test, a
// failed assertion, a crash, SIGTERM or SIGKILL from a timeout, even during the set-up): it
// waits for the end of a pipe only this process holds, in a process session of its own, which
// a signal to ours does not reach. Nothing starts before the first test: listing the tests
// starts nothing.
class OwnSession : public ::testing::Environment {
  public:
    void SetUp() override {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "SESSION_MANAGER",
                                 "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"})
            unsetenv(name);
        int toKeeper[2], fromKeeper[2];
        if (pipe2(toKeeper, O_CLOEXEC) != 0) return;
        if (pipe2(fromKeeper, O_CLOEXEC) != 0) {
            close(toKeeper[0]);
            close(toKeeper[1]);
            return;
        }
        std::string script = std::string(VANTREL_SOURCE_DIR) + "/tests/support/e2e-session.sh";
        char bash[] = "bash";
        char* argv[] = {bash, script.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toKeeper[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromKeeper[1], STDOUT_FILENO);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
        if (posix_spawnp(&keeper_, bash, &actions, &attributes, argv, environ) != 0) keeper_ = -1;
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        close(toKeeper[0]);
        close(fromKeeper[1]);
        keeperInput_ = toKeeper[1];

        // NAME=value lines, then "ready"; a display that did not start leaves DISPLAY unset,
        // and the tests that need one skip, saying so.
        std::map<std::string, std::string> made;
        if (FILE* out = fdopen(fromKeeper[0], "r")) {
            char* line = nullptr;
            size_t size = 0;
            for (ssize_t n; (n = getline(&line, &size, out)) > 0;) {
                std::string text(line, static_cast<size_t>(n));
                if (text.back() == '\n') text.pop_back();
                if (text == "ready") break;
                if (const auto eq = text.find('='); eq != std::string::npos)
                    made[text.substr(0, eq)] = text.substr(eq + 1);
            }
            free(line);
            fclose(out);
        } else {
            close(fromKeeper[0]);
        }
        for (const char* name : {"DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"})
            if (made.count(name)) setenv(name, made[name].c_str(), 1);
        const auto shown = [&made](const char* name) {
            return made.count(name) ? made[name] : std::string("none");
        };
        std::printf("e2e session: display %s (%s), session bus pid %s, runtime folder %s\n",
                    shown("DISPLAY").c_str(),
                    made.count("XVFB_PID") ? ("Xvfb pid " + made["XVFB_PID"]).c_str()
                                           : "VANTREL_TEST_DISPLAY",
                    shown("BUS_PID").c_str(), shown("XDG_RUNTIME_DIR").c_str());
        std::fflush(stdout);
    }

    void TearDown() override {
        if (keeperInput_ >= 0) close(keeperInput_);
        if (keeper_ > 0) waitpid(keeper_, nullptr, 0);
        keeperInput_ = keeper_ = -1;
    }

  private:
    pid_t keeper_ = -1;
    int keeperInput_ = -1;
};

[[maybe_unused]] ::testing::Environment* const kSession =
    ::testing::AddGlobalTestEnvironment(new OwnSession);

}  // namespace

std::string BinDir() {
    return VANTREL_BIN_DIR;
}

std::string Run(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
            out.append(buffer.data(), n);
        pclose(pipe);
    }
    return out;
}

int StartTied(const std::vector<std::string>& argv, const std::string& errorLog) {
    if (argv.empty()) return -1;
    // Everything the child needs is made before the fork: after it, in a program with threads,
    // only async-signal-safe calls are allowed.
    std::string path = argv[0];
    if (path.find('/') == std::string::npos) {
        std::istringstream dirs(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
        for (std::string dir; std::getline(dirs, dir, ':');)
            if (!dir.empty() && access((dir + "/" + argv[0]).c_str(), X_OK) == 0) {
                path = dir + "/" + argv[0];
                break;
            }
    }
    if (access(path.c_str(), X_OK) != 0) return -1;
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) return pid;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);  // the parent went before the line above
    if (!errorLog.empty()) {
        const int fd = open(errorLog.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd >= 0) dup2(fd, STDERR_FILENO);
    }
    execve(path.c_str(), args.data(), environ);
    _exit(127);
}

Process::Process(const std::string& path, const std::vector<std::string>& args) {
    std::vector<std::string> argv{path};
    argv.insert(argv.end(), args.begin(), args.end());
    pid_ = StartTied(argv);
}

Process::~Process() {
    if (pid_ > 0 && !ended_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool Process::Running() {
    if (pid_ <= 0 || ended_) return false;
    if (waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
    return !ended_;
}

int Process::Wait(std::chrono::milliseconds timeout) {
    if (Running()) {
        // The pidfd becomes readable when the process ends.
        const int pidfd = pidfd_open(pid_, 0);
        if (pidfd >= 0) {
            pollfd p{pidfd, POLLIN, 0};
            poll(&p, 1, static_cast<int>(timeout.count()));
            close(pidfd);
            if (Running()) return -1;
        } else if (!WaitFor([this] { return !Running(); }, timeout)) {
            return -1;
        }
    }
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
}

void AwaitChange(std::chrono::milliseconds most) {
    if (XWatch* x = XWatch::Current()) {
        x->WaitForChange(most);
    } else {
        poll(nullptr, 0, static_cast<int>(most.count()));
    }
}

bool WaitForFile(const std::string& path, std::chrono::milliseconds timeout) {
    const std::filesystem::path file(path);
    const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (watch >= 0)
        inotify_add_watch(watch, file.parent_path().c_str(),
                          IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE);
    const auto end = std::chrono::steady_clock::now() + timeout;
    bool found = std::filesystem::exists(file);
    while (!found && std::chrono::steady_clock::now() < end) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        // Without inotify, a look every 100 ms.
        pollfd p{watch, POLLIN, 0};
        poll(&p, watch >= 0 ? 1 : 0,
             static_cast<int>(watch >= 0 ? left.count() : std::min<long>(left.count(), 100)));
        char events[4096];
        while (watch >= 0 && read(watch, events, sizeof events) > 0) {
        }
        found = std::filesystem::exists(file);
    }
    if (watch >= 0) close(watch);
    return found;
}

std::vector<std::string> TopLevelWindows() {
    std::vector<std::string> windows;
    XWatch* x = XWatch::Current();
    if (!x) return windows;
    for (const XWindowFacts& window : x->TopLevels()) {
        char id[16];
        std::snprintf(id, sizeof id, "0x%x", window.id);
        windows.push_back(std::string(id) + "\t" + window.className + "\t" + window.title);
    }
    return windows;
}

std::vector<std::string> MappedTitles() {
    std::vector<std::string> titles;
    if (XWatch* x = XWatch::Current())
        for (const XWindowFacts& window : x->TopLevels())
            if (window.viewable) titles.push_back(window.title);
    return titles;
}

std::string TopMostMappedTitle() {
    const auto titles = MappedTitles();  // top to bottom
    return titles.empty() ? std::string() : titles.front();
}

bool WindowMapped(const std::string& title) {
    XWatch* x = XWatch::Current();
    if (!x) return false;
    const auto windows = x->WindowsTitled(title);
    return std::any_of(windows.begin(), windows.end(),
                       [](const XWindowFacts& window) { return window.viewable; });
}

bool EventsHandled(const std::string& title) {
    XWatch* x = XWatch::Current();
    if (!x) return false;
    const auto windows = x->WindowsTitled(title);
    if (windows.empty()) return false;
    const xcb_window_t window = windows.front().id;
    const auto before = x->Cardinal(window, "_NET_WM_USER_TIME");
    Run("xdotool key shift");
    return WaitFor([&] { return x->Cardinal(window, "_NET_WM_USER_TIME") != before; },
                   std::chrono::seconds(10));
}

bool MenuOpen() {
    // Menus are override-redirect windows that say what they are in _NET_WM_WINDOW_TYPE.
    XWatch* x = XWatch::Current();
    if (!x) return false;
    for (const XWindowFacts& window : x->TopLevels()) {
        if (!window.viewable) continue;
        for (const std::string& type : x->AtomNames(window.id, "_NET_WM_WINDOW_TYPE"))
            if (type.find("_MENU") != std::string::npos) return true;
    }
    return false;
}

bool OpenMenu(const std::string& title, const std::string& keys) {
    Run("xdotool search --name '^" + title + "$' windowfocus --sync key --clearmodifiers " + keys +
        " 2>/dev/null");
    return WaitFor(MenuOpen, std::chrono::seconds(10));
}

bool PickInMenu(const std::string& keys) {
    // A key pressed just as the menu maps can reach the window below before the menu grabs
    // the keyboard; the menu then stays open and the key is sent again. A menu still open
    // after two seconds has not seen the key.
    for (int attempt = 0; attempt < 5; ++attempt) {
        Run("xdotool key " + keys);
        if (WaitFor([] { return !MenuOpen(); }, std::chrono::seconds(2))) return true;
    }
    return false;
}

bool MessageBoxShown() {
    return WindowMapped("TovikriziV2.0");
}

std::string MessageBoxText(const std::string& text) {
    std::string copied;
    WaitFor([&] {
        Run("xdotool search --onlyvisible --name '^TovikriziV2.0$' windowfocus --sync key "
            "--clearmodifiers ctrl+c 2>/dev/null");
        copied = Clipboard();
        return copied.find(text) != std::string::npos;
    });
    return copied;
}

std::string Clipboard() {
    return Run("xclip -o -selection clipboard 2>/dev/null");
}

TempDir::TempDir() {
    char pattern[] = "/tmp/vantrel-e2e-XXXXXX";
    path_ = mkdtemp(pattern);
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::optional<std::string> FromGbk(const std::string& bytes) {
    iconv_t cd = iconv_open("UTF-8", "GBK");
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out(bytes.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char* to = out.data();
    size_t outLeft = out.size();
    const size_t done = iconv(cd, &in, &inLeft, &to, &outLeft);
    iconv_close(cd);
    if (done == static_cast<size_t>(-1) || inLeft != 0) return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace e2e
