/*
 * Parses the resource database text anew on each call, looks up one resource, copies its value and
 * destroys the database before returning.
 */
#include "platform/os/linux/XResources.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <cstring>

namespace os::linux_ {

std::optional<std::string> XResource(const std::string& database, const char* name,
                                     const char* className) {
    if (database.empty()) return std::nullopt;
    XrmInitialize();
    XrmDatabase db = XrmGetStringDatabase(database.c_str());
    if (!db) return std::nullopt;
    char* type = nullptr;
    XrmValue value{};
    std::optional<std::string> found;
    if (XrmGetResource(db, name, className, &type, &value) && value.addr)
        found = std::string(value.addr, strnlen(value.addr, value.size));
    XrmDestroyDatabase(db);
    return found;
}

}  // namespace os::linux_
