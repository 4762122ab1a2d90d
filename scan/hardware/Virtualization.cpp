/*
 * Decides a virtual machine's name from the firmware strings and the processor's hypervisor
 * vendor, with /sys/hypervisor/type and a device tree as the last resorts. Firmware strings are
 * matched by prefix against one table and the hypervisor vendor as a whole against another.
 * DecideVirtualization then ranks the two results.
 */
#include "scan/hardware/Virtualization.h"

#include <array>
#include <string_view>

namespace hardware {
namespace {

struct Clue {
    std::string_view text;
    std::string_view machine;
};

// Prefixes of the firmware's vendor strings and product names.
constexpr std::array<Clue, 17> kFirmwareClues = {{
    {"KVM", "KVM"},
    {"OpenStack", "KVM"},
    {"KubeVirt", "KVM"},
    {"Amazon EC2", "Amazon EC2"},
    {"QEMU", "QEMU"},
    {"VMware", "VMware"},
    {"VMW", "VMware"},
    {"innotek GmbH", "VirtualBox"},
    {"VirtualBox", "VirtualBox"},
    {"Oracle Corporation", "VirtualBox"},
    {"Xen", "Xen"},
    {"Bochs", "Bochs"},
    {"Parallels", "Parallels"},
    {"BHYVE", "bhyve"},
    {"Hyper-V", "Hyper-V"},
    {"Apple Virtualization", "Apple Virtualization"},
    {"Google Compute Engine", "Google Compute Engine"},
}};

// The hypervisor leaf's 12-byte vendors, trailing blanks and NULs removed.
constexpr std::array<Clue, 10> kCpuidClues = {{
    {"XenVMMXenVMM", "Xen"},
    {"KVMKVMKVM", "KVM"},
    {"Linux KVM Hv", "KVM"},
    {"TCGTCGTCGTCG", "QEMU"},
    {"VMwareVMware", "VMware"},
    {"Microsoft Hv", "Hyper-V"},
    {"bhyve bhyve", "bhyve"},
    {"QNXQVMBSQG", "QNX"},
    {"ACRNACRNACRN", "ACRN"},
    {"VBoxVBoxVBox", "VirtualBox"},
}};

// Fields are tried with the product name first, then the system, board and firmware vendors, each
// against the clues in table order. The first prefix match wins, and an empty field matches none.
std::string FromFirmware(const VirtualizationClues& clues) {
    for (const std::string* field :
         {&clues.productName, &clues.systemVendor, &clues.boardVendor, &clues.firmwareVendor})
        for (const Clue& clue : kFirmwareClues)
            if (field->compare(0, clue.text.size(), clue.text) == 0)
                return std::string(clue.machine);
    return {};
}

}  // namespace

std::string DecideVirtualization(const VirtualizationClues& clues) {
    const std::string firmware = FromFirmware(clues);
    // Under these the processor says KVM or Xen of the layer below; their firmware knows better.
    if (firmware == "VirtualBox" || firmware == "Xen" || firmware == "Amazon EC2") return firmware;
    // Example: firmware "QEMU" with a hypervisor leaf "KVMKVMKVM" gives "KVM", since the leaf
    // outranks every firmware name except the three above.
    if (!clues.cpuidHypervisor.empty()) {
        for (const Clue& clue : kCpuidClues)
            if (clues.cpuidHypervisor == clue.text) return std::string(clue.machine);
        return clues.cpuidHypervisor;
    }
    if (!firmware.empty()) return firmware;
    // This is reached only with no firmware match and no hypervisor leaf.
    if (clues.hypervisorType == "xen") return "Xen";
    if (clues.deviceTreeCompatible == "linux,dummy-virt") return "QEMU";
    return {};
}

}  // namespace hardware
