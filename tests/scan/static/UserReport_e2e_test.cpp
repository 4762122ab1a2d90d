// The user report's facts from the Linux provider on the X display, against what standard
// tools report on the same display and machine.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "platform/os/DesktopSettings.h"
#include "platform/os/SystemInfo.h"
#include "platform/os/linux/LinuxProvider.h"
#include "platform/widgets/SystemInfo.h"
#include "scan/static/UserReport.h"
#include "tests/support/Displays.h"
#include "tests/support/E2e.h"

namespace {

std::string Trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    return s;
}

// The first number after `label` in `text` (xset and xdpyinfo print "label: value").
int NumberAfter(const std::string& text, const std::string& label) {
    const auto at = text.find(label);
    if (at == std::string::npos) return -1;
    std::smatch m;
    const std::string rest = text.substr(at + label.size());
    return std::regex_search(rest, m, std::regex("(\\d+)")) ? std::stoi(m[1]) : -1;
}

// "Caps Lock:   on" in xset q.
bool LampOn(const std::string& xset, const std::string& lamp) {
    std::smatch m;
    return std::regex_search(xset, m, std::regex(lamp + ":\\s+(on|off)")) && m[1] == "on";
}

class UserReportE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        for (const char* tool : {"xset", "xdpyinfo", "xrdb", "xdotool", "xdg-user-dir"})
            if (e2e::Run(std::string("command -v ") + tool).empty())
                GTEST_SKIP() << tool << " not installed";
    }
    os::linux_::LinuxProvider linux_;
    os::SystemInfo& sys = *linux_.Get().systemInfo;
    os::DesktopSettings& desktop = *linux_.Get().desktopSettings;
};

TEST_F(UserReportE2e, AccountAndMachineAgreeWithIdAndHostname) {
    widgets::SystemInfo info(sys, desktop);
    EXPECT_EQ(info.CurrentUser(), Trimmed(e2e::Run("id -un")));
    const std::string host = Trimmed(e2e::Run("hostname"));
    EXPECT_EQ(info.Computername(), host);
    const std::string release = Trimmed(e2e::Run("uname -r"));
    EXPECT_TRUE(release.starts_with(info.VersionWIN() + ".")) << release;
    EXPECT_EQ(info.Platform(), Trimmed(e2e::Run("uname -s")));
    EXPECT_TRUE(info.TempPath().ends_with("/"));
}

TEST_F(UserReportE2e, ScreenAgreesWithXdpyinfo) {
    const std::string x = e2e::Run("xdpyinfo");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(x, m, std::regex("dimensions:\\s+(\\d+)x(\\d+) pixels")));
    widgets::SystemInfo info(sys, desktop);
    EXPECT_EQ(info.ScreenWidth(), std::stoi(m[1]));
    EXPECT_EQ(info.ScreenHeight(), std::stoi(m[2]));
    EXPECT_EQ(info.ColorDepth(), NumberAfter(x, "depth of root window:"));
    // The desktop's Xft.dpi where the root window's resources set one; else the resolution
    // the screen's size gives.
    const std::string resources = e2e::Run("xrdb -query 2>/dev/null");
    if (std::regex_search(resources, m, std::regex("(^|\\n)Xft\\.dpi:\\s*(\\d+)"))) {
        EXPECT_EQ(info.ScreenPPi(), std::stoi(m[2])) << resources;
    } else {
        ASSERT_TRUE(
            std::regex_search(x, m, std::regex("resolution:\\s+(\\d+)x(\\d+) dots per inch")));
        EXPECT_EQ(info.ScreenPPi(), std::stoi(m[2]));
    }
}

// The resolution a desktop sets however its resources name it, as Xlib's resource manager
// (and so every toolkit) reads them. On a display of the test's own.
TEST_F(UserReportE2e, TheDesktopsResolutionIsReadAsXlibMatchesItsResources) {
    e2e::OwnDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
    e2e::UseDisplay use(display.Name());
    for (const auto& [line, dpi] : std::vector<std::pair<std::string, int>>{
             {"Xft*dpi: 137", 137}, {"*dpi: 121", 121}, {"*.dpi: 99", 99}}) {
        ASSERT_EQ(e2e::Run("echo '" + line + "' | xrdb -load - 2>&1; echo $?"), "0\n");
        os::linux_::LinuxProvider fresh;
        widgets::SystemInfo info(*fresh.Get().systemInfo, *fresh.Get().desktopSettings);
        EXPECT_EQ(info.ScreenPPi(), dpi) << line;
    }
}

TEST_F(UserReportE2e, LampsRepeatBellAndScreenSaverFollowXset) {
    // The lamps and the repeat are XKB's: a server without it has neither to compare.
    if (e2e::Run("xdpyinfo -queryExtensions | grep -c XKEYBOARD") == "0\n")
        GTEST_SKIP() << "the X server has no XKEYBOARD extension";
    const std::string before = e2e::Run("xset q");
    // Change every setting, compare, then put things back as they were.
    e2e::Run("xdotool key Caps_Lock; xset r rate 300 25; xset b 0; xset s 300");
    const std::string now = e2e::Run("xset q");
    widgets::SystemInfo info(sys, desktop);
    EXPECT_EQ(info.CapsLockState(), LampOn(now, "Caps Lock"));
    EXPECT_NE(info.CapsLockState(), LampOn(before, "Caps Lock"));  // it really changed
    EXPECT_EQ(info.NumLockState(), LampOn(now, "Num Lock"));
    EXPECT_EQ(info.ScrollLockState(), LampOn(now, "Scroll Lock"));
    EXPECT_EQ(info.KeyboardDelay(), 0);   // 300 ms: the shortest step
    EXPECT_EQ(info.KeyboardSpeed(), 25);  // 25 a second
    EXPECT_FALSE(info.WarningBeep());
    EXPECT_EQ(info.ScreenSaverDelay(), NumberAfter(now, "timeout:") / 60);
    EXPECT_EQ(info.ScreenSaverDelay(), 5);

    e2e::Run("xset r rate 660 25; xset b 50; xset s 0");
    info.ReadDesktop();
    EXPECT_EQ(info.KeyboardDelay(), 2);  // read afresh: 660 ms
    EXPECT_TRUE(info.WarningBeep());
    EXPECT_EQ(info.ScreenSaverDelay(), 0);
    EXPECT_FALSE(info.ScreenSaveActive());

    e2e::Run("xdotool key Caps_Lock");
    const int delay = NumberAfter(before, "auto repeat delay:");
    const int rate = NumberAfter(before, "repeat rate:");
    e2e::Run("xset r rate " + std::to_string(delay) + " " + std::to_string(rate) + "; xset b " +
             std::to_string(NumberAfter(before, "bell percent:")) + "; xset s " +
             std::to_string(NumberAfter(before, "timeout:")));
}

TEST_F(UserReportE2e, ShellFoldersAgreeWithXdgUserDir) {
    for (const auto& [folder, dir] : std::initializer_list<std::pair<os::ShellFolder, const char*>>{
             {os::ShellFolder::Desktop, "DESKTOP"},
             {os::ShellFolder::Personal, "DOCUMENTS"},
             {os::ShellFolder::MyPictures, "PICTURES"}})
        EXPECT_EQ(sys.ShellFolderPath(folder),
                  Trimmed(e2e::Run(std::string("xdg-user-dir ") + dir)))
            << dir;
}

// The main window's place, from xwininfo.
struct Place {
    int x = 0, y = 0, width = 0, height = 0;
};
Place PlaceOf(const std::string& title) {
    const std::string info = e2e::Run("xwininfo -name '" + title + "' 2>/dev/null");
    return {NumberAfter(info, "Absolute upper-left X:"),
            NumberAfter(info, "Absolute upper-left Y:"), NumberAfter(info, "Width:"),
            NumberAfter(info, "Height:")};
}

TEST_F(UserReportE2e, TheWholeHostNameShowsAndCopiesWithItsWrappedLines) {
    if (geteuid() != 0 || e2e::Run("unshare -u true && echo ok") != "ok\n")
        GTEST_SKIP() << "needs root to give a program a host name of its own (unshare -u)";
    if (e2e::Run("command -v xclip").empty()) GTEST_SKIP() << "xclip is not installed";
    e2e::TempDir dir;
    const std::string program = dir.Path() + "/Vantrel";
    std::filesystem::copy_file(e2e::BinDir() + "/Vantrel", program);
    // 40 bytes: longer than any Windows computer name.
    const std::string host = "workstation-zhangsan.branch1.example.com";
    ASSERT_EQ(host.size(), 40u);
    // A temporary folder long enough to wrap in the pane.
    const std::string temp = dir.Path() + "/" + std::string(90, 't');
    std::filesystem::create_directory(temp);
    e2e::Process vantrel(
        "/usr/bin/unshare",
        {"-u", "sh", "-c", "hostname " + host + " && TMPDIR=" + temp + " exec " + program});
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped("TovikriziV2.00"); }));
    // 固态 > 用户信息, then select the whole pane and copy it, as a user would.
    ASSERT_TRUE(e2e::OpenMenu("TovikriziV2.00", "alt+j"));
    ASSERT_TRUE(e2e::PickInMenu("Return"));
    const Place main = PlaceOf("TovikriziV2.00");
    ASSERT_GT(main.width, 0);
    std::string copied;
    ASSERT_TRUE(e2e::WaitFor([&] {
        e2e::Run("xdotool mousemove " + std::to_string(main.x + main.width / 2) + " " +
                 std::to_string(main.y + main.height / 2) +
                 " click 1 key --clearmodifiers ctrl+a ctrl+c");
        copied = e2e::Run("xclip -o -selection clipboard 2>/dev/null");
        return copied.find("计算机名：") != std::string::npos;
    }));
    std::vector<std::string> lines;
    std::istringstream in(copied);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "计算机名：" + host), lines.end()) << copied;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Windows临时文件目录：" + temp + "/"),
              lines.end())
        << copied;
    EXPECT_EQ(lines.size(), 100u) << copied;
}

TEST_F(UserReportE2e, ReportHasItsHundredLinesOnThisMachine) {
    widgets::SystemInfo info(sys, desktop);
    std::vector<std::string> lines;
    WriteUserReport(info, sys, [&lines](const std::string& l) { lines.push_back(l); });
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines[1], "当前用户名：" + Trimmed(e2e::Run("id -un")));
    EXPECT_EQ(lines[16], "Windows版本：" + Trimmed(e2e::Run("uname -s")));  // not 9x: 100 lines
    // The distribution's name as the shell reads the file, else the kernel's version.
    std::string name = Trimmed(
        e2e::Run("sh -c '. /etc/os-release 2>/dev/null || . /usr/lib/os-release 2>/dev/null; "
                 "echo \"$PRETTY_NAME\"'"));
    if (name.empty()) name = Trimmed(e2e::Run("uname -v"));
    EXPECT_EQ(lines[24], "Windows版本信息：'" + name + "'");
}

}  // namespace
