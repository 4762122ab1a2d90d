#pragma once
// Tries the X display in DISPLAY and the compositor in WAYLAND_DISPLAY, each with a connection
// of its own that is closed again.

#include "platform/os/Displays.h"

namespace os::linux_ {

DisplayCheck CheckDisplays();

}  // namespace os::linux_
