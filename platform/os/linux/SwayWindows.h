#pragma once
// The native windows of sway, or of any compositor speaking the i3/sway IPC: one GET_TREE
// request on its socket.

#include <string>

#include "platform/os/NativeWindows.h"

namespace os::linux_ {

class SwayWindows final : public NativeWindows {
  public:
    explicit SwayWindows(std::string socketPath) : socketPath_(std::move(socketPath)) {}
    NativeListing List() override;

  private:
    std::string socketPath_;
};

}  // namespace os::linux_
