#pragma once
// User, machine and desktop facts on Linux: the account database, uname, the host name, XDG
// folders, and the X server (screen, XKB lamps and repeat, screen saver, bell, resources).

#include <xcb/xcb.h>

#include "platform/os/SystemInfo.h"

namespace os::linux_ {

class LinuxSystemInfo final : public SystemInfo {
  public:
    LinuxSystemInfo();
    ~LinuxSystemInfo() override;
    LinuxSystemInfo(const LinuxSystemInfo&) = delete;
    LinuxSystemInfo& operator=(const LinuxSystemInfo&) = delete;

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
    xcb_atom_t Atom(const char* name);
    std::string RootResources();
    bool Indicator(const char* name);

    xcb_connection_t* connection_ = nullptr;  // null when there is no display
    xcb_screen_t* screen_ = nullptr;
    int screenNumber_ = 0;
    bool xkb_ = false;
};

}  // namespace os::linux_
