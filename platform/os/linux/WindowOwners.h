#pragma once
// Which PID a window's line shows, and whether that PID may be signalled.
//
// The X server knows the PID of each local client from its socket (X-Resource 1.2), but it
// counts in its own PID namespace; _NET_WM_PID is only what the client wrote and may name
// any process. A PID is vouched for only when the server names it and the server is known
// to count as we do.

#include <cstdint>
#include <optional>

namespace os::linux_ {

// What the X server says of its clients' PIDs, learnt once per connection.
struct ServerPids {
    bool named = false;  // the server names a window's creator (X-Resource 1.2)
    uint32_t ours = 0;   // the PID it names for our own connection; 0 when it names none
    uint32_t self = 0;   // our PID as we know it
    // It names our connection with our own PID: server and we see the same PID namespace.
    bool SameNamespace() const { return named && ours != 0 && ours == self; }
};

struct WindowOwner {
    uint32_t pid = 0;      // shown on the line; 0 when nothing trustworthy is known
    bool vouched = false;  // the server itself names this process as the window's creator
};

// `serverPid`: the server's PID of the window's creator, 0 when it names none;
// `claimedPid`: the window's _NET_WM_PID, when it has one.
//  - server in our namespace: its PID, vouched; else the claim, shown but not vouched;
//  - server in another namespace: its PIDs and the clients' claims mean other processes
//    than ours of the same number, so 0, except windows of our own process (the server
//    names them with the PID it names for our connection);
//  - server naming no creators: the claim, not vouched.
WindowOwner OwnerOf(const ServerPids& server, uint32_t serverPid,
                    std::optional<uint32_t> claimedPid);

}  // namespace os::linux_
