#pragma once
// The top-level windows as the user knows them: the children of the root window, front to
// back; under a reparenting window manager the client window inside a frame (the first
// descendant with WM_STATE) stands for the frame. The client is sought only while a window
// manager runs (_NET_SUPPORTING_WM_CHECK on the root, or an owner of WM_S<screen>), only
// below top-level windows without WM_STATE, among at most 64 windows below each, 4 deep.

#include <xcb/xcb.h>

#include <vector>

namespace os::linux_ {

class XSession;

struct XTopLevel {
    xcb_window_t window = XCB_WINDOW_NONE;  // the client, or the top-level window itself
    bool gone = false;                      // destroyed while it was looked at
};

// One entry per child of the root, front to back; empty without a connection. Costs a few
// round trips: every level of the frames is asked in one batch.
std::vector<XTopLevel> TopLevelClients(XSession& x);

}  // namespace os::linux_
