#include "platform/os/linux/XcbDesktopSettings.h"

#include <fontconfig/fontconfig.h>
// The XKB header names a field "explicit", a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>
#include <string>

#include "platform/os/linux/XResources.h"
#include "platform/os/linux/XSession.h"
#include "platform/text/KeyboardSteps.h"
#include "platform/text/SystemText.h"

namespace os::linux_ {
namespace {

// Largest resource or settings blob read from the server.
constexpr uint32_t kBlobBytes = 4u << 20;

}  // namespace

xcb_connection_t* XcbDesktopSettings::Xkb() {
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

int XcbDesktopSettings::ScreenWidth() {
    return x_.Connection() ? x_.Screen()->width_in_pixels : 0;
}
int XcbDesktopSettings::ScreenHeight() {
    return x_.Connection() ? x_.Screen()->height_in_pixels : 0;
}
int XcbDesktopSettings::ColorBits() {
    return x_.Connection() ? x_.Screen()->root_depth : 0;
}

std::string XcbDesktopSettings::RootResources() {
    if (!x_.Connection()) return {};
    return x_.Property({x_.Root(), XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, kBlobBytes}).bytes;
}

int XcbDesktopSettings::ScreenDpi() {
    if (!x_.Connection()) return 96;
    const xcb_screen_t& screen = *x_.Screen();
    // The desktop's chosen resolution, else the one the screen's size in millimetres gives.
    if (const auto dpi = XResource(RootResources(), "Xft.dpi", "Xft.Dpi")) {
        if (const int value = std::atoi(dpi->c_str()); value > 0) return value;
    }
    if (screen.height_in_millimeters == 0) return 96;
    return static_cast<int>(screen.height_in_pixels * 25.4 / screen.height_in_millimeters + 0.5);
}

bool XcbDesktopSettings::Indicator(const char* name) {
    xcb_connection_t* c = Xkb();
    if (!c) return false;
    const auto reply = Await(c, xcb_xkb_get_named_indicator_reply,
                             xcb_xkb_get_named_indicator(c, XCB_XKB_ID_USE_CORE_KBD,
                                                         XCB_XKB_LED_CLASS_DFLT_XI_CLASS,
                                                         XCB_XKB_ID_DFLT_XI_ID, x_.Atom(name)))
                           .reply;
    return reply && reply->found && reply->on;
}

bool XcbDesktopSettings::NumLock() {
    return Indicator("Num Lock");
}
bool XcbDesktopSettings::CapsLock() {
    return Indicator("Caps Lock");
}
bool XcbDesktopSettings::ScrollLock() {
    return Indicator("Scroll Lock");
}

int XcbDesktopSettings::KeyboardDelay() {
    xcb_connection_t* c = Xkb();
    if (!c) return KeyboardDelayStep(500);  // the X server's default
    const auto reply =
        Await(c, xcb_xkb_get_controls_reply, xcb_xkb_get_controls(c, XCB_XKB_ID_USE_CORE_KBD))
            .reply;
    return KeyboardDelayStep(reply ? reply->repeatDelay : 500);
}

int XcbDesktopSettings::KeyboardSpeed() {
    xcb_connection_t* c = Xkb();
    if (!c) return KeyboardSpeedStep(33);
    const auto reply =
        Await(c, xcb_xkb_get_controls_reply, xcb_xkb_get_controls(c, XCB_XKB_ID_USE_CORE_KBD))
            .reply;
    return KeyboardSpeedStep(reply ? reply->repeatInterval : 33);
}

bool XcbDesktopSettings::WarningBeep() {
    xcb_connection_t* c = x_.Connection();
    if (!c) return false;
    const auto reply = Await(c, xcb_get_keyboard_control_reply, xcb_get_keyboard_control(c)).reply;
    return reply && reply->bell_percent > 0;
}

int XcbDesktopSettings::ScreenSaverTimeoutSeconds() {
    xcb_connection_t* c = x_.Connection();
    if (!c) return 0;
    const auto reply = Await(c, xcb_get_screen_saver_reply, xcb_get_screen_saver(c)).reply;
    return reply ? reply->timeout : 0;
}

bool XcbDesktopSettings::ScreenSaverActive() {
    return ScreenSaverTimeoutSeconds() > 0;
}

bool XcbDesktopSettings::MinimizeAnimation() {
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

bool XcbDesktopSettings::FontSmoothing() {
    // The desktop's resource first, then fontconfig's default for a plain pattern.
    if (const auto aa = XResource(RootResources(), "Xft.antialias", "Xft.Antialias"))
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

bool XcbDesktopSettings::DragFullWindows() {
    // Window managers that follow the desktop conventions move whole windows; without one,
    // nothing is dragged at all.
    if (!x_.Connection()) return false;
    const XProperty check =
        x_.Property({x_.Root(), x_.Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 4});
    return check.present && check.bytes.size() == 4;
}

bool XcbDesktopSettings::SnapToDefaultButton() {
    return false;
}  // no desktop has it

}  // namespace os::linux_
