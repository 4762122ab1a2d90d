#pragma once
// XDG base and user directories, worked out from plain text and values so that they can be
// tested without a home folder.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/os/SystemInfo.h"

namespace text {

// The "user-dirs.dirs" file: lines XDG_<NAME>_DIR="$HOME/..." or "/absolute". Returns NAME ->
// path with "$HOME" expanded; other lines, comments and values in other forms are skipped,
// as xdg-user-dir skips them. Backslash escapes \" \\ \$ \` are honoured.
std::map<std::string, std::string> ParseUserDirs(std::string_view text, std::string_view home);

// What the folder lookup needs from the environment.
struct XdgEnvironment {
    std::string home;                                     // $HOME, or the account's home folder
    std::string configHome;                               // $XDG_CONFIG_HOME or empty
    std::string dataHome;                                 // $XDG_DATA_HOME or empty
    std::string cacheHome;                                // $XDG_CACHE_HOME or empty
    std::string stateHome;                                // $XDG_STATE_HOME or empty
    std::string runtimeDir;                               // $XDG_RUNTIME_DIR or empty
    std::map<std::string, std::string> userDirVariables;  // XDG_<NAME>_DIR from the environment
    std::map<std::string, std::string> userDirsFile;      // ParseUserDirs of the file
};

// A user directory the way xdg-user-dir answers: the file, else the environment variable, else
// $HOME/Desktop for DESKTOP and $HOME for any other name.
std::string UserDir(const XdgEnvironment& env, const std::string& name);

// A special folder of the user mapped onto its XDG counterpart; nullopt for a folder without
// one.
std::optional<std::string> ShellFolderPath(const XdgEnvironment& env, os::ShellFolder folder);

}  // namespace text
