#include "platform/text/Layout.h"

#include "platform/text/Paths.h"

namespace text {
namespace {

constexpr char kFolderName[] = "vantrel";

std::string WithoutTrailingSlashes(std::string path) {
    while (!path.empty() && path.back() == '/') path.pop_back();
    return path;
}

// Our folder under a base folder: the variable when it holds an absolute path (the XDG rule:
// a relative one is ignored), else its default under the home folder.
std::string OurFolder(const std::string& variable, const std::string& home,
                      std::string_view fallback) {
    const std::string base = !variable.empty() && variable.front() == '/'
                                 ? WithoutTrailingSlashes(variable)
                                 : WithoutTrailingSlashes(home) + std::string(fallback);
    return base + "/" + kFolderName;
}

}  // namespace

UserFile ReportFile(Layout layout, std::string_view executablePath, std::string_view fileName,
                    const os::BaseFolders& folders) {
    if (layout == Layout::Portable)
        return {FolderOf(executablePath) + std::string(fileName), {}, {}};
    const std::string folder = OurFolder(folders.stateHome, folders.home, "/.local/state");
    return {folder + "/" + std::string(fileName), folder, {}};
}

UserFile CompanionSettingsFile(Layout layout, std::string_view executablePath,
                               const os::BaseFolders& folders) {
    std::string beside = ChangeExtension(executablePath, ".dll");
    if (layout == Layout::Portable) return {std::move(beside), {}, {}};
    const std::string folder = OurFolder(folders.configHome, folders.home, "/.config");
    return {folder + "/" + FileNameOf(beside), folder, std::move(beside)};
}

}  // namespace text
