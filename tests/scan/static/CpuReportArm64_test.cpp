// The processor report on arm64 processors, from captured /proc/cpuinfo text of real machines,
// MIDR_EL1 and the capability words: every line, the 52 common ones and the arm64 ones after
// them.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/text/ArmIdentity.h"
#include "platform/ui/Exception.h"
#include "platform/widgets/CpuInfo.h"
#include "scan/static/CpuReport.h"
#include "tests/scan/static/IdentityReportLines.h"

namespace {

struct Machine {
    const char* name;
    const char* cpuinfo;  // fixture name
    std::optional<std::uint64_t> midr;
    text::ArmHwcaps hwcaps;  // as getauxval gives them; zero: the Features line stands in
    int processors;
    // What the report shows.
    std::string nameLine, vendor, type;
    int revision, part, variant;
    bool fpu;
    // 是的 (Y) or 不 (N) for asimd, aes, pmull, sha1, sha2, sha3, sm3, sm4, crc32, atomics,
    // fphp, asimdhp, sve, sve2, bf16, i8mm.
    const char* features;
    std::string midrText;
};

// Each row checked against the maker's numbers: the part numbers of Arm's technical
// reference manuals (Cortex-A72 0xD08, Cortex-A76 0xD0B, Neoverse-N1 0xD0C, Cortex-A510
// 0xD46), HiSilicon's TSV110 0xD01, Phytium's FTC663 0x663, Apple's M1 Icestorm 0x022 and
// Qualcomm's Oryon 0x001 as the kernel's cputype.h lists them.
const std::vector<Machine>& Machines() {
    static const std::vector<Machine> table = {
        {"Kunpeng 920",
         "kunpeng-920",
         std::nullopt,
         {},
         96,
         "HiSilicon Kunpeng-920",
         "HiSilicon",
         "ARMv8 Kunpeng-920",
         0,
         0xD01,
         1,
         true,
         "YYYYYNNNYYYYNNNN",
         "0x481FD010"},
        // The kernel of Phytium's desktops names the chip: that name wins over the tables.
        {"Phytium D2000",
         "phytium-d2000",
         std::nullopt,
         {},
         8,
         "Phytium,D2000/8",
         "Phytium",
         "ARMv8 FTC663",
         3,
         0x663,
         1,
         true,
         "YYYYYNNNYNNNNNNN",
         "0x701F6633"},
        {"Phytium FT-2000/4",
         "phytium-ft-2000-4",
         std::nullopt,
         {},
         4,
         "Phytium FTC663",
         "Phytium",
         "ARMv8 FTC663",
         3,
         0x663,
         1,
         true,
         "YYYYYNNNYNNNNNNN",
         "0x701F6633"},
        // The BCM2711's Cortex-A72 lacks the cryptography extension.
        {"Raspberry Pi 4",
         "raspberry-pi-4",
         std::nullopt,
         {},
         4,
         "ARM Cortex-A72",
         "ARM",
         "ARMv8 Cortex-A72",
         3,
         0xD08,
         0,
         true,
         "YNNNNNNNYNNNNNNN",
         "0x410FD083"},
        {"Raspberry Pi 5",
         "raspberry-pi-5",
         std::nullopt,
         {},
         4,
         "ARM Cortex-A76",
         "ARM",
         "ARMv8 Cortex-A76",
         1,
         0xD0B,
         4,
         true,
         "YYYYYNNNYYYYNNNN",
         "0x414FD0B1"},
        {"Ampere Altra (Neoverse-N1 r3p1)",
         "neoverse-n1",
         std::nullopt,
         {},
         64,
         "ARM Neoverse-N1",
         "ARM",
         "ARMv8 Neoverse-N1",
         1,
         0xD0C,
         3,
         true,
         "YYYYYNNNYYYYNNNN",
         "0x413FD0C1"},
        {"Apple M1 under Asahi Linux",
         "apple-m1",
         std::nullopt,
         {},
         8,
         "Apple Icestorm",
         "Apple",
         "ARMv8 Icestorm",
         1,
         0x022,
         1,
         true,
         "YYYYYYNNYYYYNNNN",
         "0x611F0221"},
        // Armv8.7 without SVE: "ARMv8", with BF16 and I8MM.
        {"Snapdragon X",
         "snapdragon-x",
         std::nullopt,
         {},
         8,
         "Qualcomm Oryon",
         "Qualcomm",
         "ARMv8 Oryon",
         1,
         0x001,
         1,
         true,
         "YYYYYYYYYYYYNNYY",
         "0x511F0011"},
        // SVE2 makes it an Armv9 core.
        {"Dimensity 9000 (Cortex-A510)",
         "dimensity-9000",
         std::nullopt,
         {},
         8,
         "ARM Cortex-A510",
         "ARM",
         "ARMv9 Cortex-A510",
         2,
         0xD46,
         0,
         true,
         "YYYYYYYYYYYYYYYY",
         "0x410FD462"},
        // Under qemu-user on an x86 host: the host's cpuinfo names a Zhaoxin processor and
        // there is no midr_el1 file; MIDR_EL1 read with mrs and the words the emulator gives
        // win, so the page shows the emulated Cortex-A72.
        {"arm64 emulated on a Zhaoxin host", "zhaoxin-kx-u6780a", 0x410FD083,
         text::HwcapsFromFeatures("fp asimd aes pmull sha1 sha2 crc32 cpuid"), 8, "ARM Cortex-A72",
         "ARM", "ARMv8 Cortex-A72", 3, 0xD08, 0, true, "YYYYYNNNYNNNNNNN", "0x410FD083"},
        // The same without the register and the words: nothing is known, nothing is made up.
        {"arm64 with nothing known",
         "zhaoxin-kx-u6780a",
         std::nullopt,
         {},
         1,
         "",
         "",
         "ARMv8",
         0,
         0,
         0,
         false,
         "NNNNNNNNNNNNNNNN",
         ""},
    };
    return table;
}

std::vector<std::string> ExpectedLines(const Machine& m) {
    auto lines = identity_report::CommonLines(
        {m.nameLine, m.processors, m.vendor, m.type, m.revision, m.part, m.variant, m.fpu});
    identity_report::AddFeatureLines(
        lines,
        {"asimd", "aes", "pmull", "sha1", "sha2", "sha3", "sm3", "sm4", "crc32", "atomics", "fphp",
         "asimdhp", "sve", "sve2", "bf16", "i8mm"},
        m.features);
    identity_report::AddRegisterLine(lines, "MIDR_EL1", m.midrText);
    return lines;
}

// A processor without CPUID whose identity the Linux provider made from these facts.
os::fake::FakeCpu Arm64(const std::string& cpuinfo, const Machine& m) {
    return identity_report::WithoutCpuid(text::ArmIdentity({cpuinfo, m.midr, m.hwcaps}),
                                         m.processors);
}

TEST(CpuReportArm64, CapturedMachinesGiveTheirLines) {
    for (const Machine& m : Machines()) {
        SCOPED_TRACE(m.name);
        const std::string cpuinfo = identity_report::CapturedCpuinfo(m.cpuinfo);
        os::fake::FakeCpu cpu = Arm64(cpuinfo, m);
        const auto lines = identity_report::Report(cpu);
        EXPECT_EQ(lines, ExpectedLines(m));
        EXPECT_EQ(lines.size(), 52u + 2 * 16 + 2);
    }
}

TEST(CpuReportArm64, TheRegisterWinsOverTheCpuinfoFields) {
    // A Raspberry Pi 5 whose midr_el1 file says r4p1 of another part: the register is the
    // processor's own word, the cpuinfo text is the kernel's copy of it.
    const std::string cpuinfo = identity_report::CapturedCpuinfo("raspberry-pi-5");
    const os::ProcessorIdentity identity = text::ArmIdentity({cpuinfo, 0x414FD0C1, {}});
    EXPECT_EQ(identity.name, "ARM Neoverse-N1");
    EXPECT_EQ(identity.part, 0xD0C);
    EXPECT_EQ(identity.registerValue, 0x414FD0C1u);
    // The capability words win over the Features line when the kernel gives them.
    EXPECT_TRUE(identity.features[1].present);  // aes, from the Features line
    const os::ProcessorIdentity withWords =
        text::ArmIdentity({cpuinfo, std::nullopt, {text::kHwcapFp, 0}});
    EXPECT_TRUE(withWords.fpu);
    EXPECT_FALSE(withWords.features[1].present);
}

TEST(CpuReportArm64, UnknownNumbersShowThemselves) {
    // A part Arm has not yet got into the table, a maker nobody has.
    for (const auto& [midr, name, vendor, type] :
         std::vector<std::tuple<std::uint64_t, std::string, std::string, std::string>>{
             {0x410FD8F0, "ARM 0xD8F", "ARM", "ARMv8"},
             {0x9A0F0010, "0x9A 0x001", "0x9A", "ARMv8"}}) {
        const os::ProcessorIdentity identity = text::ArmIdentity({"", midr, {1, 0}});
        EXPECT_EQ(identity.name, name);
        EXPECT_EQ(identity.vendor, vendor);
        EXPECT_EQ(identity.type, type);
    }
}

TEST(CpuReportArm64, OnlyAProcessorWithoutCpuidTakesTheIdentity) {
    const Machine& pi4 = Machines()[3];
    const std::string cpuinfo = identity_report::CapturedCpuinfo(pi4.cpuinfo);
    os::fake::FakeCpu cpu = Arm64(cpuinfo, pi4);
    cpu.hasCpuid = true;  // the fake's Pentium 4 leaves
    const auto lines = identity_report::Report(cpu);
    EXPECT_EQ(lines.size(), 52u);
    EXPECT_EQ(lines[5], "当前CPU厂家名：GenuineIntel");
}

TEST(CpuReportArm64, NameThatIsNotTextIsRefused) {
    const Machine& pi4 = Machines()[3];
    os::fake::FakeCpu cpu = Arm64(identity_report::CapturedCpuinfo(pi4.cpuinfo), pi4);
    cpu.identity->name = "Phytium \xE9";
    widgets::CpuInfo info(cpu);
    std::vector<std::string> lines;
    EXPECT_THROW(WriteCpuReport(info, cpu, [&lines](const std::string& l) { lines.push_back(l); }),
                 ui::Exception);
    EXPECT_EQ(lines, std::vector<std::string>{""});
}

}  // namespace
