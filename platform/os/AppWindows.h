#pragma once
// The hidden application window by which a second start finds the first one.

#include <string_view>

namespace os {

class AppWindows {
  public:
    virtual ~AppWindows() = default;
    // Creates this process's hidden top-level window of class "TApplication" titled `title`.
    // Later calls only change the title.
    virtual void SetTitle(std::string_view title) = 0;
    // Looks up another top-level window of class `windowClass` titled `title` and asks its
    // owner to bring its main window forward (restoring it when minimised). False when no
    // such window exists.
    virtual bool ActivateOther(std::string_view windowClass, std::string_view title) = 0;
    // Descriptor that becomes readable when a request may have arrived; -1 when there is none,
    // or no longer one (the window system dropped the connection).
    virtual int EventFd() const = 0;
    // Handles what arrived; true when another instance asked this one to come forward.
    virtual bool TakeActivationRequest() = 0;
};

}  // namespace os
