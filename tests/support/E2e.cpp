#include "tests/support/E2e.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

extern char** environ;

namespace e2e {
namespace {

// Programs started by the tests keep their named mutexes in a runtime folder of their own, so
// a stray copy started elsewhere by hand can never make them a "second instance".
class IsolatedRuntimeDir : public ::testing::Environment {
  public:
    void SetUp() override { setenv("XDG_RUNTIME_DIR", dir_.Path().c_str(), 1); }

  private:
    TempDir dir_;
};

[[maybe_unused]] ::testing::Environment* const kRuntimeDir =
    ::testing::AddGlobalTestEnvironment(new IsolatedRuntimeDir);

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

Process::Process(const std::string& path, const std::vector<std::string>& args) {
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, path.c_str(), nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;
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
    if (!WaitFor([this] { return !Running(); }, timeout)) return -1;
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
}

std::vector<std::string> TopLevelWindows() {
    // Lines look like:  0x200001 "title": ("instance" "Class")  1x1+0+0  +0+0
    std::vector<std::string> windows;
    std::istringstream in(Run("xwininfo -root -children 2>/dev/null"));
    for (std::string line; std::getline(in, line);) {
        const auto id = line.find_first_not_of(' ');
        if (id == std::string::npos || line.compare(id, 2, "0x") != 0)
            continue;  // not a child line
        const auto idEnd = line.find(' ', id);
        std::string title;
        if (const auto q = line.find('"', idEnd);
            q != std::string::npos && line.compare(idEnd + 1, 1, "\"") == 0)
            title = line.substr(q + 1, line.find("\":", q) - q - 1);
        std::string cls;
        if (const auto paren = line.find("(\""); paren != std::string::npos) {
            const auto second = line.find("\" \"", paren);
            if (second != std::string::npos)
                cls = line.substr(second + 3, line.find("\")", second) - second - 3);
        }
        windows.push_back(line.substr(id, idEnd - id) + "\t" + cls + "\t" + title);
    }
    return windows;
}

std::vector<std::string> MappedTitles() {
    std::vector<std::string> titles;
    for (const std::string& window : TopLevelWindows()) {
        const std::string id = window.substr(0, window.find('\t'));
        if (Run("xwininfo -id " + id + " 2>/dev/null").find("IsViewable") != std::string::npos)
            titles.push_back(window.substr(window.rfind('\t') + 1));
    }
    return titles;
}

std::string TopMostMappedTitle() {
    const auto titles = MappedTitles();  // top to bottom, as xwininfo lists them
    return titles.empty() ? std::string() : titles.front();
}

bool WindowMapped(const std::string& title) {
    const std::string out = Run("xwininfo -name '" + title + "' 2>/dev/null");
    return out.find("IsViewable") != std::string::npos;
}

bool MenuOpen() {
    // Menus are override-redirect windows that say what they are in _NET_WM_WINDOW_TYPE.
    return Run("for w in $(xwininfo -root -children 2>/dev/null | awk '/^ +0x/{print $1}'); do "
               "xprop -id $w _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_MENU' && "
               "xwininfo -id $w 2>/dev/null | grep -q IsViewable && echo open && break; "
               "done") == "open\n";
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
    return !Run("xdotool search --onlyvisible --name '^TovikriziV2.0$' 2>/dev/null").empty();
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

}  // namespace e2e
