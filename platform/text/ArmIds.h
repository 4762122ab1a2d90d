#pragma once
// Who made an arm64 processor and which core it is: the fields of the MIDR_EL1 register (from
// its sysfs file, from /proc/cpuinfo, or as a number) and the makers' implementer and part
// numbers.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace text {

// The fields of MIDR_EL1: implementer [31:24], variant [23:20], architecture [19:16], part
// number [15:4], revision [3:0].
struct MidrFields {
    unsigned implementer = 0;
    unsigned variant = 0;
    unsigned architecture = 0;
    unsigned part = 0;
    unsigned revision = 0;
    bool operator==(const MidrFields&) const = default;
};

// The architecture field of every AArch64 core: "defined by the ID registers".
inline constexpr unsigned kMidrArchitectureByIdRegisters = 0xF;

MidrFields SplitMidr(std::uint64_t midr);
std::uint64_t JoinMidr(const MidrFields& fields);

// The text of /sys/devices/system/cpu/cpuN/regs/identification/midr_el1: a hexadecimal number
// with "0x" in front and a line break after it; nullopt when it is not one.
std::optional<std::uint64_t> ParseMidrText(std::string_view text);

// "CPU implementer", "CPU variant", "CPU part" and "CPU revision" of the first processor in
// arm64 /proc/cpuinfo text; nullopt when one of them is missing or not a number (the text of
// another architecture, as an emulator shows the host's file). The architecture field is the
// one of every AArch64 core, whatever "CPU architecture" says (the kernel writes 8).
std::optional<MidrFields> CpuinfoMidrFields(std::string_view cpuinfo);

// The maker's name for an implementer number ("ARM", "HiSilicon", "Phytium"); empty when the
// number is not in the table.
std::string_view ArmImplementerName(unsigned implementer);
// The core's name for a part number of that implementer ("Cortex-A72", "Kunpeng-920",
// "FTC663", "Firestorm"); empty when it is not in the table.
std::string_view ArmPartName(unsigned implementer, unsigned part);

}  // namespace text
