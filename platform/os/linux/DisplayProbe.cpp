#include "platform/os/linux/DisplayProbe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/os/linux/CompositorSockets.h"
#include "platform/os/linux/EnvironmentValue.h"
#include "platform/os/linux/UnixPeers.h"

namespace os::linux_ {
namespace {

using X11 = DisplayCheck::X11;

// libxcb writes the server's reason for turning a client away straight to standard error; it
// is caught here to become part of our one line.
class CaughtStderr {
  public:
    CaughtStderr() {
        if (pipe2(pipe_, O_CLOEXEC) != 0) return;
        fcntl(pipe_[1], F_SETFL, O_NONBLOCK);  // a reason longer than the pipe is cut, not hung
        saved_ = dup(STDERR_FILENO);
        if (saved_ >= 0) dup2(pipe_[1], STDERR_FILENO);
    }
    // Gives standard error back and returns what was written to it meanwhile.
    std::string Release() {
        std::string text;
        if (saved_ < 0) return text;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
        close(pipe_[1]);
        pipe_[1] = -1;
        char buffer[512];
        for (ssize_t n; (n = read(pipe_[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
        return text;
    }
    ~CaughtStderr() {
        Release();
        for (int fd : pipe_)
            if (fd >= 0) close(fd);
    }

  private:
    int pipe_[2] = {-1, -1};
    int saved_ = -1;
};

std::string Trimmed(std::string text) {
    const size_t end = text.find_last_not_of(" \t\r\n");
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

// Connects a socket of `family` to `address`, waiting at most `bound`; returns 0 or errno.
int TryConnect(int family, const sockaddr* address, socklen_t length,
               std::chrono::milliseconds bound) {
    const int fd = socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return errno;
    int error = 0;
    if (connect(fd, address, length) != 0) {
        error = errno;
        if (error == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            socklen_t size = sizeof error;
            error = poll(&p, 1, static_cast<int>(bound.count())) == 1 ? 0 : ETIMEDOUT;
            if (error == 0) getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
        }
    }
    close(fd);
    return error;
}

int TryUnixSocket(const std::string& path, bool abstract, std::chrono::milliseconds bound) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() + 1 >= sizeof address.sun_path) return ENAMETOOLONG;
    std::memcpy(address.sun_path + (abstract ? 1 : 0), path.data(), path.size());
    const socklen_t length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + (abstract ? 1 : 0));
    return TryConnect(AF_UNIX, reinterpret_cast<const sockaddr*>(&address),
                      abstract ? length : sizeof address, bound);
}

// Why the socket that xcb gave up on does not take a connection: tried again here, for errno.
void ClassifySocket(const std::string& host, int number, std::chrono::milliseconds bound,
                    DisplayCheck& check) {
    int error = 0;
    std::string where;
    if (const std::vector<std::string> local = LocalXServerAddresses(check.display);
        !local.empty()) {
        const std::string& path = local.front();
        where = path;
        if (TryUnixSocket(path, /*abstract=*/true, bound) == 0)
            return;  // answers now: left as Failed
        error = TryUnixSocket(path, /*abstract=*/false, bound);
    } else {
        addrinfo hints{};
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        const std::string port = std::to_string(6000 + number);
        if (const int gai = getaddrinfo(host.c_str(), port.c_str(), &hints, &found); gai != 0) {
            check.x11 = X11::NoServer;
            check.detail = host + ": " + gai_strerror(gai);
            return;
        }
        error = TryConnect(found->ai_family, found->ai_addr, found->ai_addrlen, bound);
        freeaddrinfo(found);
        where = host + " port " + port;
    }
    if (error == 0) return;
    check.x11 = error == ENOENT         ? X11::NoServer
                : error == ECONNREFUSED ? X11::Refused
                                        : X11::Failed;
    // the place says it all where nothing listens or accepts; otherwise the error is added
    check.detail = check.x11 == X11::Failed ? where + ": " + std::strerror(error) : where;
}

void CheckX11(std::chrono::milliseconds bound, DisplayCheck& check) {
    check.display = EnvironmentValue("DISPLAY");
    if (check.display.empty()) return;  // Unnamed
    char* host = nullptr;
    int number = 0;
    int screen = 0;
    if (xcb_parse_display(check.display.c_str(), &host, &number, &screen) == 0) {
        check.x11 = X11::NotAName;
        return;
    }
    const std::string hostName = host ? host : "";
    std::free(host);

    CaughtStderr caught;
    xcb_connection_t* connection = xcb_connect(check.display.c_str(), nullptr);
    const int error = xcb_connection_has_error(connection);
    const std::string said = Trimmed(caught.Release());
    xcb_disconnect(connection);
    if (error == 0) {
        check.x11 = X11::Usable;
    } else if (error == XCB_CONN_CLOSED_INVALID_SCREEN) {
        check.x11 = X11::NoScreen;
    } else if (error == XCB_CONN_CLOSED_PARSE_ERR) {
        check.x11 = X11::NotAName;
    } else if (!said.empty()) {
        // Only a server that was reached says why it refuses: at the handshake, that is the
        // authorisation (a missing or wrong cookie).
        check.x11 = X11::NotAuthorised;
        check.detail = said;
    } else {
        check.x11 = X11::Failed;
        ClassifySocket(hostName, number, bound, check);
    }
}

bool CompositorAnswers(std::chrono::milliseconds bound) {
    const std::optional<std::string> path = WaylandSocketPath();
    return path && TryUnixSocket(*path, /*abstract=*/false, bound) == 0;
}

}  // namespace

DisplayCheck CheckDisplays(std::chrono::milliseconds bound) {
    DisplayCheck check;
    CheckX11(bound, check);
    check.waylandCompositor = CompositorAnswers(bound);
    return check;
}

}  // namespace os::linux_
