#pragma once
// X resources as every X client reads them: Xlib's resource manager over the database text
// of the root window (RESOURCE_MANAGER), with its wildcards, loose bindings and precedence.

#include <optional>
#include <string>

namespace os::linux_ {

// The value of resource `name` of class `className` ("Xft.dpi", "Xft.Dpi") in `database`, as
// Xlib matches it ("*dpi", "Xft*dpi" and "*.dpi" name it too; the most specific entry wins,
// the later of two equal ones); nothing when it is not set.
std::optional<std::string> XResource(const std::string& database, const char* name,
                                     const char* className);

}  // namespace os::linux_
