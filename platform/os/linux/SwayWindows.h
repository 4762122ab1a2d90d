#pragma once
// The native windows of sway, or of any compositor speaking the i3/sway IPC: one GET_TREE
// request on its socket.

#include <chrono>
#include <string>

#include "platform/os/NativeWindows.h"
#include "platform/os/linux/CompositorSockets.h"

namespace os::linux_ {

class SwayWindows final : public NativeWindows {
  public:
    // `bound`: how long one listing may take, from connecting to the last byte of the reply.
    explicit SwayWindows(std::string socketPath, std::chrono::milliseconds bound = kCompositorBound)
        : socketPath_(std::move(socketPath)), bound_(bound) {}
    NativeListing List() override;

  private:
    std::string socketPath_;
    std::chrono::milliseconds bound_;
};

}  // namespace os::linux_
