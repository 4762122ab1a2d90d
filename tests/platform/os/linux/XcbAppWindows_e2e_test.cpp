// The application window on the X display: a second instance's request reaches the first
// one's listener, also while the first reads windows on its shared connection.

#include "platform/os/linux/XcbAppWindows.h"

#include <gtest/gtest.h>
#include <poll.h>

#include "platform/os/linux/XSession.h"
#include "platform/os/linux/XcbTopLevelWindows.h"
#include "tests/support/E2e.h"

namespace {

using os::linux_::XcbAppWindows;

constexpr char kTitle[] = "应用窗口 AppWindowsE2e";

bool Readable(int fd, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, timeoutMs) == 1 && (p.revents & POLLIN);
}

bool ApplicationWindowListed(const std::string& title) {
    for (const std::string& line : e2e::TopLevelWindows())
        if (line.ends_with("\tTApplication\t" + title)) return true;
    return false;
}

class AppWindowsE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    }
};

TEST_F(AppWindowsE2e, ARequestReachesTheListenerWhileTheSharedConnectionReads) {
    os::linux_::XSession shared;
    os::linux_::XcbTopLevelWindows windows(shared);
    XcbAppWindows first;
    first.SetTitle(kTitle);
    ASSERT_GE(first.EventFd(), 0);
    ASSERT_TRUE(e2e::WaitFor([] { return ApplicationWindowListed(kTitle); }));
    EXPECT_FALSE(first.TakeActivationRequest());

    XcbAppWindows second;
    second.SetTitle("");
    ASSERT_TRUE(second.ActivateOther("TApplication", kTitle));
    // The first instance is busy with round trips on its shared connection meanwhile; the
    // message must still wake its listener.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(windows.List().empty());
    ASSERT_TRUE(Readable(first.EventFd(), 10000));
    EXPECT_TRUE(first.TakeActivationRequest());
    EXPECT_FALSE(first.TakeActivationRequest());  // taken once
    EXPECT_FALSE(Readable(first.EventFd(), 0));
}

TEST_F(AppWindowsE2e, OnlyAnotherWindowOfThatClassAndTitleIsAsked) {
    XcbAppWindows self;
    self.SetTitle(kTitle);
    ASSERT_TRUE(e2e::WaitFor([] { return ApplicationWindowListed(kTitle); }));
    EXPECT_FALSE(self.ActivateOther("TApplication", kTitle));  // its own window
    XcbAppWindows other;
    EXPECT_FALSE(other.ActivateOther("TApplication", std::string(kTitle) + " "));
    EXPECT_FALSE(other.ActivateOther("Other", kTitle));
    EXPECT_TRUE(other.ActivateOther("TApplication", kTitle));
    ASSERT_TRUE(Readable(self.EventFd(), 10000));
    EXPECT_TRUE(self.TakeActivationRequest());
}

}  // namespace
