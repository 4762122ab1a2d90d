#pragma once
// The end-to-end tests' own view of the X display that $DISPLAY names: one XCB connection per
// test process (made again when a test points $DISPLAY elsewhere), which reads windows and
// properties without starting a tool, and which hears every window of the display being
// created, mapped, unmapped, moved, retitled or re-propertied, so that a wait can sleep until
// something changed instead of polling.

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct XWindowFacts {
    xcb_window_t id = 0;
    std::string title;      // _NET_WM_NAME, else WM_NAME
    std::string className;  // the class part of WM_CLASS
    bool viewable = false;  // mapped, and every ancestor mapped
};

class XWatch {
  public:
    // The watch of the display $DISPLAY names now; nullptr when it names none or none answers.
    static XWatch* Current();

    ~XWatch();
    XWatch(const XWatch&) = delete;
    XWatch& operator=(const XWatch&) = delete;

    // Children of the root window, top-most first.
    std::vector<XWindowFacts> TopLevels();
    // Every window of the tree titled `title`, level by level from the top-level windows, each
    // level top-most first.
    std::vector<XWindowFacts> WindowsTitled(const std::string& title);
    // Whether `window` is mapped, with every ancestor.
    bool Viewable(xcb_window_t window);
    // The atoms of property `name` (an ATOM list) of `window`, as names.
    std::vector<std::string> AtomNames(xcb_window_t window, const std::string& name);
    // The first 32-bit value of property `name` of `window`.
    std::optional<uint32_t> Cardinal(xcb_window_t window, const std::string& name);
    // Whether `window` (the root when 0) has property `name` at all.
    bool HasProperty(xcb_window_t window, const std::string& name);

    // Whether a window manager runs that manages new windows already: maps a probe window of
    // our own, waits for the manager to take it (WM_STATE), ends it and waits until the
    // manager's client list has let it go. A manager announces itself before it handles the
    // windows mapped while it starts.
    bool ManagerTakesWindows(std::chrono::milliseconds timeout);
    // Also hears the property changes of `window`, which need not be a top-level one.
    void Watch(xcb_window_t window);
    // Sleeps until the display sends an event, at most `timeout`; false when none came.
    bool WaitForChange(std::chrono::milliseconds timeout);

  private:
    explicit XWatch(xcb_connection_t* connection, std::string display);
    bool Answers();
    xcb_atom_t Atom(const std::string& name);
    // What one window says of itself: with details, its class and whether it is viewable;
    // without, its children instead.
    struct Read {
        XWindowFacts facts;
        std::vector<xcb_window_t> children;  // top-most first
    };
    std::vector<Read> ReadAll(const std::vector<xcb_window_t>& windows, bool withDetails);

    xcb_connection_t* connection_;
    std::string display_;
    xcb_window_t root_ = 0;
    // Of this connection's server: a later server on the same display numbers them anew.
    std::map<std::string, xcb_atom_t> atoms_;
};

}  // namespace e2e
