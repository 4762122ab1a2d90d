/*
 * Checks the XDG folder lookups in three steps. ParseUserDirs reads a user-dirs file into a map
 * keyed by the part between "XDG_" and "_DIR", expanding a leading $HOME. UserDir looks in that
 * map, then in the variables, then falls back under home. ShellFolderPath maps each
 * os::ShellFolder onto a base or user directory of an XdgEnvironment, or nullopt where none
 * applies.
 */
#include "platform/text/XdgDirs.h"

#include <gtest/gtest.h>

namespace {

// As xdg-user-dirs-update writes it on a Chinese desktop, plus the forms it refuses.
constexpr char kUserDirs[] = R"(# This file is written by xdg-user-dirs-update
# If you want to change or add directories, just edit the line you're
# interested in. All local changes will be retained on the next run.
XDG_DESKTOP_DIR="$HOME/桌面"
XDG_DOWNLOAD_DIR="$HOME/下载"
XDG_TEMPLATES_DIR="$HOME/"
XDG_DOCUMENTS_DIR="/srv/文档/my \"own\" docs"
XDG_MUSIC_DIR=$HOME/Music
XDG_PICTURES_DIR="~/图片"
XDG_VIDEOS_DIR="$HOME"
  XDG_PUBLICSHARE_DIR="$HOME/公共的"
)";

// Kept values are double-quoted and start with "$HOME" or "/", with \" unescaped and leading
// spaces on the line allowed; "$HOME" alone maps to home itself.
TEST(XdgDirsTest, ParsesTheUserDirsFileAsXdgUserDirReadsIt) {
    const auto dirs = text::ParseUserDirs(kUserDirs, "/home/zs");
    const std::map<std::string, std::string> expected = {
        {"DESKTOP", "/home/zs/桌面"},
        {"DOWNLOAD", "/home/zs/下载"},
        {"TEMPLATES", "/home/zs/"},
        {"DOCUMENTS", "/srv/文档/my \"own\" docs"},
        // MUSIC lacks quotes and PICTURES starts with "~": both refused
        {"VIDEOS", "/home/zs"},
        {"PUBLICSHARE", "/home/zs/公共的"},
    };
    EXPECT_EQ(dirs, expected);
}

// The file's entry wins, then the variable. An empty variable gives home, as PICTURES shows. With
// neither source, home plus the English folder name is used.
TEST(XdgDirsTest, UserDirFallsBackToTheVariableThenToHome) {
    text::XdgEnvironment env;
    env.home = "/home/zs";
    env.userDirsFile = {{"DESKTOP", "/home/zs/桌面"}};
    env.userDirVariables = {{"DOCUMENTS", "/data/docs"}, {"PICTURES", ""}};
    EXPECT_EQ(text::UserDir(env, "DESKTOP"), "/home/zs/桌面");
    EXPECT_EQ(text::UserDir(env, "DOCUMENTS"), "/data/docs");
    EXPECT_EQ(text::UserDir(env, "PICTURES"), "/home/zs");
    env.userDirsFile.clear();
    EXPECT_EQ(text::UserDir(env, "DESKTOP"), "/home/zs/Desktop");
}

TEST(XdgDirsTest, ShellFoldersMapOntoBaseAndUserDirectories) {
    text::XdgEnvironment env;
    env.home = "/home/zs";
    env.cacheHome = "/var/cache/zs";
    // Because this is not absolute, AppData and StartMenu fall back to /home/zs/.config, while the
    // absolute cacheHome is used as given.
    env.configHome = "relative/ignored";  // not absolute: the default applies
    env.userDirsFile = text::ParseUserDirs(kUserDirs, env.home);
    using F = os::ShellFolder;
    const std::map<F, std::optional<std::string>> expected = {
        {F::StartMenu, "/home/zs/.config/menus"},
        {F::Programs, "/home/zs/.local/share/applications"},
        {F::Fonts, "/home/zs/.local/share/fonts"},
        {F::Favorites, std::nullopt},
        {F::History, "/home/zs/.local/state"},
        {F::SendTo, std::nullopt},
        {F::Desktop, "/home/zs/桌面"},
        {F::NetHood, std::nullopt},  // no runtime folder: no network places
        {F::PrintHood, "/home/zs/.cups"},
        {F::Personal, "/srv/文档/my \"own\" docs"},
        {F::Recent, "/home/zs/.local/share/recently-used.xbel"},
        {F::AppData, "/home/zs/.config"},
        {F::Cache, "/var/cache/zs"},
        {F::MyPictures, "/home/zs"},
        {F::Cookies, std::nullopt},
        {F::LocalSettings, "/home/zs/.local"},
    };
    for (const auto& [folder, path] : expected)
        EXPECT_EQ(text::ShellFolderPath(env, folder), path) << static_cast<int>(folder);

    // Once a runtime folder exists, NetHood resolves to its gvfs subfolder.
    env.runtimeDir = "/run/user/1000";
    EXPECT_EQ(text::ShellFolderPath(env, F::NetHood), "/run/user/1000/gvfs");
}

}  // namespace
