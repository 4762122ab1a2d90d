#pragma once
// What the hardware pages show, gathered from the machine's sources in their order of trust:
// the firmware's SMBIOS tables (root), udev's memory record (everyone), /sys/class/dmi/id
// (everyone, its serials root only), the device tree.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Hardware.h"
#include "scan/hardware/DeviceTree.h"
#include "scan/hardware/SmbiosFacts.h"

namespace hardware {

// The value shown for a serial or UUID a user may not read.
inline constexpr const char* kNeedsRootText = "需要管理员权限";

// Where a page's facts came from, or why there are none.
enum class FactsSource {
    kSmbios,
    kUdev,
    kDmiId,
    kDeviceTree,
    kNoTables,    // no firmware tables on this machine
    kNeedsRoot,   // they are there, and only root may read them
    kUnreadable,  // they are there, and reading them failed
};

struct MachineFacts {
    FactsSource source = FactsSource::kNoTables;
    SmbiosVersion smbiosVersion;  // with kSmbios
    std::optional<FirmwareFacts> firmware;
    std::optional<SystemFacts> system;
    std::optional<BoardFacts> board;
    std::optional<ChassisFacts> chassis;
    std::optional<DeviceTreeFacts> deviceTree;
    bool uefiBoot = false;
    std::optional<bool> secureBoot;  // unknown where the variable cannot be read
    std::string virtualization;      // "" on bare metal
};

struct MemoryFacts {
    FactsSource source = FactsSource::kNoTables;
    SmbiosVersion smbiosVersion;  // with kSmbios
    std::vector<MemoryArrayFacts> arrays;
    std::vector<MemoryDeviceFacts> devices;
    bool serialsNeedRoot = false;   // udev leaves the serials out for users on some systems
    std::uint64_t kernelTotal = 0;  // MemTotal, bytes
};

MachineFacts GatherMachine(const os::HardwareSources& sources);
// `kernelTotal`: what the kernel sees of memory (MemTotal), in bytes.
MemoryFacts GatherMemory(const os::HardwareSources& sources, std::uint64_t kernelTotal);

}  // namespace hardware
