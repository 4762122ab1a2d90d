#pragma once
// Top-level windows over XCB: the children of the root window, front to back. Under a
// reparenting window manager the client window inside a frame (the one with WM_STATE)
// stands for the frame. Owner PID from the X-Resource extension, else _NET_WM_PID (shown,
// never vouched for; see WindowOwners.h).
//
// Requests go out in batches and the replies are read afterwards, so a listing costs a few
// round trips, not several per window.

#include <xcb/xcb.h>

#include "platform/os/TopLevelWindows.h"
#include "platform/os/linux/WindowOwners.h"

namespace os::linux_ {

class XSession;

class XcbTopLevelWindows final : public TopLevelWindows {
  public:
    // Reads through `x`, which must outlive this object.
    explicit XcbTopLevelWindows(XSession& x) : x_(x) {}

    std::vector<TopLevelWindow> List() override;

  private:
    // Whether the server names a window's creator (X-Resource 1.2), and the PID it names for
    // our own connection; asked once per connection.
    const ServerPids& ServerPidsOf(xcb_connection_t* c);

    XSession& x_;
    uint64_t serverPidsGeneration_ = 0;
    ServerPids serverPids_;
};

}  // namespace os::linux_
