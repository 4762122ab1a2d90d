// The dynamic group of the real program on the X display: its memory lines against
// /proc/meminfo, its processor line under a busy loop, and the environment pane. The labels
// are read the way a screen reader reads them, over the accessibility bus (AT-SPI); the pane
// is copied as a user copies it.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>
#include <filesystem>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "platform/text/MemInfo.h"
#include "tests/support/AccessibilityBus.h"
#include "tests/support/E2e.h"

namespace {

using e2e::AccessibilityBus;
using namespace std::chrono_literals;

constexpr char kMainCaption[] = "TovikriziV2.00";
// The monitor's lines, figures captured.
const std::string kPhysical = "物理内存已经使用:(\\d+) %  空闲：(\\d+)KB  总数：(\\d+)KB";
const std::string kPageFile = "页面内存已经使用：(\\d+)%  空闲：(\\d+)KB  总数：(\\d+)KB";
const std::string kVirtual = "虚内存已经使用：(\\d+)%  空闲：(\\d+)KB  总数：(\\d+)KB";
const std::string kProcessor = "当前CPU使用率： %(\\d+)";

class DynamicGroupE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        if (e2e::Run("for t in dbus-daemon xdotool xclip; do command -v $t; done | wc -l") != "3\n")
            GTEST_SKIP() << "needs dbus-daemon, xdotool and xclip";
        bus = std::make_unique<e2e::AccessibilityBus>();
        if (!bus->Ok()) GTEST_SKIP() << "no accessibility bus (at-spi2-core)";
        // A copy of its own: the companion beside the built program must not start.
        vantrelCopy = dir.Path() + "/Vantrel";
        std::filesystem::copy_file(e2e::BinDir() + "/Vantrel", vantrelCopy);
    }
    void TearDown() override { bus.reset(); }

    // Starts `program` with `args` and switches to the dynamic group from another one by the
    // menus, as a user would: 文件 > 系统进程管理器, then 动态 > 物理内存.
    std::unique_ptr<e2e::Process> StartOnTheGroup(const std::string& program = {},
                                                  const std::vector<std::string>& args = {}) {
        auto vantrel =
            std::make_unique<e2e::Process>(program.empty() ? vantrelCopy : program, args);
        EXPECT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); }));
        EXPECT_TRUE(e2e::OpenMenu(kMainCaption, "alt+f"));
        EXPECT_TRUE(e2e::PickInMenu("Return"));
        EXPECT_TRUE(e2e::OpenMenu(kMainCaption, "alt+d"));
        EXPECT_TRUE(e2e::PickInMenu("Return"));
        return vantrel;
    }

    // Waits until one look at the program shows a label matching each pattern, and their
    // matches satisfy `accept` when given; returns the matches in the order of the patterns,
    // or nothing after a minute (room for a loaded machine to show a look that holds). `seen`
    // gets the labels' texts for messages.
    std::optional<std::vector<std::smatch>> WaitForLabels(
        const std::vector<std::string>& patterns, std::vector<std::string>& seen,
        const std::function<bool(const std::vector<std::smatch>&)>& accept = {}) {
        seen.assign(patterns.size(), {});
        std::vector<std::smatch> matches;
        const bool found = e2e::WaitFor(
            [&] {
                const auto nodes = bus->Tree();
                std::size_t matched = 0;
                for (std::size_t i = 0; i < patterns.size(); ++i)
                    for (const auto& node : nodes)
                        if (std::regex_match(node.name, std::regex(patterns[i]))) {
                            seen[i] = node.name;
                            ++matched;
                            break;
                        }
                if (matched != patterns.size()) return false;
                matches.assign(patterns.size(), {});
                for (std::size_t i = 0; i < patterns.size(); ++i)
                    std::regex_match(seen[i], matches[i], std::regex(patterns[i]));
                return !accept || accept(matches);
            },
            60s);
        if (!found) return std::nullopt;
        return matches;
    }

    // The environment pane's text, copied as a user copies it: a click into the pane (above
    // the 28-pixel caption panel and the 25-pixel status bar), select all, copy.
    std::string CopyEnvironmentPane() {
        const std::string info = e2e::Run(std::string("xwininfo -name '") + kMainCaption + "'");
        std::smatch x, y, w, h;
        if (!std::regex_search(info, x, std::regex(R"(Absolute upper-left X:\s+(\d+))")) ||
            !std::regex_search(info, y, std::regex(R"(Absolute upper-left Y:\s+(\d+))")) ||
            !std::regex_search(info, w, std::regex(R"(Width:\s+(\d+))")) ||
            !std::regex_search(info, h, std::regex(R"(Height:\s+(\d+))")))
            return {};
        const int px = std::stoi(x[1]) + std::stoi(w[1]) / 2;
        const int py = std::stoi(y[1]) + std::stoi(h[1]) - 25 - 28 - 20;
        std::string copied;
        e2e::WaitFor(
            [&] {
                e2e::Run("xdotool mousemove " + std::to_string(px) + " " + std::to_string(py) +
                         " click 1 key --clearmodifiers ctrl+a ctrl+c");
                copied = e2e::Clipboard();
                return copied.find("PATH=") != std::string::npos;
            },
            30s);
        return copied;
    }

    std::unique_ptr<e2e::AccessibilityBus> bus;
    e2e::TempDir dir;
    std::string vantrelCopy;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::uint64_t Number(const std::ssub_match& m) {
    return std::stoull(m.str());
}

bool Near(std::uint64_t shown, double machine, double slack) {
    return std::abs(static_cast<double>(shown) - machine) <= slack;
}

// The machine's memory as /proc/meminfo and the program's statm give it at one look.
struct MemoryLook {
    text::MemInfo info;
    std::uint64_t commitKb = 0;  // what may be committed
    std::uint64_t mappedKb = 0;  // the program's mapped address space

    static MemoryLook Now(int pid) {
        MemoryLook look;
        look.info = text::ParseMemInfo(ReadFile("/proc/meminfo"));
        // Only strict overcommit enforces CommitLimit; otherwise memory and swap bound the
        // commit (no swap at all is as good as any).
        const bool strict = ReadFile("/proc/sys/vm/overcommit_memory").starts_with("2");
        look.commitKb =
            strict ? look.info.commitLimitKb : look.info.memTotalKb + look.info.swapTotalKb;
        look.mappedKb =
            text::StatmSizePages(ReadFile("/proc/" + std::to_string(pid) + "/statm")).value_or(0) *
            sysconf(_SC_PAGESIZE) / 1024;
        return look;
    }
    std::uint64_t UncommittedKb() const {
        return info.committedAsKb < commitKb ? commitKb - info.committedAsKb : 0;
    }
    // What is free moves between the program's tick and this look; a twentieth of the memory
    // is room enough for that on an idle machine, and a busy one is waited on until it holds.
    double Slack() const { return info.memTotalKb / 20.0; }
};

TEST_F(DynamicGroupE2e, MemoryLinesAgreeWithProcMeminfo) {
    auto vantrel = StartOnTheGroup();
    const int pid = vantrel->Pid();
    std::vector<std::string> seen;
    MemoryLook machine;
    const auto movingFiguresAgree = [&](const std::vector<std::smatch>& m) {
        machine = MemoryLook::Now(pid);
        const text::MemInfo& info = machine.info;
        return info.memTotalKb > 0 &&
               Near(Number(m[0][2]), double(info.memAvailableKb), machine.Slack()) &&
               Near(Number(m[0][1]),
                    100.0 * (info.memTotalKb - info.memAvailableKb) / info.memTotalKb, 5) &&
               Near(Number(m[1][2]), double(machine.UncommittedKb()), machine.Slack()) &&
               Near(Number(m[2][2]), double(Number(m[2][3]) - machine.mappedKb), 256.0 * 1024);
    };
    auto lines = WaitForLabels({kPhysical, kPageFile, kVirtual}, seen, movingFiguresAgree);
    if (!lines) {
        // Never agreed: one more look, compared below line by line to say where.
        lines = WaitForLabels({kPhysical, kPageFile, kVirtual}, seen);
        machine = MemoryLook::Now(pid);
    }
    ASSERT_TRUE(lines) << seen[0] << "\n" << seen[1] << "\n" << seen[2];
    const std::smatch &phys = (*lines)[0], &page = (*lines)[1], &virt = (*lines)[2];
    const std::string &label1 = seen[0], &label5 = seen[1], &label6 = seen[2];
    const text::MemInfo& info = machine.info;

    // Totals are fixed.
    EXPECT_EQ(Number(phys[3]), info.memTotalKb) << label1;
    EXPECT_NEAR(double(Number(phys[2])), double(info.memAvailableKb), machine.Slack()) << label1;
    EXPECT_NEAR(double(Number(phys[1])),
                100.0 * (info.memTotalKb - info.memAvailableKb) / info.memTotalKb, 5)
        << label1;
    EXPECT_EQ(Number(page[3]), machine.commitKb) << label5;
    EXPECT_NEAR(double(Number(page[2])), double(machine.UncommittedKb()), machine.Slack())
        << label5;

    // The program inherits our address-space limit; unlimited means the whole user space,
    // which holds every mapping the program has.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &limit), 0);
    const std::uint64_t totalVirtual = Number(virt[3]);
    if (limit.rlim_cur != RLIM_INFINITY) {
        EXPECT_EQ(totalVirtual, limit.rlim_cur / 1024) << label6;
    } else {
        EXPECT_GE(totalVirtual, (1ull << 47) / 1024 - 4) << label6;
    }
    ASSERT_GT(machine.mappedKb, 0u);
    EXPECT_NEAR(double(Number(virt[2])), double(totalVirtual - machine.mappedKb), 256.0 * 1024)
        << label6;
}

TEST_F(DynamicGroupE2e, ALimitedAddressSpaceIsTheVirtualTotal) {
    if (e2e::Run("command -v prlimit").empty()) GTEST_SKIP() << "needs prlimit";
    if (VANTREL_SANITIZED)
        GTEST_SKIP() << "AddressSanitizer reserves far more address space than any limit allows";
    constexpr std::uint64_t kLimit = 1ull << 40;  // far above what the program maps
    // prlimit sets the limit and becomes the program.
    auto vantrel =
        StartOnTheGroup("/usr/bin/prlimit", {"--as=" + std::to_string(kLimit), vantrelCopy});
    std::vector<std::string> seen;
    const auto lines = WaitForLabels({kVirtual}, seen);
    ASSERT_TRUE(lines) << seen[0];
    EXPECT_EQ(Number((*lines)[0][3]), kLimit / 1024) << seen[0];
    EXPECT_LT(Number((*lines)[0][2]), kLimit / 1024) << seen[0];
}

// The machine's processor counters from the first line of /proc/stat, as the kernel counts
// them: busy is user, nice, system, irq, softirq and steal (guest time is inside user and
// nice); idle and iowait are not.
struct CpuTicks {
    std::chrono::steady_clock::time_point at;
    std::uint64_t busy = 0, total = 0;

    static CpuTicks Now() {
        CpuTicks t;
        t.at = std::chrono::steady_clock::now();
        std::istringstream line(ReadFile("/proc/stat"));
        std::string name;
        std::uint64_t user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0, softirq = 0,
                      steal = 0;
        line >> name >> user >> nice >> system >> idle >> iowait >> irq >> softirq >> steal;
        t.busy = user + nice + system + irq + softirq + steal;
        t.total = t.busy + idle + iowait;
        return t;
    }
};

// The machine's load, read by the test at each look, against the program's line: the line
// shows the busy share of about one second that ended shortly before the look.
class ProcStatWatch {
  public:
    // Takes a look at /proc/stat; true when some stretch of 0.7 to 2.5 seconds ending in the
    // last 1.5 seconds was busy within `points` of `shown` percent.
    bool Agrees(std::uint64_t shown, double points) {
        using namespace std::chrono;
        looks_.push_back(CpuTicks::Now());
        const auto now = looks_.back().at;
        std::set<int> loads;
        for (const CpuTicks& end : looks_) {
            if (now - end.at > 1500ms) continue;
            for (const CpuTicks& start : looks_) {
                const auto span = end.at - start.at;
                if (span < 700ms || span > 2500ms || end.total <= start.total) continue;
                const double busy =
                    100.0 * double(end.busy - start.busy) / double(end.total - start.total);
                loads.insert(static_cast<int>(busy));
                if (Near(shown, busy, points)) return true;
            }
        }
        lastMachine_.clear();
        for (const int load : loads) lastMachine_ += std::to_string(load) + "% ";
        return false;
    }
    // The machine's loads of the last look, for messages.
    const std::string& LastMachine() const { return lastMachine_; }

  private:
    std::vector<CpuTicks> looks_;
    std::string lastMachine_;
};

// The processor line against /proc/stat, on an idle or a busy machine, then with every
// processor kept busy by loops of the lowest priority: the line follows the machine to the top.
TEST_F(DynamicGroupE2e, TheProcessorLineFollowsProcStatAndRisesWhenEveryCoreIsBusy) {
    auto vantrel = StartOnTheGroup();
    std::vector<std::string> seen;
    ProcStatWatch machine;
    const auto agrees = [&](const std::vector<std::smatch>& m) {
        return machine.Agrees(Number(m[0][1]), 15);
    };
    EXPECT_TRUE(WaitForLabels({kProcessor}, seen, agrees))
        << seen[0] << "; /proc/stat meanwhile: " << machine.LastMachine();

    const long cpus = sysconf(_SC_NPROCESSORS_ONLN);
    ASSERT_GE(cpus, 1);
    std::vector<std::unique_ptr<e2e::Process>> loops;
    for (long i = 0; i < cpus; ++i)
        loops.push_back(std::make_unique<e2e::Process>(
            "/usr/bin/nice",
            std::vector<std::string>{"-n", "19", "/bin/sh", "-c", "while :; do :; done"}));
    const auto busy = [&](const std::vector<std::smatch>& m) {
        return Number(m[0][1]) >= 90 && machine.Agrees(Number(m[0][1]), 15);
    };
    EXPECT_TRUE(WaitForLabels({kProcessor}, seen, busy))
        << seen[0] << "; /proc/stat meanwhile: " << machine.LastMachine();
}

TEST_F(DynamicGroupE2e, EnvironmentVariablesAppearInThePaneAsWritten) {
    std::string value;
    for (int i = 0; i < 30; ++i) value += "segment" + std::to_string(i) + "/";
    const std::string entry = "VANTREL_E2E_MARK=" + value;
    setenv("VANTREL_E2E_MARK", value.c_str(), 1);
    // "简体中文" in GBK, as a program of a Chinese system writes it.
    setenv("VANTREL_E2E_GBK", "\xBC\xF2\xCC\xE5\xD6\xD0\xCE\xC4", 1);
    auto vantrel = StartOnTheGroup();
    unsetenv("VANTREL_E2E_MARK");
    unsetenv("VANTREL_E2E_GBK");

    std::vector<std::string> seen;
    ASSERT_TRUE(WaitForLabels({kPhysical}, seen));
    const std::string copied = CopyEnvironmentPane();
    std::vector<std::string> lines;
    std::istringstream in(copied);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const auto has = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    // A long entry wraps in the pane and copies as the one line it is.
    EXPECT_TRUE(has(entry)) << copied;
    EXPECT_TRUE(has("VANTREL_E2E_GBK=简体中文")) << copied;
}

}  // namespace
