/*
 * Parses an SMBIOS entry point and walks the structure table behind it into SmbiosStructure
 * values, each holding a copy of its formatted bytes and its strings. ReadSmbiosDump chains the
 * two readers over one buffer. ReadSmbiosEntryPoint yields the version, the length limit, the
 * table offset and an optional structure count. ReadSmbiosTable then cuts structures from that
 * offset until the count, the length or the bytes run out, and records in SmbiosTableEnd which one
 * stopped it. The getters on SmbiosStructure check bounds against the copied formatted part only,
 * so they need none of the original buffer.
 */
#include "scan/hardware/SmbiosTable.h"

#include <algorithm>

namespace hardware {
namespace {

// Builds the value from the last byte back to the first, shifting earlier results up, so bytes 34
// 12 at `offset` give 0x1234. The caller must already have checked that offset + size lies inside
// `bytes`.
std::uint64_t LittleEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = size; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

std::uint8_t ByteAt(std::string_view bytes, std::size_t offset) {
    return static_cast<std::uint8_t>(bytes[offset]);
}

}  // namespace

// Each getter tests offset + width against the formatted part's size: a structure of length 0x10
// has a Word at 0x0E but none at 0x0F.
std::optional<std::uint8_t> SmbiosStructure::Byte(std::size_t offset) const {
    if (offset + 1 > formatted.size()) return std::nullopt;
    return ByteAt(formatted, offset);
}

std::optional<std::uint16_t> SmbiosStructure::Word(std::size_t offset) const {
    if (offset + 2 > formatted.size()) return std::nullopt;
    return static_cast<std::uint16_t>(LittleEndian(formatted, offset, 2));
}

std::optional<std::uint32_t> SmbiosStructure::Dword(std::size_t offset) const {
    if (offset + 4 > formatted.size()) return std::nullopt;
    return static_cast<std::uint32_t>(LittleEndian(formatted, offset, 4));
}

std::optional<std::uint64_t> SmbiosStructure::Qword(std::size_t offset) const {
    if (offset + 8 > formatted.size()) return std::nullopt;
    return LittleEndian(formatted, offset, 8);
}

// The byte is a 1-based number into `strings`: with three strings, 2 gives strings[1] and 4 gives
// an empty string.
std::string SmbiosStructure::String(std::size_t offset) const {
    const std::optional<std::uint8_t> number = Byte(offset);
    if (!number || *number == 0 || *number > strings.size()) return {};
    return PrintableSmbiosString(strings[*number - 1]);
}

std::optional<SmbiosEntryPoint> ReadSmbiosEntryPoint(std::string_view bytes) {
    SmbiosEntryPoint entry;
    if (bytes.substr(0, 5) == "_SM3_") {
        // 0x06 length, 0x07 major, 0x08 minor, 0x0C table maximum size, 0x10 address.
        if (bytes.size() < 0x18 || ByteAt(bytes, 0x06) < 0x18) return std::nullopt;
        entry.version = {ByteAt(bytes, 0x07), ByteAt(bytes, 0x08)};
        entry.tableLength = LittleEndian(bytes, 0x0C, 4);
        entry.tableAddress = LittleEndian(bytes, 0x10, 8);
        return entry;
    }
    if (bytes.substr(0, 4) == "_SM_") {
        // 0x05 length, 0x06 major, 0x07 minor; the "_DMI_" part: 0x16 table length,
        // 0x18 address, 0x1C number of structures.
        if (bytes.size() < 0x1F || ByteAt(bytes, 0x05) < 0x1E) return std::nullopt;
        entry.version = {ByteAt(bytes, 0x06), ByteAt(bytes, 0x07)};
        // Some firmware wrote its version in decimal: 2.31 and 2.33 mean 2.3, 2.51 means 2.6.
        if (entry.version.major == 2 && (entry.version.minor == 31 || entry.version.minor == 33))
            entry.version.minor = 3;
        if (entry.version.major == 2 && entry.version.minor == 51) entry.version.minor = 6;
        // Here the table length is a 16-bit field and the address a 32-bit one, against 32 and 64
        // bits in the 3.x branch.
        entry.tableLength = LittleEndian(bytes, 0x16, 2);
        entry.tableAddress = LittleEndian(bytes, 0x18, 4);
        entry.structureCount = static_cast<std::uint32_t>(LittleEndian(bytes, 0x1C, 2));
        return entry;
    }
    return std::nullopt;
}

SmbiosTable ReadSmbiosTable(const SmbiosEntryPoint& entry, std::string_view table) {
    SmbiosTable result;
    result.version = entry.version;
    // The entry point's length caps what is read. A buffer shorter than that length is walked as
    // it is, and the walk ends in kEndOfBuffer or kShortStructure instead.
    if (entry.tableLength < table.size()) table = table.substr(0, entry.tableLength);
    std::size_t at = 0;
    // Every structure takes at least 6 bytes, so the walk ends within the buffer's size
    // whatever the counts say.
    while (true) {
        // A count of 0 comes from a 3.x entry point, or from a 2.x one whose field held 0. Then
        // only structure 127 or the end of the bytes stops the walk.
        if (entry.structureCount != 0 && result.structures.size() >= entry.structureCount) {
            result.end = SmbiosTableEnd::kEndOfTable;
            break;
        }
        if (at == table.size()) {
            result.end = SmbiosTableEnd::kEndOfBuffer;
            break;
        }
        if (table.size() - at < 4) {
            result.end = SmbiosTableEnd::kShortStructure;
            break;
        }
        // The length byte covers the 4-byte header (type, length and handle) together with the
        // rest of the formatted part.
        const std::size_t length = ByteAt(table, at + 1);
        if (length < 4 || length > table.size() - at) {
            result.end = SmbiosTableEnd::kShortStructure;
            break;
        }
        SmbiosStructure structure;
        structure.type = ByteAt(table, at);
        structure.handle = static_cast<std::uint16_t>(LittleEndian(table, at + 2, 2));
        structure.formatted = std::string(table.substr(at, length));
        // The string set: strings ended by a zero, the set by a second zero; a set with no
        // strings is two zeros.
        std::size_t s = at + length;
        bool ended = false;
        // The empty set is tested first because the loop below would take its first zero as an
        // empty string 1.
        if (table.size() - s >= 2 && table[s] == '\0' && table[s + 1] == '\0') {
            s += 2;
            ended = true;
        } else {
            while (s < table.size()) {
                const std::size_t zero = table.find('\0', s);
                if (zero == std::string_view::npos) break;
                // Example: after a 0x18-byte formatted part at 0, the strings "A\0B\0\0" push "A"
                // and "B" and leave s at 0x1D, where the next structure starts.
                structure.strings.emplace_back(table.substr(s, zero - s));
                s = zero + 1;
                if (s < table.size() && table[s] == '\0') {
                    ++s;
                    ended = true;
                    break;
                }
            }
        }
        // Type 127 is stored in the list before the walk stops on it. A structure with unended
        // strings is stored too, with the strings that did end.
        const bool endOfTable = structure.type == 127;
        result.structures.push_back(std::move(structure));
        if (!ended) {
            result.end = SmbiosTableEnd::kUnendedStrings;
            break;
        }
        if (endOfTable) {
            result.end = SmbiosTableEnd::kEndOfTable;
            break;
        }
        at = s;
    }
    return result;
}

std::optional<SmbiosTable> ReadSmbiosDump(std::string_view dump) {
    const std::optional<SmbiosEntryPoint> entry = ReadSmbiosEntryPoint(dump);
    if (!entry) return std::nullopt;
    // The address is taken as an offset into the dump. An address past the end gives an empty
    // table; an address equal to the size gives an empty view, which ends in kEndOfBuffer the same
    // way.
    if (entry->tableAddress > dump.size())
        return SmbiosTable{entry->version, {}, SmbiosTableEnd::kEndOfBuffer};
    return ReadSmbiosTable(*entry, dump.substr(entry->tableAddress));
}

std::string PrintableSmbiosString(std::string_view raw) {
    std::string shown(raw);
    // Bytes from 128 up pass unchanged, because only values below 32 and the value 127 are
    // replaced.
    std::replace_if(
        shown.begin(), shown.end(),
        [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; }, '.');
    return shown;
}

}  // namespace hardware
