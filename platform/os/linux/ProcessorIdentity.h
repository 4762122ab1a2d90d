#pragma once
// The identification of a processor without CPUID, from the sources of this build's
// architecture. The build picks the file for arm64, LoongArch or RISC-V, or the one for every
// other architecture.

#include <optional>

#include "platform/os/Cpu.h"

namespace os::linux_ {

// nullopt on x86, where CPUID answers, and on architectures with no reader here.
std::optional<ProcessorIdentity> ReadProcessorIdentity();

}  // namespace os::linux_
