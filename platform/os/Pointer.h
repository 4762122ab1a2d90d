#pragma once
// The mouse pointer as the window system sees it, over every window.

namespace os {

class Pointer {
  public:
    virtual ~Pointer() = default;
    // True while a mouse button is held down anywhere on the screen, a window manager's drag of
    // one of our windows included. False without a window system.
    virtual bool ButtonHeld() = 0;
};

}  // namespace os
