#pragma once
// Ending a process chosen by the user.

#include <cstdint>
#include <memory>

namespace os {

// An open process, ready to be ended. Destroying the handle releases it.
class ProcessHandle {
  public:
    virtual ~ProcessHandle() = default;
    // Kills the process at once; false when the system refuses or it has already ended.
    virtual bool Terminate() = 0;
};

// The server whose client a listed process must still be: the one that named its PID.
enum class ClientOf {
    kXServer,     // the X server the window list was read from
    kCompositor,  // the Wayland compositor that listed a native window
};

class Processes {
  public:
    virtual ~Processes() = default;
    // Nanoseconds since boot on the clock that process start times count on
    // (CLOCK_BOOTTIME): taken when a list of processes is built.
    virtual std::int64_t Now() const = 0;
    // Opens process `pid` (1 or more) for ending it, and only when it is the process a list
    // built at `listedAt` (a value of Now()) showed: a process started after that moment
    // took over a PID that was freed meanwhile. Null when it no longer exists, is not the
    // listed one, is no longer a client of `server`, or we may not end it.
    virtual std::unique_ptr<ProcessHandle> OpenForTerminate(int32_t pid, std::int64_t listedAt,
                                                            ClientOf server) = 0;
};

}  // namespace os
