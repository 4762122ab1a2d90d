// The display probe over sockets the test serves: a compositor that takes connections, one too
// busy to take any, none at all; an X display name with no server behind it.

#include "platform/os/linux/DisplayProbe.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/os/linux/Fd.h"
#include "platform/os/linux/StreamConnect.h"
#include "tests/platform/os/linux/TempFolderTest.h"

namespace {

using os::DisplayCheck;
using os::linux_::Fd;

// A silent compositor keeps the program two seconds; a test gives it a tenth of one.
constexpr std::chrono::milliseconds kShortBound{100};

// Sets `name` to `value` (unset for nothing) for the object's life.
class EnvironmentOverride {
  public:
    EnvironmentOverride(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~EnvironmentOverride() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

Fd Listener(const std::string& path, int backlog) {
    Fd fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (bind(fd.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd.get(), backlog) != 0)
        return Fd();
    return fd;
}

using DisplayProbeTest = TempFolderTest;

TEST_F(DisplayProbeTest, ACompositorCountsOnlyWhenItTakesTheConnectionWithinTheBound) {
    const EnvironmentOverride noX("DISPLAY", std::nullopt);
    const std::string open = dir + "/wayland-open", busy = dir + "/wayland-busy";
    const Fd taking = Listener(open, 8);
    const Fd full = Listener(busy, 0);
    ASSERT_TRUE(taking.valid() && full.valid());
    // The one place in the busy compositor's backlog is taken.
    const os::linux_::Connection filler = os::linux_::ConnectUnix(
        busy, false, std::chrono::steady_clock::now() + std::chrono::seconds(10));
    ASSERT_TRUE(filler.fd.valid());
    struct Case {
        const char* what;
        std::optional<std::string> waylandDisplay;
        bool compositor;
    };
    const Case cases[] = {
        {"a compositor that takes connections", open, true},
        {"a compositor whose backlog stays full", busy, false},
        {"no socket at the path", dir + "/wayland-none", false},
        {"WAYLAND_DISPLAY unset", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EnvironmentOverride wayland("WAYLAND_DISPLAY", c.waylandDisplay);
        const DisplayCheck check = os::linux_::CheckDisplays(kShortBound);
        EXPECT_EQ(check.waylandCompositor, c.compositor);
        EXPECT_EQ(check.x11, DisplayCheck::X11::Unnamed);
    }
}

TEST_F(DisplayProbeTest, AnXDisplayWithoutAServerSaysWhereNothingListens) {
    const EnvironmentOverride wayland("WAYLAND_DISPLAY", std::nullopt);
    // A display number nobody uses: no socket file, no abstract name.
    const auto used = [](int number) {
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
        return std::filesystem::exists(path) ||
               os::linux_::ConnectUnix(path, true, std::chrono::steady_clock::now() + kShortBound)
                       .error != ECONNREFUSED;
    };
    int number = 4917;
    while (used(number)) ++number;
    const std::string name = ":" + std::to_string(number);
    const EnvironmentOverride x("DISPLAY", name);
    const DisplayCheck check = os::linux_::CheckDisplays(kShortBound);
    EXPECT_EQ(check.display, name);
    EXPECT_EQ(check.x11, DisplayCheck::X11::NoServer);
    EXPECT_EQ(check.detail, "/tmp/.X11-unix/X" + std::to_string(number));
    EXPECT_FALSE(check.waylandCompositor);
}

}  // namespace
