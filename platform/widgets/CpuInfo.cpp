#include "platform/widgets/CpuInfo.h"

#include <array>

#include "platform/os/Cpu.h"
#include "platform/text/CpuidText.h"

namespace widgets {
namespace {

constexpr char kAmd[] = "AuthenticAMD";
// Hygon's processors are AMD's design and answer the extended leaves as AMD's do.
constexpr char kHygon[] = "HygonGenuine";

bool IsSet(std::uint32_t value, int bit) {
    return (value >> bit) & 1u;
}

}  // namespace

CpuInfo::CpuInfo(os::Cpu& cpu) : cpu_(cpu) {
    GetInfo();
}

bool CpuInfo::ExistCPUInfo() const {
    return cpu_.HasCpuid();
}

void CpuInfo::GetInfo() {
    const bool exists = ExistCPUInfo();
    if (exists) {
        const os::CpuidRegisters leaf0 = cpu_.Cpuid(0);
        vendor_ = text::CpuidText(std::array{leaf0.ebx, leaf0.edx, leaf0.ecx});
        const os::CpuidRegisters leaf1 = cpu_.Cpuid(1);
        stepping_ = static_cast<int>(leaf1.eax & 0xF);
        model_ = static_cast<int>((leaf1.eax >> 4) & 0xF);
        family_ = static_cast<int>((leaf1.eax >> 8) & 0xF);
        features_ = leaf1.edx;
    }

    sysCall_ = fpCondMove_ = amd3DNow_ = false;
    brand_.clear();
    // A processor without CPUID is never asked for a leaf, whatever an earlier record held.
    if (!exists || (vendor_ != kAmd && vendor_ != kHygon)) return;
    // Only the low byte of the highest extended leaf is tested: a processor reporting
    // 0x80000000 itself as its highest leaf has no extended features.
    const std::uint32_t highest = cpu_.Cpuid(os::kCpuidExtendedMax).eax;
    if ((highest & 0xFF) == 0) return;
    const std::uint32_t edx = cpu_.Cpuid(os::kCpuidExtendedFeatures).edx;
    sysCall_ = IsSet(edx, 11);
    fpCondMove_ = IsSet(edx, 16);
    amd3DNow_ = IsSet(edx, 31);
    if (highest < os::kCpuidBrandLast) return;
    brand_ = text::CpuidBrandString(cpu_);
}

}  // namespace widgets
