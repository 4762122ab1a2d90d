// The process list on a real X display: the Linux provider against xwininfo and xprop, and
// ending a process from Vantrel's window.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>

#include "platform/os/linux/PidfdProcesses.h"
#include "platform/os/linux/UnixPeers.h"
#include "platform/os/linux/XSession.h"
#include "platform/os/linux/XcbTopLevelWindows.h"
#include "platform/text/ProcPidStat.h"
#include "scan/process/ProcessLine.h"
#include "tests/support/Displays.h"
#include "tests/support/E2e.h"
#include "tests/support/Pids.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string WindowMaker() {
    return e2e::BinDir() + "/window_maker";
}

// One clock tick, in which process start times count, in nanoseconds.
std::int64_t Tick() {
    return 1'000'000'000 / sysconf(_SC_CLK_TCK);
}

// Colours of the screen's pixels in a rectangle, 0xRRGGBB, row by row.
std::vector<unsigned> Pixels(int x, int y, int width, int height) {
    std::vector<unsigned> colours;
    std::istringstream lines(e2e::Run("import -window root -depth 8 -crop " +
                                      std::to_string(width) + "x" + std::to_string(height) + "+" +
                                      std::to_string(x) + "+" + std::to_string(y) +
                                      " txt:- 2>/dev/null"));
    static const std::regex colour(R"(#([0-9A-F]{6}))");
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (line.starts_with("#") || !std::regex_search(line, m, colour)) continue;
        colours.push_back(std::stoul(m[1], nullptr, 16));
    }
    return colours;
}

int WindowsOfClass(const std::string& cls) {
    int n = 0;
    for (const auto& line : e2e::TopLevelWindows())
        n += line.find("\t" + cls + "\t") != std::string::npos;
    return n;
}

// The stale-line warning is up, not "不能终止": the line's process was not opened for ending.
void ExpectStaleLineWarning() {
    EXPECT_TRUE(e2e::WaitFor(e2e::MessageBoxShown));
    const std::string warning =
        "Tovik警告：\n\n你所选的进程已经过时，不便关闭或关闭出错！\n请点击刷新后重新选择！";
    const std::string copied = e2e::MessageBoxText(warning);
    EXPECT_NE(copied.find(warning), std::string::npos) << copied;
}

bool HasWindowOfClass(const std::string& cls) {
    return WindowsOfClass(cls) > 0;
}

// The windows a window manager manages, from its client list.
int ManagedWindows() {
    const std::string list = e2e::Run("xprop -root -len 1000000 _NET_CLIENT_LIST 2>/dev/null");
    return list.find('#') == std::string::npos
               ? 0
               : static_cast<int>(std::count(list.begin(), list.end(), ',')) + 1;
}

// Lines of a listing that equal `line`.
long Count(const std::vector<std::string>& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
}

// The host PID of the process started as "sleep <duration>", or -1.
int SleeperPid(const std::string& duration) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        std::ifstream in(entry.path() / "cmdline");
        const std::string cmdline{std::istreambuf_iterator<char>(in), {}};
        if (cmdline == "sleep" + std::string(1, '\0') + duration + std::string(1, '\0'))
            return std::atoi(entry.path().filename().c_str());
    }
    return -1;
}

// The PID of process `pid` as the innermost PID namespace it belongs to numbers it.
std::string InnermostPid(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("NSpid:")) return line.substr(line.find_last_of(" \t") + 1);
    return {};
}

// _NET_WM_PID of a window as xprop reports it; nothing when the window has none.
std::optional<uint32_t> NetWmPid(const std::string& id) {
    const std::string out = e2e::Run("xprop -id " + id + " _NET_WM_PID 2>/dev/null");
    std::smatch m;
    if (std::regex_search(out, m, std::regex(R"(_NET_WM_PID\(CARDINAL\) = (\d+))")))
        return std::stoul(m[1]);
    return std::nullopt;
}

class ProcessListE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        if (!fs::exists(WindowMaker())) GTEST_SKIP() << "window_maker not built";
    }
};

TEST_F(ProcessListE2e, ListHoldsWhatXwininfoAndNetWmPidImplyInStackingOrder) {
    const std::string longTitle(200, 'L');
    e2e::Process helper(WindowMaker(), {"Plain ASCII", "HelperClass", "中文标题窗口", "中文类名",
                                        "", "NoTitle", longTitle, "LongTitle"});
    // Claims PID 1: the X server knows better.
    e2e::Process forger(WindowMaker(), {"--pid", "1", "Forged", "ForgedClass"});
    e2e::Process silent(WindowMaker(), {"--pid", "none", "--unmapped", "Hidden", "NoPidClass"});
    ASSERT_TRUE(e2e::WaitFor([] {
        return HasWindowOfClass("LongTitle") && HasWindowOfClass("ForgedClass") &&
               HasWindowOfClass("NoPidClass");
    }));

    os::linux_::XSession x;
    os::linux_::XcbTopLevelWindows provider(x);
    const std::vector<os::TopLevelWindow> listed = provider.List();
    const std::vector<std::string> lines = ProcessLines(listed);
    const std::vector<std::string> windows = e2e::TopLevelWindows();  // front to back
    ASSERT_EQ(lines.size(), windows.size());

    const std::map<std::string, uint32_t> owners{
        {"HelperClass", helper.Pid()}, {"中文类名", helper.Pid()},    {"NoTitle", helper.Pid()},
        {"LongTitle", helper.Pid()},   {"ForgedClass", forger.Pid()}, {"NoPidClass", silent.Pid()}};
    int ours = 0;
    for (size_t i = 0; i < windows.size(); ++i) {
        std::istringstream fields(windows[i]);
        std::string id, cls, title;
        std::getline(fields, id, '\t');
        std::getline(fields, cls, '\t');
        std::getline(fields, title);
        uint32_t pid = NetWmPid(id).value_or(0);
        if (const auto owner = owners.find(cls); owner != owners.end()) {
            pid = owner->second;
            ++ours;
            // The server (with X-Resource) names the creator: the forger's claim is ignored.
            EXPECT_TRUE(listed[i].pidVouched) << windows[i];
        }
        EXPECT_EQ(lines[i], ProcessLine(pid, title, cls)) << "row " << i << ": " << windows[i];
    }
    EXPECT_EQ(ours, 6);
    const auto has = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has(std::to_string(forger.Pid()) + "\tForged\tForgedClass"));
    EXPECT_TRUE(has(std::to_string(silent.Pid()) + "\tHidden\tNoPidClass"));
    EXPECT_TRUE(has(std::to_string(helper.Pid()) + "\t" + std::string(109, 'L') + "\tLongTitle"));
    EXPECT_TRUE(has(std::to_string(helper.Pid()) + "\t\tNoTitle"));
    EXPECT_TRUE(has(std::to_string(helper.Pid()) + "\t中文标题窗口\t中文类名"));
}

TEST_F(ProcessListE2e, WindowsDestroyedMidListingNeverEndTheProgram) {
    e2e::Process steady(WindowMaker(), {"Steady", "SteadyClass"});
    ASSERT_TRUE(e2e::WaitFor([] { return HasWindowOfClass("SteadyClass"); }));
    std::optional<e2e::Process> churn(std::in_place, WindowMaker(),
                                      std::vector<std::string>{"--churn"});
    os::linux_::XSession x;
    os::linux_::XcbTopLevelWindows provider(x);
    int shortened = 0;
    for (int round = 0; round < 200; ++round) {
        const auto windows = provider.List();
        const auto lines = ProcessLines(windows);
        if (lines.size() < windows.size()) ++shortened;
        for (const std::string& line : lines) {
            // Whatever was listed is complete: a PID, a title field and a class field.
            EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 2) << line;
        }
    }
    ASSERT_TRUE(churn->Running());
    std::cout << "listings cut short by a vanished window: " << shortened << " of 200\n";
    churn.reset();
    // With the churn gone, the steady window is listed again.
    EXPECT_TRUE(e2e::WaitFor([&provider] {
        for (const auto& line : ProcessLines(provider.List()))
            if (line.ends_with("\tSteady\tSteadyClass")) return true;
        return false;
    }));
}

TEST_F(ProcessListE2e, ProcessesEndOnlyForValidPids) {
    os::linux_::PidfdProcesses processes(std::nullopt);  // any process, X client or not
    for (int32_t pid : {0, -1, std::numeric_limits<int32_t>::min()})
        EXPECT_EQ(processes.OpenForTerminate(pid, processes.Now(), os::ClientOf::kXServer), nullptr)
            << pid;
    e2e::Process victim("/bin/sleep", {"60"});
    // Listed before it started: a newer process than the list showed.
    const std::int64_t before = processes.Now() - 1'000'000'000;
    EXPECT_EQ(processes.OpenForTerminate(victim.Pid(), before, os::ClientOf::kXServer), nullptr);
    // Listed in the clock tick it started in: it may have come after the listing.
    std::ostringstream stat;
    stat << std::ifstream("/proc/" + std::to_string(victim.Pid()) + "/stat").rdbuf();
    const std::optional<std::uint64_t> startTick = text::StartTimeTicks(stat.str());
    ASSERT_TRUE(startTick);
    const auto inItsTick = static_cast<std::int64_t>(*startTick) * Tick() + Tick() / 2;
    EXPECT_EQ(processes.OpenForTerminate(victim.Pid(), inItsTick, os::ClientOf::kXServer), nullptr);
    const std::int64_t started = processes.Now();
    // Listed once that tick is over: the listed process.
    ASSERT_TRUE(e2e::WaitFor([&] { return processes.Now() / Tick() > started / Tick(); }));
    auto handle = processes.OpenForTerminate(victim.Pid(), processes.Now(), os::ClientOf::kXServer);
    ASSERT_NE(handle, nullptr);
    EXPECT_TRUE(handle->Terminate());
    EXPECT_EQ(victim.Wait(10s), 128 + SIGKILL);
    // Ended and reaped: gone.
    EXPECT_EQ(processes.OpenForTerminate(victim.Pid(), processes.Now(), os::ClientOf::kXServer),
              nullptr);
}

// A window's PID is ended only while its process is a client of our X server: a process that
// took over the PID of a client that has gone (whose window the server kept) holds no
// connection to it.
TEST_F(ProcessListE2e, OnlyAClientOfThisXServerIsEnded) {
    if (!fs::exists(WindowMaker())) GTEST_SKIP() << "window_maker not built";
    const std::vector<std::string> server =
        os::linux_::LocalXServerAddresses(std::getenv("DISPLAY"));
    ASSERT_EQ(server.size(), 2u) << "the tests' display is a local one";
    os::linux_::PidfdProcesses processes(server);
    e2e::Process client(WindowMaker(), {"X client", "XClientClass"});
    e2e::Process other("/bin/sleep", {"60"});
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped("X client"); }));
    const std::int64_t started = processes.Now();
    ASSERT_TRUE(e2e::WaitFor([&] { return processes.Now() / Tick() > started / Tick(); }));

    EXPECT_EQ(os::linux_::ConnectedTo(client.Pid(), server), true);
    EXPECT_EQ(os::linux_::ConnectedTo(other.Pid(), server), false);
    EXPECT_EQ(os::linux_::ConnectedTo(client.Pid(), {"/tmp/.X11-unix/X9999"}), false);
    EXPECT_EQ(processes.OpenForTerminate(other.Pid(), processes.Now(), os::ClientOf::kXServer),
              nullptr);
    EXPECT_TRUE(other.Running());
    // Another display's server is not ours either.
    os::linux_::PidfdProcesses elsewhere(os::linux_::LocalXServerAddresses(":9999"));
    EXPECT_EQ(elsewhere.OpenForTerminate(client.Pid(), processes.Now(), os::ClientOf::kXServer),
              nullptr);
    auto handle = processes.OpenForTerminate(client.Pid(), processes.Now(), os::ClientOf::kXServer);
    ASSERT_NE(handle, nullptr);
    EXPECT_TRUE(handle->Terminate());
    EXPECT_EQ(client.Wait(10s), 128 + SIGKILL);
}

// A window the server keeps after its client ended (RetainPermanent) still names the ended
// client's PID. A process that took that PID before the listing holds no connection to our
// server: the line shows it, and ending it is refused. On a display of the test's own.
TEST_F(ProcessListE2e, AProcessOnThePidOfARetainedWindowIsNeverEnded) {
    if (geteuid() != 0) GTEST_SKIP() << "taking a chosen PID (ns_last_pid) needs root";
    if (!fs::exists(WindowMaker())) GTEST_SKIP() << "window_maker not built";
    e2e::OwnDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
    e2e::UseDisplay use(display.Name());
    // The client makes its window, keeps it for after its end, prints its PID and ends; the
    // shell has reaped it when Run returns.
    const int ended =
        std::stoi(e2e::Run("'" + WindowMaker() + "' --retain 'Retained window' RetainedClass"));

    // A process of our own takes the freed PID.
    const pid_t taker = e2e::TakePid(ended);
    if (taker < 0) GTEST_SKIP() << "PID " << ended << " could not be taken again here";

    os::linux_::PidfdProcesses processes(os::linux_::LocalXServerAddresses(display.Name()));
    const std::int64_t started = processes.Now();
    ASSERT_TRUE(e2e::WaitFor([&] { return processes.Now() / Tick() > started / Tick(); }));
    os::linux_::XSession x;
    os::linux_::XcbTopLevelWindows windows(x);
    const std::vector<os::TopLevelWindow> listed = windows.List();
    const std::int64_t listedAt = processes.Now();
    const auto retained = std::find_if(listed.begin(), listed.end(),
                                       [](const auto& w) { return w.title == "Retained window"; });
    ASSERT_NE(retained, listed.end());
    // The server still names the ended client, and vouches for it.
    EXPECT_EQ(retained->pid, static_cast<uint32_t>(ended));
    EXPECT_TRUE(retained->pidVouched);
    // The PID's new holder started before the listing: only its missing connection to our
    // server tells it from the window's creator.
    EXPECT_NE(os::linux_::PidfdProcesses(std::nullopt)
                  .OpenForTerminate(ended, listedAt, os::ClientOf::kXServer),
              nullptr);
    EXPECT_EQ(processes.OpenForTerminate(ended, listedAt, os::ClientOf::kXServer), nullptr);
    EXPECT_EQ(kill(taker, 0), 0) << "the PID's new holder was ended";
    e2e::EndTaker(taker);
}

// A PID freed after the listing and taken over by a newer process: the real provider refuses
// it. Inside a PID namespace of its own, where ns_last_pid hands out a chosen PID.
TEST(StalePid, ANewerProcessOnTheListedPidIsRefusedAndLives) {
    if (geteuid() != 0) GTEST_SKIP() << "a PID namespace needs root";
    const std::string command =
        "unshare -pf --mount-proc '" + e2e::BinDir() + "/stale_pid_probe' 2>&1; echo \"rc=$?\"";
    const std::string out = e2e::Run(command);
    if (out.find("rc=77") != std::string::npos) GTEST_SKIP() << out;
    EXPECT_NE(out.find("rc=0"), std::string::npos) << out;
}

// Under a reparenting window manager a frame stands aside for the client inside it, sought
// among the first 64 windows below the top-level window, front to back; without a manager
// there are no frames, and nothing is sought.
TEST(FrameSearchE2e, TheClientIsSoughtOnlyUnderAManagerAndAmongTheFirst64Windows) {
    if (e2e::Run("command -v openbox").empty()) GTEST_SKIP() << "openbox missing";
    if (!fs::exists(WindowMaker())) GTEST_SKIP() << "window_maker not built";
    e2e::OwnDisplay display;
    ASSERT_FALSE(display.Name().empty());
    e2e::UseDisplay use(display.Name());
    // Each client lies below the windows stacked above it: the 64th and the 65th in line.
    e2e::Process frames(WindowMaker(), {"--frame", "63", "Found", "FoundClass", "--frame", "64",
                                        "Missed", "MissedClass"});
    ASSERT_TRUE(e2e::WaitFor([] { return WindowsOfClass("Frame") == 2; }));
    const std::string pid = std::to_string(frames.Pid());
    os::linux_::XSession x;
    os::linux_::XcbTopLevelWindows provider(x);

    std::vector<std::string> lines = ProcessLines(provider.List());
    EXPECT_EQ(Count(lines, pid + "\tframe\tFrame"), 2);
    EXPECT_EQ(Count(lines, pid + "\tFound\tFoundClass"), 0);

    e2e::Openbox openbox(display.Name());
    ASSERT_TRUE(openbox.Running());
    lines = ProcessLines(provider.List());
    EXPECT_EQ(Count(lines, pid + "\tFound\tFoundClass"), 1);
    EXPECT_EQ(Count(lines, pid + "\tframe\tFrame"), 1);
    EXPECT_EQ(Count(lines, pid + "\tMissed\tMissedClass"), 0);
}

// One client's window holding a huge tree (which once held every listing up for seconds) is
// one more line under a window manager, and the rest of the list is as it was. A fifth of the
// benchmark's tree keeps the test short; bench/process_list.sh measures the listing time of
// 2,000 windows with and without 100,000 x 10.
TEST(FrameSearchE2e, AHugeWindowTreeUnderAManagerIsOneMoreLine) {
    if (e2e::Run("command -v openbox").empty()) GTEST_SKIP() << "openbox missing";
    if (!fs::exists(WindowMaker())) GTEST_SKIP() << "window_maker not built";
    e2e::OwnDisplay display;
    ASSERT_FALSE(display.Name().empty());
    e2e::UseDisplay use(display.Name());
    e2e::Openbox openbox(display.Name());
    ASSERT_TRUE(openbox.Running());
    e2e::Process filler(WindowMaker(), {"--count", "100"});
    ASSERT_TRUE(e2e::WaitFor([] { return ManagedWindows() == 100; }));
    os::linux_::XSession x;
    os::linux_::XcbTopLevelWindows provider(x);
    const std::vector<std::string> before = ProcessLines(provider.List());
    ASSERT_EQ(Count(before, std::to_string(filler.Pid()) + "\twindow 0\tWindowMaker"), 1);

    e2e::Process tree(WindowMaker(), {"--huge", "20000", "10"});
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped("huge tree"); }, 120s));
    std::vector<std::string> after = ProcessLines(provider.List());
    const std::string treeLine = std::to_string(tree.Pid()) + "\thuge tree\tHugeTree";
    ASSERT_EQ(Count(after, treeLine), 1);
    after.erase(std::find(after.begin(), after.end(), treeLine));
    EXPECT_EQ(after, before);
}

// Vantrel itself: the user lists the windows, picks the helper's line and ends it.
class VantrelProcessE2e : public ProcessListE2e {
  protected:
    void SetUp() override {
        ProcessListE2e::SetUp();
        if (IsSkipped()) return;
        for (const char* tool : {"xdotool", "xclip", "import"})
            if (e2e::Run(std::string("command -v ") + tool).empty())
                GTEST_SKIP() << tool << " not installed";
        // A folder of its own, readable by everyone (one test runs the program as another user).
        chmod(dir.Path().c_str(), 0755);
        program = dir.Path() + "/Vantrel";
        fs::copy_file(e2e::BinDir() + "/Vantrel", program);
    }
    // Where the tool bar of the process group is: found from the red arrow, whose picture
    // sits 33 pixels right of the panel's left edge, its shaft reaching the picture's right.
    bool FindPanel(int& left, int& top) {
        const std::string info = e2e::Run("xwininfo -name 'TovikriziV2.00'");
        std::smatch x, y;
        if (!std::regex_search(info, x, std::regex(R"(Absolute upper-left X:\s+(\d+))")) ||
            !std::regex_search(info, y, std::regex(R"(Absolute upper-left Y:\s+(\d+))")))
            return false;
        const int wx = std::stoi(x[1]), wy = std::stoi(y[1]);
        return e2e::WaitFor(
            [&] {
                std::istringstream pixels(e2e::Run("import -window root -depth 8 -crop 300x80+" +
                                                   std::to_string(wx) + "+" + std::to_string(wy) +
                                                   " txt:- 2>/dev/null"));
                int maxX = -1, minY = 1000, maxY = -1;
                std::regex red(R"(^(\d+),(\d+): .*#FF0000)");
                for (std::string line; std::getline(pixels, line);) {
                    std::smatch m;
                    if (!std::regex_search(line, m, red)) continue;
                    maxX = std::max(maxX, std::stoi(m[1]));
                    minY = std::min(minY, std::stoi(m[2]));
                    maxY = std::max(maxY, std::stoi(m[2]));
                }
                if (maxX < 0) return false;
                left = wx + maxX - 65;
                top = wy + (minY + maxY) / 2 - 13;
                return true;
            },
            30s);
    }
    static void Click(int x, int y) {
        e2e::Run("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
    }
    // Lists the windows, selects the front line and clicks the hand button, each step once
    // the screen shows the one before it.
    void TerminateFrontLine(int left, int top) {
        const int row = top + 27 + 22 + 5 + 2;  // the first line of processList, 13 high
        // The line's text: dark pixels where the PID stands.
        const auto lineShown = [&] {
            for (unsigned c : Pixels(left + 4, row, 60, 13))
                if ((c >> 16) < 0x60 && ((c >> 8) & 0xFF) < 0x60 && (c & 0xFF) < 0x60) return true;
            return false;
        };
        // An earlier listing may still show, from before the helper's window: the list is
        // cleared first, so that a filled line can only be the new listing's.
        Click(left + 71 + 12, top + 13);  // clearButton: clear
        ASSERT_TRUE(e2e::WaitFor([&] { return !lineShown(); }, 10s)) << "the list was not cleared";
        Click(left + 3 + 12, top + 13);  // listButton: list
        ASSERT_TRUE(e2e::WaitFor(lineShown, 10s)) << "the list was not filled";
        Click(left + 60, row + 6);
        e2e::Run("xdotool key Home");
        ASSERT_TRUE(e2e::WaitFor(
            [&] {
                // The selected line's highlight: bluish across the row.
                int highlighted = 0;
                for (unsigned c : Pixels(left + 4, row + 2, 480, 9))
                    highlighted += (c & 0xFF) > (c >> 16) + 0x40;
                return highlighted > 1000;
            },
            10s))
            << "the line was not selected";
        Click(left + 121 + 12, top + 13);  // terminateButton: terminate
    }
    void OpenProcessGroup() {
        ASSERT_TRUE(e2e::OpenMenu("TovikriziV2.00", "alt+p"));
        ASSERT_TRUE(e2e::PickInMenu("Return"));
    }
    e2e::TempDir dir;
    std::string program;
};

TEST_F(VantrelProcessE2e, TerminatingTheHelpersLineEndsTheHelper) {
    e2e::Process vantrel(program);
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped("TovikriziV2.00"); }));
    OpenProcessGroup();
    int left = 0, top = 0;
    ASSERT_TRUE(FindPanel(left, top));
    // Opened after Vantrel's own windows: the front line of the list is the helper's.
    e2e::Process victim(WindowMaker(), {"Victim", "VictimClass"});
    ASSERT_TRUE(e2e::WaitFor([] { return HasWindowOfClass("VictimClass"); }));

    TerminateFrontLine(left, top);
    EXPECT_EQ(victim.Wait(10s), 128 + SIGKILL);
    EXPECT_TRUE(e2e::WaitFor(e2e::MessageBoxShown));
    EXPECT_NE(e2e::MessageBoxText("Tovik提示：进程成功地终止了！"), "");
    e2e::Run("xdotool key Return");
    EXPECT_TRUE(vantrel.Running());
}

TEST_F(VantrelProcessE2e, AProcessWeMayNotSignalGetsTheWarningAndNothingDies) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to run Vantrel as another user";
    if (e2e::Run("command -v setpriv").empty()) GTEST_SKIP() << "setpriv missing";
    // Vantrel runs as nobody, from a folder of its own where it writes its report; the
    // helper, ours, is out of its reach.
    chown(dir.Path().c_str(), 65534, 65534);
    const std::string runtime = dir.Path() + "/runtime";
    fs::create_directory(runtime);
    chown(runtime.c_str(), 65534, 65534);
    chmod(runtime.c_str(), 0700);
    const std::string script = dir.Path() + "/as-nobody.sh";
    std::ofstream(script)
        << "#!/bin/sh\nexec setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/tmp "
           "XDG_RUNTIME_DIR="
        << runtime << " " << program << "\n";
    chmod(script.c_str(), 0755);
    e2e::Process vantrel(script);
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped("TovikriziV2.00"); }));
    OpenProcessGroup();
    int left = 0, top = 0;
    ASSERT_TRUE(FindPanel(left, top));
    e2e::Process victim(WindowMaker(), {"Guarded", "GuardedClass"});
    ASSERT_TRUE(e2e::WaitFor([] { return HasWindowOfClass("GuardedClass"); }));

    TerminateFrontLine(left, top);
    ExpectStaleLineWarning();  // shown after the attempt
    EXPECT_TRUE(e2e::Untouched(victim.Pid()));
    EXPECT_TRUE(vantrel.Running());
    e2e::Run("xdotool key Return");
}

// A client may write any PID into _NET_WM_PID. On a server that cannot name a window's creator
// the list shows the claim, but the line is never acted on: the process it names lives.
TEST_F(VantrelProcessE2e, AForgedNetWmPidOnAServerWithoutXResourceIsShownButNeverEnded) {
    e2e::OwnDisplay display("1024x768x24", {"-extension", "X-Resource"});
    ASSERT_FALSE(display.Name().empty());
    e2e::UseDisplay use(display.Name());
    ASSERT_EQ(e2e::Run("xdpyinfo -queryExtensions | grep -c X-Resource"), "0\n");
    e2e::Process victim("/bin/sleep", {"600"});
    e2e::Process vantrel(program);
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped("TovikriziV2.00"); }));
    OpenProcessGroup();
    int left = 0, top = 0;
    ASSERT_TRUE(FindPanel(left, top));
    e2e::Process forger(WindowMaker(),
                        {"--pid", std::to_string(victim.Pid()), "Forged", "ForgedClass"});
    ASSERT_TRUE(e2e::WaitFor([] { return HasWindowOfClass("ForgedClass"); }));

    os::linux_::XSession x;
    os::linux_::XcbTopLevelWindows provider(x);
    const std::vector<os::TopLevelWindow> listed = provider.List();
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.front().windowClass, "ForgedClass");
    EXPECT_EQ(listed.front().pid, static_cast<uint32_t>(victim.Pid()));
    EXPECT_FALSE(listed.front().pidVouched);

    TerminateFrontLine(left, top);
    ExpectStaleLineWarning();  // shown after the attempt
    EXPECT_TRUE(e2e::Untouched(victim.Pid()));
    EXPECT_TRUE(forger.Running());
    EXPECT_TRUE(vantrel.Running());
    e2e::Run("xdotool key Return");
}

// The server counts PIDs in its own namespace. Seen from a PID namespace of Vantrel's own, its
// numbers name other processes: outside windows show 0, and a process there that has the
// outside window's number survives an attempt to end that window's line.
TEST_F(VantrelProcessE2e, InAPidNamespaceOfItsOwnOutsideWindowsShowZeroAndNothingThereDies) {
    if (geteuid() != 0) GTEST_SKIP() << "a PID namespace needs root";
    e2e::OwnDisplay display;
    ASSERT_FALSE(display.Name().empty());
    e2e::UseDisplay use(display.Name());
    e2e::Process outside(WindowMaker(), {"Outside", "OutsideClass"});
    ASSERT_TRUE(e2e::WaitFor([] { return HasWindowOfClass("OutsideClass"); }));
    const std::string host = std::to_string(outside.Pid());

    // The provider here, then as the first process of a new namespace with a window of its own.
    const std::string probe = "'" + e2e::BinDir() + "/list_probe'";
    const std::string here = e2e::Run(probe);
    EXPECT_NE(here.find("\n1\t" + host + "\tOutside\tOutsideClass\n"), std::string::npos) << here;
    const std::string there = e2e::Run("unshare -pf --mount-proc " + probe);
    EXPECT_NE(there.find("self 1\n"), std::string::npos) << there;
    EXPECT_NE(there.find("\n0\t0\tOutside\tOutsideClass\n"), std::string::npos) << there;
    EXPECT_NE(there.find("\n1\t1\tprobe\tProbeClass\n"), std::string::npos) << there;

    // Vantrel there, beside a sleeper that takes the outside window's number in the namespace.
    const std::string script = "echo $((" + host +
                               " - 1)) > /proc/sys/kernel/ns_last_pid; sleep 600.25 & exec '" +
                               program + "'";
    e2e::Process vantrel("/usr/bin/unshare",
                         {"-pf", "--kill-child", "--mount-proc", "sh", "-c", script});
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped("TovikriziV2.00"); }));
    const int sleeper = SleeperPid("600.25");
    ASSERT_GT(sleeper, 0);
    ASSERT_EQ(InnermostPid(sleeper), host);
    OpenProcessGroup();
    int left = 0, top = 0;
    ASSERT_TRUE(FindPanel(left, top));
    e2e::Run("xdotool search --class '^OutsideClass$' windowraise");  // the front line

    TerminateFrontLine(left, top);
    EXPECT_TRUE(e2e::WaitFor(e2e::MessageBoxShown));  // the warning, shown after the attempt
    EXPECT_TRUE(e2e::Untouched(sleeper));
    EXPECT_TRUE(outside.Running());
    EXPECT_TRUE(vantrel.Running());
    e2e::Run("xdotool key Return");
}

}  // namespace
