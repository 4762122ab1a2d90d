#pragma once
// Names of the lock files that stand for named mutexes: one per mutex name, user and X
// display, as a Windows session scopes its mutexes.

#include <cstdint>
#include <string>
#include <string_view>

namespace text {

// One form for every way of naming the same X server: ":N" for the local one (host "" or
// "unix", as in ":0", ":0.0", "unix:0" and "unix/:0"), "host:N" for another. The screen
// number is not part of it: the screens of a display share one session.
std::string NormalDisplayName(std::string_view host, int display);

// The file name of mutex `name` on `display` (a normal display name; empty without one):
// "name@display.mutex". "%", "/" and "@" are escaped, so the name never leaves the folder
// and no two pairs share a file.
std::string LockFileName(std::string_view name, std::string_view display);

// What lstat (links not followed) says of a folder meant for lock files.
struct FolderStat {
    bool exists = false;
    bool directory = false;  // a folder itself, not a link to one nor a file
    uint32_t owner = 0;      // user id
    uint32_t mode = 0;       // st_mode; only the permission bits count
};

// Whether the folder may hold `user`'s lock files: a folder of that user's own that nobody
// else may enter (permission bits 0700; sticky, setuid and setgid bits aside). Anyone who
// can create or replace files in it could hold the locks and stop the programs.
bool PrivateFolder(const FolderStat& folder, uint32_t user);

}  // namespace text
