/*
 * Applies the rules of ServerPids to one window: the server's PID counts only when the server
 * shares our PID namespace; otherwise only our own windows keep a PID.
 */
#include "platform/os/linux/WindowOwners.h"

namespace os::linux_ {

WindowOwner OwnerOf(const ServerPids& server, uint32_t serverPid,
                    std::optional<uint32_t> claimedPid) {
    if (server.named && !server.SameNamespace()) {
        if (serverPid != 0 && serverPid == server.ours) return {server.self, true};
        return {};
    }
    if (server.named && serverPid != 0) return {serverPid, true};
    if (claimedPid) return {*claimedPid, false};
    return {};
}

}  // namespace os::linux_
