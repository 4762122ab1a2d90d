#pragma once
// Which local servers a process is connected to: its Unix sockets (from /proc/<pid>/fd) and
// their peers' addresses (from the kernel's socket diagnostics, NETLINK_SOCK_DIAG).

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace os::linux_ {

// The addresses an X server of `display` (":1", "unix:1.0") listens on, as the kernel names
// them: the socket file "/tmp/.X11-unix/X1" and the abstract "@/tmp/.X11-unix/X1". Empty for
// a display over TCP or a name that is none.
std::vector<std::string> LocalXServerAddresses(const std::string& display);

// Whether process `pid` holds a Unix socket whose peer is bound at one of `addresses` (an
// abstract address with a leading "@"); nothing when that cannot be read (its descriptors are
// not ours to see, or the kernel gives no socket diagnostics).
std::optional<bool> ConnectedTo(pid_t pid, const std::vector<std::string>& addresses);

}  // namespace os::linux_
