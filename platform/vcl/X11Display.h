#pragma once
// Both programs are X11 clients: the window list, the pointer moves and the full-screen tester
// need an X server, which a Wayland desktop provides through XWayland.

namespace vcl {

// Call before the application object exists. With an X display named in DISPLAY, asks Qt for
// its X11 platform (unless the user chose one in QT_QPA_PLATFORM) and returns true. Without
// one, says so in one line on standard error, and in a message box where Qt can show one
// (a Wayland session with Qt's Wayland platform installed), and returns false.
bool RequireX11Display(const char* program, int& argc, char** argv);

}  // namespace vcl
