// The programs as users start them on a Wayland desktop (through XWayland) and without any
// display. (The archive and the desktop entry are the package's tests.)

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/E2e.h"

namespace {

namespace fs = std::filesystem;

constexpr char kMainCaption[] = "TovikriziV2.00";

// Runs `command` through the shell and returns its exit code.
int Status(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Both programs ask Qt for X11 even when a Wayland compositor is named beside the X display.
TEST(Release, BesideAWaylandDisplayTheProgramsRunOnX11) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    e2e::TempDir dir;
    fs::copy_file(e2e::BinDir() + "/Vantrel", dir.Path() + "/Vantrel");
    e2e::Process vantrel("/usr/bin/env", {"-u", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY=wayland-0",
                                          "XDG_SESSION_TYPE=wayland", dir.Path() + "/Vantrel"});
    EXPECT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); }));
}

TEST(Release, WithoutAnyDisplayBothProgramsSaySoAndEndWithAnError) {
    for (const char* program : {"Vantrel", "Quillet"}) {
        e2e::TempDir dir;
        const std::string out = dir.Path() + "/err";
        const int status = Status("env -u DISPLAY -u WAYLAND_DISPLAY '" + e2e::BinDir() + "/" +
                                  program + "' 2 2>'" + out + "'");
        EXPECT_EQ(status, 1) << program;  // an exit code, not a crash
        EXPECT_EQ(e2e::Run("cat '" + out + "'"),
                  std::string(program) +
                      " needs an X11 display (an X server, or XWayland on a Wayland desktop), "
                      "and DISPLAY names none.\n");
    }
}

}  // namespace
