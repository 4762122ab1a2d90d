#pragma once
// A desktop of a Windows XP-like machine by default; tests change any field.

#include "platform/os/DesktopSettings.h"

namespace os::fake {

class FakeDesktopSettings final : public DesktopSettings {
  public:
    DesktopState Read() override { return ++reads, state; }

    DesktopState state{.screenWidth = 1024,
                       .screenHeight = 768,
                       .colorBits = 32,
                       .dpi = 96,
                       .numLock = true,
                       .keyboardDelay = 1,
                       .keyboardSpeed = 31,
                       .warningBeep = true,
                       .screenSaverActive = true,
                       .screenSaverTimeoutSeconds = 600,
                       .minimizeAnimation = true,
                       .fontSmoothing = true,
                       .dragFullWindows = true};
    int reads = 0;  // how often the settings were read
};

}  // namespace os::fake
