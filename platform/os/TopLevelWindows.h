#pragma once
// The top-level windows of the desktop with the processes that own them.

#include <cstdint>
#include <string>
#include <vector>

namespace os {

struct TopLevelWindow {
    uint32_t pid = 0;         // owning process; 0 when the window system cannot tell
    std::string title;        // UTF-8, whole; empty when the window has none
    std::string windowClass;  // UTF-8, whole
    bool gone = false;        // destroyed while it was being read; the texts are then empty
};

class TopLevelWindows {
  public:
    virtual ~TopLevelWindows() = default;
    // Every top-level window, front to back, hidden ones and our own included. A window that
    // vanished during the call is reported with `gone` set, in its place; the windows behind
    // it follow. Without a window system the list is empty.
    virtual std::vector<TopLevelWindow> List() = 0;
};

}  // namespace os
