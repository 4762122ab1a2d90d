#pragma once
// The system-information component: one property per fact. The system's facts are read afresh
// on every access; the desktop's settings come from the last ReadDesktop(), which asks the
// display for all of them in one go; ScreenPPi and the two platform flags are fixed at
// creation. Fallbacks are the component's own: "(Unknown)" for texts the system cannot supply.

#include <cstdint>
#include <string>

#include "platform/os/DesktopSettings.h"

namespace os {
class SystemInfo;
}  // namespace os

namespace widgets {

class SystemInfo {
  public:
    // Reads the desktop's settings once.
    SystemInfo(os::SystemInfo& system, os::DesktopSettings& desktop);

    // Reads the desktop's settings again, for the properties below to answer from.
    void ReadDesktop();

    // Texts.
    std::string CurrentUser()
        const;  // "(Unknown)" when the system cannot tell or it exceeds 62 bytes
    std::string RegisteredCompany() const;  // empty when none is on record
    std::string RegisteredOwner() const;
    std::string VersionWIN() const;  // "major.minor"
    std::string WinPath() const;
    std::string WinSysPath() const;
    std::string Platform() const;  // "Win32s", "Windows 95", "Windows NT", "(Unknown)"
    std::string TempPath() const;
    std::string Computername() const;  // the whole host name; "(Unknown)" when not known
    std::string DefaultLanguageString() const;

    // Numbers.
    int BuildNumber() const;       // low 16 bits of the build
    int ScreenSaverDelay() const;  // minutes, truncated
    uint16_t DefaultLanguageID() const;
    int ScreenWidth() const;
    int ScreenHeight() const;
    int ScreenPPi() const { return screenPPi_; }
    uint8_t ColorDepth() const;  // planes x bits per pixel, low 8 bits
    int KeyboardDelay() const;   // 0 .. 3
    int KeyboardSpeed() const;   // 0 .. 31

    // Flags.
    bool NumLockState() const;
    bool CapsLockState() const;
    bool ScrollLockState() const;
    bool WindowAnimation() const;
    bool WarningBeep() const;
    bool ScreenSaveActive() const;
    bool FontSmoothing() const;        // false without the Windows extension
    bool DragFullWindows() const;      // false without the Windows extension
    bool SnapToDefaultButton() const;  // false outside the NT family
    bool PlusAvailable() const { return windowsExtension_; }

    bool LMDSIWindowsNT() const { return windowsNT_; }
    bool LMDSIWindowsExtension() const { return windowsExtension_; }

  private:
    os::SystemInfo& system_;
    os::DesktopSettings& desktop_;
    os::DesktopState desktopState_;
    bool windowsNT_ = false;
    bool windowsExtension_ = false;
    int screenPPi_ = 0;
};

}  // namespace widgets
