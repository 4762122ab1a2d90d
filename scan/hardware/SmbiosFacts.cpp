/*
 * Decodes SMBIOS structures of types 0, 1, 2, 3, 16 and 17 into plain fact structs, reading fields
 * by byte offset through the structure's Byte, Word, Dword, Qword and String accessors, whose
 * optional results let short structures leave fields unset or at defaults. ReadSmbiosFacts walks
 * the structures once, dispatching on type, and SmbiosUuid formats structure 1's UUID bytes by the
 * table version.
 */
#include "scan/hardware/SmbiosFacts.h"

#include <algorithm>
#include <cstdio>

#include "scan/hardware/SmbiosNames.h"

namespace hardware {
namespace {

FirmwareFacts Firmware(const SmbiosStructure& s) {
    FirmwareFacts f;
    f.vendor = s.String(0x04);
    f.version = s.String(0x05);
    f.releaseDate = s.String(0x08);
    // Bit 3 (0x08) of the byte at 0x13; a structure too short for it counts as no UEFI support.
    f.uefiSupported = (s.Byte(0x13).value_or(0) & 0x08) != 0;
    return f;
}

SystemFacts System(const SmbiosStructure& s, SmbiosVersion version) {
    SystemFacts f;
    f.manufacturer = s.String(0x04);
    f.productName = s.String(0x05);
    f.version = s.String(0x06);
    f.serialNumber = s.String(0x07);
    // Only a structure of at least 0x18 bytes holds the 16 UUID bytes at 0x08 to 0x17; otherwise
    // uuid stays empty.
    if (s.formatted.size() >= 0x18) f.uuid = SmbiosUuid(s.formatted.substr(0x08, 16), version);
    f.skuNumber = s.String(0x19);
    f.family = s.String(0x1A);
    return f;
}

BoardFacts Board(const SmbiosStructure& s) {
    return {s.String(0x04), s.String(0x05), s.String(0x06), s.String(0x07)};
}

ChassisFacts Chassis(const SmbiosStructure& s) {
    ChassisFacts f;
    f.manufacturer = s.String(0x04);
    // Masking with 0x7F drops bit 7: a byte of 0x83 gives type 3.
    f.type = s.Byte(0x05).value_or(0) & 0x7F;
    f.version = s.String(0x06);
    f.serialNumber = s.String(0x07);
    return f;
}

MemoryArrayFacts MemoryArray(const SmbiosStructure& s) {
    MemoryArrayFacts f;
    // Kilobytes; 0x80000000 sends the reader to the extended field, in bytes (2.7).
    if (const auto kb = s.Dword(0x07)) {
        if (*kb != 0x80000000u)
            f.maximumCapacity = std::uint64_t{*kb} << 10;
        else if (const auto bytes = s.Qword(0x0F))
            f.maximumCapacity = *bytes;
    }
    f.slotCount = s.Word(0x0D).value_or(0);
    return f;
}

std::optional<std::uint64_t> ModuleSize(const SmbiosStructure& s) {
    const auto size = s.Word(0x0C);
    // A missing word or 0xFFFF means unknown; 0 passes through the shifts as 0 bytes, an empty
    // slot.
    if (!size || *size == 0xFFFF) return std::nullopt;
    // 0x7FFF sends the reader to the extended size, in megabytes, bit 31 reserved (2.7).
    if (*size == 0x7FFF) {
        if (const auto extended = s.Dword(0x1C))
            return std::uint64_t{*extended & 0x7FFFFFFFu} << 20;
    }
    // Bit 15 set: kilobytes, else megabytes.
    const std::uint64_t value = *size & 0x7FFF;
    return (*size & 0x8000) ? value << 10 : value << 20;
}

// A speed word of 0xFFFF sends the reader to the extended speed's dword (3.3).
std::optional<std::uint32_t> Speed(const SmbiosStructure& s, std::size_t word,
                                   std::size_t extended) {
    const auto speed = s.Word(word);
    if (!speed) return std::nullopt;
    if (*speed != 0xFFFF) return *speed;
    // The 0xFFFF marker with no extended dword yields 0, shown as unknown, rather than
    // std::nullopt.
    return s.Dword(extended).value_or(0);
}

MemoryDeviceFacts MemoryDevice(const SmbiosStructure& s) {
    MemoryDeviceFacts f;
    f.size = ModuleSize(s);
    f.formFactor = FormFactorName(s.Byte(0x0E).value_or(0));
    f.locator = s.String(0x10);
    f.bankLocator = s.String(0x11);
    f.type = MemoryTypeName(s.Byte(0x12).value_or(0));
    f.typeDetail = MemoryTypeDetailText(s.Word(0x13).value_or(0));
    f.speed = Speed(s, 0x15, 0x54);
    f.manufacturer = s.String(0x17);
    f.serialNumber = s.String(0x18);
    f.partNumber = s.String(0x1A);
    f.configuredSpeed = Speed(s, 0x20, 0x58);
    // Voltages are words at 0x22, 0x24 and 0x26; shorter structures leave them std::nullopt.
    if (s.formatted.size() >= 0x28) {
        f.minimumVoltage = *s.Word(0x22);
        f.maximumVoltage = *s.Word(0x24);
        f.configuredVoltage = *s.Word(0x26);
    }
    return f;
}

}  // namespace

std::string SmbiosUuid(const std::string& bytes, SmbiosVersion version) {
    if (bytes.size() != 16) return {};
    const auto byte = [&](int i) { return static_cast<unsigned char>(bytes[i]); };
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\xFF'; }) ||
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\0'; }))
        return {};
    // Identity order for older versions; from Value() 0x0206 on, the first three fields are read
    // byte-reversed, so bytes 00 11 22 33 44 55 66 77 print as 33221100-5544-7766.
    int order[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    if (version.Value() >= 0x0206) {
        const int swapped[8] = {3, 2, 1, 0, 5, 4, 7, 6};
        std::copy(std::begin(swapped), std::end(swapped), order);
    }
    std::string text;
    char hex[3];
    for (int i = 0; i < 16; ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 hex layout.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        std::snprintf(hex, sizeof hex, "%02x", byte(order[i]));
        text += hex;
    }
    return text;
}

SmbiosFacts ReadSmbiosFacts(const SmbiosTable& table) {
    SmbiosFacts facts;
    facts.version = table.version;
    for (const SmbiosStructure& s : table.structures) {
        switch (s.type) {
            case 0:
                // Only the first structure of each of types 0 to 3 is kept; later ones are
                // ignored.
                if (!facts.firmware) facts.firmware = Firmware(s);
                break;
            case 1:
                if (!facts.system) facts.system = System(s, table.version);
                break;
            case 2:
                if (!facts.board) facts.board = Board(s);
                break;
            case 3:
                if (!facts.chassis) facts.chassis = Chassis(s);
                break;
            case 16:
                // Use 3 is system memory; cache and video memory arrays are not slots.
                if (s.Byte(0x05).value_or(0) == 0x03) facts.memoryArrays.push_back(MemoryArray(s));
                break;
            case 17:
                // A type 17 structure shorter than 0x15 bytes is skipped.
                if (s.formatted.size() >= 0x15) facts.memoryDevices.push_back(MemoryDevice(s));
                break;
            default:
                break;
        }
    }
    return facts;
}

}  // namespace hardware
