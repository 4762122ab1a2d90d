#pragma once
// The facts of the machine the firmware's SMBIOS structures 0, 1, 2, 3, 16 and 17 give, as
// plain values. Fields a structure is too short to hold stay as "not given".

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "scan/hardware/SmbiosTable.h"

namespace hardware {

struct FirmwareFacts {  // structure 0
    std::string vendor, version, releaseDate;
    bool uefiSupported = false;  // characteristics extension byte 2, bit 3
};

struct SystemFacts {  // structure 1
    std::string manufacturer, productName, version, serialNumber, skuNumber, family;
    std::string uuid;  // as text; empty when the structure has none
};

struct BoardFacts {  // structure 2
    std::string manufacturer, product, version, serialNumber;
};

struct ChassisFacts {  // structure 3
    std::string manufacturer, version, serialNumber;
    int type = 0;  // DSP0134's chassis type, the lock bit removed
};

struct MemoryArrayFacts {                          // structure 16 of use "system memory"
    std::optional<std::uint64_t> maximumCapacity;  // bytes
    int slotCount = 0;
};

struct MemoryDeviceFacts {  // structure 17
    std::string locator, bankLocator, manufacturer, serialNumber, partNumber;
    // Bytes; 0: no module installed; std::nullopt: unknown.
    std::optional<std::uint64_t> size;
    // As DSP0134 names them: "DIMM", "DDR4", "Synchronous Registered (Buffered)"; empty when
    // the source does not say.
    std::string formFactor, type, typeDetail;
    // MT/s; 0: unknown, std::nullopt: not in this structure's version.
    std::optional<std::uint32_t> speed, configuredSpeed;
    // Millivolts; 0: unknown.
    std::optional<int> minimumVoltage, maximumVoltage, configuredVoltage;
};

struct SmbiosFacts {
    SmbiosVersion version;
    std::optional<FirmwareFacts> firmware;
    std::optional<SystemFacts> system;
    std::optional<BoardFacts> board;
    std::optional<ChassisFacts> chassis;
    std::vector<MemoryArrayFacts> memoryArrays;
    std::vector<MemoryDeviceFacts> memoryDevices;
};

// The first structure of types 0 to 3, every system-memory array and every memory device.
SmbiosFacts ReadSmbiosFacts(const SmbiosTable& table);

// The UUID of structure 1's 16 bytes, in lower-case hex as RFC 4122 writes it; from SMBIOS
// 2.6 on the first three fields are stored little-endian. All 0xFF: no UUID; all 0: one
// could be set and is not. Both give an empty text.
std::string SmbiosUuid(const std::string& bytes, SmbiosVersion version);

}  // namespace hardware
