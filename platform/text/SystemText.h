#pragma once
// Parsers of system text that the system-information provider reads: kernel release, the
// system locale file, X resources, and the language table. Pure functions over text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace text {

struct KernelRelease {
    int major = 0;
    int minor = 0;
    uint32_t patch = 0;
};

// "6.1.0-18-amd64" -> 6, 1, 0; missing parts are 0.
KernelRelease ParseKernelRelease(std::string_view release);

// The LANG assignment of a shell-style locale file (/etc/default/locale, /etc/locale.conf);
// quotes removed. nullopt when there is none.
std::optional<std::string> ParseLocaleFileLang(std::string_view text);

struct Language {
    uint16_t id;       // Windows language identifier
    const char* name;  // its name on a Chinese system
};

// The language of a POSIX locale name ("zh_CN.UTF-8", "de_DE@euro", "C"). An unknown locale
// gives language 0, "语言中性". "C" and "POSIX" speak American English.
Language LanguageOfLocale(std::string_view locale);
// The name of a Windows language identifier; "语言中性" for one not in the table.
std::string LanguageNameOf(uint16_t id);

}  // namespace text

namespace text {

// The integer setting `name` ("Gtk/EnableAnimations") of an XSETTINGS blob, the value of the
// _XSETTINGS_SETTINGS property; nullopt when absent, of another type, or the blob is short.
std::optional<int32_t> XSettingsInteger(std::string_view blob, std::string_view name);

}  // namespace text
