#pragma once
// An arm64 processor's identification for the processor report, made from the facts the
// kernel and the processor give.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/os/Cpu.h"
#include "platform/text/ArmHwcaps.h"

namespace text {

struct ArmFacts {
    // /proc/cpuinfo as read. Under an emulator it is the host's (an x86 file); then it has no
    // "CPU implementer" and nothing of it is used.
    std::string_view cpuinfo;
    // MIDR_EL1 from its sysfs file or read with mrs; it wins over the cpuinfo fields.
    std::optional<std::uint64_t> midr;
    // The capability words; all zero: unknown, and the "Features" line of an arm64 cpuinfo
    // stands in for them.
    ArmHwcaps hwcaps;
};

// The arm64 features the report lists after its common lines, in this order.
inline constexpr std::string_view kArmReportFeatures[] = {
    "asimd", "aes",     "pmull", "sha1",    "sha2", "sha3", "sm3",  "sm4",
    "crc32", "atomics", "fphp",  "asimdhp", "sve",  "sve2", "bf16", "i8mm",
};

// Name: the kernel's "model name" where an arm64 cpuinfo gives one, else the maker and the
// core ("HiSilicon Kunpeng-920"); vendor: the maker; type: "ARMv8" or, with SVE2 (which every
// Armv9 core has), "ARMv9", then the core; revision, part and variant of MIDR_EL1; FPU from
// HWCAP_FP; the register line MIDR_EL1 (put together from the cpuinfo fields when the
// register itself was not read). Without any MIDR fields the texts are empty and the numbers 0.
os::ProcessorIdentity ArmIdentity(const ArmFacts& facts);

}  // namespace text
