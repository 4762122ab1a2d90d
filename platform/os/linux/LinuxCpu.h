#pragma once
// The processor's identification on Linux: the CPUID instruction where the architecture has
// it, the online processor count, and the name string from /proc/cpuinfo.

#include "platform/os/Cpu.h"

namespace os::linux_ {

class LinuxCpu final : public Cpu {
  public:
    bool HasCpuid() override;
    CpuidRegisters Cpuid(std::uint32_t leaf) override;
    // sysconf(_SC_NPROCESSORS_ONLN), at least 1.
    int ActiveProcessors() override;
    // 586 on x86 and x86-64, 0 elsewhere.
    int ProcessorType() override;
    // The identity's name where the architecture has a reader of its own (arm64, LoongArch,
    // RISC-V); else
    // "model name" of the first processor in /proc/cpuinfo; without one, the brand string of
    // extended leaves 0x80000002 to 0x80000004 without its padding blanks; else absent.
    // Always text.
    std::optional<std::string> ProcessorName() override;
    // On arm64 from /proc/cpuinfo, MIDR_EL1 and the capability words; on LoongArch from
    // /proc/cpuinfo and PRID; on RISC-V from /proc/cpuinfo; nullopt elsewhere (x86 among them).
    std::optional<ProcessorIdentity> Identity() override;
};

}  // namespace os::linux_
