// The SMBIOS table reader on tables cut short or lying about their lengths: it keeps what it
// could read whole, says why it stopped, and reads nothing outside the bytes it was given.
#include "scan/hardware/SmbiosTable.h"

#include <gtest/gtest.h>

#include "scan/hardware/SmbiosFacts.h"
#include "scan/hardware/SmbiosNames.h"
#include "tests/scan/hardware/SmbiosDumps.h"

namespace hardware {
namespace {

// A structure: type, formatted length (header included), handle, the rest of the formatted
// part, then the string set as given (its zeros included).
std::string Structure(int type, std::string rest, std::string strings = std::string("\0\0", 2),
                      int length = -1) {
    // The type and length bytes are single chars, so a type or length above 255 keeps only its low
    // byte; the tests stay within 0 to 255.
    std::string s;
    s += static_cast<char>(type);
    // With no length given, the formatted length is the 4-byte header plus the rest, e.g. 4 + 4 =
    // 8 for kBoard. An explicit length lets a case lie about where the strings begin.
    s += static_cast<char>(length >= 0 ? length : 4 + static_cast<int>(rest.size()));
    // The handle is written as the two bytes 01 00; no test here reads it back.
    s += std::string("\x01\x00", 2);
    return s + rest + strings;
}

std::string Zeros(std::size_t n) {
    return std::string(n, '\0');
}

SmbiosEntryPoint Version3(std::uint64_t length = 0xFFFF) {
    // Version 3.3, whose table length decides how far the reader may go; the default 0xFFFF is
    // longer than every table built here, so the bytes run out first.
    return {{3, 3}, length, 0, 0};
}

TEST(SmbiosTableReader, EveryCutOfEveryDumpKeepsAPrefixOfTheWholeTable) {
    for (const char* name :
         {"desktop-ddr4", "laptop-lpddr5", "server-ddr5", "qemu-kvm", "legacy-ddr2"}) {
        SCOPED_TRACE(name);
        const std::string dump = hardware_test::ReadDump(name);
        ASSERT_FALSE(dump.empty());
        // Dereferenced without a check: every named dump must read whole, or the prefixes have
        // nothing to be compared with.
        const SmbiosTable whole = *ReadSmbiosDump(dump);
        // Each strict prefix is tried, from the empty string up to one byte short of the dump.
        for (std::size_t cut = 0; cut < dump.size(); ++cut) {
            // Owned copies, so that the sanitizer build sees a read past the cut.
            const std::string part = dump.substr(0, cut);
            const std::optional<SmbiosTable> table = ReadSmbiosDump(part);
            if (!table) continue;  // the entry point itself was cut
            ASSERT_LE(table->structures.size(), whole.structures.size()) << cut;
            // A strict prefix must never claim to have reached the end-of-table structure; it has
            // to report one of the other ends.
            EXPECT_NE(table->end, SmbiosTableEnd::kEndOfTable) << cut;
            // The last structure kept may have been read only in part (its strings cut short), so
            // only the structures before it have to match the whole table exactly.
            for (std::size_t i = 0; i + 1 < table->structures.size(); ++i) {
                EXPECT_EQ(table->structures[i].formatted, whole.structures[i].formatted) << cut;
                EXPECT_EQ(table->structures[i].strings, whole.structures[i].strings) << cut;
            }
            ReadSmbiosFacts(*table);  // the decoding of a cut table reads inside it too
        }
    }
}

// One lying table: the entry point it is read under, its bytes, and the end and the count of
// structures the reader must report.
struct LyingTable {
    const char* what;
    SmbiosEntryPoint entry;
    std::string table;
    SmbiosTableEnd end;
    std::size_t structures;  // read whole or in part
};

class SmbiosLyingTables : public testing::TestWithParam<LyingTable> {};

TEST_P(SmbiosLyingTables, StopAtTheLieAndKeepWhatCameBefore) {
    const std::string table = GetParam().table;
    // ReadSmbiosTable takes the entry point directly, so these cases test the structure walk
    // alone, with no anchor to parse.
    const SmbiosTable read = ReadSmbiosTable(GetParam().entry, table);
    EXPECT_EQ(read.end, GetParam().end);
    EXPECT_EQ(read.structures.size(), GetParam().structures);
}

// kBoard is 21 bytes: a 4-byte header, 4 formatted bytes (length 8), then two strings and the
// closing zero.
const std::string kBoard =
    Structure(2, std::string("\x01\x02\x00\x00", 4), std::string("Maker\0Board\0\0", 13));
// Type 127 with no formatted rest and an empty string set: 6 bytes that end the table.
const std::string kEnd = Structure(127, "");

// In the last case the length is kBoard.size() + 3 = 24, so after the first board only 3 bytes
// remain for the second header of 4, and the reader stops with one structure. In the 2.x cases the
// count stops the walk: with a count of 1 the reader reports kEndOfTable after one board, even
// though a second board and an end structure follow.
INSTANTIATE_TEST_SUITE_P(
    Tables, SmbiosLyingTables,
    testing::Values(
        LyingTable{"whole", Version3(), kBoard + kEnd, SmbiosTableEnd::kEndOfTable, 2},
        LyingTable{"length past the end", Version3(),
                   kBoard + Structure(17, Zeros(8), std::string("\0\0", 2), 0xFF),
                   SmbiosTableEnd::kShortStructure, 1},
        LyingTable{"length below the header", Version3(), kBoard + Structure(1, "", "", 2) + kEnd,
                   SmbiosTableEnd::kShortStructure, 1},
        LyingTable{"header cut", Version3(), kBoard + std::string("\x11\x1b", 2),
                   SmbiosTableEnd::kShortStructure, 1},
        LyingTable{"strings without end", Version3(),
                   kBoard + Structure(1, std::string("\x01\x02", 2), std::string("ACME\0Mod", 8)),
                   SmbiosTableEnd::kUnendedStrings, 2},
        LyingTable{"no end-of-table structure", Version3(), kBoard + kBoard,
                   SmbiosTableEnd::kEndOfBuffer, 2},
        LyingTable{"a 2.x count far above the structures",
                   {{2, 8}, 0xFFFF, 0, 0xFFFF},
                   kBoard + kBoard,
                   SmbiosTableEnd::kEndOfBuffer,
                   2},
        LyingTable{"a 2.x count below the structures",
                   {{2, 8}, 0xFFFF, 0, 1},
                   kBoard + kBoard + kEnd,
                   SmbiosTableEnd::kEndOfTable,
                   1},
        LyingTable{"a table length shorter than the bytes", Version3(kBoard.size() + 3),
                   kBoard + kBoard + kEnd, SmbiosTableEnd::kShortStructure, 1}),
    [](const auto& info) {
        // Parameter names may hold only letters, digits and underscores, so every other character
        // becomes '_', e.g. "a 2.x count far above the structures" becomes
        // "a_2_x_count_far_above_the_structures".
        std::string name = info.param.what;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

TEST(SmbiosTableReader, StringsKeepTheirCutPartAndOutOfSetNumbersAreEmpty) {
    // The formatted part is 8 bytes long, and its bytes at 0x04..0x07 hold the string numbers 1,
    // 2, 7 and 0. The string set holds "ACME", then "Mod" with no closing zero.
    const std::string table =
        Structure(1, std::string("\x01\x02\x07\x00", 4), std::string("ACME\0Mod", 8));
    const SmbiosTable read = ReadSmbiosTable(Version3(), table);
    ASSERT_EQ(read.structures.size(), 1u);
    const SmbiosStructure& s = read.structures[0];
    // Only the string that ended is kept; the unended "Mod" is dropped, not kept as a partial
    // string.
    EXPECT_EQ(s.strings, std::vector<std::string>{"ACME"});
    EXPECT_EQ(s.String(0x04), "ACME");
    EXPECT_EQ(s.String(0x05), "");  // string 2 never ended
    EXPECT_EQ(s.String(0x06), "");  // number 7 of a set of one
    EXPECT_EQ(s.String(0x07), "");  // number 0
    EXPECT_EQ(s.String(0x40), "");  // past the formatted part
    // A dword at 0x06 would need bytes 0x06..0x09, but the formatted part ends at 0x08, so the
    // read gives no value.
    EXPECT_FALSE(s.Dword(0x06));
    // Control bytes such as 0x01 and 0x7F each print as '.'.
    EXPECT_EQ(PrintableSmbiosString(std::string("A\x01\x7f"
                                                "B",
                                                4)),
              "A..B");
}

TEST(SmbiosEntryPoints, AnchorsAndLengthsDecideWhatIsOne) {
    // For a 3.x entry point: the "_SM3_" anchor, the entry length 0x18 at byte 6, version 3.6 at
    // bytes 7 and 8, and a table length of 0x40 at 0x0C.
    std::string three = "_SM3_" + Zeros(0x18 - 5);
    three[6] = 0x18, three[7] = 3, three[8] = 6, three[0x0C] = 0x40;
    // For a 2.x entry point: the "_SM_" anchor, the entry length 0x1F at byte 5, version 2 and 33
    // at bytes 6 and 7, and a structure count of 5 at 0x1C.
    std::string two = "_SM_" + Zeros(0x1F - 4);
    two[5] = 0x1F, two[6] = 2, two[7] = 33, two[0x16] = 0x20, two[0x1C] = 5;
    const auto three_read = ReadSmbiosEntryPoint(three);
    ASSERT_TRUE(three_read);
    EXPECT_EQ(three_read->version.Value(), 0x0306);
    EXPECT_EQ(three_read->tableLength, 0x40u);
    const auto two_read = ReadSmbiosEntryPoint(two);
    ASSERT_TRUE(two_read);
    EXPECT_EQ(two_read->version.Value(), 0x0203);  // 2.33, written in decimal, is 2.3
    EXPECT_EQ(two_read->structureCount, 5u);
    std::string short_length = three;
    short_length[6] = 0x10;
    // Rejected: each form one byte short of its length, a stated length of 0x10 below 0x18, an
    // unknown anchor, and no bytes at all.
    for (const std::string& bad : {three.substr(0, 0x17), two.substr(0, 0x1E), short_length,
                                   "_SM4_" + three.substr(5), std::string()})
        EXPECT_FALSE(ReadSmbiosEntryPoint(bad)) << bad.size();
}

struct ModuleSizeCase {
    const char* what;
    std::string rest;  // formatted part after the header, from offset 0x04
    std::optional<std::uint64_t> size;
};

class SmbiosModuleSizes : public testing::TestWithParam<ModuleSizeCase> {};

TEST_P(SmbiosModuleSizes, ReadFromTheFieldsTheStructureHolds) {
    // One memory device (type 17) followed by the end structure, so the facts hold exactly one
    // device whose size can be compared.
    const SmbiosTable read = ReadSmbiosTable(Version3(), Structure(17, GetParam().rest) + kEnd);
    const SmbiosFacts facts = ReadSmbiosFacts(read);
    ASSERT_EQ(facts.memoryDevices.size(), 1u);
    EXPECT_EQ(facts.memoryDevices[0].size, GetParam().size);
}

// The size word sits at 0x0C, the extended size dword at 0x1C.
std::string Device(std::uint16_t size, std::size_t length, std::uint32_t extended = 0) {
    // Offsets in the comment count from the start of the structure, so each index subtracts the
    // 4-byte header that Structure adds.
    std::string rest = Zeros(length - 4);
    rest[0x0C - 4] = static_cast<char>(size & 0xFF);
    rest[0x0D - 4] = static_cast<char>(size >> 8);
    // The extended dword is written only when the structure is long enough to hold all of
    // 0x1C..0x1F.
    if (length >= 0x20)
        for (int i = 0; i < 4; ++i) rest[0x1C - 4 + i] = static_cast<char>(extended >> (8 * i));
    return rest;
}

// Bit 15 of the size word switches from megabytes to kilobytes (0x8000 | 512 gives 512 << 10),
// 0xFFFF is unknown, and 0x7FFF defers to the extended dword in megabytes with bit 31 ignored. A
// 0x1B-long structure has no extended field, so 0x7FFF is taken as it stands: 0x7FFF << 20.
INSTANTIATE_TEST_SUITE_P(
    Sizes, SmbiosModuleSizes,
    testing::Values(
        ModuleSizeCase{"megabytes", Device(8192, 0x22), std::uint64_t{8192} << 20},
        ModuleSizeCase{"kilobytes", Device(0x8000 | 512, 0x22), std::uint64_t{512} << 10},
        ModuleSizeCase{"empty", Device(0, 0x22), std::uint64_t{0}},
        ModuleSizeCase{"unknown", Device(0xFFFF, 0x22), std::nullopt},
        ModuleSizeCase{"extended", Device(0x7FFF, 0x22, 65536), std::uint64_t{65536} << 20},
        ModuleSizeCase{"extended, reserved bit 31 set", Device(0x7FFF, 0x22, 0x80000000u | 65536),
                       std::uint64_t{65536} << 20},
        ModuleSizeCase{"extended field past a short structure", Device(0x7FFF, 0x1B),
                       std::uint64_t{0x7FFF} << 20}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

TEST(SmbiosNames, SizesSpeedsVoltagesAndCodesOutsideTheTables) {
    const struct {
        std::uint64_t bytes;
        const char* text;
    } sizes[] = {{std::uint64_t{16} << 30, "16 GB"},
                 {std::uint64_t{1536} << 20, "1536 MB"},
                 {std::uint64_t{4} << 40, "4 TB"},
                 {std::uint64_t{512} << 10, "512 kB"},
                 {1000, "1000 bytes"},
                 {0, "0 bytes"}};
    for (const auto& c : sizes) EXPECT_EQ(MemorySizeText(c.bytes), c.text) << c.bytes;
    const struct {
        int millivolts;
        const char* text;
    } volts[] = {
        {1200, "1.2 V"}, {1350, "1.35 V"}, {1100, "1.1 V"}, {500, "0.5 V"}, {0, "Unknown"}};
    for (const auto& c : volts) EXPECT_EQ(VoltageText(c.millivolts), c.text) << c.millivolts;
    EXPECT_EQ(SpeedText(4800), "4800 MT/s");
    EXPECT_EQ(SpeedText(0), "Unknown");
    // A code outside the name tables prints as a fixed placeholder word followed by the code as
    // two uppercase hex digits, for both 0x00 and 0x7F.
    EXPECT_EQ(MemoryTypeName(0), "未定义 (0x00)");
    EXPECT_EQ(MemoryTypeName(0x7F), "未定义 (0x7F)");
    EXPECT_EQ(FormFactorName(0x11), "未定义 (0x11)");
    EXPECT_EQ(ChassisTypeName(0x25), "未定义 (0x25)");
    // The words for an unlisted chassis type are empty rather than the placeholder that
    // ChassisTypeName gives.
    EXPECT_EQ(ChassisTypeWords(0x25), "");
    EXPECT_EQ(ChassisTypeWords(0x0A), "笔记本电脑");
    EXPECT_EQ(MemoryTypeDetailText(0x0001), "None");  // bit 0 is reserved
}

}  // namespace
}  // namespace hardware
