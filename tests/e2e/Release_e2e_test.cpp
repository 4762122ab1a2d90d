// The release as users get it: the archive unpacked by an ordinary user, and the programs on
// a Wayland desktop (through XWayland) and without any display.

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

TEST(Release, TheArchiveUnpackedByAnOrdinaryUserRunsAndWritesItsReportBesideItself) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    if (geteuid() != 0) GTEST_SKIP() << "becoming another user needs root";
    const std::string build = e2e::BinDir() + "/..";
    e2e::TempDir work;
    ASSERT_EQ(Status("cpack -G TGZ --config '" + build + "/CPackConfig.cmake' -B '" + work.Path() +
                     "/pack' >/dev/null"),
              0);
    const std::string archive =
        e2e::Run("ls '" + work.Path() + "'/pack/Vantrel-*-*.tar.gz | head -n 1 | tr -d '\\n'");
    ASSERT_FALSE(archive.empty());

    // An empty folder of the user "nobody", the archive unpacked there by that user.
    const std::string home = work.Path() + "/home";
    const std::string runtime = work.Path() + "/runtime";
    ASSERT_EQ(Status("mkdir -m 700 '" + home + "' '" + runtime + "' && chown nobody '" + home +
                     "' '" + runtime + "' && chmod 755 '" + work.Path() + "'"),
              0);
    const std::string asNobody =
        "setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME='" + home +
        "' XDG_RUNTIME_DIR='" + runtime + "' ";
    ASSERT_EQ(Status("chmod 644 '" + archive + "' && chmod 755 '" + work.Path() + "/pack' && " +
                     asNobody + "tar -xzf '" + archive + "' -C '" + home + "'"),
              0);
    const std::string folder =
        e2e::Run("ls -d '" + home + "'/Vantrel-*/ | head -n 1 | tr -d '\\n'");
    for (const char* name :
         {"Vantrel", "Quillet", "Quillet.dll", "README.txt", "share/applications/vantrel.desktop",
          "share/icons/hicolor/128x128/apps/vantrel.png"})
        EXPECT_TRUE(fs::exists(folder + name)) << name;
    EXPECT_EQ(e2e::Run("head -n 1 '" + folder + "README.txt' | cut -d ' ' -f 1,2"),
              std::string("Vantrel ") + VANTREL_VERSION + "\n");
    EXPECT_EQ(Status("desktop-file-validate '" + folder + "share/applications/vantrel.desktop'"),
              0);

    e2e::Process vantrel("/usr/bin/setpriv",
                         {"--reuid=nobody", "--regid=nogroup", "--clear-groups", "env",
                          "HOME=" + home, "XDG_RUNTIME_DIR=" + runtime, folder + "Vantrel"});
    EXPECT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); }));
    EXPECT_TRUE(e2e::WaitFor([&] { return fs::exists(folder + "检测报告.txt"); }));
    // Vantrel started the companion from the folder, detached: end it by its path.
    e2e::Run("pkill -KILL -f '^" + folder + "Quillet'");
}

TEST(Release, TheDesktopEntryIsRegisteredWithTheFoldersPathAndRemovedAgain) {
    e2e::TempDir home;
    const std::string folder = home.Path() + "/my \"tools\" $HOME";
    fs::create_directories(folder);
    fs::copy_file(e2e::BinDir() + "/Vantrel", folder + "/Vantrel");
    const std::string script = VANTREL_SOURCE_DIR "/scripts/install-desktop-entry.sh";
    const std::string env = "HOME='" + home.Path() + "' XDG_DATA_HOME= ";
    ASSERT_EQ(Status(env + "'" + script + "' '" + folder + "' >/dev/null"), 0);
    const std::string entry = home.Path() + "/.local/share/applications/vantrel.desktop";
    EXPECT_EQ(Status("desktop-file-validate '" + entry + "'"), 0);
    // The Exec line, unquoted as a launcher does, names our program exactly.
    EXPECT_EQ(e2e::Run("grep '^Exec=' '" + entry + "'"),
              "Exec=\"" + home.Path() + "/my \\\\\"tools\\\\\" \\\\$HOME/Vantrel\"\n");
    ASSERT_EQ(Status(env + "'" + script + "' --remove >/dev/null"), 0);
    EXPECT_FALSE(fs::exists(entry));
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
