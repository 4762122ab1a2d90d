#pragma once
// The display session's settings from the X server: screen, XKB lamps and repeat, bell,
// screen saver, the desktop's resources and XSETTINGS, fontconfig's default smoothing.

#include <xcb/xcb.h>

#include <cstdint>
#include <string>

#include "platform/os/DesktopSettings.h"

namespace os::linux_ {

class XSession;

class XcbDesktopSettings final : public DesktopSettings {
  public:
    // Reads the X server through `x`, which must outlive this object.
    explicit XcbDesktopSettings(XSession& x) : x_(x) {}

    DesktopState Read() override;

  private:
    // The connection with XKB set up on it; null without a display or without XKB.
    xcb_connection_t* Xkb();

    XSession& x_;
    uint64_t xkbGeneration_ = 0;  // the connection XKB was set up on
    bool xkb_ = false;
};

}  // namespace os::linux_
