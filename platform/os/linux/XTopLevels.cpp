#include "platform/os/linux/XTopLevels.h"

#include <string>

#include "platform/os/linux/XSession.h"

namespace os::linux_ {
namespace {

// How deep a window manager may nest a client inside its frame.
constexpr int kMaxFrameDepth = 4;
// Windows examined below one top-level window in search of its client: a frame holds its
// client a level or two down among a few decorations, while a client's own window may hold
// any number of children, which must not stall the listing.
constexpr size_t kMaxFrameSearch = 64;

}  // namespace

std::vector<XTopLevel> TopLevelClients(XSession& x) {
    if (!x.Connection()) return {};
    const std::string wmSelection = "WM_S" + std::to_string(x.ScreenNumber());
    x.Intern({"WM_STATE", "_NET_SUPPORTING_WM_CHECK", wmSelection});
    // Query tree lists the children bottom to top; the list runs front to back.
    const std::vector<XTree> root = x.Collect(x.RequestTrees({x.Root()}));
    if (root.empty() || root.front().gone) return {};
    const std::vector<xcb_window_t> tops(root.front().children.rbegin(),
                                         root.front().children.rend());
    std::vector<bool> gone(tops.size(), false);
    std::vector<xcb_window_t> clients(tops.size(), XCB_WINDOW_NONE);
    const xcb_atom_t wmState = x.Atom("WM_STATE");
    const auto stateOf = [wmState](xcb_window_t w) {
        return XPropertyRequest{w, wmState, XCB_GET_PROPERTY_TYPE_ANY, 0};
    };

    // A top-level window that carries WM_STATE is the client itself. Whether a window
    // manager runs goes out with the same batch: only one puts clients into frames.
    xcb_connection_t* c = x.Connection();
    const auto ownerCookie = xcb_get_selection_owner(c, x.Atom(wmSelection));
    std::vector<XPropertyRequest> asked;
    asked.reserve(tops.size() + 1);
    for (xcb_window_t w : tops) asked.push_back(stateOf(w));
    asked.push_back({x.Root(), x.Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0});
    std::vector<XProperty> states = x.Collect(x.RequestProperties(asked));
    const auto owner = Await(c, xcb_get_selection_owner_reply, ownerCookie);
    const bool manager = (states.size() == asked.size() && states.back().present) ||
                         (owner.reply && owner.reply->owner != XCB_WINDOW_NONE);
    states.resize(tops.size());
    struct Search {
        size_t top;
        xcb_window_t window;
    };
    std::vector<Search> frontier;
    for (size_t i = 0; i < tops.size(); ++i) {
        if (states[i].gone) {
            gone[i] = true;
        } else if (states[i].present) {
            clients[i] = tops[i];
        } else if (manager) {
            frontier.push_back({i, tops[i]});
        }
    }

    // Otherwise search the frame breadth first, one level per batch and each level front to
    // back, for the first descendant with WM_STATE. A window manager reparents its client on
    // top of the frame's own windows: each window's top-most child is asked first, its
    // siblings only where that was not the client (a frame holds dozens of them).
    std::vector<size_t> examined(tops.size(), 0);
    for (int depth = 0; depth < kMaxFrameDepth && !frontier.empty(); ++depth) {
        std::vector<xcb_window_t> windows;
        windows.reserve(frontier.size());
        for (const Search& s : frontier) windows.push_back(s.window);
        const std::vector<XTree> trees = x.Collect(x.RequestTrees(windows));
        std::vector<Search> topMost, siblings;
        for (size_t k = 0; k < frontier.size(); ++k) {
            const size_t top = frontier[k].top;
            // The frame itself vanishing ends that window; a nested one only that branch.
            if (trees[k].gone && depth == 0) gone[top] = true;
            if (gone[top] || clients[top]) continue;
            const std::vector<xcb_window_t>& below = trees[k].children;
            for (auto child = below.rbegin(); child != below.rend(); ++child) {
                if (examined[top] == kMaxFrameSearch) break;
                ++examined[top];
                (child == below.rbegin() ? topMost : siblings).push_back({top, *child});
            }
        }
        std::vector<Search> next;
        for (const std::vector<Search>* round : {&topMost, &siblings}) {
            std::vector<Search> asking;
            for (const Search& s : *round)
                if (!clients[s.top]) asking.push_back(s);
            if (asking.empty()) continue;
            asked.clear();
            for (const Search& s : asking) asked.push_back(stateOf(s.window));
            const std::vector<XProperty> childStates = x.Collect(x.RequestProperties(asked));
            for (size_t k = 0; k < asking.size(); ++k) {
                const size_t top = asking[k].top;
                if (childStates[k].present && !clients[top]) clients[top] = asking[k].window;
                if (!childStates[k].gone) next.push_back(asking[k]);
            }
        }
        frontier.clear();
        for (const Search& s : next)
            if (!clients[s.top] && examined[s.top] < kMaxFrameSearch) frontier.push_back(s);
    }

    // Without a client inside, the top-level window stands for itself.
    std::vector<XTopLevel> result(tops.size());
    for (size_t i = 0; i < tops.size(); ++i)
        result[i] = {clients[i] ? clients[i] : tops[i], static_cast<bool>(gone[i])};
    return result;
}

}  // namespace os::linux_
