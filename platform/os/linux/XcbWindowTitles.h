#pragma once
// Window titles written straight to the X server: WM_NAME and _NET_WM_NAME, also empty ones.

#include "platform/os/WindowTitles.h"

namespace os::linux_ {

class XSession;

class XcbWindowTitles final : public WindowTitles {
  public:
    // Writes through `x`, which must outlive this object.
    explicit XcbWindowTitles(XSession& x) : x_(x) {}
    void SetTitle(std::uint64_t window, std::string_view title) override;

  private:
    XSession& x_;
};

}  // namespace os::linux_
