/*
 * Asks the X server whether any of the pointer's five buttons is down, with one QueryPointer round
 * trip on the root window.
 */
#include "platform/os/linux/XcbPointer.h"

#include "platform/os/linux/XSession.h"

namespace os::linux_ {

bool XcbPointer::ButtonHeld() {
    xcb_connection_t* c = x_.Connection();
    if (!c) return false;
    const auto reply = Await(c, xcb_query_pointer_reply, xcb_query_pointer(c, x_.Root())).reply;
    constexpr uint16_t kButtons = XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 |
                                  XCB_KEY_BUT_MASK_BUTTON_3 | XCB_KEY_BUT_MASK_BUTTON_4 |
                                  XCB_KEY_BUT_MASK_BUTTON_5;
    // A failed or missing reply counts as no button held.
    return reply && (reply->mask & kButtons);
}

}  // namespace os::linux_
