/*
 * Gathers the machine's firmware and hardware sources below root_: the raw SMBIOS entry point and
 * table, the dmi/id attribute files, udev's MEMORY_ properties, the device-tree model and
 * compatible strings, UEFI and Secure Boot status, and hypervisor hints. Each source gets a
 * SourceState saying whether it was read, absent, denied or failed, so callers can tell a missing
 * file from a refused one. With an empty root it asks libudev and the CPUID instruction directly.
 * With a fixture root it reads udev's record file instead and skips CPUID, which would describe
 * the host.
 */
#include "platform/os/linux/SysfsHardware.h"

#include <libudev.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/os/linux/CpuidInstruction.h"
#include "platform/os/linux/WholeFile.h"
#include "platform/text/Trim.h"
#include "platform/text/UdevRecord.h"

namespace os::linux_ {
namespace {

namespace fs = std::filesystem;

// Only open failures are sorted further: ENOENT or ENOTDIR means absent, and EACCES or EPERM means
// denied. A read that fails after opening, or any other errno, is kFailed.
SourceState StateOf(const WholeFile& file) {
    if (file) return SourceState::kRead;
    if (file.failure == WholeFile::Failure::kOpen) {
        if (file.error == ENOENT || file.error == ENOTDIR) return SourceState::kAbsent;
        if (file.error == EACCES || file.error == EPERM) return SourceState::kDenied;
    }
    return SourceState::kFailed;
}

// Trimmed text up to the first newline; with no newline, find gives npos and substr keeps the
// whole string.
std::string FirstLine(const std::string& bytes) {
    return std::string(text::Trim(std::string_view(bytes).substr(0, bytes.find('\n'))));
}

// The kernel's digest of the firmware tables; the serials and UUID are root's only.
void ReadDmiId(const std::string& folder, HardwareSources& sources) {
    std::error_code error;
    fs::directory_iterator files(folder, error);
    // A folder that cannot be listed is denied on a permission error and absent otherwise. A
    // folder that lists is kRead even when some of its files fail; those are recorded in
    // dmiIdUnread with their own state.
    if (error) {
        sources.dmiIdState =
            error == std::errc::permission_denied ? SourceState::kDenied : SourceState::kAbsent;
        return;
    }
    sources.dmiIdState = SourceState::kRead;
    for (const fs::directory_entry& entry : files) {
        // A failed type check leaves the entry skipped rather than aborting the loop.
        if (!entry.is_regular_file(error)) continue;
        const std::string name = entry.path().filename();
        if (name == "uevent" || name == "modalias") continue;
        const WholeFile file = ReadWholeFile(entry.path(), 4096);
        if (file)
            sources.dmiId[name] = FirstLine(file.bytes);
        else
            sources.dmiIdUnread[name] = StateOf(file);
    }
}

// udev's properties of the dmi/id device, where its memory builtin wrote the SMBIOS memory
// devices for every user to read.
std::map<std::string, std::string> UdevMemoryProperties() {
    std::map<std::string, std::string> properties;
    const std::unique_ptr<udev, decltype(&udev_unref)> context(udev_new(), &udev_unref);
    if (!context) return properties;
    const std::unique_ptr<udev_device, decltype(&udev_device_unref)> device(
        udev_device_new_from_subsystem_sysname(context.get(), "dmi", "id"), &udev_device_unref);
    if (!device) return properties;
    for (udev_list_entry* entry = udev_device_get_properties_list_entry(device.get()); entry;
         entry = udev_list_entry_get_next(entry)) {
        const std::string_view name = udev_list_entry_get_name(entry);
        const char* value = udev_list_entry_get_value(entry);
        // Only MEMORY_ keys are kept; substr(0, 7) of a shorter name is that shorter name and
        // never matches.
        if (name.substr(0, 7) == "MEMORY_" && value) properties[std::string(name)] = value;
    }
    return properties;
}

std::map<std::string, std::string> RecordedMemoryProperties(const std::string& record) {
    std::map<std::string, std::string> properties;
    for (auto& [name, value] : text::UdevRecordProperties(ReadWholeFile(record).bytes))
        if (name.rfind("MEMORY_", 0) == 0) properties[name] = value;
    return properties;
}

// The hypervisor leaf's vendor, when leaf 1 says a hypervisor is present (ECX bit 31).
std::string CpuidHypervisorVendor() {
    if (!CpuidPresent() || !(CpuidLeaf(1).ecx & 0x80000000u)) return {};
    const CpuidRegisters leaf = CpuidLeaf(0x40000000);
    std::string vendor;
    // Each register gives four characters, lowest byte first, 12 in all. Building the view from
    // c_str() stops at the first NUL, so padding NULs are dropped before trimming.
    for (const std::uint32_t reg : {leaf.ebx, leaf.ecx, leaf.edx})
        for (int i = 0; i < 4; ++i) vendor += static_cast<char>((reg >> (8 * i)) & 0xFF);
    return std::string(text::Trim(std::string_view(vendor.c_str())));
}

}  // namespace

HardwareSources SysfsHardware::Read() const {
    HardwareSources sources;
    const std::string tables = root_ + "/sys/firmware/dmi/tables/";
    const WholeFile entry = ReadWholeFile(tables + "smbios_entry_point", 4096);
    // The table is read only when the entry point was. The state is then the table's, or else the
    // entry point's failure, and both byte strings are kept only when both reads succeeded.
    const WholeFile table = entry ? ReadWholeFile(tables + "DMI") : WholeFile{};
    sources.smbiosState = entry ? StateOf(table) : StateOf(entry);
    if (sources.smbiosState == SourceState::kRead) {
        sources.smbiosEntryPoint = entry.bytes;
        sources.smbiosTable = table.bytes;
    }

    ReadDmiId(root_ + "/sys/class/dmi/id", sources);
    // A fixture folder holds udev's record as a file; the system's is asked of libudev.
    sources.udevMemory = root_.empty() ? UdevMemoryProperties()
                                       : RecordedMemoryProperties(root_ + "/run/udev/data/+dmi:id");

    const std::string tree = root_ + "/proc/device-tree/";
    const WholeFile model = ReadWholeFile(tree + "model", 4096);
    // deviceTreeState follows the model file alone; the compatible bytes are stored whatever that
    // read's outcome.
    sources.deviceTreeState = StateOf(model);
    sources.deviceTreeModel = model.bytes;
    sources.deviceTreeCompatible = ReadWholeFile(tree + "compatible", 4096).bytes;

    std::error_code error;
    sources.uefiBoot = fs::is_directory(root_ + "/sys/firmware/efi", error);
    // The variable's 4 bytes of attributes, then 1 when Secure Boot is on.
    const WholeFile secureBoot = ReadWholeFile(
        root_ + "/sys/firmware/efi/efivars/SecureBoot-8be4df61-93ca-11d2-aa0d-00e098032b8c", 64);
    sources.secureBootState = StateOf(secureBoot);
    // A read shorter than five bytes holds no flag byte, so it counts as failed and secureBoot is
    // not assigned.
    if (secureBoot && secureBoot.bytes.size() >= 5)
        sources.secureBoot = secureBoot.bytes[4] == 1;
    else if (secureBoot)
        sources.secureBootState = SourceState::kFailed;

    // The processor of a fixture is still the one we run on: only the system's root asks it.
    if (root_.empty()) sources.cpuidHypervisor = CpuidHypervisorVendor();
    sources.hypervisorType = FirstLine(ReadWholeFile(root_ + "/sys/hypervisor/type", 256).bytes);
    return sources;
}

}  // namespace os::linux_
