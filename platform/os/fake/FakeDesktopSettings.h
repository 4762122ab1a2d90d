#pragma once
// A desktop of a Windows XP-like machine by default; tests change any field.

#include "platform/os/DesktopSettings.h"

namespace os::fake {

class FakeDesktopSettings final : public DesktopSettings {
  public:
    int ScreenWidth() override { return screenWidth; }
    int ScreenHeight() override { return screenHeight; }
    int ColorBits() override { return colorBits; }
    int ScreenDpi() override { return ++dpiReads, dpi; }
    bool NumLock() override { return numLock; }
    bool CapsLock() override { return capsLock; }
    bool ScrollLock() override { return scrollLock; }
    int KeyboardDelay() override { return keyboardDelay; }
    int KeyboardSpeed() override { return keyboardSpeed; }
    bool WarningBeep() override { return warningBeep; }
    bool ScreenSaverActive() override { return screenSaverActive; }
    int ScreenSaverTimeoutSeconds() override { return screenSaverTimeout; }
    bool MinimizeAnimation() override { return minimizeAnimation; }
    bool FontSmoothing() override { return fontSmoothing; }
    bool DragFullWindows() override { return dragFullWindows; }
    bool SnapToDefaultButton() override { return snapToDefaultButton; }

    int screenWidth = 1024, screenHeight = 768, colorBits = 32, dpi = 96;
    bool numLock = true, capsLock = false, scrollLock = false;
    int keyboardDelay = 1, keyboardSpeed = 31;
    bool warningBeep = true, screenSaverActive = true;
    int screenSaverTimeout = 600;
    bool minimizeAnimation = true, fontSmoothing = true, dragFullWindows = true;
    bool snapToDefaultButton = false;
    int dpiReads = 0;  // how often the screen's DPI was asked
};

}  // namespace os::fake
