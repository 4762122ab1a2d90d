// arm64 identification: MIDR_EL1 fields from the register's number, its sysfs text and
// /proc/cpuinfo, and the implementer and part tables.

#include "platform/text/ArmIds.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(ArmIds, MidrSplitsIntoItsFieldsAndJoinsBack) {
    struct Case {
        std::uint64_t midr;
        text::MidrFields fields;
    };
    // Cortex-A72 r0p3 (Raspberry Pi 4), Kunpeng-920 r1p0, Apple Icestorm r1p1, and every
    // field at its widest.
    for (const Case& c : std::vector<Case>{{0x410FD083, {0x41, 0x0, 0xF, 0xD08, 0x3}},
                                           {0x481FD010, {0x48, 0x1, 0xF, 0xD01, 0x0}},
                                           {0x611F0221, {0x61, 0x1, 0xF, 0x022, 0x1}},
                                           {0xFFFFFFFF, {0xFF, 0xF, 0xF, 0xFFF, 0xF}},
                                           {0x00000000, {0, 0, 0, 0, 0}}}) {
        SCOPED_TRACE(c.midr);
        EXPECT_EQ(text::SplitMidr(c.midr), c.fields);
        EXPECT_EQ(text::JoinMidr(c.fields), c.midr);
    }
    // The upper half of the 64-bit register is reserved: it is not read into any field.
    EXPECT_EQ(text::SplitMidr(0x12345678410FD083), text::SplitMidr(0x410FD083));
}

TEST(ArmIds, SysfsTextIsAHexadecimalNumber) {
    const std::vector<std::pair<std::string, std::optional<std::uint64_t>>> cases = {
        {"0x00000000410fd083\n", 0x410FD083},  // as the kernel writes it
        {"0x00000000481FD010", 0x481FD010},
        {"410fd083\n", std::nullopt},  // no 0x
        {"0x\n", std::nullopt},
        {"", std::nullopt},
        {"0x410fd08g\n", std::nullopt},
        {"0x10000000000000000\n", std::nullopt},  // wider than the register
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(text::ParseMidrText(text), value) << text;
}

TEST(ArmIds, CpuinfoFieldsOfTheFirstProcessor) {
    // A big.LITTLE phone: the first block is read, whatever the second says.
    const char bigLittle[] =
        "processor\t: 0\n"
        "Features\t: fp asimd\n"
        "CPU implementer\t: 0x51\n"
        "CPU architecture: 8\n"
        "CPU variant\t: 0xd\n"
        "CPU part\t: 0x805\n"
        "CPU revision\t: 14\n"
        "\n"
        "processor\t: 7\n"
        "CPU implementer\t: 0x41\n"
        "CPU part\t: 0xd0b\n";
    EXPECT_EQ(text::CpuinfoMidrFields(bigLittle), (text::MidrFields{0x51, 0xD, 0xF, 0x805, 14}));

    // An x86 file (an emulator shows the host's), a block without the part, a part that is
    // not a number: no fields.
    EXPECT_EQ(text::CpuinfoMidrFields("processor\t: 0\nvendor_id\t: GenuineIntel\n"), std::nullopt);
    EXPECT_EQ(text::CpuinfoMidrFields("CPU implementer\t: 0x41\nCPU variant\t: 0x0\n"
                                      "CPU revision\t: 3\n"),
              std::nullopt);
    EXPECT_EQ(text::CpuinfoMidrFields("CPU implementer\t: 0x41\nCPU variant\t: 0x0\n"
                                      "CPU part\t: unknown\nCPU revision\t: 3\n"),
              std::nullopt);
    EXPECT_EQ(text::CpuinfoMidrFields(""), std::nullopt);
}

TEST(ArmIds, ImplementerAndPartNames) {
    struct Case {
        unsigned implementer, part;
        std::string_view maker, core;
    };
    for (const Case& c : std::vector<Case>{
             {0x41, 0xD08, "ARM", "Cortex-A72"},
             {0x41, 0xD0B, "ARM", "Cortex-A76"},
             {0x41, 0xD0C, "ARM", "Neoverse-N1"},
             {0x41, 0xD46, "ARM", "Cortex-A510"},
             {0x48, 0xD01, "HiSilicon", "Kunpeng-920"},
             {0x70, 0x662, "Phytium", "FTC662"},
             {0x70, 0x663, "Phytium", "FTC663"},
             {0x70, 0x862, "Phytium", "FTC862"},
             {0x61, 0x022, "Apple", "Icestorm"},
             {0x61, 0x023, "Apple", "Firestorm"},
             {0x51, 0x001, "Qualcomm", "Oryon"},
             {0xC0, 0xAC3, "Ampere", "Ampere-1"},
             {0x43, 0x0AF, "Cavium", "ThunderX2-99xx"},
             {0x4E, 0x004, "NVIDIA", "Carmel"},
             // A number the table does not know: the maker alone, or nothing at all.
             {0x41, 0xFFF, "ARM", ""},
             {0x48, 0xD08, "HiSilicon", ""},
             {0x99, 0xD08, "", ""},
         }) {
        SCOPED_TRACE(c.implementer * 0x1000 + c.part);
        EXPECT_EQ(text::ArmImplementerName(c.implementer), c.maker);
        EXPECT_EQ(text::ArmPartName(c.implementer, c.part), c.core);
    }
}

}  // namespace
