/*
 * Builds the processor report's identification for an arm64 machine. MIDR fields come from the
 * register when it was read, else from the first processor's cpuinfo lines, and name the maker and
 * core through the ArmIds tables. The capability words set the FPU flag, the feature list and
 * ARMv8 or ARMv9; when the words are all zero, the cpuinfo Features line fills in. Without MIDR
 * fields only the features, FPU, register name and architecture type are set.
 */
#include "platform/text/ArmIdentity.h"

#include <cstdio>
#include <string>

#include "platform/text/ArmIds.h"
#include "platform/text/CpuInfo.h"

namespace text {
namespace {

// Formats value as upper-case hex with a 0x prefix, zero-padded to at least `digits` places:
// Hex(0x48, 2) gives "0x48" and Hex(0x1, 3) gives "0x001".
std::string Hex(unsigned value, int digits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%0*X", digits, value);
    return buffer;
}

}  // namespace

os::ProcessorIdentity ArmIdentity(const ArmFacts& facts) {
    // The cpuinfo of this architecture is the one with MIDR fields.
    const std::optional<MidrFields> listed = CpuinfoMidrFields(facts.cpuinfo);
    // A read register wins over the cpuinfo fields. `listed` is still kept, because below it
    // decides whether the cpuinfo text is arm64 text at all.
    const std::optional<MidrFields> ids = facts.midr ? SplitMidr(*facts.midr) : listed;

    ArmHwcaps caps = facts.hwcaps;
    // The Features line is used only when cpuinfo had all four MIDR fields, so an x86 host cpuinfo
    // under an emulator never feeds the capabilities.
    if (caps == ArmHwcaps{} && listed)
        caps = HwcapsFromFeatures(FirstProcessorField(facts.cpuinfo, "Features").value_or(""));

    os::ProcessorIdentity identity;
    identity.fpu = (caps.hwcap & kHwcapFp) != 0;
    for (const std::string_view name : kArmReportFeatures)
        identity.features.push_back({std::string(name), HasArmFeature(caps, name)});
    identity.registerName = "MIDR_EL1";

    const std::string architecture = (caps.hwcap2 & kHwcap2Sve2) ? "ARMv9" : "ARMv8";
    if (!ids) {
        identity.type = architecture;
        return identity;
    }
    std::string maker(ArmImplementerName(ids->implementer));
    if (maker.empty()) maker = Hex(ids->implementer, 2);
    const std::string core(ArmPartName(ids->implementer, ids->part));

    identity.vendor = maker;
    // An unknown maker and core fall back to hex: implementer 0x99 with part 0x123 gives "0x99
    // 0x123".
    identity.name = maker + " " + (core.empty() ? Hex(ids->part, 3) : core);
    if (listed) {
        if (auto model = FirstProcessorField(facts.cpuinfo, "model name"); model && !model->empty())
            identity.name = std::move(*model);
    }
    identity.type = core.empty() ? architecture : architecture + " " + core;
    identity.revision = static_cast<int>(ids->revision);
    identity.part = static_cast<int>(ids->part);
    identity.variant = static_cast<int>(ids->variant);
    // Without the register, the value is rebuilt from the cpuinfo fields, whose architecture field
    // is the fixed AArch64 constant.
    identity.registerValue = facts.midr ? *facts.midr : JoinMidr(*ids);
    return identity;
}

}  // namespace text
