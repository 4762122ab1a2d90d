#pragma once
// The whole tree of windows below the top-level ones, with the class of every window.

#include <chrono>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace os {

struct TreeWindow {
    int depth = 0;            // 0: a top-level window; 1: its child; 2: a grandchild; ...
    std::string windowClass;  // UTF-8, whole; empty when the window has none
    std::string title;        // top-level windows only: UTF-8, whole; empty when none
};

// Where a scan stops before the end of the tree: once it has taken `time`, or once it has
// read `windows` windows. By default it never stops early.
struct ScanLimit {
    std::chrono::milliseconds time = std::chrono::milliseconds::max();
    std::size_t windows = std::numeric_limits<std::size_t>::max();
};

struct TreeScan {
    std::vector<TreeWindow> windows;
    bool cut = false;  // the limit stopped it: `windows` are those read, in the same order
};

class WindowTree {
  public:
    virtual ~WindowTree() = default;
    // Every top-level window, front to back as TopLevelWindows lists them, each followed by
    // its descendants depth first (a window's descendants before its next sibling, siblings
    // front to back). Under a reparenting window manager the client window stands for its
    // frame, with the client's descendants. A window destroyed during the scan is left out
    // with its descendants; the scan goes on. Without a window system the list is empty.
    // Past `limit`, the windows not read yet are left out and the scan says it was cut.
    virtual TreeScan Scan(const ScanLimit& limit) = 0;
};

}  // namespace os
