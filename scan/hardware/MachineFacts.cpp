/*
 * Chooses, for each page, the most trusted readable source among the raw hardware sources and
 * copies its facts into MachineFacts or MemoryFacts. Machine facts take SMBIOS first, then
 * /sys/class/dmi/id, then the device tree, and otherwise record why the tables are missing; the
 * device tree's facts, boot mode, secure boot and virtualization are added whichever source won.
 * Memory facts take udev's record when it is complete, else the tables, else udev's record as it
 * is, else the missing reason.
 */
#include "scan/hardware/MachineFacts.h"

#include <charconv>

#include "scan/hardware/UdevMemory.h"
#include "scan/hardware/Virtualization.h"

namespace hardware {
namespace {

std::optional<SmbiosFacts> SmbiosOf(const os::HardwareSources& sources) {
    // std::nullopt both when the table files were not read and when they were read but the entry
    // point does not parse; Missing tells these apart through smbiosState.
    if (sources.smbiosState != os::SourceState::kRead) return std::nullopt;
    const std::optional<SmbiosEntryPoint> entry = ReadSmbiosEntryPoint(sources.smbiosEntryPoint);
    if (!entry) return std::nullopt;
    return ReadSmbiosFacts(ReadSmbiosTable(*entry, sources.smbiosTable));
}

// Why the tables could not be read, where they could not.
FactsSource Missing(const os::HardwareSources& sources) {
    switch (sources.smbiosState) {
        case os::SourceState::kDenied:
            return FactsSource::kNeedsRoot;
        case os::SourceState::kFailed:
        case os::SourceState::kRead:  // read, and not a table
            return FactsSource::kUnreadable;
        case os::SourceState::kAbsent:
            break;
    }
    return FactsSource::kNoTables;
}

void FromDmiId(const os::HardwareSources& sources, MachineFacts& facts) {
    // A file only root may read (the serials and the UUID) says so in its place.
    const auto file = [&sources](const char* name) {
        if (const auto found = sources.dmiId.find(name); found != sources.dmiId.end())
            return found->second;
        const auto unread = sources.dmiIdUnread.find(name);
        if (unread != sources.dmiIdUnread.end() && unread->second == os::SourceState::kDenied)
            return std::string(kNeedsRootText);
        return std::string();
    };
    facts.firmware = FirmwareFacts{file("bios_vendor"), file("bios_version"), file("bios_date")};
    facts.system =
        SystemFacts{file("sys_vendor"),     file("product_name"), file("product_version"),
                    file("product_serial"), file("product_sku"),  file("product_family"),
                    file("product_uuid")};
    facts.board = BoardFacts{file("board_vendor"), file("board_name"), file("board_version"),
                             file("board_serial")};
    ChassisFacts chassis{file("chassis_vendor"), file("chassis_version"), file("chassis_serial")};
    const std::string type = file("chassis_type");
    // Parses the leading decimal digits, so "10\n" gives 10 (Notebook); on failure chassis.type
    // keeps 0, which ChassisText shows as undefined.
    std::from_chars(type.data(), type.data() + type.size(), chassis.type);
    facts.chassis = chassis;
}

}  // namespace

MachineFacts GatherMachine(const os::HardwareSources& sources) {
    MachineFacts facts;
    if (const std::optional<SmbiosFacts> smbios = SmbiosOf(sources)) {
        facts.source = FactsSource::kSmbios;
        facts.smbiosVersion = smbios->version;
        facts.firmware = smbios->firmware;
        facts.system = smbios->system;
        facts.board = smbios->board;
        facts.chassis = smbios->chassis;
    } else if (sources.dmiIdState == os::SourceState::kRead && !sources.dmiId.empty()) {
        facts.source = FactsSource::kDmiId;
        FromDmiId(sources, facts);
    } else if (sources.deviceTreeState == os::SourceState::kRead) {
        facts.source = FactsSource::kDeviceTree;
    } else {
        facts.source = Missing(sources);
    }
    // Read whenever available, apart from which source won, so a machine with tables and a device
    // tree shows both.
    if (sources.deviceTreeState == os::SourceState::kRead)
        facts.deviceTree = ReadDeviceTree(sources.deviceTreeModel, sources.deviceTreeCompatible);
    facts.uefiBoot = sources.uefiBoot;
    if (sources.secureBootState == os::SourceState::kRead) facts.secureBoot = sources.secureBoot;

    VirtualizationClues clues;
    if (facts.system) {
        clues.systemVendor = facts.system->manufacturer;
        clues.productName = facts.system->productName;
    }
    if (facts.board) clues.boardVendor = facts.board->manufacturer;
    if (facts.firmware) clues.firmwareVendor = facts.firmware->vendor;
    clues.cpuidHypervisor = sources.cpuidHypervisor;
    clues.hypervisorType = sources.hypervisorType;
    // Only the first, most specific compatible string is passed as a clue.
    if (facts.deviceTree && !facts.deviceTree->compatible.empty())
        clues.deviceTreeCompatible = facts.deviceTree->compatible.front();
    facts.virtualization = DecideVirtualization(clues);
    return facts;
}

MemoryFacts GatherMemory(const os::HardwareSources& sources, std::uint64_t kernelTotal) {
    MemoryFacts facts;
    facts.kernelTotal = kernelTotal;
    if (UdevMemory udev = ReadUdevMemory(sources.udevMemory); !udev.devices.empty()) {
        facts.source = FactsSource::kUdev;
        facts.arrays = std::move(udev.arrays);
        facts.devices = std::move(udev.devices);
        // udev may be told to keep the serials from users, and writes whole volts for 1.2 V:
        // where its record lacks either, the tables have them for root.
        bool incomplete = false;
        for (const MemoryDeviceFacts& d : facts.devices) {
            // Empty slots (size 0) are skipped; an unknown size counts as installed through
            // value_or(1).
            if (d.size.value_or(1) == 0) continue;
            if (d.serialNumber.empty()) facts.serialsNeedRoot = true;
            if (d.configuredVoltage.value_or(0) == 0) incomplete = true;
        }
        // A complete record, each installed module with a serial and a non-zero voltage, is
        // returned without reading the tables.
        if (!facts.serialsNeedRoot && !incomplete) return facts;
    }
    if (const std::optional<SmbiosFacts> smbios = SmbiosOf(sources)) {
        facts.source = FactsSource::kSmbios;
        facts.smbiosVersion = smbios->version;
        // The tables replace udev's arrays and devices whole rather than merging, and their
        // serials need no flag.
        facts.arrays = smbios->memoryArrays;
        facts.devices = smbios->memoryDevices;
        facts.serialsNeedRoot = false;
        return facts;
    }
    if (facts.source == FactsSource::kUdev) {
        // udev's record without serials; the tables would need root.
        facts.serialsNeedRoot = sources.smbiosState == os::SourceState::kDenied;
        return facts;
    }
    // /sys/class/dmi/id names no memory devices: without udev or the tables there is nothing.
    facts.source = Missing(sources);
    return facts;
}

}  // namespace hardware
