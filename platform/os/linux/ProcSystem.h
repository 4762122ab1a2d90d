#pragma once
// Memory status, environment, processor counters and platform family from /proc, getrlimit,
// environ and uname.

#include "platform/os/Environment.h"
#include "platform/os/Memory.h"
#include "platform/os/Processors.h"

namespace os::linux_ {

class ProcMemory final : public Memory {
  public:
    MemoryStatus Status() const override;
};

class ProcEnvironment final : public Environment {
  public:
    std::vector<std::string> Strings() const override;
};

class ProcProcessors final : public Processors {
  public:
    CpuSample Sample() override;
};

}  // namespace os::linux_
