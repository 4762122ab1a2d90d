#pragma once
// Helpers for end-to-end tests: run the real programs on the X display and ask standard tools
// what they see.

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// Folder holding the built programs.
std::string BinDir();

// Runs a shell command and returns what it printed on standard output.
std::string Run(const std::string& command);

// A file's bytes, empty when it cannot be read.
std::string ReadBytes(const std::string& path);
// The bytes as UTF-8 through the C library's GBK converter; nothing when they are not GBK.
std::optional<std::string> FromGbk(const std::string& bytes);

// Starts `argv` (the program looked up in PATH unless it names a path) as a child that gets
// SIGTERM when this process ends, however it ends, so that nothing a test started outlives the
// test binary; the child's diagnostics go to `errorLog` unless it is empty. Its PID, or -1.
int StartTied(const std::vector<std::string>& argv, const std::string& errorLog = {});

// A program started in the background (StartTied); killed (SIGKILL) when the object goes.
class Process {
  public:
    Process(const std::string& path, const std::vector<std::string>& args = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    int Pid() const { return pid_; }
    bool Running();
    // Waits for the process to end (on its pidfd); returns its exit code, or -1 on timeout
    // (still running).
    int Wait(std::chrono::milliseconds timeout);

  private:
    int pid_ = -1;
    int status_ = -1;
    bool ended_ = false;
};

// Waits until `condition` holds or `timeout` passes. It is tried again whenever the X display
// reports a change (a window made, mapped, moved or re-propertied), and at least every 100 ms
// for what the display does not report.
template <typename F>
bool WaitFor(F condition, std::chrono::milliseconds timeout = std::chrono::seconds(30));
// Sleeps until the X display $DISPLAY names reports a change, at most `most`.
void AwaitChange(std::chrono::milliseconds most);
// Waits until the file `path` exists, woken by its folder's changes (inotify).
bool WaitForFile(const std::string& path,
                 std::chrono::milliseconds timeout = std::chrono::seconds(30));

// Top-level X windows (children of the root), top-most first, as "id<TAB>class<TAB>title" lines,
// from xwininfo.
std::vector<std::string> TopLevelWindows();
// Titles of the viewable top-level windows, top-most first.
std::vector<std::string> MappedTitles();
// Title of the top-most viewable top-level window (stacking order of the root's children).
std::string TopMostMappedTitle();
// True when a viewable top-level window with exactly this title exists.
bool WindowMapped(const std::string& title);

// Waits until the program owning the window titled `title`, which has the keyboard, has handled
// the events sent to it so far: presses Shift, which programs ignore, and waits for the
// window's _NET_WM_USER_TIME, which the toolkit sets from each key press it handles, to change.
// A program handles its events in order. False when the press was not handled (another window
// has the keyboard, or the program hangs).
bool EventsHandled(const std::string& title);

// True while a menu is open: a viewable top-level window of one of the menu window types.
bool MenuOpen();
// Gives the window titled `title` the keyboard, presses `keys` ("alt+a") and waits until a
// menu has opened; false when none did.
bool OpenMenu(const std::string& title, const std::string& keys);
// Presses `keys` ("Down Return") in the open menu and waits until it has closed, pressing them
// again while the menu has not seen them; false when it stayed open.
bool PickInMenu(const std::string& keys);
// True while a message box of the program is up: a viewable window titled like the
// application (its application window of the same title is never mapped).
bool MessageBoxShown();
// The shown message box's text, copied from it with Ctrl+C as from any message box; what was
// last copied when no box with `text` came up.
std::string MessageBoxText(const std::string& text);
// The text on the clipboard (xclip); empty when there is none.
std::string Clipboard();

// A fresh folder under /tmp, removed when the object goes.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace e2e

#include "tests/support/E2e.inl"
