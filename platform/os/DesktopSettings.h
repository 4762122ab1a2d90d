#pragma once
// The screen, keyboard and desktop settings of the user's display session: what the
// system-information facade shows of them besides the system's own facts (os::SystemInfo).
// Every call asks afresh; nothing is cached here.

namespace os {

class DesktopSettings {
  public:
    virtual ~DesktopSettings() = default;

    // Screen of the display, in pixels; bits per pixel of the screen; dots per inch
    // (vertical). Without a display: 0, 0, 0 and 96.
    virtual int ScreenWidth() = 0;
    virtual int ScreenHeight() = 0;
    virtual int ColorBits() = 0;
    virtual int ScreenDpi() = 0;

    // Keyboard lamps; off without a display.
    virtual bool NumLock() = 0;
    virtual bool CapsLock() = 0;
    virtual bool ScrollLock() = 0;
    // Keyboard repeat in the system's steps: delay 0 (about 250 ms) to 3 (about 1 s); speed 0
    // (about 2.5 repeats a second) to 31 (about 30); without a display, the steps of the X
    // server's defaults (500 ms, 30 a second).
    virtual int KeyboardDelay() = 0;
    virtual int KeyboardSpeed() = 0;

    // Desktop settings; the screen saver's timeout in seconds, 0 when it is off. Without a
    // display: no bell, no screen saver, animation on, no full-window dragging.
    virtual bool WarningBeep() = 0;
    virtual bool ScreenSaverActive() = 0;
    virtual int ScreenSaverTimeoutSeconds() = 0;
    virtual bool MinimizeAnimation() = 0;
    virtual bool FontSmoothing() = 0;
    virtual bool DragFullWindows() = 0;
    virtual bool SnapToDefaultButton() = 0;
};

}  // namespace os
