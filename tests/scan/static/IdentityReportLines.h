#pragma once
// What the processor report shows for a processor without CPUID that its architecture
// identifies: captured /proc/cpuinfo fixtures, the report over the fake provider, and the
// lines a row of facts must give.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/os/Cpu.h"
#include "platform/os/fake/FakeCpu.h"
#include "platform/widgets/CpuInfo.h"
#include "scan/static/CpuReport.h"

namespace identity_report {

// A captured /proc/cpuinfo of tests/platform/text/data/cpuinfo without the comment lines in
// front that say where it came from.
inline std::string CapturedCpuinfo(const std::string& name) {
    std::ifstream in(std::string(VANTREL_SOURCE_DIR "/tests/platform/text/data/cpuinfo/") + name +
                     ".txt");
    EXPECT_TRUE(in) << name;
    std::string text, line;
    bool heading = true;
    while (std::getline(in, line)) {
        if (heading && line.starts_with("#")) continue;
        heading = false;
        text += line + "\n";
    }
    return text;
}

// A processor without CPUID whose identity the Linux provider made, on `processors`
// processors.
inline os::fake::FakeCpu WithoutCpuid(os::ProcessorIdentity identity, int processors) {
    os::fake::FakeCpu cpu;
    cpu.hasCpuid = false;
    cpu.processorType = 0;
    cpu.processors = processors;
    cpu.name.reset();
    cpu.identity = std::move(identity);
    return cpu;
}

inline std::vector<std::string> Report(os::fake::FakeCpu& cpu) {
    widgets::CpuInfo info(cpu);
    std::vector<std::string> lines;
    WriteCpuReport(info, cpu, [&lines](const std::string& l) { lines.push_back(l); });
    return lines;
}

struct ExpectedHead {
    std::string name;
    int processors;
    std::string vendor, type;
    int revision, part, variant;
    bool fpu;
};

inline std::string YesNo(bool value) {
    return value ? "是的" : "不";
}

// Lines 1 to 52: the facts under their labels, FPU as given and "不" on every other line
// that names an x86 feature.
inline std::vector<std::string> CommonLines(const ExpectedHead& e) {
    const auto n = [](int v) { return std::to_string(v); };
    std::vector<std::string> lines = {"", "当前CPU频率：" + e.name,
                                      "", "当前CPU个数：" + n(e.processors),
                                      "", "当前CPU厂家名：" + e.vendor,
                                      "", "当前CPUID字符：" + e.vendor,
                                      "", "当前CPU类型：" + e.type,
                                      "", "当前CPU设置分频：" + n(e.revision),
                                      "", "当前CPUModel数：" + n(e.part),
                                      "", "当前CPU出厂号：" + n(e.variant),
                                      "", ""};
    const char* x86[] = {"FPU",
                         "MMX",
                         "AMD3DNow",
                         "APIC",
                         "K86_ModelSpecificRegisters",
                         "ExistCPUInfo",
                         "Cond_MOVE_Instruct",
                         "VirtualModeExtensions",
                         "DebuggingExtensions",
                         "PageSizeExtensions",
                         "TimeStampCoutner",
                         "MachineCheckException",
                         "CMP_XCHG_8B",
                         "MemoryTypeRangeRegisters",
                         "GlobalPaging",
                         "SysCallAndSysRet",
                         "FPCond_MOVE_Instruct"};
    for (const char* name : x86) {
        lines.push_back(std::string("当前CPU是否支持") + name + "：" +
                        YesNo(std::string(name) == "FPU" && e.fpu));
        lines.push_back("");
    }
    return lines;
}

// The lines after line 52: one per feature, `flags` giving 是的 (Y) or 不 (N) in order, and
// the register line when there is a register.
inline void AddFeatureLines(std::vector<std::string>& lines,
                            const std::vector<std::string>& features, const std::string& flags) {
    EXPECT_EQ(features.size(), flags.size());
    for (std::size_t i = 0; i < features.size() && i < flags.size(); ++i) {
        lines.push_back("当前CPU是否支持" + features[i] + "：" + YesNo(flags[i] == 'Y'));
        lines.push_back("");
    }
}

inline void AddRegisterLine(std::vector<std::string>& lines, const std::string& name,
                            const std::string& value) {
    lines.push_back("当前CPU识别寄存器" + name + "：" + value);
    lines.push_back("");
}

}  // namespace identity_report
