/*
 * Builds lock-file names from mutex and display names, and checks whether a folder is private
 * enough to hold those files.
 */
#include "platform/text/LockNames.h"

namespace text {
namespace {

// "%" is escaped as well, so a literal "%2F" in a name stays apart from an escaped "/".
std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '%':
                out += "%25";
                break;
            case '/':
                out += "%2F";
                break;
            case '@':
                out += "%40";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

std::string NormalDisplayName(std::string_view host, int display) {
    // Host "unix" and an empty host both mean the local server, so both give ":N".
    std::string name = host.empty() || host == "unix" ? std::string() : std::string(host);
    name += ':';
    name += std::to_string(display);
    return name;
}

std::string LockFileName(std::string_view name, std::string_view display) {
    std::string file = Escaped(name);
    // "." and ".." alone would name a folder.
    if (display.empty() && (file == "." || file == "..")) file.replace(0, 1, "%2E");
    if (!display.empty()) {
        file += '@';
        file += Escaped(display);
    }
    file += ".mutex";
    return file;
}

// Masking with 0777 drops the sticky, setuid and setgid bits, so 01700 passes while 0750 and 0701
// fail.
bool PrivateFolder(const FolderStat& folder, uint32_t user) {
    return folder.exists && folder.directory && folder.owner == user &&
           (folder.mode & 0777) == 0700;
}

}  // namespace text
