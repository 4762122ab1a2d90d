#pragma once
// The words for SMBIOS codes and the texts of sizes, speeds and voltages, as DSP0134 names
// them and as the memory makers write them.

#include <cstdint>
#include <string>

namespace hardware {

// DSP0134's name of a chassis type (3: "Desktop"); a code it does not define gives
// "未定义 (0x25)". The same for the other codes below.
std::string ChassisTypeName(int type);
// The same in the program's language (3: "台式机"); empty where we have no word of our own.
std::string ChassisTypeWords(int type);

// Memory device type (0x1A: "DDR4", 0x23: "LPDDR5") and form factor (0x09: "DIMM").
std::string MemoryTypeName(int type);
std::string FormFactorName(int formFactor);
// The set bits of a type detail word, by name, space-separated ("Synchronous Registered
// (Buffered)"); "None" when no bit is set.
std::string MemoryTypeDetailText(std::uint16_t detail);

// A size in bytes in the largest unit that keeps it whole up to one step down: 16 GiB is
// "16 GB", 1.5 GiB "1536 MB" (units of 1024, named as the firmware's tools name them).
std::string MemorySizeText(std::uint64_t bytes);
// "3200 MT/s"; 0 is "Unknown".
std::string SpeedText(std::uint32_t megatransfers);
// Millivolts as volts: 1200 is "1.2 V", 1350 "1.35 V"; 0 is "Unknown".
std::string VoltageText(int millivolts);

}  // namespace hardware
