#pragma once
// Talking to a compositor over a Unix socket within a time bound, with a cap on what is read,
// and telling whether the compositor counts PIDs as we do.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/NativeWindows.h"
#include "platform/os/linux/StreamConnect.h"

namespace os::linux_ {

// The bound a native-window source keeps unless given another (tests of a silent compositor
// give a short one), and the largest reply any of them reads.
inline constexpr std::chrono::milliseconds kCompositorBound = std::chrono::seconds(2);
inline constexpr std::size_t kReplyCap = 4 * 1024 * 1024;

// The Wayland display's socket: WAYLAND_DISPLAY as it stands when it is a path, else in
// XDG_RUNTIME_DIR. Nothing when WAYLAND_DISPLAY is unset or empty, or a relative name has no
// runtime folder.
std::optional<std::string> WaylandSocketPath();

// Sends all of `data`; false on an error or when `deadline` passes first.
bool SendAll(int fd, std::string_view data, Deadline deadline);

// Reads exactly `size` bytes, or up to the end of the stream when `size` is nothing. Nothing
// when the peer fails, the stream ends early, `deadline` passes, or more than `cap` bytes
// would be needed.
std::optional<std::string> Receive(int fd, std::optional<std::size_t> size, std::size_t cap,
                                   Deadline deadline);

// Whether the process at the other end of connected socket `fd` counts PIDs in our PID
// namespace: the kernel names it (SO_PEERCRED gives 0 for a process we cannot see) and its
// namespace is ours. Only then do the PIDs it reports name our processes.
bool PeerSharesPidNamespace(int fd);

// A source that could not list its windows, with the few words the status bar shows.
NativeListing FailedListing(std::string problem);

// The windows the compositor at the other end of `fd` named; the PIDs of a compositor that
// counts in another PID namespace become 0.
NativeListing ListingFrom(int fd, std::vector<NativeWindow> windows);

}  // namespace os::linux_
