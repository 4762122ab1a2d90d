#pragma once
// The "TApplication" window on X11: an unmapped window on a connection of its own, so that
// the descriptor the listener watches receives every client message (on a connection that
// also waits for replies, libxcb would queue the message unseen while it reads). A second
// instance finds the window by class and title and asks it, by a client message, to come
// forward.

#include "platform/os/AppWindows.h"
#include "platform/os/linux/XSession.h"

namespace os::linux_ {

class XcbAppWindows final : public AppWindows {
  public:
    // `connect` false: no connection is ever opened (a display found unusable).
    explicit XcbAppWindows(bool connect = true);

    void SetTitle(std::string_view title) override;
    bool ActivateOther(std::string_view windowClass, std::string_view title) override;
    int EventFd() const override;
    bool TakeActivationRequest() override;

  private:
    // The window and the listener's descriptor belong to one connection: it is never replaced.
    XSession x_{XSession::Lost::StayClosed};
    xcb_window_t window_ = 0;
    int fd_ = -1;
};

}  // namespace os::linux_
