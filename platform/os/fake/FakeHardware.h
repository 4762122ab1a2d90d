#pragma once
// Scripted machine sources: by default a machine that has none of them, as a container is.

#include "platform/os/Hardware.h"

namespace os::fake {

class FakeHardware final : public Hardware {
  public:
    HardwareSources Read() const override {
        ++reads;
        return sources;
    }
    HardwareSources sources;
    mutable int reads = 0;
};

}  // namespace os::fake
