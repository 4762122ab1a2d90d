#pragma once
// The processor's own identification: the CPUID instruction, the number of active processors,
// the processor type and the name string the system keeps for the first processor.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace os {

// The four registers one CPUID leaf returns.
struct CpuidRegisters {
    std::uint32_t eax = 0;
    std::uint32_t ebx = 0;
    std::uint32_t ecx = 0;
    std::uint32_t edx = 0;
    bool operator==(const CpuidRegisters&) const = default;
};

// Extended leaves: the highest one, the features, the three parts of the brand string.
inline constexpr std::uint32_t kCpuidExtendedMax = 0x80000000;
inline constexpr std::uint32_t kCpuidExtendedFeatures = 0x80000001;
inline constexpr std::uint32_t kCpuidBrandFirst = 0x80000002;
inline constexpr std::uint32_t kCpuidBrandLast = 0x80000004;

// The processor type the system reports for every Pentium-class and later x86 processor.
inline constexpr int kProcessorTypePentium = 586;

// One of an architecture's own features, by the name the kernel gives it ("asimd", "lsx").
struct ArchitectureFeature {
    std::string name;
    bool present = false;
    bool operator==(const ArchitectureFeature&) const = default;
};

// What a processor without CPUID says about itself, in the terms of the processor report:
// the nearest true fact for each of the fields that CPUID fills on x86.
struct ProcessorIdentity {
    std::string name;    // the kernel's model name, else one from the maker's part tables
    std::string vendor;  // the maker ("ARM", "HiSilicon", "Loongson", a RISC-V vendor's name)
    std::string type;    // architecture and core ("ARMv8 Cortex-A72", "LoongArch64", "RV64GC")
    int revision = 0;    // in place of the stepping
    int part = 0;        // in place of the model
    int variant = 0;     // in place of the family
    bool fpu = false;    // the architecture's own floating point
    std::vector<ArchitectureFeature> features;   // the architecture's notable features, in order
    std::string registerName;                    // "MIDR_EL1", "PRID"; empty when there is none
    std::optional<std::uint64_t> registerValue;  // its raw value, when known
    bool operator==(const ProcessorIdentity&) const = default;
};

class Cpu {
  public:
    virtual ~Cpu() = default;

    // Whether the processor offers the CPUID instruction. Asked afresh on every call.
    virtual bool HasCpuid() = 0;
    // Runs CPUID for `leaf` (sub-leaf 0) on whichever processor the thread is on. Only called
    // after HasCpuid() said yes; a leaf beyond the processor's range returns whatever the
    // processor returns for it (all zero on a machine without CPUID).
    virtual CpuidRegisters Cpuid(std::uint32_t leaf) = 0;

    // Number of active (online) processors, at least 1.
    virtual int ActiveProcessors() = 0;
    // Processor type as the system names it: 386, 486, 586, 2000, 3000, 4000 (MIPS), 21064
    // (Alpha), or 0 when the architecture has no such number.
    virtual int ProcessorType() = 0;

    // The first processor's name as the processor or the kernel gives it, byte for byte;
    // nullopt when there is none. The bytes come from the processor itself (a hypervisor may
    // put anything there), so they need not be text.
    virtual std::optional<std::string> ProcessorName() = 0;

    // The identification of a processor without CPUID, from the architecture's own sources;
    // nullopt where CPUID answers (x86) or where nothing is known of the architecture.
    virtual std::optional<ProcessorIdentity> Identity() = 0;
};

}  // namespace os
