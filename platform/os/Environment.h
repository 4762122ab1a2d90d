#pragma once
// The process environment.

#include <string>
#include <vector>

namespace os {

class Environment {
  public:
    virtual ~Environment() = default;
    // Every entry, "name=value", in the order the process holds them; nothing is filtered
    // (an entry whose name starts with "=" is kept as it is). Texts are UTF-8: an entry that is
    // not valid UTF-8 is read as GBK, and only bytes invalid in both become U+FFFD.
    virtual std::vector<std::string> Strings() const = 0;
};

}  // namespace os
