#pragma once
// User, machine, version, folder and language facts: what the system-information facade reads
// of the system itself (the display session's settings are os::DesktopSettings). Every call
// asks the system afresh; nothing is cached here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace os {

// The platform family texts, as the version record names them.
inline constexpr std::string_view kPlatformWin32s = "Win32s";
inline constexpr std::string_view kPlatform9x = "Windows 95";
inline constexpr std::string_view kPlatformNT = "Windows NT";
inline constexpr std::string_view kUnknown = "(Unknown)";

// Family text of a platform identifier: 0 "Win32s", 1 "Windows 95", 2 "Windows NT", else
// "(Unknown)".
inline std::string PlatformName(int platformId) {
    switch (platformId) {
        case 0:
            return std::string(kPlatformWin32s);
        case 1:
            return std::string(kPlatform9x);
        case 2:
            return std::string(kPlatformNT);
        default:
            return std::string(kUnknown);
    }
}

struct OsVersion {
    int major = 0;
    int minor = 0;
    uint32_t build = 0;
    std::string Platform;    // family text, see PlatformName
    std::string csdVersion;  // service-pack text; may be empty
};

// The user's special folders, by the names Windows gives them.
enum class ShellFolder {
    StartMenu,
    Programs,
    Fonts,
    Favorites,
    History,
    SendTo,
    Desktop,
    NetHood,
    PrintHood,
    Personal,
    Recent,
    AppData,
    Cache,
    MyPictures,
    Cookies,
    LocalSettings,
};

class SystemInfo {
  public:
    virtual ~SystemInfo() = default;

    // Login name of the effective user; nullopt when the system cannot tell.
    virtual std::optional<std::string> UserName() = 0;
    // The whole host name (up to 64 bytes on Linux); nullopt when the system cannot tell.
    virtual std::optional<std::string> ComputerName() = 0;
    virtual OsVersion Version() = 0;

    virtual std::string WindowsDirectory() = 0;
    virtual std::string SystemDirectory() = 0;
    // Folder for temporary files, ending with a separator.
    virtual std::string TempPath() = 0;

    // System default language as a Windows language identifier (0x0804 and so on) and its
    // name as the system words it.
    virtual uint16_t DefaultLanguageId() = 0;
    virtual std::string LanguageName(uint16_t languageId) = 0;

    // The owner and organisation the machine is registered to; nullopt when none is on
    // record.
    virtual std::optional<std::string> RegisteredOwner() = 0;
    virtual std::optional<std::string> RegisteredOrganization() = 0;
    // The path of one of the user's special folders; nullopt when the desktop has none.
    virtual std::optional<std::string> ShellFolderPath(ShellFolder folder) = 0;

    // Only asked on the 9x family: whether the desktop extension is installed.
    virtual bool WindowsExtension() = 0;
};

}  // namespace os
