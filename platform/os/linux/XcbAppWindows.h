#pragma once
// The "TApplication" window on X11: an unmapped window on a connection of our own. A second
// instance finds it by class and title and sends it a client message asking to come forward.

#include <xcb/xcb.h>

#include "platform/os/AppWindows.h"

namespace os::linux_ {

class XcbAppWindows final : public AppWindows {
  public:
    XcbAppWindows();
    ~XcbAppWindows() override;
    XcbAppWindows(const XcbAppWindows&) = delete;
    XcbAppWindows& operator=(const XcbAppWindows&) = delete;

    void SetTitle(std::string_view title) override;
    bool ActivateOther(std::string_view windowClass, std::string_view title) override;
    int EventFd() const override;
    bool TakeActivationRequest() override;

  private:
    xcb_atom_t Atom(const char* name);

    xcb_connection_t* connection_ = nullptr;  // null when there is no display
    xcb_window_t root_ = 0;
    xcb_window_t window_ = 0;
};

}  // namespace os::linux_
