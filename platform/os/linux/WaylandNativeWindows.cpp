/*
 * Picks one native window source at construction, by the environment at that moment. sway's socket
 * is used when SWAYSOCK is set, else Hyprland's socket when its instance signature is set, else
 * Plasma's on the Wayland socket. List then forwards to that source.
 */
#include "platform/os/linux/WaylandNativeWindows.h"

#include <string>

#include "platform/os/linux/CompositorSockets.h"
#include "platform/os/linux/EnvironmentValue.h"
#include "platform/os/linux/HyprlandWindows.h"
#include "platform/os/linux/PlasmaWindows.h"
#include "platform/os/linux/SwayWindows.h"

namespace os::linux_ {

WaylandNativeWindows::WaylandNativeWindows(std::chrono::milliseconds bound) {
    const std::optional<std::string> wayland = WaylandSocketPath();
    // Without a Wayland socket, source_ stays null even when SWAYSOCK or Hyprland's variable is
    // set, and List gives an empty listing.
    if (!wayland) return;
    if (const std::string sway = EnvironmentValue("SWAYSOCK"); !sway.empty()) {
        source_ = std::make_unique<SwayWindows>(sway, bound);
    } else if (const std::string hyprland = EnvironmentValue("HYPRLAND_INSTANCE_SIGNATURE");
               !hyprland.empty()) {
        source_ = std::make_unique<HyprlandWindows>(
            HyprlandSocketPath(EnvironmentValue("XDG_RUNTIME_DIR"), hyprland), bound);
    } else {
        source_ = std::make_unique<PlasmaWindows>(*wayland, bound);
    }
}

WaylandNativeWindows::~WaylandNativeWindows() = default;

NativeListing WaylandNativeWindows::List() {
    return source_ ? source_->List() : NativeListing{};
}

}  // namespace os::linux_
