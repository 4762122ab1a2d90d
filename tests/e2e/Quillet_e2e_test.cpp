// Quillet on the X display: the stored choice, the check box, the single-instance mutex, and
// Vantrel starting it.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "tests/support/E2e.h"

namespace {

namespace fs = std::filesystem;

// An ASCII caption from the settings file, so that standard tools find the window by name.
constexpr char kCaption[] = "QuilletE2E";

struct Geometry {
    int x = -1, y = -1, width = 0, height = 0;
    bool operator==(const Geometry&) const = default;
};

// Where xwininfo sees the window called `name`.
Geometry WindowGeometry(const std::string& name) {
    const std::string out = e2e::Run("xwininfo -name '" + name + "' 2>/dev/null");
    Geometry g;
    std::smatch m;
    if (std::regex_search(out, m, std::regex("Absolute upper-left X:\\s+(-?\\d+)")))
        g.x = std::stoi(m[1]);
    if (std::regex_search(out, m, std::regex("Absolute upper-left Y:\\s+(-?\\d+)")))
        g.y = std::stoi(m[1]);
    if (std::regex_search(out, m, std::regex("Width:\\s+(\\d+)"))) g.width = std::stoi(m[1]);
    if (std::regex_search(out, m, std::regex("Height:\\s+(\\d+)"))) g.height = std::stoi(m[1]);
    return g;
}

int VisibleWindowsCalled(const std::string& name) {
    std::istringstream ids(
        e2e::Run("xdotool search --onlyvisible --name '^" + name + "$' 2>/dev/null"));
    int n = 0;
    for (std::string line; std::getline(ids, line);) n += !line.empty();
    return n;
}

// Clicks at (x, y) of the client area of the window called `name`.
void ClickInWindow(const std::string& name, int x, int y) {
    const Geometry g = WindowGeometry(name);
    e2e::Run("xdotool mousemove " + std::to_string(g.x + x) + " " + std::to_string(g.y + y) +
             " click 1");
}

// Client positions of the check box's tick and of the close button: 4-pixel border, 20-pixel
// strip, bottom bar 37 high at the foot of the 409-pixel client area.
constexpr int kTickX = 4 + 20 + 154 + 7, kTickY = 4 + 372 + 11 + 8;
constexpr int kCloseX = 4 + 20 + 24 + 40, kCloseY = 4 + 372 + 4 + 14;

class QuilletE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        // A copy in a folder of its own, so its settings file is under the test's control, and
        // a runtime folder of our own, so that no other companion holds the mutex.
        program = dir.Path() + "/Quillet";
        settings = dir.Path() + "/Quillet.dll";
        fs::copy_file(e2e::BinDir() + "/Quillet", program);
        fs::create_directory(runtime.Path() + "/xdg", ec);
        fs::permissions(runtime.Path() + "/xdg", fs::perms::owner_all, ec);
        if (const char* old = std::getenv("XDG_RUNTIME_DIR")) oldRuntime = old;
        setenv("XDG_RUNTIME_DIR", (runtime.Path() + "/xdg").c_str(), 1);
    }
    void TearDown() override {
        if (oldRuntime.empty()) {
            unsetenv("XDG_RUNTIME_DIR");
        } else {
            setenv("XDG_RUNTIME_DIR", oldRuntime.c_str(), 1);
        }
    }
    void Settings(const std::string& text) { std::ofstream(settings, std::ios::binary) << text; }
    std::string SettingsText() const {
        std::ifstream in(settings, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static bool Shown() { return e2e::WindowMapped(kCaption); }

    e2e::TempDir dir;
    e2e::TempDir runtime;
    std::string program;
    std::string settings;
    std::string oldRuntime;
    std::error_code ec;
};

TEST_F(QuilletE2e, AutomaticStartWithTheChoiceSetEndsAtOnceShowingNothing) {
    const std::string text = std::string("[SET]\nTit=") + kCaption + "\nShowGG=1\n";
    Settings(text);
    e2e::Process quillet(program, {"1"});
    bool everShown = false;
    const bool ended = e2e::WaitFor([&] {
        everShown = everShown || Shown();
        return !quillet.Running();
    });
    ASSERT_TRUE(ended);
    EXPECT_EQ(quillet.Wait(std::chrono::seconds(1)), 1);
    EXPECT_FALSE(everShown);
    EXPECT_EQ(SettingsText(), text);
}

TEST_F(QuilletE2e, OnDemandShowsTheTickAndClearingItLetsTheNextAutomaticStartShow) {
    Settings(std::string("; kept\n[SET]\nTit=") + kCaption + "\nShowGG=1\n");
    {
        e2e::Process quillet(program, {"2"});
        ASSERT_TRUE(e2e::WaitFor(Shown));
        // The client area, 550 x 409, inside the 4-pixel border.
        EXPECT_EQ(WindowGeometry(kCaption).width, 558);
        EXPECT_EQ(WindowGeometry(kCaption).height, 417);
        // The box is ticked: one click clears it, which removes the key and nothing else.
        ClickInWindow(kCaption, kTickX, kTickY);
        const std::string cleared = std::string("; kept\n[SET]\nTit=") + kCaption + "\n";
        EXPECT_TRUE(e2e::WaitFor([&] { return SettingsText() == cleared; })) << SettingsText();
        ClickInWindow(kCaption, kCloseX, kCloseY);
        EXPECT_EQ(quillet.Wait(std::chrono::seconds(30)), 0);
        EXPECT_FALSE(Shown());
    }
    e2e::Process again(program, {"1"});
    EXPECT_TRUE(e2e::WaitFor(Shown));
    EXPECT_TRUE(again.Running());
}

TEST_F(QuilletE2e, TickingOnAnAutomaticStartStoresTheChoice) {
    Settings(std::string("[SET]\nTit=") + kCaption + "\n");
    {
        e2e::Process quillet(program, {"1"});
        ASSERT_TRUE(e2e::WaitFor(Shown));
        ClickInWindow(kCaption, kTickX, kTickY);
        EXPECT_TRUE(
            e2e::WaitFor([&] { return SettingsText().find("ShowGG=1\n") != std::string::npos; }));
    }
    e2e::Process next(program, {"1"});
    EXPECT_EQ(next.Wait(std::chrono::seconds(30)), 1);
}

TEST_F(QuilletE2e, ASecondCompanionEndsAndTheOpenWindowIsUnchanged) {
    const std::string text = std::string("[SET]\nTit=") + kCaption + "\nShowGG=1\n";
    Settings(text);
    e2e::Process first(program);
    ASSERT_TRUE(e2e::WaitFor(Shown));
    const Geometry before = WindowGeometry(kCaption);
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"2", "3"}, std::vector<std::string>{},
          std::vector<std::string>{"1"}}) {
        if (!arguments.empty() && arguments[0] == "1")
            Settings(std::string("[SET]\nTit=") + kCaption + "\n");
        const std::string expected = SettingsText();
        e2e::Process second(program, arguments);
        EXPECT_EQ(second.Wait(std::chrono::seconds(30)), 1);
        EXPECT_EQ(SettingsText(), expected);
    }
    EXPECT_TRUE(first.Running());
    EXPECT_EQ(VisibleWindowsCalled(kCaption), 1);
    EXPECT_EQ(WindowGeometry(kCaption), before);
}

// A FIFO or a link to an endless device in the settings file's place reads as no file: the
// window opens at once instead of hanging in the read or eating memory.
TEST_F(QuilletE2e, AFifoOrALinkToADeviceInPlaceOfTheSettingsOpensTheWindow) {
    for (const bool fifo : {true, false}) {
        fs::remove(settings, ec);
        if (fifo)
            ASSERT_EQ(mkfifo(settings.c_str(), 0644), 0);
        else
            fs::create_symlink("/dev/zero", settings);
        e2e::Process quillet(program, {"2"});
        const std::string ours =
            "xdotool search --onlyvisible --pid " + std::to_string(quillet.Pid()) + " 2>/dev/null";
        EXPECT_TRUE(e2e::WaitFor([&] { return !e2e::Run(ours).empty(); }))
            << (fifo ? "FIFO" : "/dev/zero");
        EXPECT_TRUE(quillet.Running());
    }
}

TEST_F(QuilletE2e, AnEmptyTitleKeyLeavesTheTitleBarEmpty) {
    Settings("[SET]\nTit=\nTit1=" + std::string(kCaption) + "\n");
    e2e::Process quillet(program);
    // Our window, found by its class; both title properties end up empty.
    std::string names;
    const bool empty = e2e::WaitFor([&] {
        const std::string id = e2e::Run(
            "xdotool search --onlyvisible --classname '^Quillet$' 2>/dev/null | head -n 1");
        if (id.empty()) return false;
        names = e2e::Run("xprop -id " + id.substr(0, id.find('\n')) + " WM_NAME _NET_WM_NAME");
        // xprop shows an empty text as nothing after the equals sign.
        return names == "WM_NAME(UTF8_STRING) = \n_NET_WM_NAME(UTF8_STRING) = \n";
    });
    EXPECT_TRUE(empty) << names;
    EXPECT_TRUE(quillet.Running());
}

TEST_F(QuilletE2e, AReadOnlySettingsFileRefusesTheStoredTickWrittenBack) {
    if (e2e::Run("command -v xclip").empty()) GTEST_SKIP() << "xclip is not installed";
    // No write bit: read-only for everyone, as the read-only attribute makes a file.
    const std::string text = std::string("[SET]\nTit=") + kCaption + "\nShowGG=1\n";
    Settings(text);
    chmod(settings.c_str(), 0444);
    e2e::Process quillet(program, {"2"});
    // Setting the stored tick writes it back: the standard error box, captioned with the title.
    ASSERT_TRUE(e2e::WaitFor(Shown));
    std::string copied;
    EXPECT_TRUE(e2e::WaitFor([&] {
        e2e::Run(std::string("xdotool search --onlyvisible --name '^") + kCaption +
                 "$' windowfocus --sync key --clearmodifiers ctrl+c 2>/dev/null");
        copied = e2e::Run("xclip -o -selection clipboard 2>/dev/null");
        return copied.find("\nUnable to write to " + settings + "\n") != std::string::npos;
    })) << copied;
    EXPECT_EQ(SettingsText(), text);
    e2e::Run("xdotool key Return");
    // Then the window opens all the same.
    EXPECT_TRUE(e2e::WaitFor([] { return VisibleWindowsCalled(kCaption) == 1; }));
    EXPECT_TRUE(quillet.Running());
}

// With the keyboard alone: Escape closes the window, and the companion ends.
TEST_F(QuilletE2e, EscapeClosesTheWindow) {
    Settings(std::string("[SET]\nTit=") + kCaption + "\n");
    e2e::Process quillet(program, {"2"});
    ASSERT_TRUE(e2e::WaitFor(Shown));
    // A key that comes before the toolkit has taken the focus the window system gave is lost;
    // Escape is pressed again until the window has seen it (a second one changes nothing).
    bool ended = false;
    for (int attempt = 0; attempt < 5 && !ended; ++attempt) {
        e2e::Run(std::string("xdotool search --onlyvisible --name '^") + kCaption +
                 "$' windowfocus --sync key --clearmodifiers Escape 2>/dev/null");
        ended = e2e::WaitFor([&] { return !quillet.Running(); }, std::chrono::seconds(3));
    }
    EXPECT_TRUE(ended) << "still open";
    EXPECT_FALSE(Shown());
}

TEST_F(QuilletE2e, VantrelStartsItBesideItself) {
    fs::copy_file(e2e::BinDir() + "/Vantrel", dir.Path() + "/Vantrel");
    Settings(std::string("[SET]\nTit=") + kCaption + "\n");
    e2e::Process vantrel(dir.Path() + "/Vantrel");
    const bool shown = e2e::WaitFor(Shown, std::chrono::seconds(30));
    // The companion runs detached from Vantrel; end it by the id of the process at our path.
    const std::string pids = e2e::Run("pgrep -f '^" + program + "( |$)'");
    std::istringstream in(pids);
    for (std::string pid; std::getline(in, pid);)
        if (!pid.empty()) kill(std::stoi(pid), SIGKILL);
    EXPECT_TRUE(shown);
    EXPECT_NE(pids, "");
}

}  // namespace
