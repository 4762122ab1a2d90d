#include "platform/os/linux/LinuxCpu.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/os/linux/CpuidInstruction.h"
#include "platform/text/CpuInfo.h"
#include "platform/text/CpuidText.h"
#include "platform/text/Trim.h"

namespace os::linux_ {
namespace {

// Whole /proc/cpuinfo; empty when it cannot be read.
std::string ReadCpuInfo() {
    std::ifstream in("/proc/cpuinfo", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

bool LinuxCpu::HasCpuid() {
    return CpuidPresent();
}

CpuidRegisters LinuxCpu::Cpuid(std::uint32_t leaf) {
    return CpuidLeaf(leaf);
}

int LinuxCpu::ActiveProcessors() {
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online >= 1 ? static_cast<int>(online) : 1;
}

int LinuxCpu::ProcessorType() {
    return ArchitectureProcessorType();
}

std::optional<std::string> LinuxCpu::ProcessorName() {
    if (auto name = text::FirstProcessorField(ReadCpuInfo(), "model name")) return name;
    if (!HasCpuid() || Cpuid(kCpuidExtendedMax).eax < kCpuidBrandLast) return std::nullopt;
    return std::string(text::Trim(text::CpuidBrandString(*this), " "));
}

}  // namespace os::linux_
