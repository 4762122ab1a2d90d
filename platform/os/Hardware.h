#pragma once
// What the system tells of the machine itself: the firmware's SMBIOS tables, the kernel's
// digest of them in /sys/class/dmi/id, udev's record of the memory devices, the device tree,
// the boot mode and the hypervisor. Raw, as read; scan/hardware makes facts of them.

#include <map>
#include <string>

namespace os {

// Whether a source could be read, and if not, why.
enum class SourceState {
    kRead,
    kAbsent,  // nothing there: no such firmware table, file or record on this machine
    kDenied,  // there, and only root may read it
    kFailed,  // there, and reading it failed
};

struct HardwareSources {
    // /sys/firmware/dmi/tables: the entry point (smbios_entry_point) and the structures (DMI).
    SourceState smbiosState = SourceState::kAbsent;
    std::string smbiosEntryPoint, smbiosTable;

    // /sys/class/dmi/id: file name -> its first line ("sys_vendor" -> "LENOVO"), for the files
    // that could be read; `dmiIdState` of the folder; the files only root may read.
    SourceState dmiIdState = SourceState::kAbsent;
    std::map<std::string, std::string> dmiId;
    std::map<std::string, SourceState> dmiIdUnread;

    // udev's properties of the dmi/id device (MEMORY_ARRAY_*, MEMORY_DEVICE_<n>_*).
    std::map<std::string, std::string> udevMemory;

    // The device tree's /model and /compatible, raw (compatible is NUL-separated).
    SourceState deviceTreeState = SourceState::kAbsent;
    std::string deviceTreeModel, deviceTreeCompatible;

    // Booted through UEFI (the kernel shows /sys/firmware/efi); Secure Boot from its EFI
    // variable: kRead with `secureBoot`, or why it is unknown.
    bool uefiBoot = false;
    SourceState secureBootState = SourceState::kAbsent;
    bool secureBoot = false;

    // The CPUID hypervisor leaf's vendor ("KVMKVMKVM", "VMwareVMware", "Microsoft Hv"); empty
    // when the processor says it runs on bare metal or has no CPUID. /sys/hypervisor/type
    // ("xen") where the kernel has it.
    std::string cpuidHypervisor, hypervisorType;
};

class Hardware {
  public:
    virtual ~Hardware() = default;
    // Reads every source afresh; never throws: what cannot be read is marked so.
    virtual HardwareSources Read() const = 0;
};

}  // namespace os
