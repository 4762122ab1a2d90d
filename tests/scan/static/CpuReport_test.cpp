// The processor report over register dumps of real processors: decoding, the 52 lines, the
// name string's types, the processor type and count, and the refresh of the record.

#include "scan/static/CpuReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "platform/os/fake/FakeCpu.h"
#include "platform/ui/Exception.h"
#include "platform/widgets/CpuInfo.h"

namespace {

using Leaves = std::map<std::uint32_t, os::CpuidRegisters>;

// Vendor strings as leaf 0 (and AMD's leaf 0x80000000) hand them out in EBX, ECX, EDX.
constexpr std::uint32_t kGenu = 0x756E6547, kIneI = 0x49656E69, kNtel = 0x6C65746E;
constexpr std::uint32_t kAuth = 0x68747541, kEnti = 0x69746E65, kCAmd = 0x444D4163;

struct Processor {
    const char* name;
    bool hasCpuid;
    Leaves leaves;
    const char* brand;  // put into leaves 0x80000002..4 when not null
    int processors;
    int type;
    std::optional<std::string> nameString;
    // What the report shows.
    std::string vendor;
    std::string typeText;
    int stepping, model, family;
    // 是的 (Y) or 不 (N) for the seventeen feature lines, in the report's order: FPU, MMX,
    // AMD3DNow, APIC, K86_ModelSpecificRegisters, ExistCPUInfo, Cond_MOVE_Instruct,
    // VirtualModeExtensions, DebuggingExtensions, PageSizeExtensions, TimeStampCoutner,
    // MachineCheckException, CMP_XCHG_8B, MemoryTypeRangeRegisters, GlobalPaging,
    // SysCallAndSysRet, FPCond_MOVE_Instruct.
    const char* features;
    std::string storedBrand;  // the record's brand string (AMD with the brand leaves only)
};

const std::vector<Processor>& Processors() {
    static const std::vector<Processor> table = {
        // Intel Core i7-8700: family 6, model 0x9E (extended model 9, model 14), stepping 10.
        // Intel sets SYSCALL in leaf 0x80000001 as well; only AMD's is read.
        {"Intel Core i7-8700",
         true,
         {{0, {0x00000016, kGenu, kNtel, kIneI}},
          {1, {0x000906EA, 0x00100800, 0x7FFAFBBF, 0xBFEBFBFF}},
          {0x80000000, {0x80000008, 0, 0, 0}},
          {0x80000001, {0, 0, 0x00000121, 0x2C100800}}},
         "Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz",
         12,
         586,
         "Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz",
         "GenuineIntel",
         "Intel Pentium",
         10,
         14,
         6,
         "YYNYYYYYYYYYYYYNN",
         ""},
        // AMD Ryzen 7 1700: family 0x17 (15 + extended 8), model 1, stepping 1. The extended
        // family is not looked at: family shows 15.
        {"AMD Ryzen 7 1700",
         true,
         {{0, {0x0000000D, kAuth, kCAmd, kEnti}},
          {1, {0x00800F11, 0x00100800, 0x7ED8320B, 0x178BFBFF}},
          {0x80000000, {0x8000001F, kAuth, kCAmd, kEnti}},
          {0x80000001, {0x00800F11, 0x20000000, 0x35C233FF, 0x2FD3FBFF}}},
         "AMD Ryzen 7 1700 Eight-Core Processor          ",
         16,
         586,
         "AMD Ryzen 7 1700 Eight-Core Processor",
         "AuthenticAMD",
         "Intel Pentium",
         1,
         1,
         15,
         "YYNYYYYYYYYYYYYYY",
         "AMD Ryzen 7 1700 Eight-Core Processor          "},
        // AMD Ryzen 9 5950X: family 0x19 (15 + extended 0xA), model 0x21 (extended 2, model
        // 1), stepping 0: shows family 15, model 1.
        {"AMD Ryzen 9 5950X",
         true,
         {{0, {0x00000010, kAuth, kCAmd, kEnti}},
          {1, {0x00A20F10, 0x00200800, 0x7EF8320B, 0x178BFBFF}},
          {0x80000000, {0x80000020, kAuth, kCAmd, kEnti}},
          {0x80000001, {0x00A20F10, 0x20000000, 0x75C237FF, 0x2FD3FBFF}}},
         "AMD Ryzen 9 5950X 16-Core Processor             ",
         32,
         586,
         "AMD Ryzen 9 5950X 16-Core Processor",
         "AuthenticAMD",
         "Intel Pentium",
         0,
         1,
         15,
         "YYNYYYYYYYYYYYYYY",
         "AMD Ryzen 9 5950X 16-Core Processor             "},
        // AMD Athlon XP 2500+ (Barton): family 6, model 10, stepping 0, with 3DNow!.
        {"AMD Athlon XP",
         true,
         {{0, {0x00000001, kAuth, kCAmd, kEnti}},
          {1, {0x000006A0, 0, 0, 0x0383FBFF}},
          {0x80000000, {0x80000008, kAuth, kCAmd, kEnti}},
          {0x80000001, {0x000007A0, 0, 0, 0xC1C3FBFF}}},
         "AMD Athlon(tm) XP 2500+",
         1,
         586,
         "AMD Athlon(tm) XP 2500+",
         "AuthenticAMD",
         "Intel Pentium",
         0,
         10,
         6,
         "YYYYYYYYYYYYYYYYY",
         "AMD Athlon(tm) XP 2500+"},
        // AMD-K5 (SSA/5): family 5, model 0, stepping 1, no extended leaves (leaf 0x80000000
        // reads zero), no name string in the system.
        {"AMD-K5 without extended leaves",
         true,
         {{0, {0x00000001, kAuth, kCAmd, kEnti}}, {1, {0x00000501, 0, 0, 0x000003BF}}},
         nullptr,
         1,
         586,
         std::nullopt,
         "AuthenticAMD",
         "Intel Pentium",
         1,
         0,
         5,
         "YNNYYYNYYYYYYNNNN",
         ""},
        // Intel 486DX without CPUID: the shortened form.
        {"Intel 486 without CPUID",
         false,
         {},
         nullptr,
         1,
         486,
         std::nullopt,
         "",
         "Intel 486",
         0,
         0,
         0,
         "NNNNNNNNNNNNNNNNN",
         ""},
        // A 32-bit ARM board: no CPUID and no processor type number, a name from the system.
        {"ARM without CPUID",
         false,
         {},
         nullptr,
         4,
         0,
         "ARMv7 Processor rev 4 (v7l)",
         "",
         "0",
         0,
         0,
         0,
         "NNNNNNNNNNNNNNNNN",
         ""},
    };
    return table;
}

std::vector<std::string> ExpectedLines(const Processor& p) {
    const auto f = [&p](int i) { return std::string(p.features[i] == 'Y' ? "是的" : "不"); };
    const auto n = [](int v) { return std::to_string(v); };
    return {"",
            "当前CPU频率：" + p.nameString.value_or(""),
            "",
            "当前CPU个数：" + n(p.processors),
            "",
            "当前CPU厂家名：" + p.vendor,
            "",
            "当前CPUID字符：" + p.vendor,
            "",
            "当前CPU类型：" + p.typeText,
            "",
            "当前CPU设置分频：" + n(p.stepping),
            "",
            "当前CPUModel数：" + n(p.model),
            "",
            "当前CPU出厂号：" + n(p.family),
            "",
            "",
            "当前CPU是否支持FPU：" + f(0),
            "",
            "当前CPU是否支持MMX：" + f(1),
            "",
            "当前CPU是否支持AMD3DNow：" + f(2),
            "",
            "当前CPU是否支持APIC：" + f(3),
            "",
            "当前CPU是否支持K86_ModelSpecificRegisters：" + f(4),
            "",
            "当前CPU是否支持ExistCPUInfo：" + f(5),
            "",
            "当前CPU是否支持Cond_MOVE_Instruct：" + f(6),
            "",
            "当前CPU是否支持VirtualModeExtensions：" + f(7),
            "",
            "当前CPU是否支持DebuggingExtensions：" + f(8),
            "",
            "当前CPU是否支持PageSizeExtensions：" + f(9),
            "",
            "当前CPU是否支持TimeStampCoutner：" + f(10),
            "",
            "当前CPU是否支持MachineCheckException：" + f(11),
            "",
            "当前CPU是否支持CMP_XCHG_8B：" + f(12),
            "",
            "当前CPU是否支持MemoryTypeRangeRegisters：" + f(13),
            "",
            "当前CPU是否支持GlobalPaging：" + f(14),
            "",
            "当前CPU是否支持SysCallAndSysRet：" + f(15),
            "",
            "当前CPU是否支持FPCond_MOVE_Instruct：" + f(16),
            ""};
}

void Load(os::fake::FakeCpu& cpu, const Processor& p) {
    cpu.hasCpuid = p.hasCpuid;
    cpu.leaves = p.leaves;
    if (p.brand) cpu.SetBrandString(p.brand);
    cpu.processors = p.processors;
    cpu.processorType = p.type;
    cpu.name = p.nameString;
}

std::vector<std::string> Report(widgets::CpuInfo& info, os::fake::FakeCpu& cpu) {
    std::vector<std::string> lines;
    WriteCpuReport(info, cpu, [&lines](const std::string& l) { lines.push_back(l); });
    return lines;
}

bool Asked(const os::fake::FakeCpu& cpu, std::uint32_t leaf) {
    return std::find(cpu.asked.begin(), cpu.asked.end(), leaf) != cpu.asked.end();
}

TEST(CpuReport, RegisterDumpsOfRealProcessorsGiveTheirLines) {
    for (const Processor& p : Processors()) {
        SCOPED_TRACE(p.name);
        os::fake::FakeCpu cpu;
        Load(cpu, p);
        widgets::CpuInfo info(cpu);
        EXPECT_EQ(Report(info, cpu), ExpectedLines(p));
        EXPECT_EQ(info.BrandString(), p.storedBrand);
        // The extended features are asked of AMD processors that have them, and of no other.
        const bool amdExtended = p.vendor == "AuthenticAMD" && p.leaves.count(0x80000000);
        EXPECT_EQ(Asked(cpu, 0x80000001), amdExtended);
    }
}

TEST(CpuReport, ExtendedLeavesAreReadAsFarAsTheHighestOneGoes) {
    struct Case {
        std::uint32_t highest;
        bool flags;  // leaf 0x80000001 read
        bool brand;  // leaves 0x80000002..4 read
    };
    // Only the low byte of the highest leaf decides whether there are any.
    for (const Case& c : std::vector<Case>{{0x80000000, false, false},
                                           {0x80000001, true, false},
                                           {0x80000003, true, false},
                                           {0x80000004, true, true},
                                           {0x80000100, false, false}}) {
        SCOPED_TRACE(c.highest);
        os::fake::FakeCpu cpu;
        Load(cpu, Processors()[3]);  // Athlon XP
        cpu.leaves[0x80000000].eax = c.highest;
        widgets::CpuInfo info(cpu);
        EXPECT_EQ(Asked(cpu, 0x80000001), c.flags);
        EXPECT_EQ(info.AMD3DNow(), c.flags);
        EXPECT_EQ(info.SysCallAndSysRet(), c.flags);
        EXPECT_EQ(Asked(cpu, 0x80000004), c.brand);
        EXPECT_EQ(info.BrandString(), c.brand ? "AMD Athlon(tm) XP 2500+" : "");
    }
}

TEST(CpuReport, EveryReportRefreshesTheRecord) {
    os::fake::FakeCpu cpu;
    Load(cpu, Processors()[1]);  // Ryzen 7 1700
    widgets::CpuInfo info(cpu);
    ASSERT_EQ(Report(info, cpu)[15], "当前CPU出厂号：15");

    // Another processor under the same object: new values, and the AMD-only flags go back
    // to their no-text for an Intel one.
    Load(cpu, Processors()[0]);
    auto lines = Report(info, cpu);
    EXPECT_EQ(lines[5], "当前CPU厂家名：GenuineIntel");
    EXPECT_EQ(lines[13], "当前CPUModel数：14");
    EXPECT_EQ(lines[48], "当前CPU是否支持SysCallAndSysRet：不");
    EXPECT_EQ(info.BrandString(), "");

    // CPUID gone: the record keeps what it held, only the ExistCPUInfo line changes.
    cpu.hasCpuid = false;
    cpu.asked.clear();
    lines = Report(info, cpu);
    EXPECT_TRUE(cpu.asked.empty());
    EXPECT_EQ(lines[5], "当前CPU厂家名：GenuineIntel");
    EXPECT_EQ(lines[11], "当前CPU设置分频：10");
    EXPECT_EQ(lines[18], "当前CPU是否支持FPU：是的");
    EXPECT_EQ(lines[28], "当前CPU是否支持ExistCPUInfo：不");
}

TEST(CpuReport, NameIsTakenAsTextAndRefusedWhenItIsNot) {
    os::fake::FakeCpu cpu;
    widgets::CpuInfo info(cpu);

    cpu.name = "Intel(R) Pentium(R) M processor 1.60GHz";
    EXPECT_EQ(Report(info, cpu)[1], "当前CPU频率：Intel(R) Pentium(R) M processor 1.60GHz");
    cpu.name = "兆芯 KaiXian KX-6000";
    EXPECT_EQ(Report(info, cpu)[1], "当前CPU频率：兆芯 KaiXian KX-6000");
    cpu.name.reset();
    EXPECT_EQ(Report(info, cpu)[1], "当前CPU频率：");

    // Bytes a hypervisor may put in the brand string: a lone Latin-1 byte, a cut sequence.
    for (const std::string wrong : {"Virtual CPU \xE9", "\xE5\x85"}) {
        cpu.name = wrong;
        std::vector<std::string> lines;
        try {
            WriteCpuReport(info, cpu, [&lines](const std::string& l) { lines.push_back(l); });
            ADD_FAILURE() << "a name string that is not text was taken";
        } catch (const ui::Exception& e) {
            EXPECT_STREQ(e.what(), "Invalid data type for 'ProcessorNameString'");
        }
        EXPECT_EQ(lines, std::vector<std::string>{""});  // stops after line 1
    }
}

TEST(CpuReport, ProcessorTypeTexts) {
    const std::vector<std::pair<int, std::string>> cases = {
        {386, "Intel 386"},   {486, "Intel 486"},   {586, "Intel Pentium"}, {2000, "Mips R2000"},
        {3000, "Mips R3000"}, {4000, "Mips R4000"}, {21064, "Alpha 21064"}, {0, "0"},
        {686, "686"},         {8664, "8664"},       {21164, "21164"},
    };
    for (const auto& [type, text] : cases) EXPECT_EQ(ProcessorTypeText(type), text) << type;
}

TEST(CpuReport, ProcessorCountKeepsItsLowEightBits) {
    os::fake::FakeCpu cpu;
    for (const auto& [count, shown] :
         std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {255, 255}, {256, 0}, {300, 44}}) {
        cpu.processors = count;
        EXPECT_EQ(ProcessorNumber(cpu), shown) << count;
    }
}

// x86 makers beyond Intel and AMD, from register dumps of real processors.
const std::vector<Processor>& OtherMakers() {
    static const std::vector<Processor> table = {
        // Hygon C86 7185 (Dhyana, family 0x18): AMD's design, and AMD's answers in the
        // extended leaves, so its SYSCALL and FCMOV lines and its brand string are read as
        // AMD's are. Leaves of libcpuid's tests/hygon/dhyana/hygon-c86-7185-32-core-processor.
        {"Hygon C86 7185",
         true,
         {{0, {0x0000000D, 0x6F677948, 0x656E6975, 0x6E65476E}},
          {1, {0x00900F01, 0x3E400800, 0x7CD83209, 0x178BFBFF}},
          {0x80000000, {0x8000001F, 0x6F677948, 0x656E6975, 0x6E65476E}},
          {0x80000001, {0x00900F01, 0x40000000, 0x35C233FF, 0x2FD3FBFF}}},
         "Hygon C86 7185 32-core Processor               ",
         64,
         586,
         "Hygon C86 7185 32-core Processor",
         "HygonGenuine",
         "Intel Pentium",
         1,
         0,
         15,
         "YYNYYYYYYYYYYYYYY",
         "Hygon C86 7185 32-core Processor               "},
        // Zhaoxin KaiXian KX-U6780A (KX-6000 series), which still calls itself "CentaurHauls":
        // family 7, model 59 (extended 3, model 11), stepping 0, and the leaf-1 flags the
        // kernel lists for it (fpu ... pbe, no ds), from the /proc/cpuinfo of a KX-U6780A
        // machine posted to a kernel mailing-list report. Intel's rules: no extended lines.
        {"Zhaoxin KX-U6780A",
         true,
         {{0, {0x0000000D, 0x746E6543, 0x736C7561, 0x48727561}},
          {1, {0x000307B0, 0, 0, 0xBFCBFBFF}}},
         nullptr,
         8,
         586,
         "ZHAOXIN KaiXian KX-U6780A@2.7GHz",
         "CentaurHauls",
         "Intel Pentium",
         0,
         11,
         7,
         "YYNYYYYYYYYYYYYNN",
         ""},
    };
    return table;
}

TEST(CpuReport, OtherX86MakersGiveTheirLines) {
    // Zhaoxin's own vendor text keeps its blanks on both sides, as the processor gives it.
    Processor shanghai = OtherMakers()[1];
    shanghai.name = "Zhaoxin vendor text";
    shanghai.leaves[0] = {0x0000000D, 0x68532020, 0x20206961, 0x68676E61};
    shanghai.vendor = "  Shanghai  ";
    std::vector<Processor> processors = OtherMakers();
    processors.push_back(shanghai);
    for (const Processor& p : processors) {
        SCOPED_TRACE(p.name);
        os::fake::FakeCpu cpu;
        Load(cpu, p);
        widgets::CpuInfo info(cpu);
        EXPECT_EQ(Report(info, cpu), ExpectedLines(p));
        EXPECT_EQ(info.BrandString(), p.storedBrand);
        // Hygon's extended features are asked as AMD's are; Zhaoxin's are not.
        EXPECT_EQ(Asked(cpu, 0x80000001), p.vendor == "HygonGenuine");
    }
}

}  // namespace
