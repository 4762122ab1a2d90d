// The processor report on RISC-V processors, from captured /proc/cpuinfo text of real boards:
// every line, the 52 common ones and the ISA's extensions after them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/RiscvIdentity.h"
#include "tests/scan/static/IdentityReportLines.h"

namespace {

struct Board {
    const char* name;
    const char* cpuinfo;  // fixture name
    identity_report::ExpectedHead head;
    const char* letters;             // Y/N for i, m, a, f, d, c, b, v, h
    std::vector<std::string> named;  // named extensions, each a yes line
};

// mvendorid 0x489 is SiFive's JEDEC id, 0x5b7 T-Head's; marchid 0x8000000000000007 is the
// U74 (top bit: a commercial design, then SiFive's number 7).
const std::vector<Board>& Boards() {
    static const std::vector<Board> table = {
        {"StarFive JH7110 (Milk-V Mars)",
         "starfive-jh7110",
         {"SiFive U74-MC", 4, "SiFive", "RV64GC", 0x4210427, 7, 0x489, true},
         "YYYYYYNNN",
         {"zicntr", "zicsr", "zifencei", "zihpm", "zca", "zcd", "zba", "zbb"}},
        // Without the machine registers the maker comes from uarch, the numbers stay 0.
        {"StarFive JH7110 on its 5.15 kernel",
         "starfive-jh7110-linux-5.15",
         {"SiFive U74-MC", 4, "SiFive", "RV64GC", 0, 0, 0, true},
         "YYYYYYNNN",
         {}},
        {"T-Head TH1520 (Lichee Pi 4A)",
         "thead-th1520",
         {"T-Head C910", 4, "T-Head", "RV64GC", 0, 0, 0x5B7, true},
         "YYYYYYNNN",
         {"zicntr", "zicsr", "zifencei", "zihpm"}},
    };
    return table;
}

TEST(CpuReportRiscv, CapturedBoardsGiveTheirLines) {
    for (const Board& b : Boards()) {
        SCOPED_TRACE(b.name);
        os::fake::FakeCpu cpu = identity_report::WithoutCpuid(
            text::RiscvIdentity(identity_report::CapturedCpuinfo(b.cpuinfo)), b.head.processors);
        auto expected = identity_report::CommonLines(b.head);
        identity_report::AddFeatureLines(expected, {"i", "m", "a", "f", "d", "c", "b", "v", "h"},
                                         b.letters);
        identity_report::AddFeatureLines(expected, b.named, std::string(b.named.size(), 'Y'));
        // RISC-V has no single identification register: no register line.
        EXPECT_EQ(identity_report::Report(cpu), expected);
    }
}

TEST(CpuReportRiscv, AnotherArchitecturesFileGivesNothing) {
    // Under qemu-user on an x86 host the host's file names no RISC-V ISA.
    os::fake::FakeCpu cpu = identity_report::WithoutCpuid(
        text::RiscvIdentity(identity_report::CapturedCpuinfo("zhaoxin-kx-u6780a")), 8);
    EXPECT_EQ(identity_report::Report(cpu),
              identity_report::CommonLines({"", 8, "", "", 0, 0, 0, false}));
}

TEST(CpuReportRiscv, IsaStrings) {
    struct Case {
        std::string isa, letters, shortName;
        std::vector<std::string> named;
    };
    for (const Case& c : std::vector<Case>{
             {"rv64imafdc_zicsr_zba", "imafdc", "RV64GC", {"zicsr", "zba"}},
             // An older T-Head kernel adds the privilege modes: they are no extensions.
             {"rv64imafdcvsu", "imafdcv", "RV64GCV", {}},
             {"rv32imac", "imac", "RV32IMAC", {}},
             {"rv64imafdcv_zicbom__zvfh_", "imafdcv", "RV64GCV", {"zicbom", "zvfh"}},
             {"x86_64", "", "", {}},
             {"", "", "", {}},
         }) {
        SCOPED_TRACE(c.isa);
        const text::RiscvIsa isa = text::ParseRiscvIsa(c.isa);
        EXPECT_EQ(isa.letters, c.letters);
        EXPECT_EQ(isa.named, c.named);
        EXPECT_EQ(text::RiscvIsaShortName(isa), c.shortName);
    }
    EXPECT_EQ(text::RiscvVendorName(0x489), "SiFive");
    EXPECT_EQ(text::RiscvVendorName(0x5B7), "T-Head");
    EXPECT_EQ(text::RiscvVendorName(0), "");
}

}  // namespace
