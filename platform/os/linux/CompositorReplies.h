#pragma once
// Compositors' JSON replies turned into native windows. Nothing comes back for a reply that
// is not the JSON the compositor sends; text fields of another type count as absent.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/os/NativeWindows.h"

namespace os::linux_ {

// sway's GET_TREE: every view (a node with a "pid", on a workspace or floating), in the
// tree's order, depth first, floating views of a node after its tiled ones. "name" is the
// title; "app_id", else the X class of "window_properties", the application id; a "shell" of
// "xwayland" marks XWayland's views.
std::optional<std::vector<NativeWindow>> ParseSwayTree(std::string_view json);

// Hyprland's "j/clients": an array of clients with "pid", "title", "class" and "xwayland".
// Clients that are not mapped are left out. Most recently focused first ("focusHistoryID"),
// the nearest Hyprland has to a stacking order.
std::optional<std::vector<NativeWindow>> ParseHyprlandClients(std::string_view json);

}  // namespace os::linux_
