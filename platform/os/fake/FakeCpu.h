#pragma once
// A scripted processor: CPUID leaves as a table of register values.

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/os/Cpu.h"

namespace os::fake {

// An Intel Pentium 4 (family 15, model 2, stepping 9) on one processor by default.
class FakeCpu final : public Cpu {
  public:
    FakeCpu();
    bool HasCpuid() override { return hasCpuid; }
    // The leaf from `leaves`, all zero when it is not there. Throws std::logic_error when the
    // processor has no CPUID: a real one would fault.
    CpuidRegisters Cpuid(std::uint32_t leaf) override;
    int ActiveProcessors() override { return processors; }
    int ProcessorType() override { return processorType; }
    std::optional<std::string> ProcessorName() override { return name; }
    std::optional<ProcessorIdentity> Identity() override { return identity; }

    // Puts `brand` (at most 48 bytes, zero-padded) into leaves 0x80000002 to 0x80000004.
    void SetBrandString(std::string_view brand);

    bool hasCpuid = true;
    std::map<std::uint32_t, CpuidRegisters> leaves;
    int processors = 1;
    int processorType = kProcessorTypePentium;
    std::optional<std::string> name;
    std::optional<ProcessorIdentity> identity;  // none: an x86 processor, or no facts at all
    std::vector<std::uint32_t> asked;           // leaves read, in order
};

}  // namespace os::fake
