// Vendor and brand strings out of CPUID registers.

#include "platform/text/CpuidText.h"

#include <gtest/gtest.h>

#include "platform/os/fake/FakeCpu.h"

namespace {

TEST(CpuidText, RegisterBytesLowByteFirstUpToTheFirstZero) {
    struct Case {
        std::vector<std::uint32_t> registers;
        std::string text;
    };
    const std::vector<Case> cases = {
        {{0x756E6547, 0x49656E69, 0x6C65746E}, "GenuineIntel"},  // EBX, EDX, ECX of leaf 0
        {{0x68747541, 0x69746E65, 0x444D4163}, "AuthenticAMD"},
        {{0x69727943, 0x736E4978, 0x64616574}, "CyrixInstead"},
        {{0x00004241, 0x44434241}, "AB"},  // stops at the first zero byte
        {{0, 0x44434241}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(text::CpuidText(c.registers), c.text);
}

TEST(CpuidText, BrandStringKeepsItsBlanksAndStopsAtItsZero) {
    os::fake::FakeCpu cpu;
    for (const std::string brand :
         {"              Intel(R) Pentium(R) 4 CPU 2.80GHz",
          "AMD Ryzen 7 1700 Eight-Core Processor          ", "AMD Athlon(tm) XP 2500+"}) {
        cpu.SetBrandString(brand);
        EXPECT_EQ(text::CpuidBrandString(cpu), brand);
    }
    cpu.SetBrandString(std::string(48, 'x'));  // no zero byte at all
    EXPECT_EQ(text::CpuidBrandString(cpu), std::string(48, 'x'));
}

}  // namespace
