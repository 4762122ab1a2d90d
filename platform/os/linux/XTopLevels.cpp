#include "platform/os/linux/XTopLevels.h"

#include "platform/os/linux/XSession.h"

namespace os::linux_ {
namespace {

// How deep a window manager may nest a client inside its frame.
constexpr int kMaxFrameDepth = 4;

}  // namespace

std::vector<XTopLevel> TopLevelClients(XSession& x) {
    if (!x.Connection()) return {};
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

    // A top-level window that carries WM_STATE is the client itself.
    std::vector<XPropertyRequest> asked;
    asked.reserve(tops.size());
    for (xcb_window_t w : tops) asked.push_back(stateOf(w));
    const std::vector<XProperty> states = x.Collect(x.RequestProperties(asked));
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
        } else {
            frontier.push_back({i, tops[i]});
        }
    }

    // Otherwise search the frame breadth first, one level per batch, for the first
    // descendant with WM_STATE.
    for (int depth = 0; depth < kMaxFrameDepth && !frontier.empty(); ++depth) {
        std::vector<xcb_window_t> windows;
        windows.reserve(frontier.size());
        for (const Search& s : frontier) windows.push_back(s.window);
        const std::vector<XTree> trees = x.Collect(x.RequestTrees(windows));
        std::vector<Search> children;
        for (size_t k = 0; k < frontier.size(); ++k) {
            // The frame itself vanishing ends that window; a nested one only that branch.
            if (trees[k].gone && depth == 0) gone[frontier[k].top] = true;
            if (gone[frontier[k].top] || clients[frontier[k].top]) continue;
            for (xcb_window_t child : trees[k].children)
                children.push_back({frontier[k].top, child});
        }
        asked.clear();
        for (const Search& s : children) asked.push_back(stateOf(s.window));
        const std::vector<XProperty> childStates = x.Collect(x.RequestProperties(asked));
        std::vector<Search> next;
        for (size_t k = 0; k < children.size(); ++k) {
            const size_t top = children[k].top;
            if (childStates[k].present && !clients[top]) clients[top] = children[k].window;
            if (!childStates[k].gone) next.push_back(children[k]);
        }
        frontier.clear();
        for (const Search& s : next)
            if (!clients[s.top]) frontier.push_back(s);
    }

    // Without a client inside, the top-level window stands for itself.
    std::vector<XTopLevel> result(tops.size());
    for (size_t i = 0; i < tops.size(); ++i)
        result[i] = {clients[i] ? clients[i] : tops[i], static_cast<bool>(gone[i])};
    return result;
}

}  // namespace os::linux_
