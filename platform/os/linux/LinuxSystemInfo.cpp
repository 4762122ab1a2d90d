#include "platform/os/linux/LinuxSystemInfo.h"

#include <dlfcn.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <climits>
#include <cstdio>

#include "platform/os/linux/EnvironmentValue.h"
#include "platform/os/linux/WholeFile.h"
#include "platform/text/Gbk.h"
#include "platform/text/OsRelease.h"
#include "platform/text/Paths.h"
#include "platform/text/SystemText.h"
#include "platform/text/XdgDirs.h"

namespace os::linux_ {
namespace {

// A file's text; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path) {
    WholeFile file = ReadWholeFile(path);
    if (!file) return std::nullopt;
    return std::move(file.bytes);
}

const passwd* Account() {
    return getpwuid(geteuid());
}

std::string HomeFolder() {
    if (std::string home = EnvironmentValue("HOME"); !home.empty()) return home;
    const passwd* pw = Account();
    return pw && pw->pw_dir ? pw->pw_dir : "/";
}

// The system's default locale: the system locale file, else the environment, else "C".
std::string SystemLocale() {
    for (const char* file : {"/etc/default/locale", "/etc/locale.conf"})
        if (const auto text = ReadFile(file))
            if (auto lang = text::ParseLocaleFileLang(*text); lang && !lang->empty()) return *lang;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (std::string value = EnvironmentValue(name); !value.empty()) return value;
    return "C";
}

text::XdgEnvironment XdgFromEnvironment() {
    text::XdgEnvironment env;
    env.home = HomeFolder();
    env.configHome = EnvironmentValue("XDG_CONFIG_HOME");
    env.dataHome = EnvironmentValue("XDG_DATA_HOME");
    env.cacheHome = EnvironmentValue("XDG_CACHE_HOME");
    env.stateHome = EnvironmentValue("XDG_STATE_HOME");
    env.runtimeDir = EnvironmentValue("XDG_RUNTIME_DIR");
    for (const char* name : {"DESKTOP", "DOCUMENTS", "PICTURES"})
        env.userDirVariables[name] =
            EnvironmentValue(("XDG_" + std::string(name) + "_DIR").c_str());
    const std::string config = !env.configHome.empty() && env.configHome.front() == '/'
                                   ? env.configHome
                                   : env.home + "/.config";
    if (const auto text = ReadFile(config + "/user-dirs.dirs"))
        env.userDirsFile = text::ParseUserDirs(*text, env.home);
    return env;
}

}  // namespace

std::optional<std::string> LinuxSystemInfo::UserName() {
    const passwd* pw = Account();
    if (!pw || !pw->pw_name) return std::nullopt;
    return std::string(pw->pw_name);
}

std::optional<std::string> LinuxSystemInfo::ComputerName() {
    // Room for the longest host name and its terminating zero: with less, a name of
    // HOST_NAME_MAX bytes fails.
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, sizeof name) != 0) return std::nullopt;
    return std::string(name);
}

OsVersion LinuxSystemInfo::Version() {
    utsname u{};
    // The family text is the kernel's own name: a Linux machine is neither 9x nor NT, and
    // the reports show the name unchanged.
    if (uname(&u) != 0) return {0, 0, 0u, std::string(kUnknown), ""};
    const text::KernelRelease r = text::ParseKernelRelease(u.release);
    // The service-pack text tells which system and update level runs: the distribution's name
    // stands in for it (a 128-byte field there), else the kernel's build text.
    const std::string name = text::DistributionName(ReadFile, u.version);
    return {r.major, r.minor, r.patch, u.sysname, std::string(text::gbk::CutToBytes(name, 127))};
}

std::string LinuxSystemInfo::WindowsDirectory() {
    return "/usr";
}

std::string LinuxSystemInfo::SystemDirectory() {
    // The folder of the C library that this process runs on, e.g. /lib/x86_64-linux-gnu.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&std::fopen), &info) && info.dli_fname) {
        std::string folder = text::FolderOf(info.dli_fname);
        if (folder.size() > 1) folder.pop_back();
        return folder;
    }
    return "/usr/lib";
}

std::string LinuxSystemInfo::TempPath() {
    std::string path = EnvironmentValue("TMPDIR");
    if (path.empty() || path.front() != '/') path = "/tmp";
    if (path.back() != '/') path += '/';
    return path;
}

uint16_t LinuxSystemInfo::DefaultLanguageId() {
    return text::LanguageOfLocale(SystemLocale()).id;
}

std::string LinuxSystemInfo::LanguageName(uint16_t languageId) {
    return text::LanguageNameOf(languageId);
}

std::optional<std::string> LinuxSystemInfo::RegisteredOwner() {
    // The full-name field of the account entry.
    const passwd* pw = Account();
    if (!pw || !pw->pw_gecos) return std::nullopt;
    std::string fullName = pw->pw_gecos;
    fullName = fullName.substr(0, fullName.find(','));
    if (fullName.empty()) return std::nullopt;
    return fullName;
}

std::optional<std::string> LinuxSystemInfo::RegisteredOrganization() {
    return std::nullopt;  // no organisation is on record
}

std::optional<std::string> LinuxSystemInfo::ShellFolderPath(ShellFolder folder) {
    return text::ShellFolderPath(XdgFromEnvironment(), folder);
}

bool LinuxSystemInfo::WindowsExtension() {
    return false;
}  // asked on the 9x family only

}  // namespace os::linux_
