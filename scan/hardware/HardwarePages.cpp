/*
 * Binds each hardware page to a line producer that reads the provider's hardware sources afresh on
 * every call and passes them through the gatherers and line builders.
 */
#include "scan/hardware/HardwarePages.h"

#include <stdexcept>

#include "platform/os/Hardware.h"
#include "platform/os/Memory.h"
#include "platform/os/Provider.h"

namespace hardware {
namespace {

std::vector<HardwareLine> MachinePage(const os::Provider& os) {
    return MachineLines(GatherMachine(os.hardware->Read()));
}

std::vector<HardwareLine> MemoryPage(const os::Provider& os) {
    std::uint64_t kernelTotal = 0;  // shown as unknown
    try {
        // A runtime_error from the memory status leaves the total at 0, which the memory page
        // shows as unknown.
        kernelTotal = os.memory->Status().totalPhys;
    } catch (const std::runtime_error&) {
    }
    return MemoryLines(GatherMemory(os.hardware->Read(), kernelTotal));
}

}  // namespace

const std::vector<HardwarePage>& HardwarePages() {
    static const std::vector<HardwarePage> pages = {
        {"整机信息", "machine", "整机、主板与固件信息...", MachinePage, "machine"},
        {"内存条", "module", "内存条与插槽信息...", MemoryPage, "memoryModules"},
    };
    return pages;
}

}  // namespace hardware
