#pragma once
// What a start finds when it tries the displays its environment names, before the toolkit
// does: Qt aborts the program when its platform cannot connect.

#include <string>

namespace os {

struct DisplayCheck {
    enum class X11 {
        Usable,
        Unnamed,        // DISPLAY unset or empty
        NotAName,       // DISPLAY holds no display name
        NoServer,       // nothing listens where the name points; `detail` says where
        Refused,        // nobody accepts there (a stale name, a dead forward); `detail` says where
        NotAuthorised,  // the server turned us away at the handshake
        NoScreen,       // the server has no screen of that number
        Failed,         // any other failure, `detail` says which
    };
    X11 x11 = X11::Unnamed;
    std::string display;             // DISPLAY as found
    std::string detail;              // the server's or the system's own words; may be empty
    bool waylandCompositor = false;  // WAYLAND_DISPLAY names a socket that accepts us
};

}  // namespace os
