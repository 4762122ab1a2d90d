// Which virtual machine the clues point to, in systemd-detect-virt's order of trust.

#include "scan/hardware/Virtualization.h"

#include <gtest/gtest.h>

#include "scan/hardware/DeviceTree.h"

namespace hardware {
namespace {

// The first four clues are firmware strings and the fifth is the hypervisor leaf. The leaf
// outranks QEMU's firmware (giving KVM), but VirtualBox's and EC2's firmware outrank KVM's leaf.
// An unrecognised leaf is reported as it stands, and bare metal gives an empty name. The sixth and
// seventh clues alone can name Xen or QEMU.
TEST(Virtualization, FirmwareStringsAndTheHypervisorLeaf) {
    struct Case {
        const char* what;
        VirtualizationClues clues;
        const char* machine;
    } const cases[] = {
        {"bare metal", {"LENOVO", "LENOVO", "LENOVO", "21CBCTO1WW", "", "", ""}, ""},
        {"QEMU without KVM", {"QEMU", "", "SeaBIOS", "Standard PC", "", "", ""}, "QEMU"},
        {"QEMU with KVM: the leaf wins",
         {"QEMU", "", "SeaBIOS", "Standard PC", "KVMKVMKVM", "", ""},
         "KVM"},
        {"QEMU's own emulation", {"", "", "", "", "TCGTCGTCGTCG", "", ""}, "QEMU"},
        {"VMware",
         {"VMware, Inc.", "Intel Corporation", "VMware, Inc.", "VMware7,1", "VMwareVMware", "", ""},
         "VMware"},
        {"VirtualBox over KVM's leaf",
         {"innotek GmbH", "Oracle Corporation", "innotek GmbH", "VirtualBox", "KVMKVMKVM", "", ""},
         "VirtualBox"},
        {"Hyper-V",
         {"Microsoft Corporation", "Microsoft Corporation", "Microsoft Corporation",
          "Virtual Machine", "Microsoft Hv", "", ""},
         "Hyper-V"},
        {"Xen by its firmware", {"Xen", "", "Xen", "HVM domU", "XenVMMXenVMM", "", ""}, "Xen"},
        {"Xen paravirtual: no firmware", {"", "", "", "", "", "xen", ""}, "Xen"},
        {"Amazon EC2 over KVM's leaf",
         {"Amazon EC2", "Amazon EC2", "Amazon EC2", "m5.large", "KVMKVMKVM", "", ""},
         "Amazon EC2"},
        {"an unknown hypervisor", {"", "", "", "", "NewVisorABCD", "", ""}, "NewVisorABCD"},
        {"arm64 QEMU virt board", {"", "", "", "", "", "", "linux,dummy-virt"}, "QEMU"},
    };
    // The case's description is printed with each failure, so a failing row can be told apart
    // within the single loop.
    for (const Case& c : cases) EXPECT_EQ(DecideVirtualization(c.clues), c.machine) << c.what;
}

TEST(DeviceTree, ModelEndsAtItsNulAndCompatibleSplitsAtEach) {
    // The model runs to its first NUL, so "junk" is dropped; the compatible list splits at every
    // NUL.
    const DeviceTreeFacts pi =
        ReadDeviceTree(std::string("Raspberry Pi 4 Model B\0junk", 27),
                       std::string("raspberrypi,4-model-b\0brcm,bcm2711\0", 35));
    EXPECT_EQ(pi.model, "Raspberry Pi 4 Model B");
    EXPECT_EQ(pi.compatible, (std::vector<std::string>{"raspberrypi,4-model-b", "brcm,bcm2711"}));
    // A model with no NUL is kept whole, with 0x01 shown as '.'; empty pieces between leading NULs
    // are dropped, leaving only "a".
    const DeviceTreeFacts odd = ReadDeviceTree("no end\x01", std::string("\0\0a", 3));
    EXPECT_EQ(odd.model, "no end.");
    EXPECT_EQ(odd.compatible, std::vector<std::string>{"a"});
}

}  // namespace
}  // namespace hardware
