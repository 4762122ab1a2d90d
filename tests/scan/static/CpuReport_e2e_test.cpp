// The processor report on this machine against the processor itself: CPUID asked here, with
// a bit table of the test's own, so a wrong bit in the report's table fails; the name against
// /proc/cpuinfo, where the report takes it from; the count against what lscpu counts online.
// And the real program's pane copied as a user copies it.

#include <gtest/gtest.h>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#define VANTREL_HAS_CPUID 1
#else
#define VANTREL_HAS_CPUID 0
#endif

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/os/Cpu.h"
#include "platform/os/linux/LinuxProvider.h"
#include "platform/widgets/CpuInfo.h"
#include "scan/static/CpuReport.h"
#include "tests/support/E2e.h"

namespace {

using namespace std::chrono_literals;

constexpr char kMainCaption[] = "TovikriziV2.00";
constexpr char kFeaturePrefix[] = "当前CPU是否支持";
constexpr char kColon[] = "：";

std::string Trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    return s;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A field of the first processor in /proc/cpuinfo, as grep and cut read it.
std::string CpuInfoField(const std::string& name) {
    return Trimmed(e2e::Run("grep -m1 '^" + name +
                            "[[:space:]]*:' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //'"));
}

enum class Reg { Eax, Ebx, Ecx, Edx };

// One CPUID leaf as this test reads it; nothing when the processor has no such leaf.
struct Leaf {
    bool present = false;
    std::uint32_t eax = 0, ebx = 0, ecx = 0, edx = 0;
    std::uint32_t Get(Reg r) const {
        switch (r) {
            case Reg::Eax:
                return eax;
            case Reg::Ebx:
                return ebx;
            case Reg::Ecx:
                return ecx;
            case Reg::Edx:
                return edx;
        }
        return 0;
    }
};

Leaf Cpuid([[maybe_unused]] std::uint32_t leaf) {
    Leaf l;
#if VANTREL_HAS_CPUID
    unsigned a = 0, b = 0, c = 0, d = 0;
    // __get_cpuid_count checks the leaf against the highest one of its range first.
    l.present = __get_cpuid_count(leaf, 0, &a, &b, &c, &d) != 0;
    l.eax = a, l.ebx = b, l.ecx = c, l.edx = d;
#endif
    return l;
}

// The vendor text of leaf 0: EBX, EDX, ECX in that order.
std::string CpuidVendor() {
    const Leaf l = Cpuid(0);
    if (!l.present) return {};
    char text[13] = {};
    std::memcpy(text, &l.ebx, 4);
    std::memcpy(text + 4, &l.edx, 4);
    std::memcpy(text + 8, &l.ecx, 4);
    return text;
}

// Where each yes/no line of the report reads its answer, as the processor manuals document
// the bits. The extended ones are asked of AMD processors only.
struct FeatureBit {
    const char* property;
    std::uint32_t leaf;
    Reg reg;
    int bit;
    bool amdOnly;
};
constexpr std::array<FeatureBit, 16> kFeatureBits = {{
    {"FPU", 1, Reg::Edx, 0, false},
    {"VirtualModeExtensions", 1, Reg::Edx, 1, false},
    {"DebuggingExtensions", 1, Reg::Edx, 2, false},
    {"PageSizeExtensions", 1, Reg::Edx, 3, false},
    {"TimeStampCoutner", 1, Reg::Edx, 4, false},
    {"K86_ModelSpecificRegisters", 1, Reg::Edx, 5, false},
    {"MachineCheckException", 1, Reg::Edx, 7, false},
    {"CMP_XCHG_8B", 1, Reg::Edx, 8, false},
    {"APIC", 1, Reg::Edx, 9, false},
    {"MemoryTypeRangeRegisters", 1, Reg::Edx, 12, false},
    {"GlobalPaging", 1, Reg::Edx, 13, false},
    {"Cond_MOVE_Instruct", 1, Reg::Edx, 15, false},
    {"MMX", 1, Reg::Edx, 23, false},
    {"SysCallAndSysRet", 0x80000001, Reg::Edx, 11, true},
    {"FPCond_MOVE_Instruct", 0x80000001, Reg::Edx, 16, true},
    {"AMD3DNow", 0x80000001, Reg::Edx, 31, true},
}};

class CpuReportE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (ReadFile("/proc/cpuinfo").empty()) GTEST_SKIP() << "no /proc/cpuinfo";
        WriteCpuReport(info, cpu, [this](const std::string& l) { lines.push_back(l); });
    }
    // The value after `label` on the report's line that starts with it.
    std::string Value(const std::string& label) const {
        for (const auto& line : lines)
            if (line.starts_with(label)) return line.substr(label.size());
        ADD_FAILURE() << "no line " << label;
        return {};
    }
    // The yes/no lines as the report wrote them: the name between "当前CPU是否支持" and the
    // colon, and the answer after it.
    std::map<std::string, std::string> FeatureLines() const {
        std::map<std::string, std::string> shown;
        for (const auto& line : lines) {
            if (!line.starts_with(kFeaturePrefix)) continue;
            const std::string rest = line.substr(std::strlen(kFeaturePrefix));
            const auto colon = rest.find(kColon);
            if (colon == std::string::npos) {
                ADD_FAILURE() << "no colon in " << line;
                continue;
            }
            EXPECT_TRUE(shown.emplace(rest.substr(0, colon), rest.substr(colon + 3)).second)
                << "twice: " << line;
        }
        return shown;
    }

    os::linux_::LinuxProvider linux_;
    os::Cpu& cpu = *linux_.Get().cpu;
    widgets::CpuInfo info{cpu};
    std::vector<std::string> lines;
};

TEST_F(CpuReportE2e, IdentityAgreesWithCpuidAndTheNameWithProcCpuinfo) {
    ASSERT_EQ(lines.size(), 52u);
    // The name is what the kernel keeps in "model name", as the report takes it.
    EXPECT_EQ(Value("当前CPU频率："), CpuInfoField("model name"));
    if (!VANTREL_HAS_CPUID) {
        // No CPUID here: the shortened form.
        EXPECT_EQ(Value("当前CPU厂家名："), "");
        EXPECT_EQ(Value("当前CPU出厂号："), "0");
        EXPECT_EQ(Value("当前CPU是否支持ExistCPUInfo："), "不");
        EXPECT_EQ(Value("当前CPU类型："), "0");
        return;
    }
    const std::string vendor = CpuidVendor();
    ASSERT_EQ(vendor.size(), 12u) << "CPUID leaf 0 gave no vendor";
    EXPECT_EQ(Value("当前CPU厂家名："), vendor);
    EXPECT_EQ(Value("当前CPUID字符："), vendor);
    EXPECT_EQ(Value("当前CPU类型："), "Intel Pentium");
    EXPECT_EQ(Value("当前CPU是否支持ExistCPUInfo："), "是的");
    // Leaf 1's EAX: stepping, model and family in its low three nibbles; the report shows
    // them without the extended family and model.
    const Leaf signature = Cpuid(1);
    ASSERT_TRUE(signature.present);
    EXPECT_EQ(Value("当前CPU设置分频："), std::to_string(signature.eax & 0xF));
    EXPECT_EQ(Value("当前CPUModel数："), std::to_string((signature.eax >> 4) & 0xF));
    EXPECT_EQ(Value("当前CPU出厂号："), std::to_string((signature.eax >> 8) & 0xF));
}

TEST_F(CpuReportE2e, ProcessorCountIsWhatLscpuCountsOnline) {
    if (e2e::Run("command -v lscpu").empty()) GTEST_SKIP() << "lscpu not installed";
    const int online = std::stoi(e2e::Run("lscpu --parse=CPU --online | grep -cv '^#'"));
    EXPECT_EQ(Value("当前CPU个数："), std::to_string(online % 256));
}

// Each yes/no line against the bit CPUID gives this process, not against the flags the
// kernel chooses to show (a kernel hides "mtrr" under a hypervisor that offers no MTRRs,
// for one).
TEST_F(CpuReportE2e, FeatureLinesAgreeWithTheCpuidBitsReadHere) {
    if (!VANTREL_HAS_CPUID) GTEST_SKIP() << "no CPUID on this architecture";
    const std::map<std::string, std::string> shown = FeatureLines();
    // Every line is one of ours, and ours all show; ExistCPUInfo is checked with the identity.
    std::set<std::string> expectedNames{"ExistCPUInfo"};
    for (const FeatureBit& f : kFeatureBits) expectedNames.insert(f.property);
    std::set<std::string> shownNames;
    for (const auto& [name, answer] : shown) shownNames.insert(name);
    ASSERT_EQ(shownNames, expectedNames);

    const bool amd = CpuidVendor() == "AuthenticAMD";
    int yes = 0;
    for (const FeatureBit& f : kFeatureBits) {
        const Leaf leaf = Cpuid(f.leaf);
        const bool set = leaf.present && ((leaf.Get(f.reg) >> f.bit) & 1u);
        const bool asked = amd || !f.amdOnly;
        const std::string expected = asked && set ? "是的" : "不";
        EXPECT_EQ(shown.at(f.property), expected)
            << f.property << ": CPUID 0x" << std::hex << f.leaf << " bit " << std::dec << f.bit
            << (set ? " set" : " clear") << (asked ? "" : ", not asked of this vendor");
        yes += expected == "是的";
    }
    // Every x86 processor with CPUID has an FPU and a time-stamp counter: the reads are real.
    EXPECT_GE(yes, 2);
}

// The real program: the menu item "CPU 检测列表", then the pane selected and copied.
TEST(CpuReportProgramE2e, PaneCopiedFromTheProgramHoldsTheReport) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    for (const char* tool : {"xdotool", "xclip"})
        if (e2e::Run(std::string("command -v ") + tool).empty())
            GTEST_SKIP() << tool << " not installed";
    // A copy of its own: the companion beside the built program must not start.
    e2e::TempDir dir;
    const std::string program = dir.Path() + "/Vantrel";
    std::filesystem::copy_file(e2e::BinDir() + "/Vantrel", program);
    e2e::Process vantrel(program);
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); }));

    const auto pointer = [] { return e2e::Run("xdotool getmouselocation --shell"); };
    e2e::Run("xdotool mousemove 1 1");
    const std::string parked = pointer();
    ASSERT_TRUE(e2e::OpenMenu(kMainCaption, "alt+j"));
    ASSERT_TRUE(e2e::PickInMenu("Down Return"));
    // After the report the pointer stands on the pane's scroll bar.
    ASSERT_TRUE(e2e::WaitFor([&] { return pointer() != parked; }));
    std::map<std::string, int> at;
    std::istringstream shell(pointer());
    for (std::string line; std::getline(shell, line);)
        if (const auto eq = line.find('='); eq != std::string::npos)
            at[line.substr(0, eq)] = std::stoi(line.substr(eq + 1));
    // Clicked and copied again until the copy holds the report: a loaded machine may take the
    // keys before the pane has the focus.
    const std::string inPane = std::to_string(at["X"] - 120) + " " + std::to_string(at["Y"] + 40);
    std::string copied;
    e2e::WaitFor([&] {
        e2e::Run("xdotool mousemove " + inPane + " click 1 key --clearmodifiers ctrl+a ctrl+c");
        copied = e2e::Run("xclip -o -selection clipboard 2>/dev/null");
        return copied.find("当前CPU厂家名") != std::string::npos;
    });

    os::linux_::LinuxProvider linux_;
    widgets::CpuInfo info(*linux_.Get().cpu);
    std::string expected;
    WriteCpuReport(info, *linux_.Get().cpu,
                   [&expected](const std::string& l) { expected += l + "\n"; });
    EXPECT_EQ(copied + "\n", expected);
    EXPECT_TRUE(vantrel.Running());
}

}  // namespace
