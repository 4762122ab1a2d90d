#include <sys/auxv.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/os/linux/ProcessorIdentity.h"
#include "platform/os/linux/WholeFile.h"
#include "platform/text/ArmIdentity.h"
#include "platform/text/ArmIds.h"

namespace os::linux_ {
namespace {

// MIDR_EL1 of the lowest-numbered processor that has the register's file (kernels since
// 4.11). An emulator shows the host's /sys, where there is none.
std::optional<std::uint64_t> MidrFromSysfs() {
    std::vector<unsigned> cpus;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator("/sys/devices/system/cpu", error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 3 && name.starts_with("cpu") &&
            name.find_first_not_of("0123456789", 3) == std::string::npos)
            cpus.push_back(static_cast<unsigned>(std::stoul(name.substr(3))));
    }
    std::sort(cpus.begin(), cpus.end());
    for (const unsigned cpu : cpus) {
        const WholeFile file = ReadWholeFile("/sys/devices/system/cpu/cpu" + std::to_string(cpu) +
                                             "/regs/identification/midr_el1");
        if (file) return text::ParseMidrText(file.bytes);
    }
    return std::nullopt;
}

// MIDR_EL1 read by the processor itself; the kernel (or an emulator) answers the trapped
// read when HWCAP_CPUID says it does.
std::uint64_t MidrFromRegister() {
    std::uint64_t midr = 0;
    asm volatile("mrs %0, MIDR_EL1" : "=r"(midr));
    return midr;
}

}  // namespace

std::optional<ProcessorIdentity> ReadProcessorIdentity() {
    const std::string cpuinfo = ReadWholeFile("/proc/cpuinfo").bytes;
    text::ArmFacts facts;
    facts.cpuinfo = cpuinfo;
    facts.hwcaps = {getauxval(AT_HWCAP), getauxval(AT_HWCAP2)};
    facts.midr = MidrFromSysfs();
    if (!facts.midr && (facts.hwcaps.hwcap & text::kHwcapCpuid)) facts.midr = MidrFromRegister();
    return text::ArmIdentity(facts);
}

}  // namespace os::linux_
