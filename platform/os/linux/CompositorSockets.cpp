#include "platform/os/linux/CompositorSockets.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/os/linux/EnvironmentValue.h"

namespace os::linux_ {
namespace {

std::optional<std::pair<dev_t, ino_t>> PidNamespace(const std::string& proc) {
    struct stat st {};
    if (stat((proc + "/ns/pid").c_str(), &st) != 0) return std::nullopt;
    return std::pair{st.st_dev, st.st_ino};
}

}  // namespace

bool WaitReady(int fd, short events, Deadline deadline) {
    for (;;) {
        // Rounded up: a timeout means the deadline has passed, not that it is under 1 ms away.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{fd, events, 0};
        const int n = poll(&p, 1, static_cast<int>(left.count()));
        if (n > 0) return true;
        if (n < 0 && errno != EINTR) return false;
    }
}

std::optional<std::string> WaylandSocketPath() {
    const std::string name = EnvironmentValue("WAYLAND_DISPLAY");
    if (name.empty()) return std::nullopt;
    if (name[0] == '/') return name;
    const std::string runtime = EnvironmentValue("XDG_RUNTIME_DIR");
    if (runtime.empty()) return std::nullopt;
    return runtime + "/" + name;
}

int ConnectUnix(const std::string& path, Deadline deadline) {
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof(address.sun_path)) return -1;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) return fd;
    // A listener with a full backlog makes us wait; one that never accepts, past the bound.
    if (errno == EAGAIN || errno == EINPROGRESS) {
        int error = 0;
        socklen_t length = sizeof(error);
        if (WaitReady(fd, POLLOUT, deadline) &&
            getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0)
            return fd;
    }
    close(fd);
    return -1;
}

bool SendAll(int fd, std::string_view data, Deadline deadline) {
    while (!data.empty()) {
        const ssize_t n = send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (n > 0) {
            data.remove_prefix(static_cast<size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            if (!WaitReady(fd, POLLOUT, deadline)) return false;
        } else {
            return false;
        }
    }
    return true;
}

std::optional<std::string> Receive(int fd, std::optional<std::size_t> size, std::size_t cap,
                                   Deadline deadline) {
    if (size && *size > cap) return std::nullopt;
    std::string data;
    char buffer[65536];
    while (!size || data.size() < *size) {
        const size_t want = size ? std::min(sizeof(buffer), *size - data.size()) : sizeof(buffer);
        const ssize_t n = recv(fd, buffer, want, 0);
        if (n > 0) {
            data.append(buffer, static_cast<size_t>(n));
            if (data.size() > cap) return std::nullopt;
        } else if (n == 0) {
            return size ? std::nullopt : std::optional<std::string>(std::move(data));
        } else if (errno == EINTR) {
            continue;
        } else if (errno == EAGAIN) {
            if (!WaitReady(fd, POLLIN, deadline)) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return data;
}

bool PeerSharesPidNamespace(int fd) {
    ucred peer{};
    socklen_t length = sizeof(peer);
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.pid <= 0) return false;
    const auto theirs = PidNamespace("/proc/" + std::to_string(peer.pid));
    const auto ours = PidNamespace("/proc/self");
    return theirs && ours && *theirs == *ours;
}

NativeListing FailedListing(std::string problem) {
    NativeListing listing;
    listing.status = NativeListing::Status::kFailed;
    listing.problem = std::move(problem);
    return listing;
}

NativeListing ListingFrom(int fd, std::vector<NativeWindow> windows) {
    // PIDs counted in another namespace would name unrelated processes here.
    if (!PeerSharesPidNamespace(fd))
        for (NativeWindow& window : windows) window.pid = 0;
    NativeListing listing;
    listing.status = NativeListing::Status::kListed;
    listing.windows = std::move(windows);
    return listing;
}

}  // namespace os::linux_
