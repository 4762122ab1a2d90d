/*
 * Splits '/'-separated paths at their last slash.
 */
#include "platform/os/Paths.h"

namespace os {

std::string FolderOf(std::string_view path) {
    const auto slash = path.rfind('/');
    // The folder keeps its trailing slash ("a/b.txt" gives "a/"); with no slash it is empty.
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string FileNameOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string ChangeExtension(std::string_view path, std::string_view ext) {
    const auto slash = path.rfind('/');
    const auto dot = path.rfind('.');
    // Only a dot after the last slash marks an extension: "a.d/b" becomes "a.d/b.txt".
    const bool hasExt =
        dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    return std::string(hasExt ? path.substr(0, dot) : path) + std::string(ext);
}

}  // namespace os
