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

constexpr const char* kIndicators[] = {"Num Lock", "Caps Lock", "Scroll Lock"};

// The repeat of the X server's defaults: 500 ms delay, 30 a second.
constexpr int kDefaultDelayMs = 500;
constexpr int kDefaultIntervalMs = 33;

bool TrueWord(const std::string& word) {
    return word == "1" || word == "true" || word == "True" || word == "on" || word == "yes";
}

// Fontconfig's default smoothing for a plain pattern: what a desktop without its own setting
// draws with.
bool FontconfigAntialias() {
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return false;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcBool antialias = FcFalse;
    FcPatternGetBool(pattern, FC_ANTIALIAS, 0, &antialias);
    FcPatternDestroy(pattern);
    return antialias == FcTrue;
}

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

DesktopState XcbDesktopSettings::Read() {
    DesktopState state;
    state.keyboardDelay = text::KeyboardDelayStep(kDefaultDelayMs);
    state.keyboardSpeed = text::KeyboardSpeedStep(kDefaultIntervalMs);
    xcb_connection_t* c = x_.Connection();
    if (!c) {
        state.fontSmoothing = FontconfigAntialias();
        return state;
    }
    const xcb_screen_t& screen = *x_.Screen();
    const std::string selection = "_XSETTINGS_S" + std::to_string(x_.ScreenNumber());
    x_.Intern({kIndicators[0], kIndicators[1], kIndicators[2], "_NET_SUPPORTING_WM_CHECK",
               "_XSETTINGS_SETTINGS", selection});
    xcb_connection_t* xkb = Xkb();

    // Every request goes out before the first reply is read: one round trip for them all.
    XPendingProperties rootProperties = x_.RequestProperties(
        {{x_.Root(), XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, kBlobBytes},
         {x_.Root(), x_.Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 4}});
    const auto keyboard = xcb_get_keyboard_control(c);
    const auto saver = xcb_get_screen_saver(c);
    const auto owner = xcb_get_selection_owner(c, x_.Atom(selection));
    std::vector<xcb_xkb_get_named_indicator_cookie_t> lamps;
    xcb_xkb_get_controls_cookie_t controls{};
    if (xkb) {
        for (const char* name : kIndicators)
            lamps.push_back(xcb_xkb_get_named_indicator(c, XCB_XKB_ID_USE_CORE_KBD,
                                                        XCB_XKB_LED_CLASS_DFLT_XI_CLASS,
                                                        XCB_XKB_ID_DFLT_XI_ID, x_.Atom(name)));
        controls = xcb_xkb_get_controls(c, XCB_XKB_ID_USE_CORE_KBD);
    }

    state.screenWidth = screen.width_in_pixels;
    state.screenHeight = screen.height_in_pixels;
    state.colorBits = screen.root_depth;

    const std::vector<XProperty> root = x_.Collect(std::move(rootProperties));
    const std::string resources = root.size() == 2 ? root[0].bytes : std::string();
    // The desktop's chosen resolution, else the one the screen's size in millimetres gives.
    state.dpi = 96;
    if (const auto dpi = XResource(resources, "Xft.dpi", "Xft.Dpi");
        dpi && std::atoi(dpi->c_str()) > 0)
        state.dpi = std::atoi(dpi->c_str());
    else if (screen.height_in_millimeters != 0)
        state.dpi =
            static_cast<int>(screen.height_in_pixels * 25.4 / screen.height_in_millimeters + 0.5);
    // Window managers that follow the desktop conventions move whole windows; without one,
    // nothing is dragged at all.
    state.dragFullWindows = root.size() == 2 && root[1].present && root[1].bytes.size() == 4;

    if (const auto reply = Await(c, xcb_get_keyboard_control_reply, keyboard).reply)
        state.warningBeep = reply->bell_percent > 0;
    if (const auto reply = Await(c, xcb_get_screen_saver_reply, saver).reply)
        state.screenSaverTimeoutSeconds = reply->timeout;
    state.screenSaverActive = state.screenSaverTimeoutSeconds > 0;

    bool* const lampStates[] = {&state.numLock, &state.capsLock, &state.scrollLock};
    for (size_t i = 0; i < lamps.size(); ++i) {
        const auto reply = Await(c, xcb_xkb_get_named_indicator_reply, lamps[i]).reply;
        *lampStates[i] = reply && reply->found && reply->on;
    }
    if (xkb) {
        if (const auto reply = Await(c, xcb_xkb_get_controls_reply, controls).reply) {
            state.keyboardDelay = text::KeyboardDelayStep(reply->repeatDelay);
            state.keyboardSpeed = text::KeyboardSpeedStep(reply->repeatInterval);
        }
    }

    // The desktop's animation switch from its XSETTINGS manager; without one, toolkits animate.
    if (const auto reply = Await(c, xcb_get_selection_owner_reply, owner).reply;
        reply && reply->owner != XCB_WINDOW_NONE) {
        const xcb_atom_t settings = x_.Atom("_XSETTINGS_SETTINGS");
        const XProperty blob = x_.Property({reply->owner, settings, settings, kBlobBytes});
        const auto enabled = blob.present
                                 ? text::XSettingsInteger(blob.bytes, "Gtk/EnableAnimations")
                                 : std::nullopt;
        state.minimizeAnimation = !enabled || *enabled != 0;
    }

    // The desktop's resource first, then fontconfig's default.
    if (const auto aa = XResource(resources, "Xft.antialias", "Xft.Antialias"))
        state.fontSmoothing = TrueWord(*aa);
    else
        state.fontSmoothing = FontconfigAntialias();
    state.snapToDefaultButton = false;  // no desktop has it
    return state;
}

}  // namespace os::linux_
