#pragma once
// User, machine, version, folder and language facts: what the system-information facade reads
// of the system itself (the display session's settings are os::DesktopSettings). Every call
// asks the system afresh; nothing is cached here.

#include <cstdint>
#include <map>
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

// A value under a settings key. Only String and ExpandString hold text a reader may take.
struct KeyValue {
    enum class Type { String, ExpandString, Binary, Number };
    Type type = Type::String;
    std::string data;
};
using SettingsKey = std::map<std::string, KeyValue, std::less<>>;

// Names of the keys the facade and the reports open.
inline constexpr std::string_view kMachineKeyNT =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
inline constexpr std::string_view kMachineKey9x =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
inline constexpr std::string_view kShellFoldersKey =
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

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

    // Opens a settings key by its full name for reading; nullopt when it cannot be opened.
    virtual std::optional<SettingsKey> OpenKey(std::string_view name) = 0;

    // Only asked on the 9x family: whether the desktop extension is installed.
    virtual bool WindowsExtension() = 0;
};

}  // namespace os
