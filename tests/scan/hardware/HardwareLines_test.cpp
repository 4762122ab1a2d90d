// The hardware pages' lines from the machine's sources: which source wins, what a user may
// not read, and the one line that says why nothing could be read.

#include "scan/hardware/HardwareLines.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/text/UdevRecord.h"
#include "tests/scan/hardware/HardwareFixtures.h"
#include "tests/scan/hardware/SmbiosDumps.h"

namespace hardware {
namespace {

using os::SourceState;

// The desktop's sources as root reads them: the tables, dmi/id and udev's record.
os::HardwareSources Desktop() {
    // Only the tables, dmi/id and udev are set; every other source keeps its default state.
    os::HardwareSources s;
    s.smbiosState = SourceState::kRead;
    s.smbiosEntryPoint = hardware_test::ReadMachineFile(
        "desktop-ddr4", "sys/firmware/dmi/tables/smbios_entry_point");
    // The entry point and the table are raw bytes read from the fixture machine's /sys files.
    s.smbiosTable = hardware_test::ReadMachineFile("desktop-ddr4", "sys/firmware/dmi/tables/DMI");
    s.dmiIdState = SourceState::kRead;
    // Only two dmi/id keys, with values that differ from the tables, so a test can tell which
    // source supplied a line.
    s.dmiId = {{"sys_vendor", "ASUS"}, {"product_name", "System Product Name"}};
    // udev's database record is parsed into its properties, in the same form the program reads
    // them.
    s.udevMemory = text::UdevRecordProperties(
        hardware_test::ReadMachineFile("desktop-ddr4", "run/udev/data/+dmi:id"));
    return s;
}

// Returns the first line with that label, so repeated module labels yield only the first module's
// value; a missing label yields a sentinel that names it in the failure message.
std::string ValueOf(const std::vector<HardwareLine>& lines, const std::string& label) {
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [&](const HardwareLine& l) { return l.label == label; });
    return found == lines.end() ? "(no line " + label + ")" : found->value;
}

TEST(HardwareLines, WithoutTablesEachPageSaysWhyInItsFirstLine) {
    struct Case {
        const char* what;
        SourceState tables;
        const char* why;
    } const cases[] = {
        {"absent", SourceState::kAbsent, "本机没有固件表 (无 SMBIOS/DMI 信息)"},
        {"root only", SourceState::kDenied,
         "需要管理员权限 (/sys/firmware/dmi/tables 只有 root 可读)"},
        {"failed", SourceState::kFailed, "无法读取 (固件表已损坏或读取失败)"},
    };
    for (const Case& c : cases) {
        // Every other source is left at its default, so the tables' state is the only thing that
        // varies between cases.
        os::HardwareSources sources;
        sources.smbiosState = c.tables;
        const HardwareLine first{"固件表", c.why};
        const auto machine = MachineLines(GatherMachine(sources));
        // 2 << 30 bytes is 2 GiB and is shown as "2 GB"; MemTotal still shows even without tables.
        const auto memory = MemoryLines(GatherMemory(sources, std::uint64_t{2} << 30));
        EXPECT_EQ(machine.front(), first) << c.what;
        EXPECT_EQ(memory.front(), first) << c.what;
        // The why-line appears exactly once on the machine page.
        EXPECT_EQ(std::count(machine.begin(), machine.end(), first), 1) << c.what;
        EXPECT_EQ(ValueOf(memory, "系统可用内存 (MemTotal)"), "2 GB") << c.what;
        // With neither tables nor dmi/id there is no manufacturer line at all, rather than an
        // empty one.
        EXPECT_EQ(ValueOf(machine, "计算机制造商"), "(no line 计算机制造商)") << c.what;
    }
}

TEST(HardwareLines, TheTablesWinOverDmiIdAndTheirSlotsAreListed) {
    const os::HardwareSources sources = Desktop();
    const auto machine = MachineLines(GatherMachine(sources));
    // The SMBIOS version in this line is the dump's 3.3, taken from its entry point.
    EXPECT_EQ(ValueOf(machine, "信息来源"), "SMBIOS 3.3 固件表");
    EXPECT_EQ(ValueOf(machine, "主板型号"), "PRIME B550M-A");
    EXPECT_EQ(ValueOf(machine, "机箱类型"), "台式机 (Desktop)");
    EXPECT_EQ(ValueOf(machine, "UUID"), "8a7e3f00-5d1c-11ec-8c2e-2cf05d3a91b7");
    EXPECT_EQ(ValueOf(machine, "虚拟机"), "否 (物理机)");
    // udev's record has whole volts for 1.2 V: root reads the modules from the tables.
    const auto memory = MemoryLines(GatherMemory(sources, std::uint64_t{31} << 30));
    EXPECT_EQ(ValueOf(memory, "信息来源"), "SMBIOS 3.3 固件表");
    EXPECT_EQ(ValueOf(memory, "  电压"), "1.2 V");
    EXPECT_EQ(ValueOf(memory, "内存插槽数"), "4");
    EXPECT_EQ(ValueOf(memory, "最大支持内存"), "128 GB");
    // A slot's label is its locator and bank locator joined by " / ".
    EXPECT_EQ(ValueOf(memory, "DIMM_A1 / BANK 0"), "未安装内存条");
    EXPECT_EQ(ValueOf(memory, "DIMM_A2 / BANK 1"), "16 GB");
    // The total adds up only the installed modules' sizes.
    EXPECT_EQ(ValueOf(memory, "内存条合计"), "32 GB");
    EXPECT_EQ(ValueOf(memory, "系统可用内存 (MemTotal)"), "31 GB");
}

TEST(HardwareLines, AWholeUdevRecordIsReadBeforeTheTables) {
    os::HardwareSources sources = Desktop();
    // Once devices 1 and 3 carry a fractional voltage, the record is read before the tables even
    // though the tables are readable.
    for (const char* n : {"1", "3"})
        sources.udevMemory[std::string("MEMORY_DEVICE_") + n + "_CONFIGURED_VOLTAGE"] = "1.35";
    // A MemTotal of 0 is shown as 未知.
    const auto memory = MemoryLines(GatherMemory(sources, 0));
    EXPECT_EQ(ValueOf(memory, "信息来源"), "udev 内存记录");
    EXPECT_EQ(ValueOf(memory, "  电压"), "1.35 V");
    EXPECT_EQ(ValueOf(memory, "  额定速度"), "3200 MT/s");
    EXPECT_EQ(ValueOf(memory, "系统可用内存 (MemTotal)"), "未知");
}

TEST(HardwareLines, AUserReadsDmiIdAndUdevAndIsToldWhatNeedsRoot) {
    os::HardwareSources sources = Desktop();
    // The tables are denied and emptied, so only dmi/id and udev remain, as for a user without
    // root.
    sources.smbiosState = SourceState::kDenied;
    sources.smbiosEntryPoint.clear();
    sources.smbiosTable.clear();
    // Chassis type 10 is expected to show as 笔记本电脑 (Notebook).
    sources.dmiId["chassis_type"] = "10";
    sources.dmiIdUnread = {{"product_serial", SourceState::kDenied},
                           {"product_uuid", SourceState::kDenied}};
    // Emptying udev's serials makes the memory page show the needs-root text for every module
    // serial.
    for (auto& [name, value] : sources.udevMemory)
        if (name.find("SERIAL_NUMBER") != std::string::npos) value.clear();
    const auto machine = MachineLines(GatherMachine(sources));
    EXPECT_EQ(ValueOf(machine, "信息来源"), "/sys/class/dmi/id");
    EXPECT_EQ(ValueOf(machine, "计算机制造商"), "ASUS");
    EXPECT_EQ(ValueOf(machine, "序列号"), kNeedsRootText);
    EXPECT_EQ(ValueOf(machine, "UUID"), kNeedsRootText);
    // A key that is neither in dmiId nor recorded in dmiIdUnread is shown as (未提供), not as needing
    // root.
    EXPECT_EQ(ValueOf(machine, "主板序列号"), "(未提供)");  // not root's: there is none
    EXPECT_EQ(ValueOf(machine, "机箱类型"), "笔记本电脑 (Notebook)");
    const auto memory = MemoryLines(GatherMemory(sources, 0));
    EXPECT_EQ(ValueOf(memory, "信息来源"), "udev 内存记录");
    EXPECT_EQ(ValueOf(memory, "  序列号"), kNeedsRootText);
}

TEST(HardwareLines, BootModeSecureBootVirtualMachineAndDeviceTree) {
    os::HardwareSources sources;
    sources.deviceTreeState = SourceState::kRead;
    // Explicit lengths keep the NUL bytes: the model's trailing NUL is dropped, and the compatible
    // list's NUL-separated entries are joined with ", ".
    sources.deviceTreeModel = std::string("Raspberry Pi 4 Model B Rev 1.4\0", 31);
    sources.deviceTreeCompatible = std::string("raspberrypi,4-model-b\0brcm,bcm2711\0", 35);
    sources.uefiBoot = true;
    sources.secureBootState = SourceState::kRead;
    sources.secureBoot = true;
    sources.hypervisorType = "xen";
    const auto machine = MachineLines(GatherMachine(sources));
    EXPECT_EQ(ValueOf(machine, "信息来源"), "设备树");
    EXPECT_EQ(ValueOf(machine, "设备树型号"), "Raspberry Pi 4 Model B Rev 1.4");
    EXPECT_EQ(ValueOf(machine, "设备树兼容"), "raspberrypi,4-model-b, brcm,bcm2711");
    EXPECT_EQ(ValueOf(machine, "启动方式"), "UEFI");
    EXPECT_EQ(ValueOf(machine, "安全启动"), "开启");
    EXPECT_EQ(ValueOf(machine, "虚拟机"), "是 (Xen)");
    sources.uefiBoot = false;
    // Without UEFI and with the secure boot state absent, secure boot is shown as 未知 rather than
    // off.
    sources.secureBootState = SourceState::kAbsent;
    const auto legacy = MachineLines(GatherMachine(sources));
    EXPECT_EQ(ValueOf(legacy, "启动方式"), "传统 BIOS");
    EXPECT_EQ(ValueOf(legacy, "安全启动"), "未知");
}

// The serials and the UUID, and nothing else, are marked for a report's privacy option.
TEST(HardwareLines, SerialsAndUuidAreMarkedIdentifying) {
    std::vector<std::string> identifying;
    for (const auto& lines :
         {MachineLines(GatherMachine(Desktop())), MemoryLines(GatherMemory(Desktop(), 0))})
        for (const HardwareLine& line : lines)
            if (line.identifying) identifying.push_back(line.label);
    // Machine lines come before memory lines; the two module serials come from the desktop's two
    // installed modules, and no other label may be marked.
    EXPECT_EQ(identifying,
              (std::vector<std::string>{"序列号", "UUID", "主板序列号", "  序列号", "  序列号"}));
}

TEST(HardwareLines, AGarbledTableFallsBackAndAPaneLineJoinsLabelAndValue) {
    os::HardwareSources sources;
    sources.smbiosState = SourceState::kRead;
    // A state of kRead with an unparseable entry point still leads to the why-line, not to a
    // broken page.
    sources.smbiosEntryPoint = "not an entry point";
    EXPECT_EQ(MachineLines(GatherMachine(sources)).front().label, "固件表");
    EXPECT_EQ(PaneLine({"内存插槽数", "4"}), "内存插槽数：4");
    // An empty value gives the label alone, without the separator.
    EXPECT_EQ(PaneLine({"标题", ""}), "标题");
}

}  // namespace
}  // namespace hardware
