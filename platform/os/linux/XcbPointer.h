#pragma once
// The pointer's buttons from the X server (QueryPointer on the root window).

#include "platform/os/Pointer.h"

namespace os::linux_ {

class XSession;

class XcbPointer final : public Pointer {
  public:
    // Asks through `x`, which must outlive this object.
    explicit XcbPointer(XSession& x) : x_(x) {}
    bool ButtonHeld() override;

  private:
    XSession& x_;
};

}  // namespace os::linux_
