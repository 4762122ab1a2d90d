#pragma once
// A Wayland desktop of a test's own: sway on its headless backend with XWayland, in a runtime
// folder of its own. sway refuses to run as root, so a root test runs it (and its native
// clients) as the unprivileged user 65534; any other user runs it as itself. Everything the
// session started ends when the object goes, and with the test program however it ends.

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/E2e.h"

namespace e2e {

// A window as `swaymsg -t get_tree` shows it.
struct SwayView {
    long pid = 0;  // 0 when the tree has none
    std::string title, appId, shell;
    std::string windowClass;  // an XWayland view's WM_CLASS class; empty for a native one
};

class SwaySession {
  public:
    // What this machine lacks for a session, in a few words; empty when nothing is missing.
    static std::string Missing();

    // Starts sway with `config` lines added to the session's own ("for_window ..."), and
    // waits until its IPC socket answers, its Wayland socket is there and XWayland takes
    // connections of this process's user.
    explicit SwaySession(const std::vector<std::string>& config = {});
    ~SwaySession();
    SwaySession(const SwaySession&) = delete;
    SwaySession& operator=(const SwaySession&) = delete;

    // Why the session did not come up; empty when it runs.
    const std::string& Problem() const { return problem_; }

    const std::string& RuntimeDir() const { return runtime_; }
    const std::string& SwaySock() const { return swaySock_; }
    // WAYLAND_DISPLAY as sway sets it for its clients (a name in RuntimeDir()), and the
    // socket's whole path.
    const std::string& WaylandName() const { return waylandName_; }
    std::string WaylandPath() const { return runtime_ + "/" + waylandName_; }
    const std::string& XDisplay() const { return xDisplay_; }  // XWayland's ":N"

    // swaymsg with `args` (shell words) against this sway: what it printed.
    std::string Msg(const std::string& args) const;
    // The views of the tree, in its order (depth first, tiled before floating).
    std::vector<SwayView> Views() const;

    // `argv` as a Wayland client of this sway: run as sway's user with the session's
    // environment alone (WAYLAND_DISPLAY, XDG_RUNTIME_DIR, HOME, LANG and PATH), ended by
    // the kernel when the test program ends.
    std::vector<std::string> ClientCommand(const std::vector<std::string>& argv) const;
    std::unique_ptr<Process> StartClient(const std::vector<std::string>& argv) const;

  private:
    void Start(const std::vector<std::string>& config);
    bool SwayRunning();  // reaps sway once it has ended

    std::string problem_;
    std::string runtime_;  // sway's XDG_RUNTIME_DIR, made and removed here
    std::string swaySock_, waylandName_, xDisplay_;
    int swayPid_ = -1;
    int xwaylandPid_ = -1;
};

// Points this process's DISPLAY, WAYLAND_DISPLAY (as given: the session's name or its whole
// path), XDG_RUNTIME_DIR and SWAYSOCK at `session` until the object goes, then restores them.
class UseSway {
  public:
    UseSway(const SwaySession& session, const std::string& waylandDisplay);
    ~UseSway();
    UseSway(const UseSway&) = delete;
    UseSway& operator=(const UseSway&) = delete;

  private:
    std::vector<std::pair<std::string, std::unique_ptr<std::string>>> saved_;
};

}  // namespace e2e
