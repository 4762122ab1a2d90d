#include "platform/os/linux/CpuidInstruction.h"

namespace os::linux_ {

// This architecture has no CPUID: the report takes its "no CPUID" path.
bool CpuidPresent() {
    return false;
}

CpuidRegisters CpuidLeaf(std::uint32_t) {
    return {};
}

int ArchitectureProcessorType() {
    return 0;
}

}  // namespace os::linux_
