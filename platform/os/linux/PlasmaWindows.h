#pragma once
// The native windows of KDE Plasma: the org_kde_plasma_window_management protocol on the
// Wayland display. Nothing listening at the socket is no compositor; a compositor without the
// protocol is no source.

#include <chrono>
#include <string>

#include "platform/os/NativeWindows.h"
#include "platform/os/linux/CompositorSockets.h"

namespace os::linux_ {

class PlasmaWindows final : public NativeWindows {
  public:
    // `socketPath`: the Wayland display's socket (WaylandSocketPath()); `bound`: how long one
    // listing may take, from connecting to the last window's details.
    explicit PlasmaWindows(std::string socketPath,
                           std::chrono::milliseconds bound = kCompositorBound)
        : socketPath_(std::move(socketPath)), bound_(bound) {}
    NativeListing List() override;

  private:
    std::string socketPath_;
    std::chrono::milliseconds bound_;
};

}  // namespace os::linux_
