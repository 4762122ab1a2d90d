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
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/text/Gbk.h"
#include "platform/text/KeyboardSteps.h"
#include "platform/text/Paths.h"
#include "platform/text/SystemText.h"
#include "platform/text/XdgDirs.h"

namespace os::linux_ {
namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Own(T* reply) {
    return Reply<T>(reply, &std::free);
}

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

LinuxSystemInfo::LinuxSystemInfo() {
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber_);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    connection_ = c;
    auto it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber_ && it.rem; ++i) xcb_screen_next(&it);
    screen_ = it.data;
    auto xkb = Own(xcb_xkb_use_extension_reply(
        c, xcb_xkb_use_extension(c, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr));
    xkb_ = xkb && xkb->supported;
}

LinuxSystemInfo::~LinuxSystemInfo() {
    if (connection_) xcb_disconnect(connection_);
}

xcb_atom_t LinuxSystemInfo::Atom(const char* name) {
    auto reply = Own(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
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
    return screen_ ? screen_->width_in_pixels : 0;
}
int LinuxSystemInfo::ScreenHeight() {
    return screen_ ? screen_->height_in_pixels : 0;
}
int LinuxSystemInfo::ColorBits() {
    return screen_ ? screen_->root_depth : 0;
}

std::string LinuxSystemInfo::RootResources() {
    if (!connection_) return {};
    auto reply = Own(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, screen_->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING,
                         0, 1 << 20),
        nullptr));
    if (!reply) return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<size_t>(xcb_get_property_value_length(reply.get())));
}

int LinuxSystemInfo::ScreenDpi() {
    if (!screen_) return 96;
    // The desktop's chosen resolution, else the one the screen's size in millimetres gives.
    if (const auto dpi = XResource(RootResources(), "Xft.dpi")) {
        if (const int value = std::atoi(dpi->c_str()); value > 0) return value;
    }
    if (screen_->height_in_millimeters == 0) return 96;
    return static_cast<int>(screen_->height_in_pixels * 25.4 / screen_->height_in_millimeters +
                            0.5);
}

bool LinuxSystemInfo::Indicator(const char* name) {
    if (!connection_ || !xkb_) return false;
    auto reply = Own(xcb_xkb_get_named_indicator_reply(
        connection_,
        xcb_xkb_get_named_indicator(connection_, XCB_XKB_ID_USE_CORE_KBD,
                                    XCB_XKB_LED_CLASS_DFLT_XI_CLASS, XCB_XKB_ID_DFLT_XI_ID,
                                    Atom(name)),
        nullptr));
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
    if (!connection_ || !xkb_) return KeyboardDelayStep(500);  // the X server's default
    auto reply = Own(xcb_xkb_get_controls_reply(
        connection_, xcb_xkb_get_controls(connection_, XCB_XKB_ID_USE_CORE_KBD), nullptr));
    return KeyboardDelayStep(reply ? reply->repeatDelay : 500);
}

int LinuxSystemInfo::KeyboardSpeed() {
    if (!connection_ || !xkb_) return KeyboardSpeedStep(33);
    auto reply = Own(xcb_xkb_get_controls_reply(
        connection_, xcb_xkb_get_controls(connection_, XCB_XKB_ID_USE_CORE_KBD), nullptr));
    return KeyboardSpeedStep(reply ? reply->repeatInterval : 33);
}

bool LinuxSystemInfo::WarningBeep() {
    if (!connection_) return false;
    auto reply = Own(xcb_get_keyboard_control_reply(
        connection_, xcb_get_keyboard_control(connection_), nullptr));
    return reply && reply->bell_percent > 0;
}

int LinuxSystemInfo::ScreenSaverTimeoutSeconds() {
    if (!connection_) return 0;
    auto reply =
        Own(xcb_get_screen_saver_reply(connection_, xcb_get_screen_saver(connection_), nullptr));
    return reply ? reply->timeout : 0;
}

bool LinuxSystemInfo::ScreenSaverActive() {
    return ScreenSaverTimeoutSeconds() > 0;
}

bool LinuxSystemInfo::MinimizeAnimation() {
    // The desktop's animation switch from its XSETTINGS manager; without one, toolkits animate.
    if (!connection_) return true;
    const std::string selection = "_XSETTINGS_S" + std::to_string(screenNumber_);
    auto owner = Own(xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, Atom(selection.c_str())), nullptr));
    if (!owner || owner->owner == XCB_WINDOW_NONE) return true;
    const xcb_atom_t settings = Atom("_XSETTINGS_SETTINGS");
    auto reply = Own(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, owner->owner, settings, settings, 0, 1 << 20),
        nullptr));
    if (!reply) return true;
    const std::string_view blob(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                static_cast<size_t>(xcb_get_property_value_length(reply.get())));
    const auto enabled = XSettingsInteger(blob, "Gtk/EnableAnimations");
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
    if (!connection_) return false;
    auto reply = Own(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, screen_->root, Atom("_NET_SUPPORTING_WM_CHECK"),
                         XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    return reply && xcb_get_property_value_length(reply.get()) == 4;
}

bool LinuxSystemInfo::SnapToDefaultButton() {
    return false;
}  // no desktop has it

bool LinuxSystemInfo::WindowsExtension() {
    return false;
}  // asked on the 9x family only

}  // namespace os::linux_
