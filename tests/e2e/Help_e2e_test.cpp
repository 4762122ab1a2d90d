// The help group, the honour-roll menu item and the about window of the real Vantrel on the X
// display.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/E2e.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr char kMainCaption[] = "TovikriziV2.00";
constexpr char kCompanionCaption[] = "Orrel软件&战略伙伴";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool HasTool(const std::string& tool) {
    return !e2e::Run("command -v " + tool).empty();
}

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

// Absolute geometry of the window titled `title`, from xwininfo.
Geometry GeometryOf(const std::string& title) {
    std::istringstream in(e2e::Run("xwininfo -name '" + title + "' 2>/dev/null"));
    Geometry g;
    for (std::string line; std::getline(in, line);) {
        auto value = [&line] { return std::stoi(line.substr(line.find(':') + 1)); };
        if (line.find("Absolute upper-left X:") != std::string::npos) g.x = value();
        if (line.find("Absolute upper-left Y:") != std::string::npos) g.y = value();
        if (line.find("  Width:") != std::string::npos) g.width = value();
        if (line.find("  Height:") != std::string::npos) g.height = value();
    }
    return g;
}

// How much brighter the top edge of a panel `height` high at (x, y) is than its bottom edge,
// along 40 pixels, inside a 1-pixel border: above 0 when its bevels are raised, below 0 when
// lowered, 0 when the screen could not be read.
long TopOverBottom(int x, int y, int height) {
    const auto row = [x](int at) {
        const std::string rgb =
            e2e::Run("import -silent -window root -crop 40x1+" + std::to_string(x) + "+" +
                     std::to_string(at) + " -depth 8 rgb:- 2>/dev/null");
        long sum = 0;
        for (const unsigned char c : rgb) sum += c;
        return rgb.size() == 3 * 40 ? sum : -1;
    };
    const long top = row(y + 1), bottom = row(y + height - 2);
    return top < 0 || bottom < 0 ? 0 : top - bottom;
}

// The children of this process named `name` (as /proc/PID/stat has it), each with its state.
std::vector<std::pair<int, char>> ChildrenNamed(const std::string& name) {
    std::vector<std::pair<int, char>> children;
    const std::string self = std::to_string(getpid());
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        std::ifstream in(entry.path() / "stat");
        std::string text;
        std::getline(in, text);
        const auto open = text.find('('), close = text.rfind(')');
        if (open == std::string::npos || close == std::string::npos ||
            text.compare(open + 1, close - open - 1, name) != 0)
            continue;
        std::istringstream rest(text.substr(close + 1));
        char state = 0;
        std::string parent;
        if (rest >> state >> parent && parent == self)
            children.emplace_back(std::stoi(entry.path().filename()), state);
    }
    return children;
}

// While the object lives, a program named `name` whose starter has gone comes to this process
// instead of init (PR_SET_CHILD_SUBREAPER): Vantrel starts the companion detached, and the
// test sees when it ends and how. The ones left are ended and reaped when the object goes.
class Adopted {
  public:
    explicit Adopted(std::string name) : name_(std::move(name)) {
        prctl(PR_SET_CHILD_SUBREAPER, 1);
    }
    ~Adopted() {
        prctl(PR_SET_CHILD_SUBREAPER, 0);
        for (const auto& [pid, state] : ChildrenNamed(name_)) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    Adopted(const Adopted&) = delete;
    Adopted& operator=(const Adopted&) = delete;

    // Waits until one of them has ended and returns its exit code; -1 when none ended.
    int WaitForEnd() {
        int pid = -1;
        if (!e2e::WaitFor([&] {
                for (const auto& [child, state] : ChildrenNamed(name_))
                    if (state == 'Z') return pid = child, true;
                return false;
            }))
            return -1;
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

  private:
    std::string name_;
};

class HelpE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        if (!HasTool("xdotool")) GTEST_SKIP() << "xdotool is not installed";
        program = dir.Path() + "/Vantrel";
        fs::copy_file(e2e::BinDir() + "/Vantrel", program);
    }
    // Starts our copy and gives its main window the keyboard focus.
    std::unique_ptr<e2e::Process> Start() {
        auto vantrel = std::make_unique<e2e::Process>(program);
        EXPECT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); }));
        e2e::Run(std::string("xdotool search --name '^") + kMainCaption +
                 "$' windowfocus --sync 2>/dev/null");
        return vantrel;
    }
    // Opens the menu "相关[&A]" and picks its item number `index` (0 = "查看荣誉榜...");
    // the menu must open and close again.
    static void PickHelpMenuItem(int index) {
        ASSERT_TRUE(e2e::OpenMenu(kMainCaption, "alt+a")) << "the menu did not open";
        std::string keys;
        for (int i = 0; i < index; ++i) keys += "Down ";
        ASSERT_TRUE(e2e::PickInMenu(keys + "Return")) << "the menu did not close";
    }
    void TearDown() override {
        // The companion runs detached from us; end the copies started from our folder, one
        // by one by their ids.
        std::istringstream pids(e2e::Run("pgrep -f '" + dir.Path() + "/Quillet'"));
        for (std::string pid; std::getline(pids, pid);)
            if (!pid.empty()) e2e::Run("kill " + pid);
    }
    e2e::TempDir dir;
    std::string program;
};

TEST_F(HelpE2e, StartsOnTheFeaturesTopic) {
    if (!HasTool("xclip")) GTEST_SKIP() << "xclip is not installed";
    auto vantrel = Start();
    // Click into the help pane, select everything and copy it, as a user would.
    const Geometry main = GeometryOf(kMainCaption);
    ASSERT_GT(main.width, 0);
    std::string expected = ReadFile(std::string(VANTREL_SOURCE_DIR) + "/resources/help/topic3.txt");
    while (!expected.empty() && expected.back() == '\n') expected.pop_back();
    std::string copied;
    e2e::WaitFor(
        [&] {
            e2e::Run("xdotool mousemove " + std::to_string(main.x + main.width - 150) + " " +
                     std::to_string(main.y + main.height / 2) +
                     " click 1 key --clearmodifiers ctrl+a ctrl+c");
            copied = e2e::Clipboard();
            return copied == expected;
        },
        10s);
    EXPECT_EQ(copied, expected);
    EXPECT_TRUE(vantrel->Running());
}

TEST_F(HelpE2e, HonourRollStartsTheCompanionWithItsCheckBox) {
    const std::string companion = e2e::BinDir() + "/Quillet";
    if (!fs::exists(companion))
        GTEST_SKIP() << "the companion program is not built in " << e2e::BinDir();
    fs::copy_file(companion, dir.Path() + "/Quillet");
    // The user chose not to see the companion at start: the automatic start shows nothing,
    // so the window that appears is the one the menu asked for.
    const std::string settings = dir.Path() + "/Quillet.dll";
    std::ofstream(settings) << "[SET]\r\nShowGG=1\r\n";

    Adopted companions("Quillet");
    auto vantrel = Start();
    // Vantrel's automatic start of the companion ends before showing anything.
    ASSERT_EQ(companions.WaitForEnd(), 1);
    ASSERT_FALSE(e2e::WindowMapped(kCompanionCaption));

    PickHelpMenuItem(0);
    EXPECT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kCompanionCaption); }));
    EXPECT_FALSE(e2e::Run("pgrep -f '" + dir.Path() + "/Quillet 2$'").empty())
        << "no companion started with \"2\"";
    // With "2" the check box shows the stored choice and writes it back unchanged.
    EXPECT_NE(ReadFile(settings).find("ShowGG=1"), std::string::npos);
}

TEST_F(HelpE2e, HonourRollWithoutTheCompanionDoesNothing) {
    auto vantrel = Start();
    PickHelpMenuItem(0);
    ASSERT_TRUE(e2e::EventsHandled(kMainCaption)) << "the main window lost the keyboard";
    // The main window only: no companion, no message box.
    EXPECT_EQ(e2e::MappedTitles(), std::vector<std::string>{kMainCaption});
    EXPECT_EQ(e2e::Run("pgrep -f '^" + dir.Path() + "/Quillet( |$)'"), "");
    EXPECT_TRUE(vantrel->Running());
}

TEST_F(HelpE2e, AboutWindowOpensCentredAndItsClosePanelClosesIt) {
    auto vantrel = Start();
    PickHelpMenuItem(1);  // "关于我们..."
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped("关于"); }));
    const Geometry main = GeometryOf(kMainCaption);
    const Geometry about = GeometryOf("关于");
    EXPECT_EQ(about.width, 251);
    EXPECT_EQ(about.height, 363);
    EXPECT_NEAR(about.x + about.width / 2, main.x + main.width / 2, 2);
    EXPECT_NEAR(about.y + about.height / 2, main.y + main.height / 2, 2);

    // Press on the close panel, release far away: it closes all the same. The panel, 25 pixels
    // high at the bottom inside the 2-pixel border, shows that it has seen the press by
    // lowering its bevels; measured left of its caption.
    const int panelX = about.x + 2 + 4, panelY = about.y + about.height - 2 - 25;
    ASSERT_TRUE(e2e::WaitFor([&] { return TopOverBottom(panelX, panelY, 25) > 0; }))
        << "the close panel never looked raised";
    e2e::Run("xdotool mousemove " + std::to_string(about.x + about.width / 2) + " " +
             std::to_string(about.y + about.height - 8) + " mousedown 1");
    ASSERT_TRUE(e2e::WaitFor([&] {
        return TopOverBottom(panelX, panelY, 25) < 0 || !e2e::WindowMapped("关于");
    })) << "the press was not seen";
    EXPECT_TRUE(e2e::WindowMapped("关于")) << "closed on the press";
    e2e::Run("xdotool mousemove 5 5 mouseup 1");
    EXPECT_TRUE(e2e::WaitFor([] { return !e2e::WindowMapped("关于"); }));
    EXPECT_TRUE(vantrel->Running());
}

TEST_F(HelpE2e, StartUpPictureFromTheMenuIsCentredAndClosesOnARelease) {
    auto vantrel = Start();
    PickHelpMenuItem(3);  // "启动申明..."
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped("StaPIC"); }));
    std::istringstream dimensions(e2e::Run("xdpyinfo | awk '/dimensions:/{print $2}' | tr x ' '"));
    int width = 0, height = 0;
    dimensions >> width >> height;
    ASSERT_GT(width, 0);
    const Geometry picture = GeometryOf("StaPIC");
    // (screen - size) / 2, rounded down: 284, 214 on a 1024 x 768 screen.
    EXPECT_EQ(picture.width, 455);
    EXPECT_EQ(picture.height, 340);
    EXPECT_EQ(picture.x, (width - 455) / 2);
    EXPECT_EQ(picture.y, (height - 340) / 2);
    e2e::Run("xdotool mousemove " + std::to_string(picture.x + 200) + " " +
             std::to_string(picture.y + 150) + " click 1");
    EXPECT_TRUE(e2e::WaitFor([] { return !e2e::WindowMapped("StaPIC"); }));
    EXPECT_TRUE(vantrel->Running());
}

}  // namespace
