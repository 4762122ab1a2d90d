#include "scan/static/CpuReport.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

#include "platform/os/Cpu.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Exception.h"
#include "platform/widgets/CpuInfo.h"

namespace {

using Info = widgets::CpuInfo;

// The yes/no lines in the report's order: label, property.
constexpr std::array<std::pair<const char*, bool (Info::*)() const>, 17> kFeatureLines = {{
    {"当前CPU是否支持FPU：", &Info::FPU},
    {"当前CPU是否支持MMX：", &Info::MMX},
    {"当前CPU是否支持AMD3DNow：", &Info::AMD3DNow},
    {"当前CPU是否支持APIC：", &Info::APIC},
    {"当前CPU是否支持K86_ModelSpecificRegisters：", &Info::K86_ModelSpecificRegisters},
    {"当前CPU是否支持ExistCPUInfo：", &Info::ExistCPUInfo},
    {"当前CPU是否支持Cond_MOVE_Instruct：", &Info::Cond_MOVE_Instruct},
    {"当前CPU是否支持VirtualModeExtensions：", &Info::VirtualModeExtensions},
    {"当前CPU是否支持DebuggingExtensions：", &Info::DebuggingExtensions},
    {"当前CPU是否支持PageSizeExtensions：", &Info::PageSizeExtensions},
    {"当前CPU是否支持TimeStampCoutner：", &Info::TimeStampCoutner},
    {"当前CPU是否支持MachineCheckException：", &Info::MachineCheckException},
    {"当前CPU是否支持CMP_XCHG_8B：", &Info::CMP_XCHG_8B},
    {"当前CPU是否支持MemoryTypeRangeRegisters：", &Info::MemoryTypeRangeRegisters},
    {"当前CPU是否支持GlobalPaging：", &Info::GlobalPaging},
    {"当前CPU是否支持SysCallAndSysRet：", &Info::SysCallAndSysRet},
    {"当前CPU是否支持FPCond_MOVE_Instruct：", &Info::FPCond_MOVE_Instruct},
}};

// Processor types with a name of their own.
constexpr std::array<std::pair<int, const char*>, 7> kProcessorTypes = {{
    {386, "Intel 386"},
    {486, "Intel 486"},
    {586, "Intel Pentium"},
    {2000, "Mips R2000"},
    {3000, "Mips R3000"},
    {4000, "Mips R4000"},
    {21064, "Alpha 21064"},
}};

// The processor's name: absent is empty, text is taken as it stands, and bytes that are not
// text (a hypervisor may put anything there) are refused, as a value of the wrong type is.
std::string NameString(std::optional<std::string> name) {
    if (!name) return {};
    if (!text::IsValidUtf8(*name))
        throw ui::Exception(ui::Format(ui::kInvalidDataType, "ProcessorNameString"));
    return std::move(*name);
}

// The values of lines 2 to 18, the same for every architecture.
struct HeadValues {
    std::string name;
    int processors;
    std::string vendor;
    std::string cpuName;
    std::string type;
    int stepping;
    int model;
    int family;
};

void WriteHeadLines(const HeadValues& v, const std::function<void(const std::string&)>& add) {
    const auto pair = [&add](const std::string& line) {
        add(line);
        add(std::string());
    };
    pair("当前CPU频率：" + v.name);
    pair("当前CPU个数：" + std::to_string(v.processors));
    pair("当前CPU厂家名：" + v.vendor);
    pair("当前CPUID字符：" + v.cpuName);
    pair("当前CPU类型：" + v.type);
    pair("当前CPU设置分频：" + std::to_string(v.stepping));
    pair("当前CPUModel数：" + std::to_string(v.model));
    pair("当前CPU出厂号：" + std::to_string(v.family));
    add(std::string());
}

std::string YesNo(bool value) {
    return value ? "是的" : "不";
}

// A register's value in hexadecimal, as wide as it needs to be: 8 digits, or 16 for one with
// bits above the low 32.
std::string RegisterText(const std::optional<std::uint64_t>& value) {
    if (!value) return {};
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "0x%0*llX", *value >> 32 ? 16 : 8,
                  static_cast<unsigned long long>(*value));
    return buffer;
}

}  // namespace

std::string ProcessorTypeText(int type) {
    for (const auto& [number, text] : kProcessorTypes)
        if (number == type) return text;
    return std::to_string(type);
}

int ProcessorNumber(os::Cpu& cpu) {
    return static_cast<std::uint8_t>(cpu.ActiveProcessors());
}

void WriteCpuReport(widgets::CpuInfo& info, os::Cpu& cpu,
                    const std::function<void(const std::string&)>& add) {
    add(std::string());
    info.GetInfo();
    // A processor without CPUID tells what it is through its architecture's own sources.
    const std::optional<os::ProcessorIdentity> identity =
        info.ExistCPUInfo() ? std::nullopt : cpu.Identity();
    if (identity) {
        WriteIdentityLines(*identity, NameString(identity->name), ProcessorNumber(cpu), add);
        return;
    }
    const std::string name = NameString(cpu.ProcessorName());
    WriteHeadLines(
        {name, ProcessorNumber(cpu), info.IDString(), info.CPUName(),
         ProcessorTypeText(cpu.ProcessorType()), info.Stepping(), info.Model(), info.Family()},
        add);
    for (const auto& [label, property] : kFeatureLines) {
        add(label + YesNo((info.*property)()));
        add(std::string());
    }
}

void WriteIdentityLines(const os::ProcessorIdentity& identity, const std::string& name,
                        int processors, const std::function<void(const std::string&)>& add) {
    WriteHeadLines({name, processors, identity.vendor, identity.vendor, identity.type,
                    identity.revision, identity.part, identity.variant},
                   add);
    // Floating point is every architecture's own; the other lines name x86 features.
    for (const auto& [label, property] : kFeatureLines) {
        add(label + YesNo(property == &Info::FPU && identity.fpu));
        add(std::string());
    }
    for (const os::ArchitectureFeature& feature : identity.features) {
        add("当前CPU是否支持" + feature.name + "：" + YesNo(feature.present));
        add(std::string());
    }
    if (identity.registerName.empty()) return;
    add("当前CPU识别寄存器" + identity.registerName + "：" + RegisterText(identity.registerValue));
    add(std::string());
}
