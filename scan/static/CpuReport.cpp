#include "scan/static/CpuReport.h"

#include <array>
#include <cstdint>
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
std::string NameString(os::Cpu& cpu) {
    auto name = cpu.ProcessorName();
    if (!name) return {};
    if (!text::IsValidUtf8(*name))
        throw ui::Exception(ui::Format(ui::kInvalidDataType, "ProcessorNameString"));
    return std::move(*name);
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
    auto line = [&add](const std::string& label, const std::string& value) { add(label + value); };
    const auto blank = [&add] { add(std::string()); };

    blank();
    info.GetInfo();
    const std::string name = NameString(cpu);
    line("当前CPU频率：", name);
    blank();
    line("当前CPU个数：", std::to_string(ProcessorNumber(cpu)));
    blank();
    line("当前CPU厂家名：", info.IDString());
    blank();
    line("当前CPUID字符：", info.CPUName());
    blank();
    line("当前CPU类型：", ProcessorTypeText(cpu.ProcessorType()));
    blank();
    line("当前CPU设置分频：", std::to_string(info.Stepping()));
    blank();
    line("当前CPUModel数：", std::to_string(info.Model()));
    blank();
    line("当前CPU出厂号：", std::to_string(info.Family()));
    blank();
    blank();
    for (const auto& [label, property] : kFeatureLines) {
        line(label, (info.*property)() ? "是的" : "不");
        blank();
    }
}
