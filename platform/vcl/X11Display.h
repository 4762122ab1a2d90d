#pragma once
// Both programs are X11 clients: the window list, the pointer moves and the full-screen tester
// need an X server, which a Wayland desktop provides through XWayland.

#include "platform/os/Displays.h"

namespace vcl {

// Call before the application object exists, with what the start found on its displays. With
// a usable X display, hands Qt "-platform xcb" in front of the arguments, unless the user chose
// a platform (in QT_QPA_PLATFORM, or with -platform: `platformArgument`), so that the
// environment that the panes show and the children inherit stays the user's own; returns
// true. Otherwise says why in one line on standard error, and in a message box where Qt can
// show one (a compositor that answers and Qt's Wayland platform installed); returns false.
bool RequireX11Display(const char* program, const os::DisplayCheck& check, bool platformArgument,
                       int& argc, char**& argv);

}  // namespace vcl
