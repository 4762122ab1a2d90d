// The processor report on this machine against what the kernel says in /proc/cpuinfo and
// what lscpu counts, and the real program's pane copied as a user copies it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "platform/os/Cpu.h"
#include "platform/os/linux/LinuxProvider.h"
#include "platform/packs/TLMDCPUInfoObject.h"
#include "scan/static/CpuReport.h"
#include "tests/support/E2e.h"

namespace {

using namespace std::chrono_literals;

constexpr char kMainCaption[] = "TovikriziV2.00";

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

bool IsX86() {
    const std::string machine = Trimmed(e2e::Run("uname -m"));
    return machine == "x86_64" ||
           (machine.size() == 4 && machine[0] == 'i' && machine.substr(2) == "86");
}

// Why the kernel may leave out of its flags a bit the processor reports; nothing when it
// should not.
std::optional<std::string> WhyTheKernelHides(const std::string& flag) {
    const std::string cmdline = ReadFile("/proc/cmdline");
    if (cmdline.find("clearcpuid=") != std::string::npos)
        return "clearcpuid= on the kernel command line clears chosen flags";
    if (flag == "apic" && (cmdline.find("nolapic") != std::string::npos ||
                           cmdline.find("disableapic") != std::string::npos))
        return "the local APIC is switched off on the kernel command line";
    // A paravirtualised Xen guest cannot use these and the kernel drops them.
    static const std::set<std::string> xenPv = {"de", "pse", "pge", "mtrr", "vme", "mce", "apic"};
    if (xenPv.count(flag) && Trimmed(ReadFile("/sys/hypervisor/type")) == "xen" &&
        !std::filesystem::exists("/sys/firmware/acpi"))
        return "a paravirtualised Xen guest drops " + flag;
    return std::nullopt;
}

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

    os::linux_::LinuxProvider linux_;
    os::Cpu& cpu = *linux_.Get().cpu;
    packs::TLMDCPUInfoObject info{cpu};
    std::vector<std::string> lines;
};

TEST_F(CpuReportE2e, IdentityAgreesWithProcCpuinfo) {
    ASSERT_EQ(lines.size(), 52u);
    EXPECT_EQ(Value("当前CPU频率："), CpuInfoField("model name"));
    if (!IsX86()) {
        // No CPUID here: the shortened form.
        EXPECT_EQ(Value("当前CPU厂家名："), "");
        EXPECT_EQ(Value("当前CPU出厂号："), "0");
        EXPECT_EQ(Value("当前CPU是否支持ExistCPUInfo："), "不");
        EXPECT_EQ(Value("当前CPU类型："), "0");
        return;
    }
    const std::string vendor = CpuInfoField("vendor_id");
    EXPECT_EQ(Value("当前CPU厂家名："), vendor);
    EXPECT_EQ(Value("当前CPUID字符："), vendor);
    EXPECT_EQ(Value("当前CPU类型："), "Intel Pentium");
    EXPECT_EQ(Value("当前CPU是否支持ExistCPUInfo："), "是的");
    // The kernel adds the extended family and model; the report shows the four-bit fields.
    const int family = std::stoi(CpuInfoField("cpu family"));
    const int model = std::stoi(CpuInfoField("model"));
    EXPECT_EQ(Value("当前CPU出厂号："), std::to_string(family < 15 ? family : 15));
    EXPECT_EQ(Value("当前CPUModel数："), std::to_string(model & 0xF));
    EXPECT_EQ(Value("当前CPU设置分频："), CpuInfoField("stepping"));
}

TEST_F(CpuReportE2e, ProcessorCountIsWhatLscpuCountsOnline) {
    if (e2e::Run("command -v lscpu").empty()) GTEST_SKIP() << "lscpu not installed";
    const int online = std::stoi(e2e::Run("lscpu --parse=CPU --online | grep -cv '^#'"));
    EXPECT_EQ(Value("当前CPU个数："), std::to_string(online % 256));
}

TEST_F(CpuReportE2e, FeatureLinesAgreeWithTheKernelFlags) {
    if (!IsX86()) GTEST_SKIP() << "no CPUID on this architecture";
    std::istringstream words(CpuInfoField("flags"));
    std::set<std::string> flags;
    for (std::string w; words >> w;) flags.insert(w);
    ASSERT_FALSE(flags.empty());
    const bool amd = CpuInfoField("vendor_id") == "AuthenticAMD";

    // Kernel flag of each line's CPUID bit. FPCond_MOVE_Instruct (extended bit 16) has no
    // flag of its own in the kernel and is left out here.
    const std::vector<std::pair<std::string, std::string>> lineFlags = {
        {"FPU", "fpu"},
        {"VirtualModeExtensions", "vme"},
        {"DebuggingExtensions", "de"},
        {"PageSizeExtensions", "pse"},
        {"TimeStampCoutner", "tsc"},
        {"K86_ModelSpecificRegisters", "msr"},
        {"MachineCheckException", "mce"},
        {"CMP_XCHG_8B", "cx8"},
        {"APIC", "apic"},
        {"MemoryTypeRangeRegisters", "mtrr"},
        {"GlobalPaging", "pge"},
        {"Cond_MOVE_Instruct", "cmov"},
        {"MMX", "mmx"},
        {"SysCallAndSysRet", "syscall"},
        {"AMD3DNow", "3dnow"},
    };
    const std::set<std::string> amdOnly = {"syscall", "3dnow"};
    for (const auto& [property, flag] : lineFlags) {
        SCOPED_TRACE(property);
        const std::string shown = Value("当前CPU是否支持" + property + "：");
        if (amdOnly.count(flag) && !amd) {
            EXPECT_EQ(shown, "不") << "only AMD processors are asked";
            continue;
        }
        if (flags.count(flag)) {
            EXPECT_EQ(shown, "是的") << flag;
        } else if (shown == "是的") {
            const auto why = WhyTheKernelHides(flag);
            EXPECT_TRUE(why) << "the processor reports " << flag << " but the kernel hides it";
            if (why) std::cout << "[ NOTE ] " << flag << ": " << *why << "\n";
        }
    }
    if (!amd) {
        EXPECT_EQ(Value("当前CPU是否支持FPCond_MOVE_Instruct："), "不");
    }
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
    e2e::Run("xdotool mousemove " + std::to_string(at["X"] - 120) + " " +
             std::to_string(at["Y"] + 40) + " click 1");
    e2e::Run("xdotool key --clearmodifiers ctrl+a ctrl+c");
    std::string copied;
    e2e::WaitFor(
        [&] {
            copied = e2e::Run("xclip -o -selection clipboard 2>/dev/null");
            return copied.find("当前CPU厂家名") != std::string::npos;
        },
        10s);

    os::linux_::LinuxProvider linux_;
    packs::TLMDCPUInfoObject info(*linux_.Get().cpu);
    std::string expected;
    WriteCpuReport(info, *linux_.Get().cpu,
                   [&expected](const std::string& l) { expected += l + "\n"; });
    EXPECT_EQ(copied + "\n", expected);
    EXPECT_TRUE(vantrel.Running());
}

}  // namespace
