// Two X displays of one user: each runs its own Vantrel and its own Quillet, as Windows keeps
// its single-instance mutexes per session.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/Displays.h"
#include "tests/support/E2e.h"

namespace {

namespace fs = std::filesystem;

constexpr char kMainCaption[] = "TovikriziV2.00";
constexpr char kCompanionCaption[] = "QuilletTwoDisplays";

bool MappedOn(const std::string& display, const std::string& title) {
    e2e::UseDisplay use(display);
    return e2e::WindowMapped(title);
}

class DisplaysE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display) GTEST_SKIP() << "no X display";
        first = display;
        if (e2e::Run("command -v Xvfb").empty()) GTEST_SKIP() << "Xvfb not installed";
        if (!fs::exists(e2e::BinDir() + "/Quillet")) GTEST_SKIP() << "Quillet not built";
        fs::copy_file(e2e::BinDir() + "/Vantrel", dir.Path() + "/Vantrel");
        fs::copy_file(e2e::BinDir() + "/Quillet", dir.Path() + "/Quillet");
        // An ASCII caption, so that standard tools find the companion by name.
        std::ofstream(dir.Path() + "/Quillet.dll") << "[SET]\nTit=" << kCompanionCaption << "\n";
    }
    void TearDown() override {
        // The companions run detached; end the copies started from our folder, one by one.
        std::istringstream pids(e2e::Run("pgrep -f '" + dir.Path() + "/Quillet'"));
        for (std::string pid; std::getline(pids, pid);)
            if (!pid.empty()) e2e::Run("kill " + pid);
    }
    std::string first;
    e2e::TempDir dir;
};

TEST_F(DisplaysE2e, EachDisplayRunsItsOwnVantrelAndQuillet) {
    e2e::OwnDisplay second;
    ASSERT_FALSE(second.Name().empty()) << "Xvfb did not start";
    e2e::Process here(dir.Path() + "/Vantrel");
    ASSERT_TRUE(e2e::WaitFor([&] { return MappedOn(first, kCompanionCaption); }));
    // The same user and runtime folder, another display: not a second instance.
    e2e::Process there("/usr/bin/env", {"DISPLAY=" + second.Name(), dir.Path() + "/Vantrel"});
    EXPECT_TRUE(e2e::WaitFor([&] { return MappedOn(second.Name(), kMainCaption); }));
    EXPECT_TRUE(e2e::WaitFor([&] { return MappedOn(second.Name(), kCompanionCaption); }));
    EXPECT_TRUE(here.Running());
    EXPECT_TRUE(there.Running());
    EXPECT_TRUE(MappedOn(first, kMainCaption));

    // A second start on either display still hands over to that display's instance.
    e2e::Process again("/usr/bin/env", {"DISPLAY=" + second.Name(), dir.Path() + "/Vantrel"});
    EXPECT_EQ(again.Wait(std::chrono::seconds(30)), 0);
    EXPECT_TRUE(there.Running());
    // Its companion found that display's companion running and ended: one per display.
    EXPECT_TRUE(e2e::WaitFor(
        [&] { return e2e::Run("pgrep -fc '" + dir.Path() + "/Quillet 1$'") == "2\n"; }));
}

}  // namespace
