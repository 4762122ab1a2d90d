// Named mutexes on this machine: one per name, user and X display, whichever way $DISPLAY
// names the display.

#include "platform/os/linux/FlockMutexes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "companion/Announcement.h"
#include "platform/text/LockNames.h"
#include "tests/support/Displays.h"
#include "tests/support/E2e.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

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

// The number of the display in $DISPLAY (":N" or ":N.S").
std::string DisplayNumber() {
    std::string name = std::getenv("DISPLAY");
    name = name.substr(name.find(':') + 1);
    return name.substr(0, name.find('.'));
}

// Without $XDG_RUNTIME_DIR the locks live in /tmp/vantrel-<uid> only while that folder is the
// user's own with mode 0700; else in $HOME/.cache/vantrel, said on standard error. Quillet runs
// in namespaces of its own (mounts and PIDs, so the real /tmp is never touched and everything
// started there ends with it), with a fresh /tmp where a squatter prepared the folder first.
struct SquatCase {
    const char* name;
    const char* squat;  // shell commands run before Quillet; $folder is /tmp/vantrel-<uid>
    bool fallback;      // the locks must go to the home folder
};

class LockFolderE2e : public ::testing::TestWithParam<SquatCase> {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        if (geteuid() != 0) GTEST_SKIP() << "namespaces of its own need root";
        if (!fs::is_directory("/mnt")) GTEST_SKIP() << "no /mnt to carry the test folder";
        // Root in a container may still be refused new namespaces.
        if (e2e::Run("unshare -m -p -f --kill-child --mount-proc sh -c 'mount -t tmpfs tmpfs "
                     "/tmp && echo ok' 2>/dev/null") != "ok\n")
            GTEST_SKIP() << "cannot make mount and PID namespaces with a fresh /tmp here";
        chmod(dir.Path().c_str(), 0755);
        fs::copy_file(e2e::BinDir() + "/Quillet", dir.Path() + "/Quillet");
        std::ofstream(dir.Path() + "/Quillet.dll") << "[SET]\nTit=" << kCaption << "\n";
    }
    // The mutex file Quillet holds open, as its own mounts name it; empty when none.
    static std::string HeldMutex(int pid) {
        std::error_code ec;
        for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
            const std::string target = fs::read_symlink(fd.path(), ec).string();
            if (target.ends_with(".mutex")) return target;
        }
        return {};
    }
    // The first child of `pid`: the program, the first process of the new PID namespace.
    static int ChildOf(int pid) {
        const std::string p = std::to_string(pid);
        std::ifstream children("/proc/" + p + "/task/" + p + "/children");
        int child = -1;
        children >> child;
        return child;
    }
    static constexpr char kCaption[] = "QuilletLockE2E";
    e2e::TempDir dir;
};

TEST_P(LockFolderE2e, LocksGoToAFolderOnlyTheUserControls) {
    const SquatCase& c = GetParam();
    const std::string folder = "/tmp/vantrel-" + std::to_string(geteuid());
    const std::string home = "/tmp/home";
    const std::string lock = text::LockFileName(companion::kMutexName, ":" + DisplayNumber());
    // The test folder reaches the fresh /tmp through /mnt, so the program, its settings file
    // and the file of its standard error stay where the test reads them. The display is
    // reached through its abstract socket, which the fresh /tmp does not hide.
    const std::string script =
        "set -e; d='" + dir.Path() + "'; folder=" + folder + "; lock=\"$folder/" + lock +
        "\"\n"
        "mount --make-rprivate /; mount --bind \"$d\" /mnt; mount -t tmpfs tmpfs /tmp\n"
        "mkdir -p \"$d\"; mount --bind /mnt \"$d\"; umount /mnt\n"
        "mkdir -m 0755 " +
        home + "\n" + c.squat + "\nexec env -u XDG_RUNTIME_DIR HOME=" + home +
        " \"$d/Quillet\" 2>\"$d/err\"\n";
    e2e::Process quillet("/usr/bin/unshare",
                         {"-m", "-p", "-f", "--kill-child", "--mount-proc", "sh", "-c", script});
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kCaption); }, 60s))
        << "Quillet stopped: " << quillet.Wait(1s);
    const int pid = ChildOf(quillet.Pid());
    const std::string expected = (c.fallback ? home + "/.cache/vantrel/" : folder + "/") + lock;
    EXPECT_TRUE(e2e::WaitFor([&] { return HeldMutex(pid) == expected; })) << HeldMutex(pid);
    // What Quillet said of its lock folder, line by line (Qt may add lines of its own).
    std::ifstream errors(dir.Path() + "/err");
    std::vector<std::string> said;
    for (std::string line; std::getline(errors, line);)
        if (line.find("lock files") != std::string::npos) said.push_back(line);
    if (c.fallback) {
        EXPECT_EQ(said, std::vector<std::string>{folder +
                                                 " is not a private folder of this user (owner, "
                                                 "mode 0700); lock files go to " +
                                                 home + "/.cache/vantrel"});
        struct stat st {};
        ASSERT_EQ(
            stat(("/proc/" + std::to_string(pid) + "/root" + home + "/.cache/vantrel").c_str(),
                 &st),
            0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
    } else {
        EXPECT_TRUE(said.empty()) << said.front();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LockFolderE2e,
    ::testing::Values(
        SquatCase{"Absent", "", false}, SquatCase{"Private", "mkdir -m 0700 $folder", false},
        // Another user made it first, opened it to all and holds the program's lock.
        SquatCase{"AnotherUsersWithTheLockHeld",
                  "mkdir -m 0777 $folder; chown 65534:65534 $folder; touch \"$lock\"; "
                  "chown 65534:65534 \"$lock\"; flock \"$lock\" sleep 600 &",
                  true},
        SquatCase{"AnotherUsersPrivate", "mkdir -m 0700 $folder; chown 65534:65534 $folder", true},
        SquatCase{"OursOpenToOthers", "mkdir -m 0777 $folder", true},
        SquatCase{"LinkToAFolderOfOurs",
                  "mkdir -m 0700 /tmp/elsewhere; ln -s /tmp/elsewhere $folder", true},
        SquatCase{"File", "touch $folder", true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
