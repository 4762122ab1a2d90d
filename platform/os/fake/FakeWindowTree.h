#pragma once
// A window tree that a test scripts: every scan returns `windows`.

#include <functional>

#include "platform/os/WindowTree.h"

namespace os::fake {

class FakeWindowTree final : public WindowTree {
  public:
    std::vector<TreeWindow> Scan() override {
        ++scans;
        if (during) during();
        return windows;
    }
    std::vector<TreeWindow> windows;
    int scans = 0;                 // how often the tree was scanned
    std::function<void()> during;  // called inside each scan, to look at the caller's state
};

}  // namespace os::fake
