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

class XcbTopLevelWindows final : public TopLevelWindows {
  public:
    XcbTopLevelWindows() = default;
    ~XcbTopLevelWindows() override;
    XcbTopLevelWindows(const XcbTopLevelWindows&) = delete;
    XcbTopLevelWindows& operator=(const XcbTopLevelWindows&) = delete;

    std::vector<TopLevelWindow> List() override;

  private:
    // Connects on first use, and again after the server connection broke.
    bool Connect();
    std::vector<xcb_window_t> ClientWindows(const std::vector<xcb_window_t>& tops,
                                            std::vector<bool>& gone);

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    bool hasClientIds_ = false;  // X-Resource 1.2 or later
    xcb_atom_t wmState_ = 0, netWmName_ = 0, netWmPid_ = 0;
};

}  // namespace os::linux_
