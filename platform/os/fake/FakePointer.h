#pragma once
// A pointer whose buttons a test presses and releases.

#include "platform/os/Pointer.h"

namespace os::fake {

class FakePointer final : public Pointer {
  public:
    bool ButtonHeld() override { return held; }
    bool held = false;
};

}  // namespace os::fake
