// Test binaries run by hand with DISPLAY naming a desktop in use: the end-to-end binary runs
// on a display, session bus and runtime folder of its own and ends them however it ends, the
// form tests draw offscreen, and the desktop sees no client of theirs. The "desktop" is an
// Xvfb of this test's own whose server logs every client that connects, with a window on it.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

#include "tests/support/Displays.h"
#include "tests/support/E2e.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Tests that press keys (Caps Lock too), set key repeat, bell and screen saver, move and press
// the pointer, open and close windows and end a window's process: what a run by hand would
// do to a desktop it found in DISPLAY.
constexpr char kBusyTests[] =
    "UserReportE2e.LampsRepeatBellAndScreenSaverFollowXset:"
    "HelpE2e.AboutWindowOpensCentredAndItsClosePanelClosesIt:"
    "VantrelProcessE2e.TerminatingTheHelpersLineEndsTheHelper";
constexpr int kBusyTestCount = 3;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string ThisProgram() {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path);
    return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

// The process has gone, or has ended and waits to be reaped.
bool Ended(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    const auto close = text.rfind(')');
    return close == std::string::npos || close + 2 >= text.size() || text[close + 2] == 'Z' ||
           text[close + 2] == 'X';
}

// The processes whose parent is `parent`.
std::vector<int> ChildrenOf(int parent) {
    std::vector<int> children;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        std::ifstream in(entry.path() / "stat");
        std::string text;
        std::getline(in, text);
        const auto close = text.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(text.substr(close + 1));
        char state = 0;
        int ppid = 0;
        if (rest >> state >> ppid && ppid == parent)
            children.push_back(std::stoi(entry.path().filename()));
    }
    return children;
}

// A session a run of the end-to-end binary says it made, from the line it prints for it.
struct Session {
    std::string display;
    int server = -1, bus = -1;
    std::string folder;
};

// The last session in `output` (a repeated run makes one each time).
std::optional<Session> SessionOf(const std::string& output) {
    static const std::regex line(
        R"(e2e session: display (\S+) \(Xvfb pid (\d+)\), session bus pid (\d+), )"
        R"(runtime folder (\S+))");
    std::optional<Session> last;
    for (std::sregex_iterator m(output.begin(), output.end(), line), end; m != end; ++m)
        last = Session{(*m)[1], std::stoi((*m)[2]), std::stoi((*m)[3]), (*m)[4]};
    return last;
}

// The number after the last `label` in gtest's output ("[  PASSED  ] 3 tests."); -1 when
// missing.
int CountAfter(const std::string& output, const std::string& label) {
    const auto at = output.rfind(label);
    return at == std::string::npos ? -1 : std::atoi(output.c_str() + at + label.size());
}

class RunByHandE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xwininfo", "xset", "xdotool", "import", "md5sum"})
            if (e2e::Run(std::string("command -v ") + tool).empty())
                GTEST_SKIP() << tool << " is not installed";
        if (!fs::exists(e2e::BinDir() + "/window_maker")) GTEST_SKIP() << "window_maker not built";
        desktop.emplace("1024x768x24", std::vector<std::string>{"-audit", "2"}, log);
        ASSERT_FALSE(desktop->Name().empty()) << "Xvfb did not start";
        e2e::UseDisplay use(desktop->Name());
        someone.emplace(e2e::BinDir() + "/window_maker",
                        std::vector<std::string>{"Desktop", "SomeonesClass"});
        ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped("Desktop"); }));
        before = State();
        connections = Connections();
        ASSERT_GT(connections, 0) << "the server logs no connections:\n" << ReadFile(log);
    }

    // What a client could have changed on the desktop: its windows, the keyboard lamps, key
    // repeat, bell and screen saver, the pointer, the picture on the screen.
    std::string State() {
        e2e::UseDisplay use(desktop->Name());
        return e2e::Run("xwininfo -root -tree") + e2e::Run("xset q") +
               e2e::Run("xdotool getmouselocation") +
               e2e::Run("import -silent -window root rgb:- | md5sum");
    }
    // Clients that have connected to the desktop so far, as its server logs them.
    int Connections() {
        std::istringstream lines(ReadFile(log));
        int n = 0;
        for (std::string line; std::getline(lines, line);)
            n += line.find(" connected from ") != std::string::npos;
        return n;
    }
    // A command line that runs `program` as a user would from the desktop's terminal (a
    // shared test display named by nobody), asking for the X platform besides.
    std::string AsFromTheDesktop(const std::string& program) const {
        return "env -u VANTREL_TEST_DISPLAY DISPLAY=" + desktop->Name() + " QT_QPA_PLATFORM=xcb '" +
               program + "'";
    }
    void ExpectDesktopUntouched() {
        EXPECT_EQ(Connections(), connections) << "clients connected to the desktop:\n"
                                              << ReadFile(log);
        EXPECT_EQ(State(), before);
        EXPECT_TRUE(someone->Running());
    }

    e2e::TempDir dir;
    const std::string log = dir.Path() + "/desktop.log";
    std::optional<e2e::OwnDisplay> desktop;
    std::optional<e2e::Process> someone;
    std::string before;
    int connections = 0;
};

TEST_F(RunByHandE2e, EndToEndTestsRunOnASessionOfTheirOwnAndEndIt) {
    const std::string out = e2e::Run(AsFromTheDesktop(ThisProgram()) +
                                     " --gtest_filter=" + kBusyTests + " 2>&1; echo \"exit=$?\"");
    // The tests ran and passed, so they did act on a display: their own.
    EXPECT_NE(out.find("\nexit=0\n"), std::string::npos) << out;
    EXPECT_EQ(CountAfter(out, "[  PASSED  ] "), kBusyTestCount) << out;
    EXPECT_EQ(out.find("[  SKIPPED ]"), std::string::npos) << out;
    ExpectDesktopUntouched();
    const std::optional<Session> session = SessionOf(out);
    ASSERT_TRUE(session) << out;
    EXPECT_NE(session->display, desktop->Name());
    // Its display, bus and runtime folder ended with it.
    EXPECT_TRUE(e2e::WaitFor([&] { return Ended(session->server) && Ended(session->bus); }));
    EXPECT_FALSE(fs::exists(session->folder));
}

TEST_F(RunByHandE2e, EndToEndTestsEndTheirSessionWhenTerminated) {
    // One test over and over in one session, until SIGTERM (as from a timeout) ends the run
    // midway through the test.
    const std::string out = dir.Path() + "/run.out";
    const std::string command =
        AsFromTheDesktop(ThisProgram()) +
        " --gtest_repeat=-1 --gtest_recreate_environments_when_repeating=0"
        " --gtest_filter=ProcessListE2e.ListHoldsWhatXwininfoAndNetWmPidImplyInStackingOrder";
    e2e::Process run("/bin/sh", {"-c", "exec " + command + " >'" + out + "' 2>&1"});
    // Whatever it has started by then: the keeper of its session, the test's window programs.
    std::optional<Session> session;
    std::vector<int> started;
    ASSERT_TRUE(e2e::WaitFor([&] {
        const std::string text = ReadFile(out);
        session = SessionOf(text);
        started = ChildrenOf(run.Pid());
        return session && text.find("[       OK ]") != std::string::npos && started.size() > 1;
    })) << ReadFile(out);
    kill(run.Pid(), SIGTERM);
    EXPECT_EQ(run.Wait(30s), 128 + SIGTERM);
    EXPECT_TRUE(e2e::WaitFor([&] {
        for (const int pid : started)
            if (!Ended(pid)) return false;
        return Ended(session->server) && Ended(session->bus) && !fs::exists(session->folder);
    })) << "left behind by the terminated run";
    ExpectDesktopUntouched();
}

TEST_F(RunByHandE2e, FormTestsDrawOffscreenWhateverPlatformIsAskedFor) {
    const std::string forms = e2e::BinDir() + "/form_tests";
    if (!fs::exists(forms)) GTEST_SKIP() << "form_tests is not built";
    const std::string out =
        e2e::Run(AsFromTheDesktop(forms) + " -platform xcb 2>&1; echo \"exit=$?\"");
    EXPECT_NE(out.find("\nexit=0\n"), std::string::npos) << out;
    const int ran = CountAfter(out, "[==========] ");
    EXPECT_GT(ran, 0) << out;
    EXPECT_EQ(CountAfter(out, "[  PASSED  ] "), ran) << out;
    ExpectDesktopUntouched();
}

}  // namespace
