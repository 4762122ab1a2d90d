#include "platform/os/linux/XcbWindowTitles.h"

#include "platform/os/linux/XSession.h"

namespace os::linux_ {

void XcbWindowTitles::SetTitle(std::uint64_t window, std::string_view title) {
    xcb_connection_t* c = x_.Connection();
    if (!c) return;
    x_.Intern({"_NET_WM_NAME", "UTF8_STRING"});
    const xcb_atom_t utf8 = x_.Atom("UTF8_STRING");
    const auto id = static_cast<xcb_window_t>(window);
    const auto length = static_cast<uint32_t>(title.size());
    // The UTF-8 title for desktops that read it; WM_NAME carries the same bytes, which is what
    // an empty or ASCII title needs and what UTF-8 aware readers take.
    if (const xcb_atom_t netWmName = x_.Atom("_NET_WM_NAME");
        netWmName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, netWmName, utf8, 8, length, title.data());
    const xcb_atom_t type = utf8 != XCB_ATOM_NONE ? utf8 : xcb_atom_t{XCB_ATOM_STRING};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, type, 8, length,
                        title.data());
    xcb_flush(c);
}

}  // namespace os::linux_
