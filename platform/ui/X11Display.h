#pragma once
// Both programs are X11 clients: the window list, the pointer moves and the full-screen tester
// need an X server, which a Wayland desktop provides through XWayland.

#include <memory>

#include "platform/os/Displays.h"

class QApplication;

namespace ui {

// Call before the application object exists, with what the start found on its displays. With
// a usable X display, hands Qt "-platform xcb" in front of the arguments, unless the user chose
// a platform (in QT_QPA_PLATFORM, or with -platform: `platformArgument`), so that the
// environment that the panes show and the children inherit stays the user's own; returns
// true. Otherwise says why in one line on standard error, and in a message box where Qt can
// show one (a compositor that answers and Qt's Wayland platform installed); returns false.
bool RequireX11Display(const char* program, const os::DisplayCheck& check, bool platformArgument,
                       int& argc, char**& argv);

// The application object, with window contents sent to the X server through the connection
// rather than in shared memory. With shared memory Qt waits for the server before every paint
// that touches what the previous one sent: for the tester's 1 ms sweeps, which redraw the
// column the last tick drew, a round trip a tick that costs more processor time than sending
// the few changed pixels. Qt reads the choice (QT_XCB_NO_MITSHM) when it opens the display;
// the variable is set only for that and taken away again, so that the environment the panes
// show and the children inherit stays the user's own. A value the user set is kept.
std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv);

}  // namespace ui
