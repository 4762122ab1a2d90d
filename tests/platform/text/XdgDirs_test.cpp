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

TEST(XdgDirsTest, ParsesTheUserDirsFileAsXdgUserDirReadsIt) {
    const auto dirs = os::ParseUserDirs(kUserDirs, "/home/zs");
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

TEST(XdgDirsTest, UserDirFallsBackToTheVariableThenToHome) {
    os::XdgEnvironment env;
    env.home = "/home/zs";
    env.userDirsFile = {{"DESKTOP", "/home/zs/桌面"}};
    env.userDirVariables = {{"DOCUMENTS", "/data/docs"}, {"PICTURES", ""}};
    EXPECT_EQ(os::UserDir(env, "DESKTOP"), "/home/zs/桌面");
    EXPECT_EQ(os::UserDir(env, "DOCUMENTS"), "/data/docs");
    EXPECT_EQ(os::UserDir(env, "PICTURES"), "/home/zs");
    env.userDirsFile.clear();
    EXPECT_EQ(os::UserDir(env, "DESKTOP"), "/home/zs/Desktop");
}

TEST(XdgDirsTest, ShellFoldersMapOntoBaseAndUserDirectories) {
    os::XdgEnvironment env;
    env.home = "/home/zs";
    env.cacheHome = "/var/cache/zs";
    env.configHome = "relative/ignored";  // not absolute: the default applies
    env.userDirsFile = os::ParseUserDirs(kUserDirs, env.home);
    const os::SettingsKey key = os::ShellFolders(env);
    const std::map<std::string, std::string> expected = {
        {"Start Menu", "/home/zs/.config/menus"},
        {"Programs", "/home/zs/.local/share/applications"},
        {"Fonts", "/home/zs/.local/share/fonts"},
        {"History", "/home/zs/.local/state"},
        {"Desktop", "/home/zs/桌面"},
        {"PrintHood", "/home/zs/.cups"},
        {"Personal", "/srv/文档/my \"own\" docs"},
        {"Recent", "/home/zs/.local/share/recently-used.xbel"},
        {"AppData", "/home/zs/.config"},
        {"Cache", "/var/cache/zs"},
        {"My Pictures", "/home/zs"},
        {"Local Settings", "/home/zs/.local"},
    };
    std::map<std::string, std::string> got;
    for (const auto& [name, value] : key) {
        EXPECT_EQ(value.type, os::KeyValue::Type::String) << name;
        got[name] = value.data;
    }
    EXPECT_EQ(got, expected);  // no runtime folder: no network places

    env.runtimeDir = "/run/user/1000";
    EXPECT_EQ(os::ShellFolders(env).at("NetHood").data, "/run/user/1000/gvfs");
}

}  // namespace
