#include "platform/os/linux/StreamConnect.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/time.h>
#include <sys/un.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

namespace os::linux_ {
namespace {

// What is left until `deadline`, rounded up: nothing left means it has passed, not that it is
// under a millisecond away.
std::chrono::milliseconds Left(Deadline deadline) {
    return std::chrono::ceil<std::chrono::milliseconds>(deadline -
                                                        std::chrono::steady_clock::now());
}

bool SetBlocking(int fd, bool blocking) {
    const int flags = fcntl(fd, F_GETFL);
    return flags >= 0 &&
           fcntl(fd, F_SETFL, blocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK) == 0;
}

bool SetSendTimeout(int fd, std::chrono::microseconds timeout) {
    const timeval value{static_cast<time_t>(timeout.count() / 1'000'000),
                        static_cast<suseconds_t>(timeout.count() % 1'000'000)};
    return setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &value, sizeof value) == 0;
}

// A Unix listener's backlog was full. Nothing can be polled for that: connecting again without
// O_NONBLOCK, under a send timeout, lets the kernel wake us when the listener takes a
// connection, and gives EAGAIN when the time is up. Returns 0 or errno.
int AwaitBacklog(int fd, const sockaddr* address, socklen_t length, Deadline deadline) {
    if (!SetBlocking(fd, true)) return errno;
    int error = EAGAIN;
    for (auto left = Left(deadline); left.count() > 0; left = Left(deadline)) {
        // Never zero, which would mean no timeout at all.
        if (!SetSendTimeout(fd, left)) {
            error = errno;
            break;
        }
        error = connect(fd, address, length) == 0 ? 0 : errno;
        if (error != EAGAIN && error != EINTR) break;
        if (error == EINTR) error = EAGAIN;
    }
    SetSendTimeout(fd, std::chrono::microseconds(0));
    if (!SetBlocking(fd, false) && error == 0) error = errno;
    return error;
}

// A TCP handshake under way. Returns 0 or errno.
int AwaitHandshake(int fd, Deadline deadline) {
    if (!WaitReady(fd, POLLOUT, deadline)) return ETIMEDOUT;
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) return errno;
    return error;
}

}  // namespace

bool WaitReady(int fd, short events, Deadline deadline) {
    for (;;) {
        const auto left = Left(deadline);
        if (left.count() <= 0) return false;
        pollfd p{fd, events, 0};
        const int n = poll(&p, 1, static_cast<int>(left.count()));
        if (n > 0) return true;
        if (n < 0 && errno != EINTR) return false;
    }
}

Connection ConnectStream(const sockaddr* address, socklen_t length, Deadline deadline) {
    Connection connection;
    Fd fd(socket(address->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!fd.valid()) {
        connection.error = errno;
        return connection;
    }
    int error = connect(fd.get(), address, length) == 0 ? 0 : errno;
    if (error == EAGAIN && address->sa_family == AF_UNIX)
        error = AwaitBacklog(fd.get(), address, length, deadline);
    else if (error == EINPROGRESS || error == EINTR)  // a handshake goes on after a signal too
        error = AwaitHandshake(fd.get(), deadline);
    if (error != 0)
        connection.error = error;
    else
        connection.fd = std::move(fd);
    return connection;
}

Connection ConnectUnix(const std::string& path, bool abstract, Deadline deadline) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    Connection refused;
    if (path.empty()) {
        refused.error = ENOENT;
        return refused;
    }
    // A path keeps room for its NUL; an abstract name has a NUL in front instead.
    if (path.size() + 1 > sizeof address.sun_path) {
        refused.error = ENAMETOOLONG;
        return refused;
    }
    std::memcpy(address.sun_path + (abstract ? 1 : 0), path.data(), path.size());
    // An abstract name is exactly as long as it is; the rest would be part of it.
    const auto length =
        abstract ? static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size())
                 : static_cast<socklen_t>(sizeof address);
    return ConnectStream(reinterpret_cast<const sockaddr*>(&address), length, deadline);
}

}  // namespace os::linux_
