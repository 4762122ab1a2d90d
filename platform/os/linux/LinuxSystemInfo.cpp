#include "platform/os/linux/LinuxSystemInfo.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>
// The XKB header names a field "explicit", a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/text/Gbk.h"
#include "platform/text/KeyboardSteps.h"
#include "platform/text/Paths.h"
#include "platform/text/SystemText.h"
#include "platform/text/XdgDirs.h"
#include "platform/os/linux/XSession.h"

namespace os::linux_ {
namespace {

// Largest resource or settings blob read from the server.
constexpr uint32_t kBlobBytes = 4u << 20;

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const passwd* Account() {
    return getpwuid(geteuid());
}

std::string HomeFolder() {
    if (std::string home = Env("HOME"); !home.empty()) return home;
    const passwd* pw = Account();
    return pw && pw->pw_dir ? pw->pw_dir : "/";
}

// The system's default locale: the system locale file, else the environment, else "C".
std::string SystemLocale() {
    for (const char* file : {"/etc/default/locale", "/etc/locale.conf"})
        if (const auto text = ReadFile(file))
            if (auto lang = ParseLocaleFileLang(*text); lang && !lang->empty()) return *lang;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (std::string value = Env(name); !value.empty()) return value;
    return "C";
}

XdgEnvironment XdgFromEnvironment() {
    XdgEnvironment env;
    env.home = HomeFolder();
    env.configHome = Env("XDG_CONFIG_HOME");
    env.dataHome = Env("XDG_DATA_HOME");
    env.cacheHome = Env("XDG_CACHE_HOME");
    env.stateHome = Env("XDG_STATE_HOME");
    env.runtimeDir = Env("XDG_RUNTIME_DIR");
    for (const char* name : {"DESKTOP", "DOCUMENTS", "PICTURES"})
        env.userDirVariables[name] = Env(("XDG_" + std::string(name) + "_DIR").c_str());
    const std::string config = !env.configHome.empty() && env.configHome.front() == '/'
                                   ? env.configHome
                                   : env.home + "/.config";
    if (const auto text = ReadFile(config + "/user-dirs.dirs"))
        env.userDirsFile = ParseUserDirs(*text, env.home);
    return env;
}

}  // namespace

xcb_connection_t* LinuxSystemInfo::Xkb() {
    xcb_connection_t* c = x_.Connection();
    if (!c) return nullptr;
    if (xkbGeneration_ != x_.Generation()) {
        // XKB requests work only after the client announced its version on that connection.
        xkbGeneration_ = x_.Generation();
        const auto use =
            Await(c, xcb_xkb_use_extension_reply,
                  xcb_xkb_use_extension(c, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION));
        xkb_ = use.reply && use.reply->supported;
    }
    return xkb_ ? c : nullptr;
}

std::optional<std::string> LinuxSystemInfo::UserName() {
    const passwd* pw = Account();
    if (!pw || !pw->pw_name) return std::nullopt;
    return std::string(pw->pw_name);
}

std::optional<std::string> LinuxSystemInfo::ComputerName() {
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, sizeof name - 1) != 0) return std::nullopt;
    return std::string(name);
}

OsVersion LinuxSystemInfo::Version() {
    utsname u{};
    // The family text is the kernel's own name: a Linux machine is neither 9x nor NT, and
    // the reports show the name unchanged.
    if (uname(&u) != 0) return {0, 0, 0u, std::string(kUnknown), ""};
    const KernelRelease r = ParseKernelRelease(u.release);
    // The kernel's build text stands in for the service-pack text (a 128-byte field there).
    return {r.major, r.minor, r.patch, u.sysname, std::string(gbk::CutToBytes(u.version, 127))};
}

std::string LinuxSystemInfo::WindowsDirectory() {
    return "/usr";
}

std::string LinuxSystemInfo::SystemDirectory() {
    // The folder of the C library that this process runs on, e.g. /lib/x86_64-linux-gnu.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&std::fopen), &info) && info.dli_fname) {
        std::string folder = FolderOf(info.dli_fname);
        if (folder.size() > 1) folder.pop_back();
        return folder;
    }
    return "/usr/lib";
}

std::string LinuxSystemInfo::TempPath() {
    std::string path = Env("TMPDIR");
    if (path.empty() || path.front() != '/') path = "/tmp";
    if (path.back() != '/') path += '/';
    return path;
}

uint16_t LinuxSystemInfo::DefaultLanguageId() {
    return LanguageOfLocale(SystemLocale()).id;
}

std::string LinuxSystemInfo::LanguageName(uint16_t languageId) {
    return LanguageNameOf(languageId);
}

std::optional<SettingsKey> LinuxSystemInfo::OpenKey(std::string_view name) {
    if (name == kMachineKeyNT || name == kMachineKey9x) {
        // The owner registered with the account: the full-name field of its account entry.
        // There is no organisation on record, so that value is absent.
        SettingsKey key;
        if (const passwd* pw = Account(); pw && pw->pw_gecos) {
            std::string fullName = pw->pw_gecos;
            fullName = fullName.substr(0, fullName.find(','));
            if (!fullName.empty()) key["RegisteredOwner"] = {KeyValue::Type::String, fullName};
        }
        return key;
    }
    if (name == kShellFoldersKey) return ShellFolders(XdgFromEnvironment());
    return std::nullopt;
}

int LinuxSystemInfo::ScreenWidth() {
    return x_.Connection() ? x_.Screen()->width_in_pixels : 0;
}
int LinuxSystemInfo::ScreenHeight() {
    return x_.Connection() ? x_.Screen()->height_in_pixels : 0;
}
int LinuxSystemInfo::ColorBits() {
    return x_.Connection() ? x_.Screen()->root_depth : 0;
}

std::string LinuxSystemInfo::RootResources() {
    if (!x_.Connection()) return {};
    return x_.Property({x_.Root(), XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, kBlobBytes}).bytes;
}

int LinuxSystemInfo::ScreenDpi() {
    if (!x_.Connection()) return 96;
    const xcb_screen_t& screen = *x_.Screen();
    // The desktop's chosen resolution, else the one the screen's size in millimetres gives.
    if (const auto dpi = XResource(RootResources(), "Xft.dpi")) {
        if (const int value = std::atoi(dpi->c_str()); value > 0) return value;
    }
    if (screen.height_in_millimeters == 0) return 96;
    return static_cast<int>(screen.height_in_pixels * 25.4 / screen.height_in_millimeters + 0.5);
}

bool LinuxSystemInfo::Indicator(const char* name) {
    xcb_connection_t* c = Xkb();
    if (!c) return false;
    const auto reply = Await(c, xcb_xkb_get_named_indicator_reply,
                             xcb_xkb_get_named_indicator(c, XCB_XKB_ID_USE_CORE_KBD,
                                                         XCB_XKB_LED_CLASS_DFLT_XI_CLASS,
                                                         XCB_XKB_ID_DFLT_XI_ID, x_.Atom(name)))
                           .reply;
    return reply && reply->found && reply->on;
}

bool LinuxSystemInfo::NumLock() {
    return Indicator("Num Lock");
}
bool LinuxSystemInfo::CapsLock() {
    return Indicator("Caps Lock");
}
bool LinuxSystemInfo::ScrollLock() {
    return Indicator("Scroll Lock");
}

int LinuxSystemInfo::KeyboardDelay() {
    xcb_connection_t* c = Xkb();
    if (!c) return KeyboardDelayStep(500);  // the X server's default
    const auto reply =
        Await(c, xcb_xkb_get_controls_reply, xcb_xkb_get_controls(c, XCB_XKB_ID_USE_CORE_KBD))
            .reply;
    return KeyboardDelayStep(reply ? reply->repeatDelay : 500);
}

int LinuxSystemInfo::KeyboardSpeed() {
    xcb_connection_t* c = Xkb();
    if (!c) return KeyboardSpeedStep(33);
    const auto reply =
        Await(c, xcb_xkb_get_controls_reply, xcb_xkb_get_controls(c, XCB_XKB_ID_USE_CORE_KBD))
            .reply;
    return KeyboardSpeedStep(reply ? reply->repeatInterval : 33);
}

bool LinuxSystemInfo::WarningBeep() {
    xcb_connection_t* c = x_.Connection();
    if (!c) return false;
    const auto reply = Await(c, xcb_get_keyboard_control_reply, xcb_get_keyboard_control(c)).reply;
    return reply && reply->bell_percent > 0;
}

int LinuxSystemInfo::ScreenSaverTimeoutSeconds() {
    xcb_connection_t* c = x_.Connection();
    if (!c) return 0;
    const auto reply = Await(c, xcb_get_screen_saver_reply, xcb_get_screen_saver(c)).reply;
    return reply ? reply->timeout : 0;
}

bool LinuxSystemInfo::ScreenSaverActive() {
    return ScreenSaverTimeoutSeconds() > 0;
}

bool LinuxSystemInfo::MinimizeAnimation() {
    // The desktop's animation switch from its XSETTINGS manager; without one, toolkits animate.
    xcb_connection_t* c = x_.Connection();
    if (!c) return true;
    const std::string selection = "_XSETTINGS_S" + std::to_string(x_.ScreenNumber());
    const auto owner =
        Await(c, xcb_get_selection_owner_reply, xcb_get_selection_owner(c, x_.Atom(selection)))
            .reply;
    if (!owner || owner->owner == XCB_WINDOW_NONE) return true;
    const xcb_atom_t settings = x_.Atom("_XSETTINGS_SETTINGS");
    const XProperty blob = x_.Property({owner->owner, settings, settings, kBlobBytes});
    if (!blob.present) return true;
    const auto enabled = XSettingsInteger(blob.bytes, "Gtk/EnableAnimations");
    return !enabled || *enabled != 0;
}

bool LinuxSystemInfo::FontSmoothing() {
    // The desktop's resource first, then fontconfig's default for a plain pattern.
    if (const auto aa = XResource(RootResources(), "Xft.antialias"))
        return *aa == "1" || *aa == "true" || *aa == "True" || *aa == "on" || *aa == "yes";
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return false;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcBool antialias = FcFalse;
    FcPatternGetBool(pattern, FC_ANTIALIAS, 0, &antialias);
    FcPatternDestroy(pattern);
    return antialias == FcTrue;
}

bool LinuxSystemInfo::DragFullWindows() {
    // Window managers that follow the desktop conventions move whole windows; without one,
    // nothing is dragged at all.
    if (!x_.Connection()) return false;
    const XProperty check =
        x_.Property({x_.Root(), x_.Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 4});
    return check.present && check.bytes.size() == 4;
}

bool LinuxSystemInfo::SnapToDefaultButton() {
    return false;
}  // no desktop has it

bool LinuxSystemInfo::WindowsExtension() {
    return false;
}  // asked on the 9x family only

}  // namespace os::linux_
