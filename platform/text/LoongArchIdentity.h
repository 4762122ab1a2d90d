#pragma once
// A LoongArch processor's identification for the processor report, made from /proc/cpuinfo
// and the processor identification word PRID (CPUCFG word 0).

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/os/Cpu.h"

namespace text {

struct LoongArchFacts {
    // /proc/cpuinfo as read; a file without a LoongArch ISA line (an emulator's host file) is
    // not used.
    std::string_view cpuinfo;
    // PRID as the processor gives it (CPUCFG word 0); it wins over the kernel's "PRID" line.
    std::optional<std::uint32_t> prid;
};

// The LoongArch features the report lists after its common lines, in this order.
inline constexpr std::string_view kLoongArchReportFeatures[] = {"lsx", "lasx", "crypto", "lvz"};

// The core of a PRID's processor number ("LA464" for 0xC0, "LA664" for 0xD0); empty when the
// number is not in the table.
std::string_view LoongArchCoreName(std::uint32_t prid);

// Name: the kernel's model name ("Loongson-3A6000"), else the maker and the core; vendor:
// "Loongson" (company 0x14 of PRID, or a "Loongson-64bit" family); type: "LoongArch64" and
// the core; revision, processor number and company of PRID (the revision alone from "CPU
// Revision" when PRID is not known); FPU and the features from the Features line; the
// register line PRID.
os::ProcessorIdentity LoongArchIdentity(const LoongArchFacts& facts);

}  // namespace text
