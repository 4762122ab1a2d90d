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

class Processes {
  public:
    virtual ~Processes() = default;
    // Opens process `pid` (1 or more) for ending it. Null when it no longer exists or we may
    // not end it.
    virtual std::unique_ptr<ProcessHandle> OpenForTerminate(int32_t pid) = 0;
};

}  // namespace os
