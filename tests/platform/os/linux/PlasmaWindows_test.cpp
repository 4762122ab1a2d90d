// KDE Plasma's window list, read from a compositor of the test's own (plasma_compositor, from
// tests/support/PlasmaCompositor.cpp) on a socket in a private folder: the windows top first
// with their titles, application ids and PIDs, a window that goes away while it is read left
// out, and a status for every way a compositor can fail, within the bound.

#include "platform/os/linux/PlasmaWindows.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using os::NativeListing;
using Status = NativeListing::Status;

// Runs `argv` with its standard input and output on pipes of ours; nothing when it cannot start.
struct Child {
    pid_t pid = -1;
    int input = -1;   // its standard input: closing it ends a compositor
    int output = -1;  // its standard output
};
std::optional<Child> Spawn(const std::vector<std::string>& argv) {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0) return std::nullopt;
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return std::nullopt;
    }
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    Child child;
    const bool started =
        posix_spawnp(&child.pid, args[0], &actions, nullptr, args.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    child.input = in[1];
    child.output = out[0];
    if (!started) {
        close(child.input);
        close(child.output);
        return std::nullopt;
    }
    return child;
}

// Ends `child` by closing its input and waits for it; its exit status, or -1.
int End(Child& child) {
    if (child.pid < 0) return -1;
    close(child.input);
    close(child.output);
    int status = 0;
    waitpid(child.pid, &status, 0);
    child.pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Whether `fd` gives "ready" before 10 s pass.
bool SaysReady(int fd) {
    std::string said;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (said.find("ready\n") == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
        char buffer[64];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return false;
        said.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

// The windows the compositor lists, in the order it announces them: the editor, a window that
// is gone when asked for, the terminal (its PID comes late) and the file manager. Its stacking
// order, bottom first: files, editor, the gone window, terminal.
const std::string kEditor = "文本编辑器 — 笔记.txt";
const std::string kTerminal = "终端：~/项目";
const std::string kFiles = "文件管理器";

class PlasmaWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char folderTemplate[] = "/tmp/vantrel-plasma-XXXXXX";
        ASSERT_NE(mkdtemp(folderTemplate), nullptr);
        folder = folderTemplate;
        socket = folder + "/wayland-0";
    }
    void TearDown() override {
        End(compositor);
        std::filesystem::remove_all(folder);
    }

    // Starts the compositor in `mode` (see PlasmaCompositor.cpp), under `prefix` if given.
    void Start(std::vector<std::string> args, std::vector<std::string> prefix = {}) {
        args.insert(args.begin(), {VANTREL_PLASMA_COMPOSITOR, socket});
        args.insert(args.begin(), prefix.begin(), prefix.end());
        std::optional<Child> started = Spawn(args);
        ASSERT_TRUE(started) << "plasma_compositor did not start";
        compositor = *started;
        ASSERT_TRUE(SaysReady(compositor.output)) << "plasma_compositor did not get ready";
    }

    // List() in a thread of its own, given 10 s: one that hangs fails the test, and ending
    // the compositor then lets it return. `bound` is the listing's own.
    std::optional<NativeListing> List(
        std::chrono::milliseconds bound = os::linux_::kCompositorBound) {
        auto listing = std::async(std::launch::async, [this, bound] {
            return os::linux_::PlasmaWindows(socket, bound).List();
        });
        if (listing.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
            End(compositor);
            listing.wait();
            return std::nullopt;
        }
        return listing.get();
    }

    std::string folder, socket;
    Child compositor;
};

std::vector<std::string> Titles(const NativeListing& listing) {
    std::vector<std::string> titles;
    for (const os::NativeWindow& window : listing.windows) titles.push_back(window.title);
    return titles;
}

// Every version whose events differ: the window list by UUID (13 on) or by id, the stacking
// order by UUID (12 on) or by id (11 on) or none, the end of a window's details (4 on) or only
// its title, application id and PID.
TEST_F(PlasmaWindowsTest, ListsTheMappedWindowsTopFirstWithTitleAppIdAndPid) {
    struct Case {
        const char* mode;
        int version;
        std::vector<std::string> titles;  // top first
    };
    const Case cases[] = {
        {"windows", 16, {kTerminal, kEditor, kFiles}},  // UUIDs, both stacking orders
        {"both", 16, {kTerminal, kEditor, kFiles}},     // each window by id and by UUID: once
        {"windows", 12, {kTerminal, kEditor, kFiles}},  // ids; the UUID order names none of them
        {"windows", 11, {kTerminal, kEditor, kFiles}},  // ids, the stacking order by id alone
        {"windows", 4, {kEditor, kTerminal, kFiles}},   // no stacking order: as announced
        {"windows", 3, {kEditor, kTerminal, kFiles}},   // no initial_state: done when the PID is in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " at version " + std::to_string(c.version));
        ASSERT_NO_FATAL_FAILURE(Start({c.mode, std::to_string(c.version)}));
        const std::optional<NativeListing> listing = List();
        ASSERT_TRUE(listing) << "List() did not return within 10 s";
        ASSERT_EQ(listing->status, Status::kListed) << listing->problem;
        EXPECT_EQ(Titles(*listing), c.titles);
        for (const os::NativeWindow& window : listing->windows) {
            SCOPED_TRACE(window.title);
            const bool terminal = window.title == kTerminal;
            // The editor and the file manager belong to the client (us), the terminal to the
            // compositor; the terminal's PID comes 20 ms after the rest of it.
            EXPECT_EQ(window.pid, static_cast<uint32_t>(terminal ? compositor.pid : getpid()));
            EXPECT_EQ(window.appId, terminal                  ? "org.example.Terminal"
                                    : window.title == kEditor ? "org.example.Editor"
                                                              : "org.example.Files");
            EXPECT_FALSE(window.xwayland);
        }
        End(compositor);
        std::filesystem::remove(socket);
    }
}

// A compositor that fails while it is read: the listing says so within the bound, with a
// problem for the status bar, and lists nothing. One that goes silent is given a tenth of a
// second, not the program's two.
TEST_F(PlasmaWindowsTest, ACompositorThatFailsEndsInFailureWithinTheBound) {
    using std::chrono::milliseconds;
    struct Case {
        const char* mode;
        const char* problem;  // a part of the problem's text
        milliseconds bound;
    };
    const Case cases[] = {
        // takes the connection, never answers
        {"hung", "未及时回答", milliseconds(100)},
        // announces its windows, never tells their details
        {"stall", "未及时列出窗口", milliseconds(100)},
        // a protocol error on the bind
        {"error", "协议错误", os::linux_::kCompositorBound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_NO_FATAL_FAILURE(Start({c.mode}));
        const std::optional<NativeListing> listing = List(c.bound);
        ASSERT_TRUE(listing) << "List() did not return within 10 s";
        EXPECT_EQ(listing->status, Status::kFailed);
        EXPECT_NE(listing->problem.find(c.problem), std::string::npos) << listing->problem;
        EXPECT_TRUE(listing->windows.empty());
        End(compositor);
        std::filesystem::remove(socket);
    }
}

TEST_F(PlasmaWindowsTest, ACompositorWithoutTheWindowListIsNoSource) {
    ASSERT_NO_FATAL_FAILURE(Start({"no-global"}));
    const std::optional<NativeListing> listing = List();
    ASSERT_TRUE(listing) << "List() did not return within 10 s";
    EXPECT_EQ(listing->status, Status::kNoSource) << listing->problem;
    EXPECT_TRUE(listing->windows.empty());
}

// Nothing listens at the socket's path: no file there, or a file nobody listens on any more.
TEST_F(PlasmaWindowsTest, NoCompositorAtTheSocket) {
    for (const bool staleFile : {false, true}) {
        SCOPED_TRACE(staleFile ? "a socket file without a listener" : "no socket file");
        if (staleFile) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, socket.c_str(), sizeof address.sun_path - 1);
            ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            close(fd);
        }
        const std::optional<NativeListing> listing = List();
        ASSERT_TRUE(listing) << "List() did not return within 10 s";
        EXPECT_EQ(listing->status, Status::kNoCompositor);
        EXPECT_TRUE(listing->windows.empty());
    }
}

// A compositor in a PID namespace of its own counts PIDs that name other processes here: the
// terminal's PID it sends is its own inside its namespace (not 0), and the listing shows 0.
TEST_F(PlasmaWindowsTest, PidsFromACompositorInAnotherPidNamespaceAreZero) {
    const std::vector<std::string> unshare = {"unshare", "--user", "--map-root-user",
                                              "--pid",   "--fork", "--kill-child"};
    std::vector<std::string> probe = unshare;
    probe.push_back("true");
    std::optional<Child> tried = Spawn(probe);
    if (!tried || End(*tried) != 0)
        GTEST_SKIP() << "unshare cannot make a user and PID namespace here";
    ASSERT_NO_FATAL_FAILURE(Start({"windows"}, unshare));
    const std::optional<NativeListing> listing = List();
    ASSERT_TRUE(listing) << "List() did not return within 10 s";
    ASSERT_EQ(listing->status, Status::kListed) << listing->problem;
    EXPECT_EQ(Titles(*listing), (std::vector<std::string>{kTerminal, kEditor, kFiles}));
    for (const os::NativeWindow& window : listing->windows) EXPECT_EQ(window.pid, 0u);
}

}  // namespace
