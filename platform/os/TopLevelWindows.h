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
    // The window system itself names `pid` as the window's creator, in our PID namespace.
    // Only such a PID may be signalled: a PID the window claims for itself may name any
    // process.
    bool pidVouched = false;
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
