#include "platform/os/linux/FlockMutexes.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>

#include "platform/os/linux/EnvironmentValue.h"
#include "platform/os/linux/Fd.h"
#include "platform/text/LockNames.h"

namespace os::linux_ {
namespace {

class FlockHandle final : public MutexHandle {
  public:
    FlockHandle(Fd fd, bool existed) : fd_(std::move(fd)), existed_(existed) {}
    bool AlreadyExisted() const override { return existed_; }

  private:
    Fd fd_;  // the lock goes when it closes
    bool existed_;
};

text::FolderStat StatOf(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return {};
    return {true, S_ISDIR(st.st_mode), st.st_uid, st.st_mode};
}

std::string HomeFolder() {
    if (std::string home = EnvironmentValue("HOME"); !home.empty()) return home;
    const passwd* user = getpwuid(geteuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

// $XDG_RUNTIME_DIR is the user's own by contract. The shared folder under /tmp serves only
// while it is private: one another user made first (or one opened to others) would let them
// hold our locks. Then the locks go to a folder in the home, and the user is told once (a
// program asks for more than one mutex). Empty when there is no folder to use.
std::string LockFolder() {
    if (std::string runtime = EnvironmentValue("XDG_RUNTIME_DIR"); !runtime.empty()) return runtime;
    const std::string shared = "/tmp/vantrel-" + std::to_string(geteuid());
    mkdir(shared.c_str(), 0700);
    if (text::PrivateFolder(StatOf(shared), geteuid())) return shared;
    const std::string home = HomeFolder();
    const std::string own = home.empty() ? std::string() : home + "/.cache/vantrel";
    if (!own.empty()) {
        mkdir((home + "/.cache").c_str(), 0700);
        mkdir(own.c_str(), 0700);
    }
    static std::once_flag said;
    std::call_once(said, [&] {
        std::fprintf(stderr,
                     "%s is not a private folder of this user (owner, mode 0700); lock files go "
                     "to %s\n",
                     shared.c_str(), own.empty() ? "nowhere (no home folder)" : own.c_str());
    });
    return own;
}

// The X display this process shows its windows on, in its normal form; empty without one.
std::string DisplayOfProcess() {
    const std::string name = EnvironmentValue("DISPLAY");
    if (name.empty()) return {};
    char* host = nullptr;
    int display = 0, screen = 0;
    // A name libxcb cannot parse cannot be connected to either; it stands for itself.
    if (!xcb_parse_display(name.c_str(), &host, &display, &screen)) return name;
    const std::string normal = text::NormalDisplayName(host ? host : "", display);
    std::free(host);
    return normal;
}

}  // namespace

std::unique_ptr<MutexHandle> FlockMutexes::Create(std::string_view name) {
    const std::string folder = LockFolder();
    // Without a folder the name cannot be held: reported as if no other existed.
    if (folder.empty()) return std::make_unique<FlockHandle>(Fd(), false);
    const std::string path = folder + "/" + text::LockFileName(name, DisplayOfProcess());
    // O_CLOEXEC: programs we start must not inherit the lock and keep it alive after us.
    Fd fd(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!fd.valid()) return std::make_unique<FlockHandle>(Fd(), false);
    const bool held = flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    return std::make_unique<FlockHandle>(std::move(fd), held);
}

}  // namespace os::linux_
