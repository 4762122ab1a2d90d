#include "platform/os/linux/XcbWindowTree.h"

#include <algorithm>
#include <chrono>
#include <span>

#include "platform/os/linux/XSession.h"
#include "platform/os/linux/XTopLevels.h"

namespace os::linux_ {
namespace {

struct Node {
    Node(xcb_window_t w, int d) : window(w), depth(d) {}
    xcb_window_t window;
    int depth;
    bool read = false;  // its children and texts are known
    bool gone = false;
    std::string windowClass, title;
    std::vector<size_t> children;  // front to back
};

// Windows asked for in one go: large enough that a scan costs few round trips, small enough
// that a limit is looked at often.
constexpr size_t kBatch = 4096;

}  // namespace

TreeScan XcbWindowTree::Scan(const ScanLimit& limit) {
    TreeScan scan;
    if (!x_.Connection()) return scan;
    const auto started = std::chrono::steady_clock::now();
    std::vector<Node> nodes;
    std::vector<size_t> level;
    for (const XTopLevel& top : TopLevelClients(x_)) {
        if (top.gone) continue;
        level.push_back(nodes.size());
        nodes.emplace_back(top.window, 0);
    }
    std::vector<size_t> roots = level;

    // Breadth first, one level at a time, each in batches: the children and the texts of all
    // the batch's windows.
    size_t read = 0;
    for (int depth = 0; !level.empty() && !scan.cut; ++depth) {
        std::vector<size_t> next;
        for (size_t from = 0, count = 0; from < level.size(); from += count) {
            // In milliseconds: the default limit, the largest, has no nanosecond count.
            const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - started);
            if (read >= limit.windows || elapsed >= limit.time) {
                scan.cut = true;
                break;
            }
            count = std::min({kBatch, level.size() - from, limit.windows - read});
            const std::span<const size_t> batch(level.data() + from, count);
            std::vector<xcb_window_t> windows;
            windows.reserve(count);
            for (size_t i : batch) windows.push_back(nodes[i].window);
            XPendingTrees pendingTrees = x_.RequestTrees(windows);
            XPendingNames pendingNames = x_.RequestNames(windows, depth == 0);
            const std::vector<XTree> trees = x_.Collect(std::move(pendingTrees));
            const std::vector<XWindowNames> names = x_.Collect(std::move(pendingNames));
            if (trees.size() != count || names.size() != count) return scan;  // connection lost
            read += count;
            for (size_t k = 0; k < count; ++k) {
                Node& node = nodes[batch[k]];
                node.read = true;
                // A window destroyed meanwhile goes with its whole subtree.
                if (trees[k].gone || names[k].gone) {
                    node.gone = true;
                    continue;
                }
                node.windowClass = names[k].windowClass;
                node.title = names[k].title;
                // Query tree lists the children bottom to top.
                for (auto it = trees[k].children.rbegin(); it != trees[k].children.rend(); ++it) {
                    nodes[batch[k]].children.push_back(nodes.size());
                    next.push_back(nodes.size());
                    nodes.emplace_back(*it, depth + 1);
                }
            }
        }
        level = std::move(next);
    }

    // Depth first, as the lines show them; a window not read (the scan was cut) is left out.
    scan.windows.reserve(read);
    std::vector<size_t> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        Node& node = nodes[stack.back()];
        stack.pop_back();
        if (node.gone || !node.read) continue;
        scan.windows.push_back({node.depth, std::move(node.windowClass), std::move(node.title)});
        stack.insert(stack.end(), node.children.rbegin(), node.children.rend());
    }
    return scan;
}

}  // namespace os::linux_
