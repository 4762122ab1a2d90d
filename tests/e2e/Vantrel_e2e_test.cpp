// Vantrel on the X display: main window, application window, single instance, companion.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "tests/support/E2e.h"

namespace {

namespace fs = std::filesystem;

constexpr char kMainCaption[] = "TovikriziV2.00";

bool HasApplicationWindowOf(const std::string& title) {
    for (const auto& line : e2e::TopLevelWindows())
        if (line.find("\tTApplication\t" + title) != std::string::npos &&
            line.size() == line.find("\tTApplication\t") + 14 + title.size())
            return true;
    return false;
}

int CountMainWindows() {
    int n = 0;
    for (const auto& line : e2e::TopLevelWindows())
        if (line.size() >= sizeof kMainCaption && line.ends_with(std::string("\t") + kMainCaption))
            ++n;
    return n;
}

class VantrelE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        // A copy in a folder of its own, so the companion's presence is under the test's control.
        program = dir.Path() + "/Vantrel";
        fs::copy_file(e2e::BinDir() + "/Vantrel", program);
    }
    e2e::TempDir dir;
    std::string program;
};

TEST_F(VantrelE2e, MainWindowAndApplicationWindowAppear) {
    e2e::Process vantrel(program);
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); }));
    EXPECT_TRUE(HasApplicationWindowOf("TovikriziV2.0"));
    EXPECT_TRUE(vantrel.Running());
}

TEST_F(VantrelE2e, SecondStartEndsAndBringsTheFirstForward) {
    e2e::Process first(program);
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); }));
    // Cover the first window with another program's window.
    e2e::Process cover("/usr/bin/xmessage", {"-geometry", "800x600+0+0", "cover"});
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::TopMostMappedTitle() == "xmessage"; }));

    e2e::Process second(program);
    EXPECT_EQ(second.Wait(std::chrono::seconds(20)), 0);
    EXPECT_TRUE(first.Running());
    EXPECT_TRUE(e2e::WaitFor([] { return e2e::TopMostMappedTitle() == kMainCaption; }));
    EXPECT_EQ(CountMainWindows(), 1);
    EXPECT_TRUE(HasApplicationWindowOf("TovikriziV2.0"));
}

TEST_F(VantrelE2e, RenamedCopyRunsBesideTheFirst) {
    const std::string renamed = dir.Path() + "/Vantrel2";
    fs::copy_file(program, renamed);
    e2e::Process first(program);
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); }));
    e2e::Process second(renamed);
    EXPECT_TRUE(e2e::WaitFor([] { return CountMainWindows() == 2; }));
    EXPECT_TRUE(first.Running());
    EXPECT_TRUE(second.Running());
}

TEST_F(VantrelE2e, WithoutTheCompanionNothingIsStartedOrShown) {
    e2e::Process vantrel(program);
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); }));
    // Once the start has been handled: the main window only, no companion window, no message
    // box, and nothing started from the program's folder but the program.
    e2e::Run(std::string("xdotool search --name '^") + kMainCaption + "$' windowfocus --sync");
    ASSERT_TRUE(e2e::EventsHandled(kMainCaption)) << "the main window lost the keyboard";
    EXPECT_EQ(e2e::MappedTitles(), std::vector<std::string>{kMainCaption});
    EXPECT_EQ(e2e::Run("pgrep -f '^" + dir.Path() + "/'"), std::to_string(vantrel.Pid()) + "\n");
    EXPECT_TRUE(vantrel.Running());
}

// Chinese in the controls and in the panes comes from one face: each face of a font file that
// is drawn with maps the file once more, and reads and hints its glyphs again.
TEST_F(VantrelE2e, EachFontFileIsMappedOnceAfterTheStart) {
    e2e::Process vantrel(program);
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); }));
    ASSERT_TRUE(e2e::EventsHandled(kMainCaption));
    std::ifstream maps("/proc/" + std::to_string(vantrel.Pid()) + "/maps");
    std::map<std::string, int> mappings;
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string range, mode, offset, device, inode, path;
        fields >> range >> mode >> offset >> device >> inode >> path;
        for (const char* kind : {".ttf", ".ttc", ".otf"})
            if (path.ends_with(kind)) ++mappings[path];
    }
    ASSERT_FALSE(mappings.empty()) << "no font file is mapped";
    for (const auto& [path, count] : mappings) EXPECT_EQ(count, 1) << path;
}

}  // namespace
