#pragma once
// The operating system's family.

#include <string>

namespace os {

class Version {
  public:
    virtual ~Version() = default;
    // The platform family text: "Win32s", "Windows 95", "Windows NT", another system's own
    // name, or "(Unknown)" when it cannot be told.
    virtual std::string Platform() const = 0;
};

}  // namespace os
