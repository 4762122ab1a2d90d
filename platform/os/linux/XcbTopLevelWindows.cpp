#include "platform/os/linux/XcbTopLevelWindows.h"

#include <xcb/res.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/text/WindowTexts.h"

namespace os::linux_ {
namespace {

// Room asked for, in 32-bit units: enough for 109 GBK bytes of any title, and for a long
// WM_CLASS instance part before the class part.
constexpr uint32_t kTitleUnits = 128;
constexpr uint32_t kClassUnits = 512;
// How deep a window manager may nest a client inside its frame.
constexpr int kMaxFrameDepth = 4;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Owned = std::unique_ptr<T, FreeDeleter>;

// A reply and its error, both owned.
template <typename T>
struct Answer {
    Owned<T> reply;
    Owned<xcb_generic_error_t> error;
    bool WindowGone() const { return error && error->error_code == XCB_WINDOW; }
};

template <typename T, typename Cookie, typename ReplyFn>
Answer<T> Read(xcb_connection_t* c, ReplyFn fn, Cookie cookie) {
    xcb_generic_error_t* error = nullptr;
    Answer<T> answer;
    answer.reply.reset(fn(c, cookie, &error));
    answer.error.reset(error);
    return answer;
}

Answer<xcb_get_property_reply_t> ReadProperty(xcb_connection_t* c,
                                              xcb_get_property_cookie_t cookie) {
    return Read<xcb_get_property_reply_t>(c, xcb_get_property_reply, cookie);
}

Answer<xcb_query_tree_reply_t> ReadTree(xcb_connection_t* c, xcb_query_tree_cookie_t cookie) {
    return Read<xcb_query_tree_reply_t>(c, xcb_query_tree_reply, cookie);
}

bool Present(const Answer<xcb_get_property_reply_t>& a) {
    return a.reply && a.reply->type != XCB_ATOM_NONE;
}

std::string Bytes(const Answer<xcb_get_property_reply_t>& a) {
    if (!Present(a) || a.reply->format != 8) return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(a.reply.get())),
                       static_cast<size_t>(xcb_get_property_value_length(a.reply.get())));
}

std::vector<xcb_window_t> Children(const Answer<xcb_query_tree_reply_t>& tree) {
    if (!tree.reply) return {};
    const xcb_window_t* first = xcb_query_tree_children(tree.reply.get());
    return {first, first + xcb_query_tree_children_length(tree.reply.get())};
}

}  // namespace

XcbTopLevelWindows::~XcbTopLevelWindows() {
    if (connection_) xcb_disconnect(connection_);
}

bool XcbTopLevelWindows::Connect() {
    if (connection_ && !xcb_connection_has_error(connection_)) return true;
    if (connection_) xcb_disconnect(connection_);
    connection_ = nullptr;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    connection_ = c;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;

    const xcb_intern_atom_cookie_t atoms[] = {xcb_intern_atom(c, 0, 8, "WM_STATE"),
                                              xcb_intern_atom(c, 0, 12, "_NET_WM_NAME"),
                                              xcb_intern_atom(c, 0, 11, "_NET_WM_PID")};
    xcb_atom_t* targets[] = {&wmState_, &netWmName_, &netWmPid_};
    for (size_t i = 0; i < std::size(atoms); ++i) {
        auto a = Read<xcb_intern_atom_reply_t>(c, xcb_intern_atom_reply, atoms[i]);
        *targets[i] = a.reply ? a.reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    hasClientIds_ = false;
    if (const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_res_id);
        ext && ext->present) {
        auto v = Read<xcb_res_query_version_reply_t>(c, xcb_res_query_version_reply,
                                                     xcb_res_query_version(c, 1, 2));
        hasClientIds_ = v.reply && (v.reply->server_major > 1 ||
                                    (v.reply->server_major == 1 && v.reply->server_minor >= 2));
    }
    return true;
}

std::vector<xcb_window_t> XcbTopLevelWindows::ClientWindows(const std::vector<xcb_window_t>& tops,
                                                            std::vector<bool>& gone) {
    xcb_connection_t* c = connection_;
    std::vector<xcb_window_t> clients(tops.size(), XCB_WINDOW_NONE);

    // A top-level window that carries WM_STATE is the client itself.
    std::vector<xcb_get_property_cookie_t> states;
    states.reserve(tops.size());
    for (xcb_window_t w : tops)
        states.push_back(xcb_get_property(c, 0, w, wmState_, XCB_GET_PROPERTY_TYPE_ANY, 0, 0));
    struct Search {
        size_t top;
        xcb_window_t window;
    };
    std::vector<Search> frontier;
    for (size_t i = 0; i < tops.size(); ++i) {
        const auto state = ReadProperty(c, states[i]);
        if (state.WindowGone()) {
            gone[i] = true;
        } else if (Present(state)) {
            clients[i] = tops[i];
        } else {
            frontier.push_back({i, tops[i]});
        }
    }

    // Otherwise search the frame breadth first, one level per batch, for the first
    // descendant with WM_STATE.
    for (int depth = 0; depth < kMaxFrameDepth && !frontier.empty(); ++depth) {
        std::vector<xcb_query_tree_cookie_t> trees;
        trees.reserve(frontier.size());
        for (const Search& s : frontier) trees.push_back(xcb_query_tree(c, s.window));
        std::vector<Search> children;
        for (size_t k = 0; k < frontier.size(); ++k) {
            const auto tree = ReadTree(c, trees[k]);
            // The frame itself vanishing ends that window; a nested one only that branch.
            if (tree.WindowGone() && depth == 0) gone[frontier[k].top] = true;
            if (gone[frontier[k].top] || clients[frontier[k].top]) continue;
            for (xcb_window_t child : Children(tree)) children.push_back({frontier[k].top, child});
        }
        std::vector<xcb_get_property_cookie_t> childStates;
        childStates.reserve(children.size());
        for (const Search& s : children)
            childStates.push_back(
                xcb_get_property(c, 0, s.window, wmState_, XCB_GET_PROPERTY_TYPE_ANY, 0, 0));
        std::vector<Search> next;
        for (size_t k = 0; k < children.size(); ++k) {
            const auto state = ReadProperty(c, childStates[k]);
            const size_t top = children[k].top;
            if (Present(state) && !clients[top]) clients[top] = children[k].window;
            if (!state.WindowGone()) next.push_back(children[k]);
        }
        frontier.clear();
        for (const Search& s : next)
            if (!clients[s.top]) frontier.push_back(s);
    }

    // Without a client inside, the top-level window stands for itself.
    for (size_t i = 0; i < tops.size(); ++i)
        if (!clients[i]) clients[i] = tops[i];
    return clients;
}

std::vector<TopLevelWindow> XcbTopLevelWindows::List() {
    if (!Connect()) return {};
    xcb_connection_t* c = connection_;

    // Query tree lists the children bottom to top; the list runs front to back.
    std::vector<xcb_window_t> tops = Children(ReadTree(c, xcb_query_tree(c, root_)));
    std::reverse(tops.begin(), tops.end());
    std::vector<bool> gone(tops.size(), false);
    const std::vector<xcb_window_t> clients = ClientWindows(tops, gone);

    struct Pending {
        xcb_get_property_cookie_t netName, name, cls, pid;
        xcb_res_query_client_ids_cookie_t ids;
    };
    std::vector<Pending> pending(clients.size());
    for (size_t i = 0; i < clients.size(); ++i) {
        if (gone[i]) continue;
        const xcb_window_t w = clients[i];
        Pending& p = pending[i];
        p.netName =
            xcb_get_property(c, 0, w, netWmName_, XCB_GET_PROPERTY_TYPE_ANY, 0, kTitleUnits);
        p.name =
            xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, kTitleUnits);
        p.cls =
            xcb_get_property(c, 0, w, XCB_ATOM_WM_CLASS, XCB_GET_PROPERTY_TYPE_ANY, 0, kClassUnits);
        p.pid = xcb_get_property(c, 0, w, netWmPid_, XCB_ATOM_CARDINAL, 0, 1);
        if (hasClientIds_) {
            // The server resolves the window's id to the client that created it.
            const xcb_res_client_id_spec_t spec{w, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
            p.ids = xcb_res_query_client_ids(c, 1, &spec);
        }
    }

    std::vector<TopLevelWindow> windows(clients.size());
    for (size_t i = 0; i < clients.size(); ++i) {
        TopLevelWindow& window = windows[i];
        if (gone[i]) {
            window.gone = true;
            continue;
        }
        const Pending& p = pending[i];
        const auto netName = ReadProperty(c, p.netName);
        const auto name = ReadProperty(c, p.name);
        const auto cls = ReadProperty(c, p.cls);
        const auto netPid = ReadProperty(c, p.pid);
        uint32_t resPid = 0;
        if (hasClientIds_) {
            const auto ids =
                Read<xcb_res_query_client_ids_reply_t>(c, xcb_res_query_client_ids_reply, p.ids);
            if (ids.reply) {
                for (auto it = xcb_res_query_client_ids_ids_iterator(ids.reply.get()); it.rem;
                     xcb_res_client_id_value_next(&it)) {
                    if ((it.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) &&
                        xcb_res_client_id_value_value_length(it.data) >= 1)
                        resPid = *xcb_res_client_id_value_value(it.data);
                }
            }
        }
        if (netName.WindowGone() || name.WindowGone() || cls.WindowGone() || netPid.WindowGone() ||
            xcb_connection_has_error(c)) {
            window.gone = true;
            continue;
        }
        window.title = DecodeWindowText(Present(netName) ? Bytes(netName) : Bytes(name));
        window.windowClass = WmClassName(Bytes(cls));
        if (resPid) {
            window.pid = resPid;
        } else if (Present(netPid) && netPid.reply->format == 32 &&
                   xcb_get_property_value_length(netPid.reply.get()) >= 4) {
            window.pid = *static_cast<const uint32_t*>(xcb_get_property_value(netPid.reply.get()));
        }
    }
    return windows;
}

}  // namespace os::linux_
