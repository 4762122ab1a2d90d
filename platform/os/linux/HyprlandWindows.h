#pragma once
// The native windows of Hyprland: its "j/clients" request on its control socket.

#include <chrono>
#include <string>

#include "platform/os/NativeWindows.h"
#include "platform/os/linux/CompositorSockets.h"

namespace os::linux_ {

// Where Hyprland instance `signature` listens: under the runtime folder where that socket
// exists (Hyprland 0.40 and later), else under /tmp (earlier ones). Empty for a signature that
// is not one folder's name.
std::string HyprlandSocketPath(const std::string& runtimeDir, const std::string& signature);

class HyprlandWindows final : public NativeWindows {
  public:
    // `bound`: how long one listing may take, from connecting to the last byte of the reply.
    explicit HyprlandWindows(std::string socketPath,
                             std::chrono::milliseconds bound = kCompositorBound)
        : socketPath_(std::move(socketPath)), bound_(bound) {}
    NativeListing List() override;

  private:
    std::string socketPath_;
    std::chrono::milliseconds bound_;
};

}  // namespace os::linux_
