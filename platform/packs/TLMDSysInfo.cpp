#include "platform/packs/TLMDSysInfo.h"

#include "platform/os/DesktopSettings.h"
#include "platform/os/SystemInfo.h"
#include "platform/text/Gbk.h"
#include "platform/vcl/TRegistry.h"

namespace packs {
namespace {

constexpr size_t kUserNameBytes = 62;  // a 63-character buffer less its terminating zero

}  // namespace

TLMDSysInfo::TLMDSysInfo(os::SystemInfo& system, os::DesktopSettings& desktop)
    : system_(system), desktop_(desktop) {
    const std::string platform = system_.Version().Platform;
    if (platform == os::kPlatform9x) {
        windowsNT_ = false;
        windowsExtension_ = system_.WindowsExtension();
    } else {
        windowsExtension_ = true;
        // Any other real platform keeps its settings where the NT family does.
        windowsNT_ = platform != os::kPlatformWin32s && platform != os::kUnknown;
    }
    screenPPi_ = desktop_.ScreenDpi();
}

std::string TLMDSysInfo::CurrentUser() const {
    const auto name = system_.UserName();
    if (!name || gbk::ByteLength(*name) > kUserNameBytes) return std::string(os::kUnknown);
    return *name;
}

std::string TLMDSysInfo::RegisteredValue(const char* name) const {
    const auto key = system_.OpenKey(windowsNT_ ? os::kMachineKeyNT : os::kMachineKey9x);
    if (!key) return std::string(os::kUnknown);
    return vcl::ReadString(*key, name);
}

std::string TLMDSysInfo::RegisteredCompany() const {
    return RegisteredValue("RegisteredOrganization");
}
std::string TLMDSysInfo::RegisteredOwner() const {
    return RegisteredValue("RegisteredOwner");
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
    if (!name) return std::string(os::kUnknown);
    return *name;
}

std::string TLMDSysInfo::DefaultLanguageString() const {
    return system_.LanguageName(system_.DefaultLanguageId());
}

int TLMDSysInfo::BuildNumber() const {
    return static_cast<int>(system_.Version().build & 0xFFFF);
}
int TLMDSysInfo::ScreenSaverDelay() const {
    return desktop_.ScreenSaverTimeoutSeconds() / 60;
}
uint16_t TLMDSysInfo::DefaultLanguageID() const {
    return system_.DefaultLanguageId();
}
int TLMDSysInfo::ScreenWidth() const {
    return desktop_.ScreenWidth();
}
int TLMDSysInfo::ScreenHeight() const {
    return desktop_.ScreenHeight();
}
uint8_t TLMDSysInfo::ColorDepth() const {
    return static_cast<uint8_t>(desktop_.ColorBits() & 0xFF);
}
int TLMDSysInfo::KeyboardDelay() const {
    return desktop_.KeyboardDelay();
}
int TLMDSysInfo::KeyboardSpeed() const {
    return desktop_.KeyboardSpeed();
}

bool TLMDSysInfo::NumLockState() const {
    return desktop_.NumLock();
}
bool TLMDSysInfo::CapsLockState() const {
    return desktop_.CapsLock();
}
bool TLMDSysInfo::ScrollLockState() const {
    return desktop_.ScrollLock();
}
bool TLMDSysInfo::WindowAnimation() const {
    return desktop_.MinimizeAnimation();
}
bool TLMDSysInfo::WarningBeep() const {
    return desktop_.WarningBeep();
}
bool TLMDSysInfo::ScreenSaveActive() const {
    return desktop_.ScreenSaverActive();
}
bool TLMDSysInfo::FontSmoothing() const {
    return windowsExtension_ && desktop_.FontSmoothing();
}
bool TLMDSysInfo::DragFullWindows() const {
    return windowsExtension_ && desktop_.DragFullWindows();
}
bool TLMDSysInfo::SnapToDefaultButton() const {
    return windowsNT_ && desktop_.SnapToDefaultButton();
}

}  // namespace packs
