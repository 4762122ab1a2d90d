/*
 * Merges the X server's top-level windows with a compositor's native ones for the process list. It
 * also turns the native windows into tree entries for the class scan. When a native window matches
 * an X line, the PID's source decides which one stays.
 */
#include "scan/process/NativeLines.h"

#include <algorithm>

std::vector<ListedWindow> MergeWindows(const std::vector<os::TopLevelWindow>& x,
                                       const std::vector<os::NativeWindow>& native) {
    std::vector<ListedWindow> listed;
    listed.reserve(x.size() + native.size());
    for (const os::TopLevelWindow& window : x) {
        // The loop stops here rather than skipping, so every X window after the first vanished one
        // is dropped too.
        if (window.gone) break;
        listed.push_back({window.pid, window.title, window.windowClass, window.pidVouched,
                          os::ClientOf::kXServer});
    }
    // Matching only searches the X part of the list, which ends here, and never the native lines
    // appended below.
    const size_t xLines = listed.size();
    for (const os::NativeWindow& window : native) {
        if (window.xwayland) continue;
        // The compositor's PID counts as vouched whenever it gave one, that is, whenever the PID
        // is nonzero.
        ListedWindow line{window.pid, window.title, window.appId, window.pid != 0,
                          os::ClientOf::kCompositor};
        const auto end = listed.begin() + static_cast<std::ptrdiff_t>(xLines);
        const auto same = std::find_if(listed.begin(), end, [&](const ListedWindow& shown) {
            // A native window with PID 0 never matches, so it is always appended. A replaced line
            // becomes kCompositor, so a second native window with the same PID and title no longer
            // matches it and is appended.
            return window.pid != 0 && shown.server == os::ClientOf::kXServer &&
                   shown.pid == window.pid && shown.title == window.title;
        });
        if (same == end) {
            listed.push_back(std::move(line));
        } else if (!same->pidVouched) {
            *same = std::move(line);
        }
    }
    return listed;
}

std::vector<os::TreeWindow> NativeTreeWindows(const std::vector<os::NativeWindow>& native) {
    std::vector<os::TreeWindow> tree;
    for (const os::NativeWindow& window : native)
        if (!window.xwayland) tree.push_back({0, window.appId, window.title});
    return tree;
}
