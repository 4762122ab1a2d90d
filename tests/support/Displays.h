#pragma once
// X displays of a test's own: a second Xvfb (for a program per display, or for a window
// manager whose frames would move the click positions the shared display's tests assume), a
// scope that points $DISPLAY at one, and the openbox window manager on one.

#include <string>
#include <vector>

namespace e2e {

// An Xvfb started here on a free display number (-displayfd), listening on local sockets only,
// stopped when the object goes; `options` go to the server as they are (say "-extension",
// "X-Resource"), and its diagnostics to `log` (say with "-audit", "2", every client that
// connects).
class OwnDisplay {
  public:
    explicit OwnDisplay(const std::string& screen = "1024x768x24",
                        const std::vector<std::string>& options = {},
                        const std::string& log = "/dev/null");
    ~OwnDisplay();
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

    // ":N"; empty when the server could not be started.
    const std::string& Name() const { return name_; }

  private:
    int pid_ = -1;
    std::string name_;
};

// Points $DISPLAY at `display` until the object goes, then restores it.
class UseDisplay {
  public:
    explicit UseDisplay(const std::string& display);
    ~UseDisplay();
    UseDisplay(const UseDisplay&) = delete;
    UseDisplay& operator=(const UseDisplay&) = delete;

  private:
    std::string old_;
    bool had_ = false;
};

// openbox with its stock configuration on `display`, ended when the object goes.
class Openbox {
  public:
    explicit Openbox(const std::string& display);
    ~Openbox();
    Openbox(const Openbox&) = delete;
    Openbox& operator=(const Openbox&) = delete;

    // True once the manager manages new windows (a probe window of ours was taken and let go).
    bool Running() const { return running_; }

  private:
    int pid_ = -1;
    bool running_ = false;
};

}  // namespace e2e
