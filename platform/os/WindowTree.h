#pragma once
// The whole tree of windows below the top-level ones, with the class of every window.

#include <string>
#include <vector>

namespace os {

struct TreeWindow {
    int depth = 0;            // 0: a top-level window; 1: its child; 2: a grandchild; ...
    std::string windowClass;  // UTF-8, whole; empty when the window has none
    std::string title;        // top-level windows only: UTF-8, whole; empty when none
};

class WindowTree {
  public:
    virtual ~WindowTree() = default;
    // Every top-level window, front to back as TopLevelWindows lists them, each followed by
    // its descendants depth first (a window's descendants before its next sibling, siblings
    // front to back). Under a reparenting window manager the client window stands for its
    // frame, with the client's descendants. A window destroyed during the scan is left out
    // with its descendants; the scan goes on. Without a window system the list is empty.
    virtual std::vector<TreeWindow> Scan() = 0;
};

}  // namespace os
