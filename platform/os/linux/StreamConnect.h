#pragma once
// Connecting a stream socket, Unix or TCP, without waiting past a deadline.

#include <sys/socket.h>

#include <chrono>
#include <string>

#include "platform/os/linux/Fd.h"

namespace os::linux_ {

using Deadline = std::chrono::steady_clock::time_point;

// A connection made, or the system's reason why none was.
struct Connection {
    Fd fd;          // connected, non-blocking, close-on-exec; none when `error` is set
    int error = 0;  // errno of the failed attempt
};

// Connects a stream socket of `address`'s family. A Unix listener whose backlog is full is
// waited for until `deadline` (EAGAIN when it is still full then); a TCP connection not made by
// then gives ETIMEDOUT.
Connection ConnectStream(const sockaddr* address, socklen_t length, Deadline deadline);

// The Unix socket bound at `path`, or the abstract address named `path` (without its leading
// NUL). ENOENT for an empty path, ENAMETOOLONG for one too long for an address.
Connection ConnectUnix(const std::string& path, bool abstract, Deadline deadline);

// Waits until `fd` is ready for `events` (poll's flags); false when `deadline` passes first
// or poll fails.
bool WaitReady(int fd, short events, Deadline deadline);

}  // namespace os::linux_
