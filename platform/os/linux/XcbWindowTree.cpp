#include "platform/os/linux/XcbWindowTree.h"

#include "platform/os/linux/XSession.h"
#include "platform/os/linux/XTopLevels.h"

namespace os::linux_ {
namespace {

struct Node {
    Node(xcb_window_t w, int d) : window(w), depth(d) {}
    xcb_window_t window;
    int depth;
    bool gone = false;
    std::string windowClass, title;
    std::vector<size_t> children;  // front to back
};

}  // namespace

std::vector<TreeWindow> XcbWindowTree::Scan() {
    if (!x_.Connection()) return {};
    std::vector<Node> nodes;
    std::vector<size_t> level;
    for (const XTopLevel& top : TopLevelClients(x_)) {
        if (top.gone) continue;
        level.push_back(nodes.size());
        nodes.emplace_back(top.window, 0);
    }
    std::vector<size_t> roots = level;

    // Breadth first, one batch per level: the children and the texts of all its windows.
    for (int depth = 0; !level.empty(); ++depth) {
        std::vector<xcb_window_t> windows;
        windows.reserve(level.size());
        for (size_t i : level) windows.push_back(nodes[i].window);
        XPendingTrees pendingTrees = x_.RequestTrees(windows);
        XPendingNames pendingNames = x_.RequestNames(windows, depth == 0);
        const std::vector<XTree> trees = x_.Collect(std::move(pendingTrees));
        const std::vector<XWindowNames> names = x_.Collect(std::move(pendingNames));
        if (trees.size() != level.size() || names.size() != level.size()) break;  // lost

        std::vector<size_t> next;
        for (size_t k = 0; k < level.size(); ++k) {
            // A window destroyed meanwhile goes with its whole subtree.
            if (trees[k].gone || names[k].gone) {
                nodes[level[k]].gone = true;
                continue;
            }
            nodes[level[k]].windowClass = names[k].windowClass;
            nodes[level[k]].title = names[k].title;
            // Query tree lists the children bottom to top.
            for (auto it = trees[k].children.rbegin(); it != trees[k].children.rend(); ++it) {
                nodes[level[k]].children.push_back(nodes.size());
                next.push_back(nodes.size());
                nodes.emplace_back(*it, depth + 1);
            }
        }
        level = std::move(next);
    }

    // Depth first, as the lines show them.
    std::vector<TreeWindow> tree;
    tree.reserve(nodes.size());
    std::vector<size_t> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        Node& node = nodes[stack.back()];
        stack.pop_back();
        if (node.gone) continue;
        tree.push_back({node.depth, std::move(node.windowClass), std::move(node.title)});
        stack.insert(stack.end(), node.children.rbegin(), node.children.rend());
    }
    return tree;
}

}  // namespace os::linux_
