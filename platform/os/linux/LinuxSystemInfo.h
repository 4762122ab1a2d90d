#pragma once
// User, machine and desktop facts on Linux: the account database, uname, the host name, XDG
// folders, and the X server (screen, XKB lamps and repeat, screen saver, bell, resources).

#include <xcb/xcb.h>

#include "platform/os/SystemInfo.h"

namespace os::linux_ {

class XSession;

class LinuxSystemInfo final : public SystemInfo {
  public:
    // Reads the X server through `x`, which must outlive this object.
    explicit LinuxSystemInfo(XSession& x) : x_(x) {}

    std::optional<std::string> UserName() override;
    std::optional<std::string> ComputerName() override;
    OsVersion Version() override;
    std::string WindowsDirectory() override;
    std::string SystemDirectory() override;
    std::string TempPath() override;
    uint16_t DefaultLanguageId() override;
    std::string LanguageName(uint16_t languageId) override;
    std::optional<SettingsKey> OpenKey(std::string_view name) override;
    int ScreenWidth() override;
    int ScreenHeight() override;
    int ColorBits() override;
    int ScreenDpi() override;
    bool NumLock() override;
    bool CapsLock() override;
    bool ScrollLock() override;
    int KeyboardDelay() override;
    int KeyboardSpeed() override;
    bool WarningBeep() override;
    bool ScreenSaverActive() override;
    int ScreenSaverTimeoutSeconds() override;
    bool MinimizeAnimation() override;
    bool FontSmoothing() override;
    bool DragFullWindows() override;
    bool SnapToDefaultButton() override;
    bool WindowsExtension() override;

  private:
    // The connection with XKB set up on it; null without a display or without XKB.
    xcb_connection_t* Xkb();
    std::string RootResources();
    bool Indicator(const char* name);

    XSession& x_;
    uint64_t xkbGeneration_ = 0;  // the connection XKB was set up on
    bool xkb_ = false;
};

}  // namespace os::linux_
