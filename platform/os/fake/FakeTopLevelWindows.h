#pragma once
// Scripted top-level windows: a test sets `windows`, or queues one scan per listing in
// `scans` to replay a desktop that changes (windows vanishing mid-listing included).

#include <deque>
#include <vector>

#include "platform/os/TopLevelWindows.h"

namespace os::fake {

class FakeTopLevelWindows final : public TopLevelWindows {
  public:
    // Takes the next queued scan, if any, as the new desktop, and returns the desktop.
    std::vector<TopLevelWindow> List() override;

    std::vector<TopLevelWindow> windows;
    std::deque<std::vector<TopLevelWindow>> scans;
    int listings = 0;  // calls of List()
};

}  // namespace os::fake
