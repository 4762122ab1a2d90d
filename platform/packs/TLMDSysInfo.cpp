/*
 * Answers system and desktop questions through SystemInfo and DesktopSettings. System answers are
 * asked of SystemInfo on each call, while desktop answers come from a snapshot read at
 * construction and again only when ReadDesktop is called. Two platform flags set once in the
 * constructor gate the font smoothing, full-window drag and snap-to-default answers.
 */
#include "platform/packs/TLMDSysInfo.h"

#include "platform/os/DesktopSettings.h"
#include "platform/os/SystemInfo.h"
#include "platform/text/Gbk.h"

namespace packs {
namespace {

constexpr size_t kUserNameBytes = 62;  // a 63-character buffer less its terminating zero

}  // namespace

TLMDSysInfo::TLMDSysInfo(os::SystemInfo& system, os::DesktopSettings& desktop)
    : system_(system), desktop_(desktop) {
    const std::string platform = system_.Version().Platform;
    // On 9x the extension flag is asked of SystemInfo; every other platform counts as having it.
    if (platform == os::kPlatform9x) {
        windowsNT_ = false;
        windowsExtension_ = system_.WindowsExtension();
    } else {
        windowsExtension_ = true;
        // Any other real platform keeps its settings where the NT family does.
        windowsNT_ = platform != os::kPlatformWin32s && platform != os::kUnknown;
    }
    ReadDesktop();
    // Taken from the first snapshot only; a later ReadDesktop leaves screenPPi_ as it was.
    screenPPi_ = desktopState_.dpi;
}

void TLMDSysInfo::ReadDesktop() {
    // Replaces the whole snapshot; every desktop getter below reads from it.
    desktopState_ = desktop_.Read();
}

std::string TLMDSysInfo::CurrentUser() const {
    const auto name = system_.UserName();
    // The length is counted in GBK bytes, so a name that fits in characters can still be too long;
    // a missing or too long name gives kUnknown, never a cut one.
    if (!name || gbk::ByteLength(*name) > kUserNameBytes) return std::string(os::kUnknown);
    return *name;
}

std::string TLMDSysInfo::RegisteredCompany() const {
    // An unknown organisation or owner is an empty string, not kUnknown.
    return system_.RegisteredOrganization().value_or("");
}
std::string TLMDSysInfo::RegisteredOwner() const {
    return system_.RegisteredOwner().value_or("");
}

std::string TLMDSysInfo::VersionWIN() const {
    const os::OsVersion v = system_.Version();
    return std::to_string(v.major) + "." + std::to_string(v.minor);
}

std::string TLMDSysInfo::WinPath() const {
    return system_.WindowsDirectory();
}
std::string TLMDSysInfo::WinSysPath() const {
    return system_.SystemDirectory();
}
std::string TLMDSysInfo::Platform() const {
    return system_.Version().Platform;
}
std::string TLMDSysInfo::TempPath() const {
    return system_.TempPath();
}

std::string TLMDSysInfo::Computername() const {
    // The whole host name: it may be longer than a Windows computer name, and a cut one would
    // name no machine.
    const auto name = system_.ComputerName();
    // Unlike the user name, a missing computer name is the only case that gives kUnknown.
    if (!name) return std::string(os::kUnknown);
    return *name;
}

std::string TLMDSysInfo::DefaultLanguageString() const {
    // The language asked by name is the default one, read from SystemInfo again.
    return system_.LanguageName(system_.DefaultLanguageId());
}

int TLMDSysInfo::BuildNumber() const {
    // Keeps the low 16 bits only: a build of 0x00010005 gives 5.
    return static_cast<int>(system_.Version().build & 0xFFFF);
}
int TLMDSysInfo::ScreenSaverDelay() const {
    // Whole minutes, rounded down: a 90-second timeout gives 1, and one under 60 seconds gives 0.
    return desktopState_.screenSaverTimeoutSeconds / 60;
}
uint16_t TLMDSysInfo::DefaultLanguageID() const {
    return system_.DefaultLanguageId();
}
int TLMDSysInfo::ScreenWidth() const {
    return desktopState_.screenWidth;
}
int TLMDSysInfo::ScreenHeight() const {
    return desktopState_.screenHeight;
}
uint8_t TLMDSysInfo::ColorDepth() const {
    // Only the low 8 bits of colorBits are kept.
    return static_cast<uint8_t>(desktopState_.colorBits & 0xFF);
}
int TLMDSysInfo::KeyboardDelay() const {
    return desktopState_.keyboardDelay;
}
int TLMDSysInfo::KeyboardSpeed() const {
    return desktopState_.keyboardSpeed;
}

bool TLMDSysInfo::NumLockState() const {
    return desktopState_.numLock;
}
bool TLMDSysInfo::CapsLockState() const {
    return desktopState_.capsLock;
}
bool TLMDSysInfo::ScrollLockState() const {
    return desktopState_.scrollLock;
}
bool TLMDSysInfo::WindowAnimation() const {
    return desktopState_.minimizeAnimation;
}
bool TLMDSysInfo::WarningBeep() const {
    return desktopState_.warningBeep;
}
bool TLMDSysInfo::ScreenSaveActive() const {
    return desktopState_.screenSaverActive;
}
bool TLMDSysInfo::FontSmoothing() const {
    // False without the extension flag, that is on 9x without it, whatever the desktop says.
    return windowsExtension_ && desktopState_.fontSmoothing;
}
bool TLMDSysInfo::DragFullWindows() const {
    return windowsExtension_ && desktopState_.dragFullWindows;
}
bool TLMDSysInfo::SnapToDefaultButton() const {
    // False on 9x, Win32s and an unknown platform, whatever the desktop says.
    return windowsNT_ && desktopState_.snapToDefaultButton;
}

}  // namespace packs
