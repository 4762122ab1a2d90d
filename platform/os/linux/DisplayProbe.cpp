#include "platform/os/linux/DisplayProbe.h"

#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/os/linux/CompositorSockets.h"
#include "platform/os/linux/EnvironmentValue.h"
#include "platform/os/linux/Fd.h"
#include "platform/os/linux/StreamConnect.h"
#include "platform/os/linux/UnixPeers.h"

namespace os::linux_ {
namespace {

using X11 = DisplayCheck::X11;

// libxcb writes the server's reason for turning a client away straight to standard error; it
// is caught here to become part of our one line.
class CaughtStderr {
  public:
    CaughtStderr() {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) return;
        reader_.Reset(ends[0]);
        writer_.Reset(ends[1]);
        fcntl(writer_.get(), F_SETFL,
              O_NONBLOCK);  // a reason longer than the pipe is cut, not hung
        saved_.Reset(dup(STDERR_FILENO));
        if (saved_.valid()) dup2(writer_.get(), STDERR_FILENO);
    }
    // Gives standard error back and returns what was written to it meanwhile.
    std::string Release() {
        std::string text;
        if (!saved_.valid()) return text;
        dup2(saved_.get(), STDERR_FILENO);
        saved_.Reset();
        writer_.Reset();
        char buffer[512];
        for (ssize_t n; (n = read(reader_.get(), buffer, sizeof buffer)) > 0;)
            text.append(buffer, n);
        return text;
    }
    ~CaughtStderr() { Release(); }

  private:
    Fd reader_, writer_, saved_;
};

std::string Trimmed(std::string text) {
    const size_t end = text.find_last_not_of(" \t\r\n");
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

// Connects to the Unix socket at `path` (an abstract name when `abstract`), waiting at most
// `bound`; returns 0 or errno.
int TryUnixSocket(const std::string& path, bool abstract, std::chrono::milliseconds bound) {
    return ConnectUnix(path, abstract, std::chrono::steady_clock::now() + bound).error;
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
        error = ConnectStream(found->ai_addr, found->ai_addrlen,
                              std::chrono::steady_clock::now() + bound)
                    .error;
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
