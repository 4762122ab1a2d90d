// Lists the top-level windows of $DISPLAY with the Linux provider, as the process list does,
// after opening a window of its own ("probe", class "ProbeClass") on a connection of its own.
// Prints "self <our PID>", then one "<1 if the PID is vouched for, else 0><TAB><line>" per
// window. Run inside a PID namespace, it shows what Vantrel shows there.

#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/os/linux/XSession.h"
#include "platform/os/linux/XcbTopLevelWindows.h"
#include "scan/process/ProcessLine.h"

int main() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "list_probe: no X display\n");
        return 1;
    }
    const xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w,
                      xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, 0, 0, 50, 20, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    const char cls[] = "probe\0ProbeClass";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 5,
                        "probe");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        sizeof cls, cls);
    // A round trip: the window exists before the listing.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

    os::linux_::XSession x;
    os::linux_::XcbTopLevelWindows windows(x);
    std::printf("self %d\n", static_cast<int>(getpid()));
    for (const os::TopLevelWindow& window : windows.List()) {
        if (window.gone) break;
        std::printf("%d\t%s\n", window.pidVouched ? 1 : 0,
                    ProcessLine(window.pid, window.title, window.windowClass).c_str());
    }
    xcb_disconnect(c);
    return 0;
}
