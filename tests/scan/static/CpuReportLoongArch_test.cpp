// The processor report on LoongArch processors, from captured /proc/cpuinfo text of real
// machines and their PRID: every line, the 52 common ones and the LoongArch ones after them.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/text/LoongArchIdentity.h"
#include "tests/scan/static/IdentityReportLines.h"

namespace {

struct Machine {
    const char* name;
    const char* cpuinfo;                // fixture name
    std::optional<std::uint32_t> prid;  // CPUCFG word 0, when it was read
    identity_report::ExpectedHead head;
    const char* features;  // Y/N for lsx, lasx, crypto, lvz
    std::string pridText;
};

// PRIDs as Loongson's manuals lay them out: company 0x14 in bits 23..16, the processor number
// (0xC0 for the LA464 of the 3A5000, 0xD0 for the LA664 of the 3A6000 and 3C6000) in bits
// 15..8, the revision in bits 7..0, the same revision "CPU Revision" shows.
const std::vector<Machine>& Machines() {
    static const std::vector<Machine> table = {
        {"Loongson 3A5000M",
         "loongson-3a5000m",
         0x0014C011,
         {"Loongson-3A5000M", 4, "Loongson", "LoongArch64 LA464", 0x11, 0xC0, 0x14, true},
         "YYYY",
         "0x0014C011"},
        // This kernel leaves crypto out of the Features line.
        {"Loongson 3A6000",
         "loongson-3a6000",
         0x0014D000,
         {"Loongson-3A6000-HV", 8, "Loongson", "LoongArch64 LA664", 0x00, 0xD0, 0x14, true},
         "YYNY",
         "0x0014D000"},
        // PRID from the kernel's own line when the processor was not asked.
        {"Loongson 3C6000/D",
         "loongson-3c6000",
         std::nullopt,
         {"Loongson-3C6000/D", 128, "Loongson", "LoongArch64 LA664", 0x10, 0xD0, 0x14, true},
         "YYYY",
         "0x0014D010"},
        // Under qemu-user on an x86 host: the host's cpuinfo is passed over, the emulated
        // processor's PRID names the core; nothing is known of its features.
        {"LoongArch emulated on a Zhaoxin host",
         "zhaoxin-kx-u6780a",
         0x0014C011,
         {"Loongson LA464", 8, "Loongson", "LoongArch64 LA464", 0x11, 0xC0, 0x14, false},
         "NNNN",
         "0x0014C011"},
    };
    return table;
}

TEST(CpuReportLoongArch, CapturedMachinesGiveTheirLines) {
    for (const Machine& m : Machines()) {
        SCOPED_TRACE(m.name);
        const std::string cpuinfo = identity_report::CapturedCpuinfo(m.cpuinfo);
        os::fake::FakeCpu cpu = identity_report::WithoutCpuid(
            text::LoongArchIdentity({cpuinfo, m.prid}), m.head.processors);
        auto expected = identity_report::CommonLines(m.head);
        identity_report::AddFeatureLines(expected, {"lsx", "lasx", "crypto", "lvz"}, m.features);
        identity_report::AddRegisterLine(expected, "PRID", m.pridText);
        EXPECT_EQ(identity_report::Report(cpu), expected);
    }
}

TEST(CpuReportLoongArch, OlderKernelsSpellTheirFieldsInLowerCase) {
    // A 3A5000 under Loongnix's older kernel: lower-case keys, no PRID line, a revision only.
    // The fields of a Loongnix container's /proc/cpuinfo posted in a public blog on lxcfs,
    // abridged, behind the system type line that such kernels write with no blank line after
    // it.
    const char cpuinfo[] =
        "system type\t\t: generic-loongson-machine\n"
        "processor\t\t: 0\n"
        "cpu family\t\t: Loongson-64bit\n"
        "model name\t\t: Loongson-3A5000-HV\n"
        "CPU Revision\t\t: 0x11\n"
        "isa\t\t\t: loongarch32 loongarch64\n"
        "features\t\t: cpucfg lam ual fpu lsx lasx complex crypto lvz lbt_x86 lbt_arm lbt_mips\n";
    const os::ProcessorIdentity identity = text::LoongArchIdentity({cpuinfo, std::nullopt});
    EXPECT_EQ(identity.name, "Loongson-3A5000-HV");
    EXPECT_EQ(identity.vendor, "Loongson");
    EXPECT_EQ(identity.type, "LoongArch64");
    EXPECT_EQ(identity.revision, 0x11);
    EXPECT_EQ(identity.part, 0);
    EXPECT_TRUE(identity.fpu);
    EXPECT_EQ(identity.features,
              (std::vector<os::ArchitectureFeature>{
                  {"lsx", true}, {"lasx", true}, {"crypto", true}, {"lvz", true}}));
    EXPECT_EQ(identity.registerValue, std::nullopt);
}

TEST(CpuReportLoongArch, CoreNamesOfTheProcessorNumbers) {
    for (const auto& [prid, core] :
         std::vector<std::pair<std::uint32_t, std::string>>{{0x0014C011, "LA464"},
                                                            {0x0014D000, "LA664"},
                                                            {0x00146100, "LA264"},
                                                            {0x00146300, "LA364"},
                                                            {0x0014E000, ""}}) {
        EXPECT_EQ(text::LoongArchCoreName(prid), core) << prid;
    }
}

}  // namespace
