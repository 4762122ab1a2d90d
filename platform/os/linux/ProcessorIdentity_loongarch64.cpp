#include <cstdint>
#include <string>

#include "platform/os/linux/ProcessorIdentity.h"
#include "platform/os/linux/WholeFile.h"
#include "platform/text/LoongArchIdentity.h"

namespace os::linux_ {
namespace {

// CPUCFG word 0, the processor identification PRID; every LoongArch processor answers it in
// user mode, and so does an emulator.
std::uint32_t PridFromProcessor() {
    std::uint32_t prid = 0;
    asm volatile("cpucfg %0, %1" : "=r"(prid) : "r"(0));
    return prid;
}

}  // namespace

std::optional<ProcessorIdentity> ReadProcessorIdentity() {
    const std::string cpuinfo = ReadWholeFile("/proc/cpuinfo").bytes;
    return text::LoongArchIdentity({cpuinfo, PridFromProcessor()});
}

}  // namespace os::linux_
