#pragma once
// Tries the X display in DISPLAY and the compositor in WAYLAND_DISPLAY, each with a connection
// of its own that is closed again.

#include <chrono>

#include "platform/os/Displays.h"

namespace os::linux_ {

// How long a connection that the peer neither takes nor refuses is waited for, unless the
// caller gives another bound.
inline constexpr std::chrono::milliseconds kDisplayBound = std::chrono::seconds(2);

DisplayCheck CheckDisplays(std::chrono::milliseconds bound = kDisplayBound);

}  // namespace os::linux_
