#pragma once
// The X windows and a Wayland compositor's native windows as one list: each window once, with
// the server whose word its PID is.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/os/NativeWindows.h"
#include "platform/os/Processes.h"
#include "platform/os/TopLevelWindows.h"
#include "platform/os/WindowTree.h"

struct ListedWindow {
    uint32_t pid = 0;
    std::string title;
    std::string windowClass;
    bool pidVouched = false;                       // `server` named the PID from its socket
    os::ClientOf server = os::ClientOf::kXServer;  // which server listed the window
};

// The X windows front to back, up to the first that vanished while it was read, then the
// native windows in the compositor's order. A native window the compositor marks as XWayland's
// is left out: the X list has it. So is one with the PID and title of an X window whose PID
// the X server vouches for; where the X server only has the window's own claim, the
// compositor's entry takes the X line's place.
std::vector<ListedWindow> MergeWindows(const std::vector<os::TopLevelWindow>& x,
                                       const std::vector<os::NativeWindow>& native);

// The native windows as top-level lines of a class scan (application id and title, no
// children), XWayland's left out.
std::vector<os::TreeWindow> NativeTreeWindows(const std::vector<os::NativeWindow>& native);
