/*
 * Works out XDG directories from values handed in, without reading the environment or the disk.
 * ParseUserDirs turns the text of a user-dirs file into a name-to-path map, meant for
 * XdgEnvironment::userDirsFile. UserDir looks a name up in that map, then in the environment
 * variables, then falls back under home. ShellFolderPath maps each shell folder either onto a base
 * directory, where BaseDir chooses between the variable and a default under home, or onto UserDir.
 */
#include "platform/text/XdgDirs.h"

#include <sstream>

#include "platform/text/Trim.h"

namespace text {
namespace {

// A base directory: the variable when it holds an absolute path, else the default under home.
std::string BaseDir(const std::string& variable, const std::string& home, const char* fallback) {
    // A relative or empty variable is ignored: XDG_DATA_HOME set to "data" with home /home/u gives
    // /home/u/.local/share.
    if (!variable.empty() && variable.front() == '/') return variable;
    return home + fallback;
}

}  // namespace

std::map<std::string, std::string> ParseUserDirs(std::string_view text, std::string_view home) {
    std::map<std::string, std::string> dirs;
    std::istringstream in{std::string(text)};
    std::string raw;
    while (std::getline(in, raw)) {
        std::string_view line = Trim(raw);
        // Only lines that begin XDG_ after trimming count, so a comment line starting with # never
        // does.
        if (!line.starts_with("XDG_")) continue;
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        // The key keeps its _DIR suffix for now: for XDG_DOWNLOAD_DIR=... it is DOWNLOAD_DIR.
        const std::string_view key = line.substr(4, eq - 4);
        // A key of size 4 is a bare _DIR, as in XDG__DIR, whose name would be empty.
        if (!key.ends_with("_DIR") || key.size() <= 4) continue;
        std::string_view value = line.substr(eq + 1);
        if (value.size() < 2 || value.front() != '"') continue;
        value.remove_prefix(1);
        // Unescape up to the closing quote.
        std::string path;
        bool closed = false;
        for (size_t i = 0; i < value.size(); ++i) {
            const char c = value[i];
            // A backslash copies the next byte literally, so \" does not close the value; a
            // backslash at the very end is kept as itself.
            if (c == '\\' && i + 1 < value.size()) {
                path += value[++i];
            } else if (c == '"') {
                closed = true;
                break;
            } else {
                path += c;
            }
        }
        // A value without its closing quote is dropped; anything after the closing quote is
        // ignored.
        if (!closed) continue;
        std::string resolved;
        if (path == "$HOME") {
            resolved = std::string(home);
        } else if (path.starts_with("$HOME/")) {
            // substr(5) keeps the slash: "$HOME/Music" with home /home/u gives /home/u/Music.
            resolved = std::string(home) + path.substr(5);
        } else if (path.starts_with("/")) {
            resolved = path;
        } else {
            // Relative paths and other variables are skipped, not resolved.
            continue;
        }
        // Cutting _DIR stores XDG_DESKTOP_DIR as DESKTOP; a later line for the same name
        // overwrites an earlier one.
        dirs[std::string(key.substr(0, key.size() - 4))] = resolved;
    }
    return dirs;
}

std::string UserDir(const XdgEnvironment& env, const std::string& name) {
    // The file's entry wins even over a variable set in the environment.
    if (const auto it = env.userDirsFile.find(name); it != env.userDirsFile.end())
        return it->second;
    // An empty variable counts as unset.
    if (const auto it = env.userDirVariables.find(name);
        it != env.userDirVariables.end() && !it->second.empty())
        return it->second;
    return name == "DESKTOP" ? env.home + "/Desktop" : env.home;
}

std::optional<std::string> ShellFolderPath(const XdgEnvironment& env, os::ShellFolder folder) {
    switch (folder) {
        case os::ShellFolder::StartMenu:
            return BaseDir(env.configHome, env.home, "/.config") + "/menus";
        case os::ShellFolder::Programs:
            return BaseDir(env.dataHome, env.home, "/.local/share") + "/applications";
        case os::ShellFolder::Fonts:
            return BaseDir(env.dataHome, env.home, "/.local/share") + "/fonts";
        case os::ShellFolder::History:
            return BaseDir(env.stateHome, env.home, "/.local/state");
        case os::ShellFolder::Desktop:
            return UserDir(env, "DESKTOP");
        case os::ShellFolder::NetHood:
            // Without a runtime directory the folder has no path rather than a bare /gvfs.
            if (env.runtimeDir.empty()) return std::nullopt;
            return env.runtimeDir + "/gvfs";
        case os::ShellFolder::PrintHood:
            return env.home + "/.cups";
        case os::ShellFolder::Personal:
            return UserDir(env, "DOCUMENTS");
        case os::ShellFolder::Recent:
            return BaseDir(env.dataHome, env.home, "/.local/share") + "/recently-used.xbel";
        case os::ShellFolder::AppData:
            return BaseDir(env.configHome, env.home, "/.config");
        case os::ShellFolder::Cache:
            return BaseDir(env.cacheHome, env.home, "/.cache");
        case os::ShellFolder::MyPictures:
            return UserDir(env, "PICTURES");
        case os::ShellFolder::LocalSettings:
            return env.home + "/.local";
        case os::ShellFolder::Favorites:
        case os::ShellFolder::SendTo:
        case os::ShellFolder::Cookies:
            break;  // no desktop-wide counterpart
    }
    return std::nullopt;
}

}  // namespace text
