#pragma once
// Ending processes through pidfds: the descriptor pins the process, and its start time, read
// once it is pinned, tells whether it is still the process the list showed or a newer one
// that took over a freed PID. Kernels without pidfds fall back to kill(2).

#include "platform/os/Processes.h"

namespace os::linux_ {

class PidfdProcesses final : public Processes {
  public:
    std::int64_t Now() const override;
    std::unique_ptr<ProcessHandle> OpenForTerminate(int32_t pid, std::int64_t listedAt) override;
};

}  // namespace os::linux_
