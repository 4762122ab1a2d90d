#include "platform/os/linux/VolumeSpace.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

namespace os::linux_ {
namespace {

std::int64_t Bytes(std::uint64_t count, std::uint64_t unit) {
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (unit != 0 && count > kMax / unit) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(count * unit);
}

// Takes the worker's answer if it has come (or the worker died); true when done.
bool Collect(BoundedSpaceQueries::Query& query, int timeoutMs) {
    if (query.answered) return true;
    pollfd p{query.fd.get(), POLLIN, 0};
    int ready;
    do {
        ready = poll(&p, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0) return false;
    VolumeSpace space;
    const ssize_t n = read(query.fd.get(), &space, sizeof space);
    if (n == static_cast<ssize_t>(sizeof space)) query.space = space;
    query.answered = true;
    query.fd.Reset();
    // The worker ends right after writing (or has ended without writing).
    waitpid(query.pid, nullptr, 0);
    query.pid = -1;
    return true;
}

}  // namespace

BoundedSpaceQueries::Query::~Query() {
    fd.Reset();
    if (pid > 0) {
        // Still blocked: a network mount's wait ends with the kill; a FUSE request's only
        // when its server goes. Either way the worker is not waited for; once we are gone the
        // system reaps it.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, WNOHANG);
    }
}

BoundedSpaceQueries::~BoundedSpaceQueries() = default;

std::shared_ptr<BoundedSpaceQueries::Query> BoundedSpaceQueries::Start(const std::string& key,
                                                                       const std::string& path) {
    if (const auto it = latest_.find(key); it != latest_.end() && !Collect(*it->second, 0))
        return nullptr;  // the last worker is still blocked
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return nullptr;
    Fd answer(pipeFds[0]), worker(pipeFds[1]);
    const char* const where = path.c_str();
    const pid_t pid = fork();
    if (pid < 0) return nullptr;
    if (pid == 0) {
        // The worker: only system calls from here on, as the parent may have other threads.
        struct statvfs s {};
        if (statvfs(where, &s) == 0) {
            const std::uint64_t unit = s.f_frsize ? s.f_frsize : s.f_bsize;
            const VolumeSpace space{Bytes(s.f_blocks, unit), Bytes(s.f_bavail, unit), unit};
            [[maybe_unused]] const ssize_t n = write(worker.get(), &space, sizeof space);
        }
        _exit(0);
    }
    worker.Reset();
    auto query = std::make_shared<Query>(pid, std::move(answer));
    latest_[key] = query;
    return query;
}

std::optional<VolumeSpace> BoundedSpaceQueries::Await(
    Query& query, std::chrono::steady_clock::time_point deadline) {
    using namespace std::chrono;
    for (;;) {
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
        if (Collect(query, static_cast<int>(std::max<long long>(0, left)))) return query.space;
        if (left <= 0) return std::nullopt;
    }
}

}  // namespace os::linux_
