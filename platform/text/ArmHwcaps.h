#pragma once
// The arm64 kernel's hardware capability words (AT_HWCAP, AT_HWCAP2) and the feature names
// /proc/cpuinfo shows for their bits.

#include <cstdint>
#include <string_view>

namespace text {

// Both capability words, as getauxval gives them.
struct ArmHwcaps {
    std::uint64_t hwcap = 0;
    std::uint64_t hwcap2 = 0;
    bool operator==(const ArmHwcaps&) const = default;
};

// HWCAP_FP, HWCAP_CPUID (the kernel lets user space read the ID registers, MIDR_EL1 among
// them, with mrs) and HWCAP2_SVE2.
inline constexpr std::uint64_t kHwcapFp = 1u << 0;
inline constexpr std::uint64_t kHwcapCpuid = 1u << 11;
inline constexpr std::uint64_t kHwcap2Sve2 = 1u << 1;

// Whether the feature the kernel names `name` ("asimd", "sve2", "bf16") is set in `caps`;
// false for a name the table does not know.
bool HasArmFeature(const ArmHwcaps& caps, std::string_view name);

// The capability words that the "Features" line of arm64 /proc/cpuinfo spells out
// ("fp asimd evtstrm aes ..."); names the table does not know are passed over.
ArmHwcaps HwcapsFromFeatures(std::string_view features);

}  // namespace text
