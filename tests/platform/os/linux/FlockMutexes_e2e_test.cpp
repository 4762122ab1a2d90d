// Named mutexes on this machine: one per name, user and X display, whichever way $DISPLAY
// names the display.

#include "platform/os/linux/FlockMutexes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/Displays.h"
#include "tests/support/E2e.h"

namespace {

namespace fs = std::filesystem;

class FlockMutexesE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* old = std::getenv("XDG_RUNTIME_DIR")) oldRuntime = old;
        setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    }
    void TearDown() override {
        if (oldRuntime.empty()) {
            unsetenv("XDG_RUNTIME_DIR");
        } else {
            setenv("XDG_RUNTIME_DIR", oldRuntime.c_str(), 1);
        }
    }
    e2e::TempDir runtime;
    std::string oldRuntime;
    os::linux_::FlockMutexes mutexes;
};

TEST_F(FlockMutexesE2e, EveryNameOfTheLocalDisplayMeetsTheSameMutex) {
    std::unique_ptr<os::MutexHandle> first;
    {
        e2e::UseDisplay display(":7");
        first = mutexes.Create("Vantrel");
    }
    EXPECT_FALSE(first->AlreadyExisted());
    EXPECT_TRUE(fs::exists(runtime.Path() + "/Vantrel@:7.mutex"));
    for (const char* name : {":7", ":7.0", ":7.1", "unix:7", "unix/:7"}) {
        e2e::UseDisplay display(name);
        EXPECT_TRUE(mutexes.Create("Vantrel")->AlreadyExisted()) << name;
    }
    // Another display, another host, another name: each has a mutex of its own.
    for (const auto& [display, name] : {std::pair{":8", "Vantrel"},
                                        {"desk:7", "Vantrel"},
                                        {":7", "Vantrel2"},
                                        {":7", "Orrela2003.6.6"}}) {
        e2e::UseDisplay use(display);
        EXPECT_FALSE(mutexes.Create(name)->AlreadyExisted()) << display << " " << name;
    }
    EXPECT_TRUE(fs::exists(runtime.Path() + "/Vantrel@desk:7.mutex"));
    // The lock goes with its last handle.
    first.reset();
    e2e::UseDisplay display("unix:7");
    EXPECT_FALSE(mutexes.Create("Vantrel")->AlreadyExisted());
}

}  // namespace
