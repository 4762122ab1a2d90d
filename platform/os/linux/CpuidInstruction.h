#pragma once
// The CPUID instruction of this build's architecture. The build picks the x86 file or the
// one for architectures without CPUID.

#include <cstdint>

#include "platform/os/Cpu.h"

namespace os::linux_ {

// Whether the processor executes CPUID.
bool CpuidPresent();
// CPUID for `leaf`, sub-leaf 0. Only called when CpuidPresent() holds.
CpuidRegisters CpuidLeaf(std::uint32_t leaf);
// The processor type of this architecture (586 on x86, 0 elsewhere).
int ArchitectureProcessorType();

}  // namespace os::linux_
