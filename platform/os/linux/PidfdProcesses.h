#pragma once
// Ending processes through pidfds: the descriptor pins the process, so a PID reused after
// the list was built can never be hit by mistake. Kernels without pidfds fall back to
// kill(2).

#include "platform/os/Processes.h"

namespace os::linux_ {

class PidfdProcesses final : public Processes {
  public:
    std::unique_ptr<ProcessHandle> OpenForTerminate(int32_t pid) override;
};

}  // namespace os::linux_
