#include <cpuid.h>

#include "platform/os/linux/CpuidInstruction.h"

namespace os::linux_ {

bool CpuidPresent() {
    // On i386 this flips the identification flag (bit 21) of EFLAGS first and gives 0 when it
    // does not change; x86-64 always has CPUID, and leaf 0 then reports at least leaf 1.
    return __get_cpuid_max(0, nullptr) != 0;
}

CpuidRegisters CpuidLeaf(std::uint32_t leaf) {
    CpuidRegisters r;
    __cpuid_count(leaf, 0, r.eax, r.ebx, r.ecx, r.edx);
    return r;
}

int ArchitectureProcessorType() {
    // What 32-bit Windows reports for every Pentium-class and later processor.
    return kProcessorTypePentium;
}

}  // namespace os::linux_
