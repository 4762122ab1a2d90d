/*
 * Helpers shared by compositor window sources: finding the Wayland socket, sending and receiving
 * under a deadline, and judging whether the peer's PIDs mean anything here. SendAll and Receive
 * retry on EINTR and call WaitReady on EAGAIN, so on a nonblocking socket they wait instead of
 * spinning, and they give up once the deadline passes. ListingFrom relies on
 * PeerSharesPidNamespace, which compares the device and inode of the peer's /proc ns/pid link with
 * our own.
 */
#include "platform/os/linux/CompositorSockets.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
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
    // Two processes share a PID namespace exactly when these links have the same device and inode.
    return std::pair{st.st_dev, st.st_ino};
}

}  // namespace

std::optional<std::string> WaylandSocketPath() {
    const std::string name = EnvironmentValue("WAYLAND_DISPLAY");
    if (name.empty()) return std::nullopt;
    if (name[0] == '/') return name;
    const std::string runtime = EnvironmentValue("XDG_RUNTIME_DIR");
    if (runtime.empty()) return std::nullopt;
    return runtime + "/" + name;
}

bool SendAll(int fd, std::string_view data, Deadline deadline) {
    while (!data.empty()) {
        // MSG_NOSIGNAL makes a closed peer show up as an error, which returns false, instead of
        // raising SIGPIPE.
        const ssize_t n = send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (n > 0) {
            data.remove_prefix(static_cast<size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            if (!WaitReady(fd, POLLOUT, deadline)) return false;
        } else {
            // A send that returns 0, or any other error, ends the send as failed.
            return false;
        }
    }
    return true;
}

std::optional<std::string> Receive(int fd, std::optional<std::size_t> size, std::size_t cap,
                                   Deadline deadline) {
    // A declared size above the cap is refused before anything is read.
    if (size && *size > cap) return std::nullopt;
    std::string data;
    char buffer[65536];
    while (!size || data.size() < *size) {
        // With a size of 100 and 60 bytes already held, at most 40 bytes are asked for, so any
        // bytes after the reply stay in the socket.
        const size_t want = size ? std::min(sizeof(buffer), *size - data.size()) : sizeof(buffer);
        const ssize_t n = recv(fd, buffer, want, 0);
        if (n > 0) {
            data.append(buffer, static_cast<size_t>(n));
            if (data.size() > cap) return std::nullopt;
        } else if (n == 0) {
            // The end of the stream before the declared size is a failure; without a declared
            // size, it marks a complete reply.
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
