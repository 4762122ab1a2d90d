/*
 * Decides whether a process talks to a local server over a Unix socket. SocketInodes gathers the
 * inodes of the process's socket descriptors from /proc. UnixSockets dumps every Unix socket of
 * the namespace, with its bound address and its peer's inode, through NETLINK_SOCK_DIAG.
 * ConnectedTo follows each of the process's inodes to its peer's entry and compares the peer's
 * address with the wanted ones, which LocalXServerAddresses supplies for an X display.
 */
#include "platform/os/linux/UnixPeers.h"

#include <dirent.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sock_diag.h>
#include <linux/unix_diag.h>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

#include "platform/os/linux/Fd.h"

namespace os::linux_ {
namespace {

// Inodes of the sockets among the descriptors of `pid`; nothing when they cannot be read.
std::optional<std::set<ino_t>> SocketInodes(pid_t pid) {
    const std::string folder = "/proc/" + std::to_string(pid) + "/fd";
    DIR* dir = opendir(folder.c_str());
    if (!dir) return std::nullopt;
    std::set<ino_t> inodes;
    while (const dirent* entry = readdir(dir)) {
        char target[64];
        const std::string link = folder + "/" + entry->d_name;
        // One byte is kept back for the NUL, which readlink does not write.
        const ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
        // The "." and ".." entries and descriptors closed since the listing fail here and are
        // skipped.
        if (n <= 0) continue;
        target[n] = '\0';
        unsigned long long inode = 0;
        // A socket descriptor links to a name like "socket:[12345]", which gives inode 12345;
        // links to files and pipes do not match and add nothing.
        if (std::sscanf(target, "socket:[%llu]", &inode) == 1) inodes.insert(inode);
    }
    closedir(dir);
    return inodes;
}

struct UnixSocket {
    std::string address;  // "@..." for an abstract one; empty when unbound
    ino_t peer = 0;
};

// Every Unix socket of this network namespace, by inode; nothing when the kernel does not say.
std::optional<std::map<ino_t, UnixSocket>> UnixSockets() {
    const Fd netlink(socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_SOCK_DIAG));
    const int fd = netlink.get();
    if (fd < 0) return std::nullopt;
    struct {
        nlmsghdr header;
        unix_diag_req request;
    } message{};
    message.header.nlmsg_len = sizeof message;
    message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    message.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    message.request.sdiag_family = AF_UNIX;
    // All state bits are set, so listening, connected and unconnected sockets are all dumped.
    message.request.udiag_states = ~0u;
    message.request.udiag_show = UDIAG_SHOW_NAME | UDIAG_SHOW_PEER;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (sendto(fd, &message, sizeof message, 0, reinterpret_cast<sockaddr*>(&kernel),
               sizeof kernel) != static_cast<ssize_t>(sizeof message))
        return std::nullopt;
    std::map<ino_t, UnixSocket> sockets;
    // Aligned so that the start of the buffer can be read as an nlmsghdr.
    alignas(nlmsghdr) char buffer[32768];
    for (;;) {
        const ssize_t received = recv(fd, buffer, sizeof buffer, 0);
        if (received <= 0) break;
        auto left = static_cast<unsigned>(received);
        // One recv may carry several messages; NLMSG_OK stops at the end of the bytes received or
        // at a truncated header.
        for (auto* h = reinterpret_cast<nlmsghdr*>(buffer); NLMSG_OK(h, left);
             h = NLMSG_NEXT(h, left)) {
            // Only NLMSG_DONE marks the dump as complete; an error message discards everything
            // gathered.
            if (h->nlmsg_type == NLMSG_DONE) return sockets;
            if (h->nlmsg_type == NLMSG_ERROR) return std::nullopt;
            const auto* diag = static_cast<const unix_diag_msg*>(NLMSG_DATA(h));
            // The entry is created even when no attribute follows, leaving an empty address and
            // peer 0 for an unbound, unconnected socket.
            UnixSocket& socket = sockets[diag->udiag_ino];
            // The attribute bytes are what the message holds beyond its header and the fixed
            // unix_diag_msg.
            int attributes = static_cast<int>(h->nlmsg_len - NLMSG_LENGTH(sizeof *diag));
            for (auto* a = reinterpret_cast<rtattr*>(const_cast<unix_diag_msg*>(diag) + 1);
                 RTA_OK(a, attributes); a = RTA_NEXT(a, attributes)) {
                const char* data = static_cast<const char*>(RTA_DATA(a));
                const size_t size = RTA_PAYLOAD(a);
                if (a->rta_type == UNIX_DIAG_NAME && size > 0) {
                    // An abstract name starts with a NUL and is kept whole, including any later
                    // NULs, behind "@"; a path name is cut at its first NUL.
                    socket.address = data[0] == '\0' ? "@" + std::string(data + 1, size - 1)
                                                     : std::string(data, strnlen(data, size));
                } else if (a->rta_type == UNIX_DIAG_PEER && size >= sizeof(std::uint32_t)) {
                    std::uint32_t peer = 0;
                    std::memcpy(&peer, data, sizeof peer);
                    // The peer is given as the inode of the socket at the other end, which is a
                    // key of the same map.
                    socket.peer = peer;
                }
            }
        }
    }
    return std::nullopt;  // the dump ended without its end
}

}  // namespace

// For ":1", xcb_parse_display gives an empty host and number 1, so the result is
// "/tmp/.X11-unix/X1" and "@/tmp/.X11-unix/X1"; the host string is allocated by xcb and released
// with free below.
std::vector<std::string> LocalXServerAddresses(const std::string& display) {
    char* host = nullptr;
    int number = 0;
    if (display.empty() || xcb_parse_display(display.c_str(), &host, &number, nullptr) == 0)
        return {};
    const std::string hostName = host ? host : "";
    std::free(host);
    // A host other than "unix" means a display reached over TCP.
    if (!hostName.empty() && hostName != "unix") return {};
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
    return {path, "@" + path};
}

std::optional<bool> ConnectedTo(pid_t pid, const std::vector<std::string>& addresses) {
    const std::optional<std::set<ino_t>> inodes = SocketInodes(pid);
    if (!inodes) return std::nullopt;
    // A process without sockets is answered without asking the kernel.
    if (inodes->empty()) return false;
    const std::optional<std::map<ino_t, UnixSocket>> sockets = UnixSockets();
    if (!sockets) return std::nullopt;
    for (const ino_t inode : *inodes) {
        const auto own = sockets->find(inode);
        // A socket the dump does not list, or one without a peer, cannot lead to a server.
        if (own == sockets->end() || own->second.peer == 0) continue;
        const auto peer = sockets->find(own->second.peer);
        // The address is taken from the peer's entry, the server's end of the connection, because
        // the process's own end is matched only by inode.
        if (peer != sockets->end() &&
            std::find(addresses.begin(), addresses.end(), peer->second.address) != addresses.end())
            return true;
    }
    return false;
}

}  // namespace os::linux_
