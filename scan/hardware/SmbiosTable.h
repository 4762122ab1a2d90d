#pragma once
// The firmware's SMBIOS structure table as DMTF's DSP0134 lays it out: an entry point that
// gives the version and the table's size, then structures of a formatted part and a set of
// strings. Read over a byte buffer that may be cut short or lie about its own lengths.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hardware {

struct SmbiosVersion {
    int major = 0, minor = 0;
    // Compares as DSP0134's revisions do: 2.10 is after 2.9.
    int Value() const { return major * 0x100 + minor; }
};

// What the entry point says; std::nullopt from ReadSmbiosEntryPoint when it is not one.
struct SmbiosEntryPoint {
    SmbiosVersion version;
    std::uint64_t tableLength = 0;     // 2.x: the exact length; 3.x: the most it may take
    std::uint64_t tableAddress = 0;    // physical, or an offset in a dump file
    std::uint32_t structureCount = 0;  // 2.x only; 0 when the entry point gives none
};

// The 32-bit ("_SM_") and 64-bit ("_SM3_") entry points; a wrong anchor, a short buffer or
// a length byte smaller than the fields we read gives std::nullopt.
std::optional<SmbiosEntryPoint> ReadSmbiosEntryPoint(std::string_view bytes);

struct SmbiosStructure {
    int type = 0;
    std::uint16_t handle = 0;
    // The formatted part, header included, as long as the structure says it is.
    std::string formatted;
    std::vector<std::string> strings;  // string 1 first

    // The byte, word, dword or qword at `offset` of the formatted part, or std::nullopt
    // where the structure is too short to hold it.
    std::optional<std::uint8_t> Byte(std::size_t offset) const;
    std::optional<std::uint16_t> Word(std::size_t offset) const;
    std::optional<std::uint32_t> Dword(std::size_t offset) const;
    std::optional<std::uint64_t> Qword(std::size_t offset) const;
    // The string whose number is at `offset`: empty for number 0, a number past the set or a
    // structure too short to hold the field.
    std::string String(std::size_t offset) const;
};

// Why the walk through the table stopped before its end-of-table structure.
enum class SmbiosTableEnd {
    kEndOfTable,      // structure 127, or the count of the 2.x entry point reached
    kEndOfBuffer,     // the bytes ran out exactly between two structures
    kShortStructure,  // a header saying fewer than 4 bytes, or a formatted part past the end
    kUnendedStrings,  // a string set with no double zero before the end
};

struct SmbiosTable {
    SmbiosVersion version;
    std::vector<SmbiosStructure> structures;
    SmbiosTableEnd end = SmbiosTableEnd::kEndOfTable;
};

// Walks `table` (the structures alone, as /sys/firmware/dmi/tables/DMI holds them) under the
// entry point `entry`. Only the bytes inside `table` and inside the entry point's length are
// read; every structure read whole comes back, and a structure whose strings are cut keeps
// the strings that ended.
SmbiosTable ReadSmbiosTable(const SmbiosEntryPoint& entry, std::string_view table);

// The same from a dump as `dmidecode --dump-bin` writes one: the entry point at offset 0, the
// table at the offset its address field gives. std::nullopt when the entry point is not one.
std::optional<SmbiosTable> ReadSmbiosDump(std::string_view dump);

// A string of a structure as it can be shown: bytes below 32 and 127 become '.', as the
// firmware's strings are meant to be printable ASCII.
std::string PrintableSmbiosString(std::string_view raw);

}  // namespace hardware
