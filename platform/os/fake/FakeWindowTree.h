#pragma once
// A window tree that a test scripts: every scan returns `windows`.

#include <functional>

#include "platform/os/WindowTree.h"

namespace os::fake {

class FakeWindowTree final : public WindowTree {
  public:
    TreeScan Scan(const ScanLimit& limit) override {
        ++scans;
        lastLimit = limit;
        if (during) during();
        if (windows.size() <= limit.windows) return {windows, false};
        return {std::vector(windows.begin(), windows.begin() + limit.windows), true};
    }
    std::vector<TreeWindow> windows;
    int scans = 0;                 // how often the tree was scanned
    ScanLimit lastLimit;           // the limit of the last scan
    std::function<void()> during;  // called inside each scan, to look at the caller's state
};

}  // namespace os::fake
