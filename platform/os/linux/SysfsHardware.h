#pragma once
// The machine's sources under /sys, /proc and udev's database, below a root folder ("" for the
// system's own; a fixture folder in the tests).

#include <string>

#include "platform/os/Hardware.h"

namespace os::linux_ {

class SysfsHardware final : public Hardware {
  public:
    explicit SysfsHardware(std::string root) : root_(std::move(root)) {}
    HardwareSources Read() const override;

  private:
    std::string root_;
};

}  // namespace os::linux_
