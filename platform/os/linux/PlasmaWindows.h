#pragma once
// The native windows of KDE Plasma: the org_kde_plasma_window_management protocol on the
// Wayland display. Nothing listening at the socket is no compositor; a compositor without the
// protocol is no source.

#include <string>

#include "platform/os/NativeWindows.h"

namespace os::linux_ {

class PlasmaWindows final : public NativeWindows {
  public:
    // `socketPath`: the Wayland display's socket (WaylandSocketPath()).
    explicit PlasmaWindows(std::string socketPath) : socketPath_(std::move(socketPath)) {}
    NativeListing List() override;

  private:
    std::string socketPath_;
};

}  // namespace os::linux_
