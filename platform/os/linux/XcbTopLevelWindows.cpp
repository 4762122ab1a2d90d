#include "platform/os/linux/XcbTopLevelWindows.h"

#include <unistd.h>
#include <xcb/res.h>

#include "platform/os/linux/XSession.h"
#include "platform/os/linux/XTopLevels.h"

namespace os::linux_ {
namespace {

// The PID of the client that created the window, from a QueryClientIds reply; 0 when absent.
uint32_t LocalClientPid(const xcb_res_query_client_ids_reply_t& reply) {
    uint32_t pid = 0;
    for (auto it = xcb_res_query_client_ids_ids_iterator(&reply); it.rem;
         xcb_res_client_id_value_next(&it)) {
        if ((it.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) &&
            xcb_res_client_id_value_value_length(it.data) >= 1)
            pid = *xcb_res_client_id_value_value(it.data);
    }
    return pid;
}

}  // namespace

const ServerPids& XcbTopLevelWindows::ServerPidsOf(xcb_connection_t* c) {
    if (serverPidsGeneration_ == x_.Generation()) return serverPids_;
    serverPidsGeneration_ = x_.Generation();
    serverPids_ = {};
    serverPids_.self = static_cast<uint32_t>(getpid());
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_res_id);
    if (!ext || !ext->present) return serverPids_;
    const auto v = Await(c, xcb_res_query_version_reply, xcb_res_query_version(c, 1, 2));
    serverPids_.named = v.reply && (v.reply->server_major > 1 ||
                                    (v.reply->server_major == 1 && v.reply->server_minor >= 2));
    if (!serverPids_.named) return serverPids_;
    // Any id of our range names our own connection; no resource needs to stand behind it.
    const xcb_res_client_id_spec_t spec{xcb_get_setup(c)->resource_id_base,
                                        XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
    const auto own =
        Await(c, xcb_res_query_client_ids_reply, xcb_res_query_client_ids(c, 1, &spec));
    if (own.reply) serverPids_.ours = LocalClientPid(*own.reply);
    return serverPids_;
}

std::vector<TopLevelWindow> XcbTopLevelWindows::List() {
    xcb_connection_t* c = x_.Connection();
    if (!c) return {};
    x_.Intern({"WM_STATE", "_NET_WM_NAME", "_NET_WM_PID"});
    const ServerPids& server = ServerPidsOf(c);
    std::vector<xcb_window_t> clients;
    std::vector<bool> gone;
    for (const XTopLevel& top : TopLevelClients(x_)) {
        clients.push_back(top.window);
        gone.push_back(top.gone);
    }

    // PIDs, creators and names of all windows go out together, then the replies are read in
    // that order. The names come last because a long class may need a second round: libxcb
    // looks a reply up in a list of those still unread, so that round must not wait behind
    // thousands of PID replies (it cost a third of the listing with 64 KB classes).
    const xcb_atom_t netWmPid = x_.Atom("_NET_WM_PID");
    std::vector<xcb_window_t> live;
    std::vector<XPropertyRequest> pidRequests;
    for (size_t i = 0; i < clients.size(); ++i) {
        if (gone[i]) continue;
        live.push_back(clients[i]);
        pidRequests.push_back({clients[i], netWmPid, XCB_ATOM_CARDINAL, 4});
    }
    XPendingProperties pendingPids = x_.RequestProperties(pidRequests);
    std::vector<xcb_res_query_client_ids_cookie_t> idCookies;
    if (server.named) {
        idCookies.reserve(live.size());
        for (xcb_window_t w : live) {
            // The server resolves the window's id to the client that created it.
            const xcb_res_client_id_spec_t spec{w, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
            idCookies.push_back(xcb_res_query_client_ids(c, 1, &spec));
        }
    }
    XPendingNames pendingNames = x_.RequestNames(live);
    const std::vector<XProperty> pids = x_.Collect(std::move(pendingPids));
    std::vector<uint32_t> creators(live.size(), 0);
    for (size_t k = 0; k < idCookies.size(); ++k) {
        const auto ids = Await(c, xcb_res_query_client_ids_reply, idCookies[k]);
        if (ids.reply) creators[k] = LocalClientPid(*ids.reply);
    }
    const std::vector<XWindowNames> names = x_.Collect(std::move(pendingNames));

    std::vector<TopLevelWindow> windows(clients.size());
    size_t k = 0;
    for (size_t i = 0; i < clients.size(); ++i) {
        TopLevelWindow& window = windows[i];
        if (gone[i]) {
            window.gone = true;
            continue;
        }
        const size_t at = k++;
        if (names[at].gone || pids[at].gone || xcb_connection_has_error(c)) {
            window.gone = true;
            continue;
        }
        window.title = names[at].title;
        window.windowClass = names[at].windowClass;
        uint32_t netPid = 0;
        const WindowOwner owner = OwnerOf(
            server, creators[at], pids[at].Card32(netPid) ? std::optional(netPid) : std::nullopt);
        window.pid = owner.pid;
        window.pidVouched = owner.vouched;
    }
    return windows;
}

}  // namespace os::linux_
