// The startup detection report of the real program: the file beside a copied program, read with
// the system's own GBK converter and compared with xwininfo and the environment it was given;
// a folder that refuses the file, a disk that fills up while it is written, a second start.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "tests/support/Displays.h"
#include "tests/support/E2e.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr char kMainCaption[] = "TovikriziV2.00";
constexpr char kReportName[] = "检测报告.txt";
const std::string kStars(68, '*');

// The lines of a text whose every line ends in CR LF; nothing when the text ends otherwise or
// a CR stands alone. A line may hold a line feed of its own (the time report's UTC line ends in
// one, as the C library writes that time).
std::optional<std::vector<std::string>> CrLfLines(const std::string& text) {
    if (!text.ends_with("\r\n")) return std::nullopt;
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find("\r\n", at);
        std::string line = text.substr(at, end - at);
        if (line.find('\r') != std::string::npos) return std::nullopt;
        lines.push_back(std::move(line));
        at = end + 2;
    }
    return lines;
}

// The report at `path`, decoded and split; empty when it is missing or malformed (the test
// that needs the details checks them itself).
std::vector<std::string> ReportLines(const std::string& path) {
    const auto text = e2e::FromGbk(e2e::ReadBytes(path));
    if (!text) return {};
    return CrLfLines(*text).value_or(std::vector<std::string>{});
}

size_t IndexOf(const std::vector<std::string>& lines, const std::string& line, size_t from = 0) {
    const auto found = std::find(lines.begin() + std::min(from, lines.size()), lines.end(), line);
    return static_cast<size_t>(found - lines.begin());
}

// Presses Return in the message box until it has gone; false when it stays.
bool CloseMessageBox() {
    return e2e::WaitFor(
        [] {
            e2e::Run(
                "xdotool search --onlyvisible --name '^TovikriziV2.0$' windowfocus --sync key "
                "--clearmodifiers Return 2>/dev/null");
            return !e2e::MessageBoxShown();
        },
        30s);
}

// The main window answers: a menu opens from the keyboard and closes again.
bool MainWindowWorks() {
    return e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); }) &&
           e2e::OpenMenu(kMainCaption, "alt+f") && e2e::PickInMenu("Escape");
}

// Names of our temporary files beside the report.
std::vector<std::string> TemporaryFiles(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().ends_with(".tmp"))
            names.push_back(entry.path().filename().string());
    return names;
}

// A mount namespace of the test's own, held open by a process that dies with the test: a
// mount made there never outlives the run, whatever ends it, and no other process on the
// machine sees it. `script` (shell) makes the mounts, the last one at `target`; programs
// run in the namespace through Command(), and the test reaches files as they see them
// through Seen().
class PrivateMounts {
  public:
    PrivateMounts(const std::string& script, const std::string& target, const std::string& log) {
        holder_ = std::make_unique<e2e::Process>(
            "/usr/bin/unshare",
            std::vector<std::string>{
                "-m", "--propagation", "private", "/usr/bin/setpriv", "--pdeathsig", "KILL",
                "/bin/sh", "-c", "exec 2>'" + log + "'; " + script + " && exec sleep infinity"});
        const std::string table = "/proc/" + std::to_string(holder_->Pid()) + "/mountinfo";
        // Before its unshare the holder shows the machine's table, which has no such mount.
        const auto mounted = [&] {
            return e2e::ReadBytes(table).find(" " + target + " ") != std::string::npos;
        };
        ok_ = e2e::WaitFor([&] { return !holder_->Running() || mounted(); }, 60s) &&
              holder_->Running() && mounted();
        if (!ok_) error_ = e2e::ReadBytes(log);
        if (!ok_ && error_.empty()) error_ = "unshare or setpriv refused to start";
    }
    bool Ok() const { return ok_; }
    const std::string& Error() const { return error_; }
    // `path` in the namespace, as the test reaches it from outside.
    std::string Seen(const std::string& path) const {
        return "/proc/" + std::to_string(holder_->Pid()) + "/root" + path;
    }
    // The program and arguments of `command` run in the namespace.
    std::vector<std::string> Command(const std::vector<std::string>& command) const {
        std::vector<std::string> args{"-t", std::to_string(holder_->Pid()), "-m", "--"};
        args.insert(args.end(), command.begin(), command.end());
        return args;
    }

  private:
    std::unique_ptr<e2e::Process> holder_;
    bool ok_ = false;
    std::string error_;
};

class StartupReportE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        if (e2e::Run("for t in xdotool xclip; do command -v $t; done | wc -l") != "2\n")
            GTEST_SKIP() << "needs xdotool and xclip";
    }
    // The program copied into `folder` (without the companion, whose window would only
    // stand in the way); the report's path beside it. Both as the program sees them, in
    // `mounts` when given.
    void CopyProgramTo(const std::string& folder, const PrivateMounts* in = nullptr) {
        mounts = in;
        program = folder + "/Vantrel";
        report = folder + "/" + kReportName;
        fs::copy_file(e2e::BinDir() + "/Vantrel", Seen(program));
    }
    // `path` of the program's as the test reaches it.
    std::string Seen(const std::string& path) const { return mounts ? mounts->Seen(path) : path; }
    // Starts the copy with `environment` added ("NAME=value").
    std::unique_ptr<e2e::Process> Start(const std::vector<std::string>& environment = {}) {
        std::vector<std::string> args = environment;
        args.insert(args.begin(), "/usr/bin/env");
        args.push_back(program);
        if (mounts)
            return std::make_unique<e2e::Process>("/usr/bin/nsenter", mounts->Command(args));
        return std::make_unique<e2e::Process>(args[0], std::vector(args.begin() + 1, args.end()));
    }
    bool ReportWritten() const {
        return e2e::WaitFor([this] { return fs::exists(Seen(report)); });
    }

    e2e::TempDir dir;
    std::string program, report;
    const PrivateMounts* mounts = nullptr;
};

TEST_F(StartupReportE2e, TheReportIsGbkWithCrLfInOrderAndAgreesWithTheDisplayAndEnvironment) {
    const std::string maker = e2e::BinDir() + "/window_maker";
    if (!fs::exists(maker)) GTEST_SKIP() << "window_maker not built";
    CopyProgramTo(dir.Path());
    const std::set<std::string> helperClasses = {"ReportHelperA", "ReportHelperB", "ReportHelperC"};
    e2e::Process helper(maker, {"Report helper", "ReportHelperA", "报告助手窗口", "ReportHelperB",
                                "", "ReportHelperC"});
    ASSERT_TRUE(e2e::WaitFor([&] {
        size_t seen = 0;
        for (const std::string& window : e2e::TopLevelWindows())
            for (const std::string& cls : helperClasses)
                seen += window.find("\t" + cls + "\t") != std::string::npos;
        return seen == helperClasses.size();
    }));

    std::string longValue;  // no blanks: the pane breaks it at its width
    for (int i = 0; i < 30; ++i) longValue += "segment" + std::to_string(i) + "/";
    const std::string longEntry = "VANTREL_E2E_LONG=" + longValue;
    auto vantrel = Start({longEntry, "VANTREL_E2E_CJK=简体中文", "VANTREL_E2E_FOREIGN=a😀b"});
    ASSERT_TRUE(ReportWritten());
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); }));

    // GBK without a byte-order mark, every line ending in CR LF.
    const std::string bytes = e2e::ReadBytes(report);
    EXPECT_FALSE(bytes.starts_with("\xEF\xBB\xBF"));
    const auto text = e2e::FromGbk(bytes);
    ASSERT_TRUE(text) << "not GBK";
    const auto crlf = CrLfLines(*text);
    ASSERT_TRUE(crlf) << "a line without CR LF";
    const std::vector<std::string>& lines = *crlf;
    for (const std::string& line : lines) {
        if (line.find('\n') == std::string::npos) continue;
        EXPECT_TRUE(line.starts_with("格林尼治时间现在为：") && line.find('\n') == line.size() - 1)
            << line;
    }

    // The opening rows, then every heading in the report's order, each followed by S.
    ASSERT_GT(lines.size(), 16u);
    EXPECT_EQ(lines[0], kStars);
    EXPECT_EQ(lines[1], kStars);
    EXPECT_EQ(lines[3], "《Tovikriziv2.0检测报告——文字部分》 ");
    EXPECT_EQ(lines[6], "Orrel Software Laboratory");
    EXPECT_EQ(lines[7], "Orrel软件实验室·Yeskel");
    size_t at = 16;
    for (const char* heading :
         {"CPU检测信息：", "硬盘检测信息：", "打印机检测信息：", "用户检测信息：",
          "用户系统字体检测信息：", "时区检测信息：", "当前进程检测信息：", "当前类检测信息：",
          "当前动态资源检测信息："}) {
        const size_t found = IndexOf(lines, heading, at);
        ASSERT_LT(found + 1, lines.size()) << heading;
        EXPECT_EQ(lines[found + 1], kStars) << heading;
        at = found + 1;
    }
    const size_t environment = IndexOf(lines, "系统环境变量：", at);
    ASSERT_LT(environment, lines.size());
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
              (std::vector<std::string>{"", kStars, kStars, ""}));

    // Block G: the helper's windows, each "PID<TAB>title<TAB>class", in xwininfo's order.
    const size_t processes = IndexOf(lines, "当前进程检测信息：") + 3;
    const size_t processesEnd = IndexOf(lines, "当前类检测信息：") - 3;
    ASSERT_LT(processes, processesEnd);
    std::vector<std::string> listed;
    for (size_t i = processes; i < processesEnd; ++i) {
        EXPECT_TRUE(std::regex_match(lines[i], std::regex("[0-9]+\t[^\t]*\t[^\t]*"))) << lines[i];
        const std::string cls = lines[i].substr(lines[i].rfind('\t') + 1);
        if (helperClasses.count(cls)) listed.push_back(lines[i]);
    }
    std::vector<std::string> expected;
    for (const std::string& window : e2e::TopLevelWindows()) {  // id, class, title
        const size_t tab = window.find('\t'), tab2 = window.find('\t', tab + 1);
        const std::string cls = window.substr(tab + 1, tab2 - tab - 1);
        if (helperClasses.count(cls))
            expected.push_back(std::to_string(helper.Pid()) + "\t" + window.substr(tab2 + 1) +
                               "\t" + cls);
    }
    EXPECT_EQ(listed.size(), helperClasses.size());
    EXPECT_EQ(listed, expected);
    // The main window exists, not yet shown, while the report lists the windows.
    const std::vector<std::string> processLines(lines.begin() + processes,
                                                lines.begin() + processesEnd);
    EXPECT_LT(
        IndexOf(processLines, std::to_string(vantrel->Pid()) + "\t" + kMainCaption + "\tVantrel"),
        processLines.size());
    EXPECT_LT(IndexOf(lines, std::string("Vantrel (") + kMainCaption + ")"), lines.size());

    // Block L: the variables the program was given; the long one over several lines as the
    // pane wraps it, the one GBK cannot hold with "?" in its place.
    const std::vector<std::string> block(lines.begin() + environment + 2, lines.end());
    size_t start = 0;
    while (start < block.size() && !block[start].starts_with("VANTREL_E2E_LONG=")) ++start;
    ASSERT_LT(start, block.size()) << "no VANTREL_E2E_LONG line";
    std::string joined;
    size_t used = 0;
    while (joined.size() < longEntry.size() && start + used < block.size())
        joined += block[start + used++];
    EXPECT_EQ(joined, longEntry);
    EXPECT_GT(used, 1u);
    EXPECT_LT(IndexOf(block, "VANTREL_E2E_CJK=简体中文"), block.size());
    EXPECT_LT(IndexOf(block, "VANTREL_E2E_FOREIGN=a?b"), block.size());
}

TEST_F(StartupReportE2e, AFolderThatRefusesTheFileGivesTheBoxThenAWorkingWindow) {
    // A read-only view of the program's folder (root writes anywhere else).
    const std::string folder = dir.Path() + "/app";
    fs::create_directory(folder);
    CopyProgramTo(folder);
    const PrivateMounts readOnly("mount --bind '" + folder + "' '" + folder +
                                     "' && mount -o remount,bind,ro '" + folder + "'",
                                 folder, dir.Path() + "/mount.err");
    if (!readOnly.Ok())
        GTEST_SKIP() << "cannot make a read-only bind mount here: " << readOnly.Error();
    mounts = &readOnly;

    auto vantrel = Start();
    ASSERT_TRUE(e2e::WaitFor(e2e::MessageBoxShown));
    const std::string box = e2e::MessageBoxText("Cannot create file ");
    EXPECT_NE(box.find("\nCannot create file " + report + "\n"), std::string::npos) << box;
    EXPECT_TRUE(CloseMessageBox());
    EXPECT_TRUE(MainWindowWorks());
    EXPECT_TRUE(vantrel->Running());
    EXPECT_FALSE(fs::exists(Seen(report)));
}

TEST_F(StartupReportE2e, ADiskThatFillsUpMidwayKeepsTheOldReportAndTheBoxNamesIt) {
    // The program in a tmpfs with room for itself and a little more.
    const std::string disk = dir.Path() + "/disk";
    fs::create_directory(disk);
    const auto size = fs::file_size(e2e::BinDir() + "/Vantrel") + 4 * 1024 * 1024;
    const PrivateMounts tmpfs(
        "mount -t tmpfs -o size=" + std::to_string(size) + " tmpfs '" + disk + "'", disk,
        dir.Path() + "/mount.err");
    if (!tmpfs.Ok()) GTEST_SKIP() << "cannot mount a tmpfs here: " << tmpfs.Error();
    CopyProgramTo(disk, &tmpfs);
    // A variable long enough that the report cannot fit in the one page left below.
    const std::string padding = "VANTREL_E2E_PAD=" + std::string(12 * 1024, 'p');

    // A first start writes the report that must survive.
    {
        auto first = Start({padding});
        ASSERT_TRUE(ReportWritten());
        ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); }));
    }
    ASSERT_TRUE(e2e::WaitFor([] { return !e2e::WindowMapped(kMainCaption); }));
    const std::string old = e2e::ReadBytes(Seen(report));
    ASSERT_GT(old.size(), 12u * 1024);
    // Fill the disk, then free one page: the new report's first bytes fit, the rest do not.
    const std::string filler = Seen(disk + "/filler");
    {
        std::ofstream out(filler, std::ios::binary);
        const std::string block(64 * 1024, 'f');
        while (out.write(block.data(), block.size())) {
        }
    }
    fs::resize_file(filler, fs::file_size(filler) / 4096 * 4096 - 4096);

    auto second = Start({padding});
    ASSERT_TRUE(e2e::WaitFor(e2e::MessageBoxShown));
    const std::string box = e2e::MessageBoxText("Cannot create file ");
    EXPECT_NE(box.find("\nCannot create file " + report + "\n"), std::string::npos) << box;
    EXPECT_EQ(box.find(".tmp"), std::string::npos) << box;
    EXPECT_TRUE(CloseMessageBox());
    EXPECT_TRUE(MainWindowWorks());
    EXPECT_TRUE(e2e::ReadBytes(Seen(report)) == old) << "the old report changed";
    EXPECT_EQ(TemporaryFiles(Seen(disk)), std::vector<std::string>{});
}

TEST_F(StartupReportE2e, ASecondStartReplacesTheReportWithNewDatesAndEnds) {
    CopyProgramTo(dir.Path());
    auto first = Start();
    ASSERT_TRUE(ReportWritten());
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); }));
    const std::vector<std::string> before = ReportLines(report);
    ASSERT_GT(before.size(), 16u);
    // The dates name seconds: once the clock has passed the first report's second, the
    // second report's dates differ.
    struct stat written {};
    ASSERT_EQ(stat(report.c_str(), &written), 0);
    ASSERT_TRUE(e2e::WaitFor([&] { return std::time(nullptr) > written.st_mtime; }));

    auto second = Start();
    EXPECT_EQ(second->Wait(30s), 0);
    EXPECT_TRUE(first->Running());
    const std::vector<std::string> after = ReportLines(report);
    ASSERT_GT(after.size(), 16u);
    EXPECT_EQ(after[3], before[3]);
    EXPECT_NE(after[8], before[8]);  // row 9
    const size_t closing = after.size() - 5;
    EXPECT_EQ(after[closing - 1], "Orrel软件实验室·Yeskel");
    EXPECT_NE(after[closing], before[before.size() - 5]);
}

// A second start that shows a box on its way (here, a folder in the report's place) still
// ends once its start-up is over: the box does not take the quit away from it.
TEST_F(StartupReportE2e, ASecondStartWhoseReportFailsStillEnds) {
    CopyProgramTo(dir.Path());
    auto first = Start();
    ASSERT_TRUE(ReportWritten());
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); }));
    fs::remove(report);
    fs::create_directory(report);

    auto second = Start();
    EXPECT_EQ(second->Wait(30s), 0);
    EXPECT_TRUE(first->Running());
    EXPECT_TRUE(fs::is_directory(report));
}

// Ten starts at once, again and again: exactly one instance is left each time, whichever
// wins, and every start's report write succeeds (none takes another's temporary file).
TEST_F(StartupReportE2e, TenSimultaneousStartsLeaveExactlyOneInstance) {
    CopyProgramTo(dir.Path());
    // Ten sanitized starts keep both cores busy for half a minute: fewer rounds there.
    const int rounds = VANTREL_SANITIZED ? 2 : 3;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<std::unique_ptr<e2e::Process>> starts;
        for (int i = 0; i < 10; ++i) starts.push_back(Start());
        ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); }, 60s));
        const auto ended = [&] {
            return std::count_if(starts.begin(), starts.end(),
                                 [](const auto& start) { return !start->Running(); });
        };
        EXPECT_TRUE(e2e::WaitFor([&] { return ended() == 9; }, 60s)) << ended() << " ended";
        for (auto& start : starts) {
            if (!start->Running()) {
                EXPECT_EQ(start->Wait(0s), 0) << "a start that failed";
            }
        }
        EXPECT_EQ(e2e::Run("pgrep -cxf '" + program + "'"), "1\n");
        EXPECT_FALSE(e2e::MessageBoxShown()) << e2e::MessageBoxText("");
        EXPECT_EQ(TemporaryFiles(dir.Path()), std::vector<std::string>{});
        starts.clear();  // the one left is killed with its object
        ASSERT_TRUE(e2e::WaitFor([] { return !e2e::WindowMapped(kMainCaption); }));
    }
}

// One client holding a tree of more than 100,000 windows cannot keep the program from
// starting: the report's class scan stops there and says so in its last line.
TEST_F(StartupReportE2e, AHugeWindowTreeCutsTheReportsClassScanAndTheWindowComes) {
    const std::string maker = e2e::BinDir() + "/window_maker";
    if (!fs::exists(maker)) GTEST_SKIP() << "window_maker not built";
    e2e::OwnDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
    e2e::UseDisplay use(display.Name());
    e2e::Process tree(maker, {"--huge", "1100", "100"});  // 111,101 windows
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped("huge tree"); }, 120s));
    CopyProgramTo(dir.Path());
    auto vantrel = Start();
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); }, 60s));
    ASSERT_TRUE(ReportWritten());
    const std::vector<std::string> lines = ReportLines(report);
    const size_t dynamic = IndexOf(lines, "当前动态资源检测信息：");
    ASSERT_LT(dynamic, lines.size());
    // The class block's last line, before the blank lines and stars of the next heading, says
    // where the scan stopped: after 100,000 windows, or sooner on a slow display.
    const std::string& last = lines[dynamic - 4];
    std::smatch read;
    ASSERT_TRUE(std::regex_match(
        last, read,
        std::regex("（窗口树过大，扫描在读取 ([0-9]+) 个窗口后停止，其余窗口未列出。）")))
        << last;
    EXPECT_GT(std::stol(read[1]), 0);
    EXPECT_LE(std::stol(read[1]), 100'000);
    EXPECT_EQ(lines[dynamic - 5], "HugeTree (huge tree)");  // its children have no class
}

}  // namespace
