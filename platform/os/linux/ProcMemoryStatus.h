#pragma once
#include "platform/os/MemoryStatus.h"

namespace os::linux_ {

// /proc/meminfo for memory and page file; the address-space limit and /proc/self/status
// for the virtual space.
class ProcMemoryStatus final : public MemoryStatus {
public:
    MemoryStatusInfo Get() const override;
};

}  // namespace os::linux_
