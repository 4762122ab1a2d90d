#pragma once
// Reading this process's environment.

#include <cstdlib>
#include <string>

namespace os::linux_ {

// The value of variable `name`; empty when it is unset or set to nothing, which every caller
// takes alike.
inline std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace os::linux_
