/*
 * Splits and rebuilds slash-separated paths as plain strings, and turns a PATH value into the full
 * paths a program name may have; no call touches the file system.
 */
#include "platform/text/Paths.h"

#include <algorithm>

namespace text {

std::string FolderOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string FileNameOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string ChangeExtension(std::string_view path, std::string_view ext) {
    const auto slash = path.rfind('/');
    // A dot counts as the extension only when it lies after the last slash: for "/a.b/Quillet" the
    // dot at 2 is before the slash at 4, so ".dll" is appended, giving "/a.b/Quillet.dll".
    const auto dot = path.rfind('.');
    const bool hasExt =
        dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    return std::string(hasExt ? path.substr(0, dot) : path) + std::string(ext);
}

std::vector<std::string> ProgramCandidates(std::string_view pathVariable, std::string_view name) {
    std::vector<std::string> candidates;
    if (name.empty() || name.find('/') != std::string_view::npos) return candidates;
    size_t start = 0;
    // Running while start <= size also visits an empty last entry after a trailing ':'; npos is
    // clamped to the size so the last entry ends at the text's end.
    while (start <= pathVariable.size()) {
        const auto colon = std::min(pathVariable.find(':', start), pathVariable.size());
        std::string_view folder = pathVariable.substr(start, colon - start);
        if (folder.starts_with('/')) {
            std::string path(folder);
            if (!path.ends_with('/')) path += '/';
            candidates.push_back(path + std::string(name));
        }
        start = colon + 1;
    }
    return candidates;
}

}  // namespace text
