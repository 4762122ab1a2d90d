#pragma once
// The native windows of Hyprland: its "j/clients" request on its control socket.

#include <string>

#include "platform/os/NativeWindows.h"

namespace os::linux_ {

// Where Hyprland instance `signature` listens: under the runtime folder where that socket
// exists (Hyprland 0.40 and later), else under /tmp (earlier ones). Empty for a signature that
// is not one folder's name.
std::string HyprlandSocketPath(const std::string& runtimeDir, const std::string& signature);

class HyprlandWindows final : public NativeWindows {
  public:
    explicit HyprlandWindows(std::string socketPath) : socketPath_(std::move(socketPath)) {}
    NativeListing List() override;

  private:
    std::string socketPath_;
};

}  // namespace os::linux_
