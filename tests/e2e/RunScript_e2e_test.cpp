// The README's run command, interrupted as a terminal interrupts it: whatever way it ends, the
// program, the companion it started and the display it started are gone.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "tests/support/E2e.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Alive(pid_t pid) {
    return kill(pid, 0) == 0;
}

TEST(RunScript, CtrlCEndsTheProgramTheCompanionAndTheDisplay) {
    if (std::system("command -v import >/dev/null") != 0)
        GTEST_SKIP() << "ImageMagick's import, which the run command uses, is not installed";
    e2e::TempDir dir;
    for (const char* name : {"Vantrel", "Quillet", "Quillet.dll"})
        fs::copy_file(e2e::BinDir() + "/" + name, dir.Path() + "/" + name);
    const std::string log = dir.Path() + "/run.log";

    const pid_t script = fork();
    ASSERT_GE(script, 0);
    if (script == 0) {
        // A process group of its own, as a terminal gives its foreground job; no display, so
        // the script starts one of its own.
        setsid();
        unsetenv("DISPLAY");
        setenv("VANTREL_RUN_BIN", dir.Path().c_str(), 1);
        freopen(log.c_str(), "w", stdout);
        dup2(fileno(stdout), STDERR_FILENO);
        execl("/bin/bash", "bash", VANTREL_SOURCE_DIR "/scripts/run.sh",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    bool reaped = false;
    const auto ended = [&] {
        return reaped || (reaped = waitpid(script, &status, WNOHANG) == script);
    };

    ASSERT_TRUE(
        e2e::WaitFor([&] { return ReadFile(log).find("Press Ctrl+C") != std::string::npos; },
                     std::chrono::seconds(90)))
        << ReadFile(log);
    std::smatch found;
    const std::string text = ReadFile(log);
    ASSERT_TRUE(std::regex_search(text, found, std::regex(R"(display :(\d+) \(pid (\d+)\))")))
        << text;
    const std::string socket = "/tmp/.X11-unix/X" + found[1].str();
    const pid_t vantrel = std::stoi(found[2].str());
    const std::string companion = "pgrep -f '^" + dir.Path() + "/Quillet'";
    // All three run before the interrupt, so their absence afterwards says something.
    ASSERT_TRUE(Alive(vantrel));
    ASSERT_TRUE(fs::exists(socket));
    ASSERT_TRUE(e2e::WaitFor([&] { return !e2e::Run(companion).empty(); })) << "no companion";

    kill(-script, SIGINT);
    ASSERT_TRUE(e2e::WaitFor(ended, std::chrono::seconds(30))) << "the run command went on";
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_FALSE(Alive(vantrel));
    EXPECT_TRUE(e2e::WaitFor([&] { return e2e::Run(companion).empty(); }));
    EXPECT_TRUE(e2e::WaitFor([&] { return !fs::exists(socket); }))
        << "the display is still there";
    if (!ended()) {
        kill(-script, SIGKILL);
        waitpid(script, &status, 0);
    }
}

}  // namespace
