// The report from a terminal (Vantrel --report): without any display, on the test's display
// beside a running program, in every form, with and without the private facts.

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "tests/support/AccessibilityBus.h"
#include "tests/support/Displays.h"
#include "tests/support/E2e.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr char kMainCaption[] = "TovikriziV2.00";
constexpr char kNoDisplay[] = "没有可用的显示，本项未能检测。";
constexpr char kSchema[] = VANTREL_SOURCE_DIR "/docs/report.schema.json";
// Every section's heading in the text form, in its order.
constexpr const char* kHeadings[] = {
    "CPU检测信息：",          "硬盘检测信息：", "打印机检测信息：",   "用户检测信息：",
    "用户系统字体检测信息：", "时区检测信息：", "当前进程检测信息：", "当前类检测信息：",
    "当前动态资源检测信息：", "系统环境变量："};

std::vector<std::string> Split(const std::string& text, const std::string& end) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        size_t stop = text.find(end, at);
        if (stop == std::string::npos) stop = text.size();
        lines.push_back(text.substr(at, stop - at));
        at = stop + end.size();
    }
    return lines;
}

// The text form's lines of each section, by heading; the lines before the first heading
// under "".
std::map<std::string, std::vector<std::string>> Sections(const std::vector<std::string>& lines) {
    std::map<std::string, std::vector<std::string>> sections;
    const std::set<std::string> headings(std::begin(kHeadings), std::end(kHeadings));
    std::string current;
    for (const std::string& line : lines) {
        if (headings.count(line)) {
            current = line;
            continue;
        }
        if (!line.empty() && line.find_first_not_of('*') != std::string::npos)
            sections[current].push_back(line);
    }
    return sections;
}

struct Result {
    int code;
    std::string out, err;
};

class CommandReportE2e : public ::testing::Test {
  protected:
    // Runs the built program with `arguments` (shell words) and `environment` ("env" words),
    // its standard output and error kept.
    Result Report(const std::string& arguments, const std::string& environment = "") {
        const std::string out = dir.Path() + "/out", err = dir.Path() + "/err";
        e2e::Process run("/bin/sh",
                         {"-c", "exec env " + environment + " '" + e2e::BinDir() + "/Vantrel' " +
                                    arguments + " >'" + out + "' 2>'" + err + "'"});
        const int code = run.Wait(120s);
        return {code, e2e::ReadBytes(out), e2e::ReadBytes(err)};
    }
    static std::string Headless() { return "-u DISPLAY -u WAYLAND_DISPLAY"; }
    // Whether Debian's JSON schema checker finds `json` valid; its words when not.
    static std::string SchemaErrors(const std::string& json) {
        return e2e::Run("/usr/bin/python3 -m jsonschema -i '" + json + "' '" + kSchema +
                        "' 2>&1 | grep -v -e DeprecationWarning -e 'from jsonschema' ; true");
    }
    static bool HaveSchemaChecker() {
        return e2e::Run("/usr/bin/python3 -c 'import jsonschema' 2>/dev/null && echo y") == "y\n";
    }

    e2e::TempDir dir;
};

TEST_F(CommandReportE2e, WithoutADisplayEveryOtherSectionIsWholeAndTheDisplaySectionsSaySo) {
    const Result r = Report("--report", Headless() + " VANTREL_E2E_MARK=标记");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> lines = Split(r.out, "\n");
    size_t at = 0;
    for (const char* heading : kHeadings) {
        const auto found = std::find(lines.begin() + at, lines.end(), heading);
        ASSERT_NE(found, lines.end()) << heading;
        at = found - lines.begin();
    }
    auto sections = Sections(lines);
    EXPECT_EQ(sections["当前进程检测信息："], std::vector<std::string>{kNoDisplay});
    EXPECT_EQ(sections["当前类检测信息："], std::vector<std::string>{kNoDisplay});
    const auto has = [&](const std::string& heading, const std::string& start) {
        const auto& s = sections[heading];
        return std::any_of(s.begin(), s.end(),
                           [&](const std::string& line) { return line.starts_with(start); });
    };
    EXPECT_TRUE(has("CPU检测信息：", "当前CPU个数："));
    EXPECT_TRUE(has("硬盘检测信息：", "本机驱动器列表："));
    EXPECT_TRUE(has("用户检测信息：", "当前用户名："));
    EXPECT_TRUE(has("用户检测信息：", std::string("桌面设置：") + kNoDisplay));
    EXPECT_TRUE(has("用户检测信息：", "Windows安装路径："));
    EXPECT_FALSE(sections["用户系统字体检测信息："].empty());
    EXPECT_TRUE(has("时区检测信息：", "时区："));
    EXPECT_TRUE(has("当前动态资源检测信息：", "物理内存已经使用"));
    EXPECT_TRUE(has("系统环境变量：", "VANTREL_E2E_MARK=标记"));

    const std::string json = dir.Path() + "/r.json";
    const Result j = Report("--report='" + json + "' --format=json", Headless());
    ASSERT_EQ(j.code, 0) << j.err;
    EXPECT_EQ(j.out, "");
    if (!HaveSchemaChecker()) GTEST_SKIP() << "needs python3-jsonschema";
    EXPECT_EQ(SchemaErrors(json), "");
}

// A display that turns the report away (a wrong cookie): asked about once, not again by the
// readers of the display, so that nothing but the report is written; the display's sections
// say that no display could be used.
TEST_F(CommandReportE2e, ADisplayThatTurnsItAwayIsAskedOnceAndItsSectionsSaySo) {
    if (e2e::Run("for t in Xvfb xauth mcookie; do command -v $t; done | wc -l") != "3\n")
        GTEST_SKIP() << "needs Xvfb, xauth and mcookie";
    const std::string cookies = dir.Path() + "/server-cookies";
    ASSERT_EQ(e2e::Run("xauth -f '" + cookies + "' add :0 . $(mcookie) 2>/dev/null; echo $?"),
              "0\n");
    e2e::OwnDisplay guarded("1024x768x24", {"-auth", cookies});
    ASSERT_FALSE(guarded.Name().empty()) << "Xvfb did not start";
    const std::string wrong = dir.Path() + "/wrong-cookie";
    ASSERT_EQ(e2e::Run("xauth -f '" + wrong + "' add " + guarded.Name() +
                       " . $(mcookie) 2>/dev/null; echo $?"),
              "0\n");
    const Result r =
        Report("--report", "-u WAYLAND_DISPLAY DISPLAY=" + guarded.Name() + " XAUTHORITY=" + wrong);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    auto sections = Sections(Split(r.out, "\n"));
    EXPECT_EQ(sections["当前进程检测信息："], std::vector<std::string>{kNoDisplay});
    EXPECT_EQ(sections["当前类检测信息："], std::vector<std::string>{kNoDisplay});
    const auto& user = sections["用户检测信息："];
    EXPECT_NE(std::find(user.begin(), user.end(), std::string("桌面设置：") + kNoDisplay),
              user.end());
    EXPECT_FALSE(sections["CPU检测信息："].empty());
}

// Beside a running program: the report runs, and the program goes on; the text form holds the
// start-up report's facts, apart from those that change from one moment to the next.
TEST_F(CommandReportE2e, BesideARunningProgramItHoldsTheStartupReportsFacts) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    const std::string program = dir.Path() + "/Vantrel";
    fs::copy_file(e2e::BinDir() + "/Vantrel", program);
    e2e::Process running("/usr/bin/env", {"VANTREL_E2E_MARK=beside", program});
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); }));
    const auto startup = e2e::FromGbk(e2e::ReadBytes(dir.Path() + "/检测报告.txt"));
    ASSERT_TRUE(startup);

    const Result r = Report("--report", "VANTREL_E2E_MARK=beside");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(running.Running());
    EXPECT_TRUE(e2e::WindowMapped(kMainCaption));

    auto before = Sections(Split(*startup, "\r\n"));
    auto now = Sections(Split(r.out, "\n"));
    for (const char* same :
         {"CPU检测信息：", "打印机检测信息：", "用户检测信息：", "用户系统字体检测信息："})
        EXPECT_EQ(now[same], before[same]) << same;
    // Free space, the clock and the memory move on; everything else stays.
    const std::regex moving("^(空余容量：|格林尼治时间现在为：|现在是：|今天是：|天！)");
    for (const char* heading : {"硬盘检测信息：", "时区检测信息："}) {
        std::vector<std::string> a, b;
        for (const std::string& line : before[heading])
            if (!std::regex_search(line, moving)) a.push_back(line);
        for (const std::string& line : now[heading])
            if (!std::regex_search(line, moving)) b.push_back(line);
        EXPECT_EQ(b, a) << heading;
    }
    EXPECT_EQ(now["当前动态资源检测信息："].size(), before["当前动态资源检测信息："].size());
    // The start-up report's environment holds what the program's own display adds to it.
    const std::vector<std::string>& variables = before["系统环境变量："];
    for (const std::string& line : now["系统环境变量："]) {
        if (!line.starts_with("VANTREL_E2E_MARK=") && !line.starts_with("DISPLAY=")) continue;
        EXPECT_NE(std::find(variables.begin(), variables.end(), line), variables.end()) << line;
    }
    // Both list the running program's main window.
    for (auto* sections : {&before, &now}) {
        const auto& processes = (*sections)["当前进程检测信息："];
        EXPECT_TRUE(std::any_of(processes.begin(), processes.end(), [](const std::string& line) {
            return line.find(std::string("\t") + kMainCaption + "\t") != std::string::npos;
        }));
    }

    const std::string json = dir.Path() + "/r.json";
    const Result j = Report("--report='" + json + "' --format=json");
    ASSERT_EQ(j.code, 0) << j.err;
    EXPECT_TRUE(running.Running());
    if (!HaveSchemaChecker()) GTEST_SKIP() << "needs python3-jsonschema";
    EXPECT_EQ(SchemaErrors(json), "");
}

// The file menu's item: the save dialog's own HTML file name taken, the report written there
// by a second run with the private facts hidden, and the window still there.
TEST_F(CommandReportE2e, TheFileMenuSavesTheReportWithoutPrivateFactsInTheFormTheNamePicks) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    if (e2e::Run("for t in dbus-daemon xdotool; do command -v $t; done | wc -l") != "2\n")
        GTEST_SKIP() << "needs dbus-daemon and xdotool";
    // The item is found where a screen reader finds it, and clicked: keys pressed while the
    // menu opens could reach the window below and pick another item.
    e2e::AccessibilityBus bus;
    if (!bus.Ok()) GTEST_SKIP() << "no accessibility bus (at-spi2-core)";
    const std::string program = dir.Path() + "/Vantrel";
    fs::copy_file(e2e::BinDir() + "/Vantrel", program);
    const std::string token = "tok-menu-9f8e7d6c";
    const std::string home = dir.Path() + "/home";
    fs::create_directory(home);
    e2e::Process running("/usr/bin/env", {"HOME=" + home, "TEST_API_TOKEN=" + token, program});
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); }));
    ASSERT_TRUE(e2e::OpenMenu(kMainCaption, "alt+f"));
    std::optional<e2e::AccessibilityBus::Extents> item;
    ASSERT_TRUE(e2e::WaitFor(
        [&] {
            for (const auto& node : bus.Tree())
                if (node.name == "隐去个人信息后另存报告..." && bus.Showing(node))
                    item = bus.ScreenExtents(node);
            return item && item->width > 0 && item->height > 0;
        },
        60s));
    e2e::Run("xdotool mousemove " + std::to_string(item->x + item->width / 2) + " " +
             std::to_string(item->y + item->height / 2) + " click 1");
    const std::string dialog = "隐去个人信息后另存报告";
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::WindowMapped(dialog); }));

    // The dialog offers 检测报告.html in the home folder: Return takes it. Pressed again while
    // the dialog is still there, in case it came before the dialog had the keyboard.
    const std::string saved = home + "/检测报告.html";
    ASSERT_TRUE(e2e::WaitFor(
        [&] {
            e2e::Run("xdotool search --onlyvisible --name '^" + dialog +
                     "$' windowfocus --sync key --clearmodifiers Return 2>/dev/null");
            return e2e::WaitForFile(saved, 2s);
        },
        60s));
    // Written whole or not at all: once it is there it is complete.
    const std::string html = e2e::ReadBytes(saved);
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>"));
    EXPECT_NE(html.find("本报告已隐去个人信息。"), std::string::npos);
    EXPECT_NE(html.find("TEST_API_TOKEN=〔已隐去：机密内容〕"), std::string::npos);
    EXPECT_EQ(html.find(token), std::string::npos);
    EXPECT_TRUE(running.Running());
    EXPECT_TRUE(e2e::WindowMapped(kMainCaption));
}

// `name` as a word of its own in `text`: a longer name that holds it is another name.
bool Mentions(const std::string& text, const std::string& name) {
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const auto nameCharacter = [&](size_t i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            return std::isalnum(c) || c == '_' || c == '-';
        };
        const size_t end = at + name.size();
        if ((at == 0 || !nameCharacter(at - 1)) && (end == text.size() || !nameCharacter(end)))
            return true;
    }
    return false;
}

TEST_F(CommandReportE2e, PrivateLeavesNoNameHomeSerialOrSecretInAnyForm) {
    const std::string token = "tok-e2e-0a1b2c3d4e5f";
    const std::string environment = Headless() + " TEST_API_TOKEN=" + token;
    const Result plain = Report("--report", environment);
    ASSERT_EQ(plain.code, 0) << plain.err;
    ASSERT_NE(plain.out.find(token), std::string::npos);

    std::vector<std::string> secrets{token};
    const passwd* account = getpwuid(geteuid());
    ASSERT_NE(account, nullptr);
    secrets.push_back(account->pw_name);
    char host[256] = {};
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    secrets.push_back(host);
    if (const char* home = std::getenv("HOME"); home && std::string(home) != "/")
        secrets.push_back(home);
    // The volume serials the plain report shows.
    for (const std::string& line : Split(plain.out, "\n"))
        if (line.starts_with("磁盘序列号：") && line.size() > strlen("磁盘序列号：0"))
            secrets.push_back(line.substr(strlen("磁盘序列号：")));

    for (const char* format : {"text", "gbk", "html", "json"}) {
        const Result r = Report(std::string("--report --private --format=") + format, environment);
        ASSERT_EQ(r.code, 0) << format << ": " << r.err;
        std::string text = r.out;
        if (std::string(format) == "gbk") {
            const auto decoded = e2e::FromGbk(r.out);
            ASSERT_TRUE(decoded) << "not GBK";
            text = *decoded;
        }
        EXPECT_NE(text.find("〔已隐去：用户名〕"), std::string::npos) << format;
        for (const std::string& secret : secrets)
            EXPECT_FALSE(Mentions(text, secret)) << secret << " in " << format;
    }
}

TEST_F(CommandReportE2e,
       AFileIsReplacedWholeAFileThatCannotBeWrittenEndsWithOneAndBadOptionsWithTwo) {
    const std::string file = dir.Path() + "/report.html";
    { std::ofstream(file) << "old"; }
    const Result written = Report("--format=html --report='" + file + "'", Headless());
    ASSERT_EQ(written.code, 0) << written.err;
    EXPECT_TRUE(e2e::ReadBytes(file).starts_with("<!DOCTYPE html>"));
    EXPECT_EQ(written.out, "");

    const std::string missing = dir.Path() + "/no/such/folder/r.txt";
    const Result refused = Report("--report='" + missing + "'", Headless());
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.err.find(missing), std::string::npos) << refused.err;
    EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;
    EXPECT_FALSE(fs::exists(missing));

    for (const char* bad : {"--report --format=xml", "--format=json", "--report --private=1"}) {
        const Result r = Report(bad, Headless());
        EXPECT_EQ(r.code, 2) << bad;
        EXPECT_EQ(r.out, "") << bad;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << bad << ": " << r.err;
    }
}

}  // namespace
