#include "platform/os/linux/FlockMutexes.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/text/LockNames.h"

namespace os::linux_ {
namespace {

class FlockHandle final : public MutexHandle {
  public:
    FlockHandle(int fd, bool existed) : fd_(fd), existed_(existed) {}
    ~FlockHandle() override {
        if (fd_ >= 0) close(fd_);  // closing drops the lock
    }
    bool AlreadyExisted() const override { return existed_; }

  private:
    int fd_;
    bool existed_;
};

std::string LockFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) return runtime;
    std::string folder = "/tmp/vantrel-" + std::to_string(geteuid());
    mkdir(folder.c_str(), 0700);
    return folder;
}

// The X display this process shows its windows on, in its normal form; empty without one.
std::string DisplayOfProcess() {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) return {};
    char* host = nullptr;
    int display = 0, screen = 0;
    // A name libxcb cannot parse cannot be connected to either; it stands for itself.
    if (!xcb_parse_display(name, &host, &display, &screen)) return name;
    const std::string normal = NormalDisplayName(host ? host : "", display);
    std::free(host);
    return normal;
}

}  // namespace

std::unique_ptr<MutexHandle> FlockMutexes::Create(std::string_view name) {
    const std::string path = LockFolder() + "/" + LockFileName(name, DisplayOfProcess());
    // O_CLOEXEC: programs we start must not inherit the lock and keep it alive after us.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return std::make_unique<FlockHandle>(-1, false);
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return std::make_unique<FlockHandle>(fd, false);
    const bool held = errno == EWOULDBLOCK;
    return std::make_unique<FlockHandle>(fd, held);
}

}  // namespace os::linux_
