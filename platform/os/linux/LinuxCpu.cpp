/*
 * Forwards CPUID and identity queries to per-architecture helpers and reports the count of online
 * processors. It also takes a processor name from the first of its sources that has one.
 */
#include "platform/os/linux/LinuxCpu.h"

#include <unistd.h>

#include <string>

#include "platform/os/linux/CpuidInstruction.h"
#include "platform/os/linux/ProcessorIdentity.h"
#include "platform/os/linux/WholeFile.h"
#include "platform/text/CpuInfo.h"
#include "platform/text/CpuidText.h"
#include "platform/text/Trim.h"

namespace os::linux_ {

bool LinuxCpu::HasCpuid() {
    return CpuidPresent();
}

CpuidRegisters LinuxCpu::Cpuid(std::uint32_t leaf) {
    return CpuidLeaf(leaf);
}

int LinuxCpu::ActiveProcessors() {
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    // sysconf gives -1 on failure; any value below 1 reports one processor.
    return online >= 1 ? static_cast<int>(online) : 1;
}

int LinuxCpu::ProcessorType() {
    return ArchitectureProcessorType();
}

std::optional<std::string> LinuxCpu::ProcessorName() {
    // Where the architecture identifies itself, its name wins over an emulator's host file.
    if (auto identity = Identity()) {
        // An identity with an empty name gives no name at all; it does not fall back to
        // /proc/cpuinfo.
        if (identity->name.empty()) return std::nullopt;
        return std::move(identity->name);
    }
    if (auto name = text::FirstProcessorField(ReadWholeFile("/proc/cpuinfo").bytes, "model name"))
        return name;
    // The brand string needs the extended leaves up to kCpuidBrandLast; when the highest extended
    // leaf in eax is lower, there is no name.
    if (!HasCpuid() || Cpuid(kCpuidExtendedMax).eax < kCpuidBrandLast) return std::nullopt;
    return std::string(text::Trim(text::CpuidBrandString(*this), " "));
}

std::optional<ProcessorIdentity> LinuxCpu::Identity() {
    return ReadProcessorIdentity();
}

}  // namespace os::linux_
