#pragma once
// Top-level windows over XCB: the children of the root window, front to back. Under a
// reparenting window manager the client window inside a frame (the one with WM_STATE)
// stands for the frame. Owner PID from the X-Resource extension, else _NET_WM_PID.
//
// Requests go out in batches and the replies are read afterwards, so a listing costs a few
// round trips, not several per window.

#include <xcb/xcb.h>

#include "platform/os/TopLevelWindows.h"

namespace os::linux_ {

class XSession;

class XcbTopLevelWindows final : public TopLevelWindows {
  public:
    // Reads through `x`, which must outlive this object.
    explicit XcbTopLevelWindows(XSession& x) : x_(x) {}

    std::vector<TopLevelWindow> List() override;

  private:
    // Whether the server can name a window's creator (X-Resource 1.2), asked once per
    // connection.
    bool HasClientIds(xcb_connection_t* c);

    XSession& x_;
    uint64_t clientIdsGeneration_ = 0;
    bool hasClientIds_ = false;
};

}  // namespace os::linux_
