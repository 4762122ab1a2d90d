/*
 * Answers each property by asking os::SystemInfo afresh, or from desktopState_, the snapshot the
 * constructor and each ReadDesktop() copy from os::DesktopSettings. The constructor fixes the two
 * platform flags from the reported platform and takes ScreenPPi from its first snapshot, so later
 * ReadDesktop() calls change the other desktop properties but not that one. The two flags gate the
 * three settings that depend on them.
 */
#include "platform/widgets/SystemInfo.h"

#include "platform/os/DesktopSettings.h"
#include "platform/os/SystemInfo.h"
#include "platform/text/Gbk.h"

namespace widgets {
namespace {

// Measured in GBK bytes, not characters: 31 two-byte characters make exactly 62 and pass, while 32
// make 64 and give os::kUnknown.
constexpr size_t kUserNameBytes = 62;  // a 63-character buffer less its terminating zero

}  // namespace

SystemInfo::SystemInfo(os::SystemInfo& system, os::DesktopSettings& desktop)
    : system_(system), desktop_(desktop) {
    const std::string platform = system_.Version().Platform;
    // Only the 9x family asks whether the extension is present; every other platform counts it as
    // present.
    if (platform == os::kPlatform9x) {
        windowsNT_ = false;
        windowsExtension_ = system_.WindowsExtension();
    } else {
        windowsExtension_ = true;
        // Any other real platform keeps its settings where the NT family does.
        windowsNT_ = platform != os::kPlatformWin32s && platform != os::kUnknown;
    }
    ReadDesktop();
    // Taken once here; unlike the rest of the desktop state, it does not follow later
    // ReadDesktop() calls.
    screenPPi_ = desktopState_.dpi;
}

void SystemInfo::ReadDesktop() {
    desktopState_ = desktop_.Read();
}

std::string SystemInfo::CurrentUser() const {
    const auto name = system_.UserName();
    // A missing name and an over-long one both yield os::kUnknown rather than a cut name.
    if (!name || text::gbk::ByteLength(*name) > kUserNameBytes) return std::string(os::kUnknown);
    return *name;
}

std::string SystemInfo::RegisteredCompany() const {
    return system_.RegisteredOrganization().value_or("");
}
std::string SystemInfo::RegisteredOwner() const {
    return system_.RegisteredOwner().value_or("");
}

std::string SystemInfo::VersionWIN() const {
    const os::OsVersion v = system_.Version();
    return std::to_string(v.major) + "." + std::to_string(v.minor);
}

std::string SystemInfo::WinPath() const {
    return system_.WindowsDirectory();
}
std::string SystemInfo::WinSysPath() const {
    return system_.SystemDirectory();
}
std::string SystemInfo::Platform() const {
    return system_.Version().Platform;
}
std::string SystemInfo::TempPath() const {
    return system_.TempPath();
}

std::string SystemInfo::Computername() const {
    // The whole host name: it may be longer than a Windows computer name, and a cut one would
    // name no machine.
    const auto name = system_.ComputerName();
    if (!name) return std::string(os::kUnknown);
    return *name;
}

std::string SystemInfo::DefaultLanguageString() const {
    return system_.LanguageName(system_.DefaultLanguageId());
}

int SystemInfo::BuildNumber() const {
    // Keeps the low 16 bits only: a build value of 0x04000565 gives 0x0565, which is 1381.
    return static_cast<int>(system_.Version().build & 0xFFFF);
}
int SystemInfo::ScreenSaverDelay() const {
    // Integer division truncates: 599 seconds gives 9 minutes, and 59 seconds gives 0.
    return desktopState_.screenSaverTimeoutSeconds / 60;
}
uint16_t SystemInfo::DefaultLanguageID() const {
    return system_.DefaultLanguageId();
}
int SystemInfo::ScreenWidth() const {
    return desktopState_.screenWidth;
}
int SystemInfo::ScreenHeight() const {
    return desktopState_.screenHeight;
}
uint8_t SystemInfo::ColorDepth() const {
    // Keeps the low 8 bits: 24 stays 24, while 256 would give 0.
    return static_cast<uint8_t>(desktopState_.colorBits & 0xFF);
}
int SystemInfo::KeyboardDelay() const {
    return desktopState_.keyboardDelay;
}
int SystemInfo::KeyboardSpeed() const {
    return desktopState_.keyboardSpeed;
}

bool SystemInfo::NumLockState() const {
    return desktopState_.numLock;
}
bool SystemInfo::CapsLockState() const {
    return desktopState_.capsLock;
}
bool SystemInfo::ScrollLockState() const {
    return desktopState_.scrollLock;
}
bool SystemInfo::WindowAnimation() const {
    return desktopState_.minimizeAnimation;
}
bool SystemInfo::WarningBeep() const {
    return desktopState_.warningBeep;
}
bool SystemInfo::ScreenSaveActive() const {
    return desktopState_.screenSaverActive;
}
bool SystemInfo::FontSmoothing() const {
    // False without the extension even when the snapshot says true; the next two work the same
    // way, each with its own flag.
    return windowsExtension_ && desktopState_.fontSmoothing;
}
bool SystemInfo::DragFullWindows() const {
    return windowsExtension_ && desktopState_.dragFullWindows;
}
bool SystemInfo::SnapToDefaultButton() const {
    return windowsNT_ && desktopState_.snapToDefaultButton;
}

}  // namespace widgets
