/*
 * Each listing is counted, and a queued scan, when there is one, replaces the desktop before it is
 * returned.
 */
#include "platform/os/fake/FakeTopLevelWindows.h"

namespace os::fake {

std::vector<TopLevelWindow> FakeTopLevelWindows::List() {
    ++listings;
    if (!scans.empty()) {
        windows = std::move(scans.front());
        scans.pop_front();
    }
    return windows;
}

}  // namespace os::fake
