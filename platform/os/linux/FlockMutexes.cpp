#include "platform/os/linux/FlockMutexes.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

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

// A mutex name may hold any character; '/' would leave the folder, so it is escaped.
std::string FileNameFor(std::string_view name) {
    std::string out;
    for (char c : name)
        out += (c == '/' || c == '%') ? (c == '/' ? "%2F" : "%25") : std::string(1, c);
    if (out == "." || out == "..") out = "%2E" + out.substr(1);
    return out + ".mutex";
}

}  // namespace

std::unique_ptr<MutexHandle> FlockMutexes::Create(std::string_view name) {
    const std::string path = LockFolder() + "/" + FileNameFor(name);
    // O_CLOEXEC: programs we start must not inherit the lock and keep it alive after us.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return std::make_unique<FlockHandle>(-1, false);
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return std::make_unique<FlockHandle>(fd, false);
    const bool held = errno == EWOULDBLOCK;
    return std::make_unique<FlockHandle>(fd, held);
}

}  // namespace os::linux_
