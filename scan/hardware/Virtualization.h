#pragma once
// Whether the machine is a virtual one, and which, decided as systemd-detect-virt decides:
// the firmware's vendor strings and the processor's hypervisor leaf.

#include <string>

namespace hardware {

struct VirtualizationClues {
    // The firmware's strings: system and board makers, firmware vendor, product name.
    std::string systemVendor, boardVendor, firmwareVendor, productName;
    std::string cpuidHypervisor;       // the hypervisor leaf's vendor; empty on bare metal
    std::string hypervisorType;        // /sys/hypervisor/type
    std::string deviceTreeCompatible;  // the first compatible string of a device tree
};

// "KVM", "QEMU", "VMware", "VirtualBox", "Hyper-V", "Xen", ...; "" on bare metal. A hypervisor
// leaf of a vendor we do not know gives that vendor's text.
std::string DecideVirtualization(const VirtualizationClues& clues);

}  // namespace hardware
