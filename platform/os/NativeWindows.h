#pragma once
// The windows of programs that draw on a Wayland compositor directly (not through XWayland),
// with the processes that own them, as the compositor itself tells them.

#include <cstdint>
#include <string>
#include <vector>

namespace os {

struct NativeWindow {
    // The client's process as the compositor knows it from the client's socket, in our PID
    // namespace; 0 when the compositor does not tell or counts in another PID namespace.
    uint32_t pid = 0;
    std::string title;  // UTF-8, whole; empty when the window has none
    std::string appId;  // the application id (or X class), UTF-8; empty when none
    // The compositor says the window is an XWayland one: the X window list has it, with a
    // PID the X server vouches for, so the process list leaves this entry out.
    bool xwayland = false;
};

struct NativeListing {
    enum class Status {
        kNoCompositor,  // no Wayland compositor: the X windows are all there are
        kListed,        // `windows` are the compositor's own
        kNoSource,      // a compositor runs, and shows its windows to no program
        kFailed,        // the source did not answer in time, or answered nonsense
    };
    Status status = Status::kNoCompositor;
    // Top first, in the compositor's stacking order where it has one, else in its own order.
    std::vector<NativeWindow> windows;
    std::string problem;  // kFailed: what went wrong, in a few words, for the status bar
};

class NativeWindows {
  public:
    virtual ~NativeWindows() = default;
    // The compositor's top-level windows. Returns within the sources' shared bound of two
    // seconds, however the compositor behaves.
    virtual NativeListing List() = 0;
};

}  // namespace os
