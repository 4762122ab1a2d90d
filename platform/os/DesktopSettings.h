#pragma once
// The screen, keyboard and desktop settings of the user's display session: what the
// system-information facade shows of them besides the system's own facts (os::SystemInfo).

namespace os {

// The defaults are what a session without a display answers.
struct DesktopState {
    // Screen of the display, in pixels; bits per pixel of the screen; dots per inch
    // (vertical).
    int screenWidth = 0;
    int screenHeight = 0;
    int colorBits = 0;
    int dpi = 96;

    // Keyboard lamps.
    bool numLock = false;
    bool capsLock = false;
    bool scrollLock = false;
    // Keyboard repeat in the system's steps: delay 0 (about 250 ms) to 3 (about 1 s); speed 0
    // (about 2.5 repeats a second) to 31 (about 30). Without a display, the steps of the X
    // server's defaults (500 ms, 30 a second).
    int keyboardDelay = 1;
    int keyboardSpeed = 31;

    // Desktop settings; the screen saver's timeout in seconds, 0 when it is off.
    bool warningBeep = false;
    bool screenSaverActive = false;
    int screenSaverTimeoutSeconds = 0;
    bool minimizeAnimation = true;
    bool fontSmoothing = false;
    bool dragFullWindows = false;
    bool snapToDefaultButton = false;
};

class DesktopSettings {
  public:
    virtual ~DesktopSettings() = default;

    // Every setting at once, asked afresh; nothing is cached here.
    virtual DesktopState Read() = 0;
};

}  // namespace os
