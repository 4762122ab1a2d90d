#pragma once
// The native windows of whichever compositor runs: sway's (or another i3-IPC speaker's) tree
// where SWAYSOCK names its socket, Hyprland's clients where its instance is named, else KDE's
// plasma window management on the Wayland display, else none.

#include <chrono>
#include <memory>

#include "platform/os/NativeWindows.h"
#include "platform/os/linux/CompositorSockets.h"

namespace os::linux_ {

class WaylandNativeWindows final : public NativeWindows {
  public:
    // Chooses the source from the environment as it is now; each listing takes at most
    // `bound`.
    explicit WaylandNativeWindows(std::chrono::milliseconds bound = kCompositorBound);
    ~WaylandNativeWindows() override;

    NativeListing List() override;

  private:
    std::unique_ptr<NativeWindows> source_;  // null: not a Wayland desktop
};

}  // namespace os::linux_
