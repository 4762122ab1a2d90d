// The Linux reader of the machine's sources, on machine folders laid out as /sys, /proc and
// udev's database are.

#include "platform/os/linux/SysfsHardware.h"

#include <gtest/gtest.h>

#include "tests/scan/hardware/HardwareFixtures.h"

namespace os::linux_ {
namespace {

// The desktop fixture holds SMBIOS tables, dmi/id files and a udev memory record but no device
// tree or UEFI variables, so each source's state is checked next to its content.
TEST(SysfsHardware, ADesktopWithTablesDmiIdAndUdevsRecord) {
    const HardwareSources s = SysfsHardware(hardware_test::MachineFolder("desktop-ddr4")).Read();
    EXPECT_EQ(s.smbiosState, SourceState::kRead);
    // "_SM3_" is the SMBIOS 3 entry point anchor, so its first five bytes show the entry point was
    // kept as read.
    EXPECT_EQ(s.smbiosEntryPoint.substr(0, 5), "_SM3_");
    EXPECT_EQ(s.smbiosTable,
              hardware_test::ReadMachineFile("desktop-ddr4", "sys/firmware/dmi/tables/DMI"));
    EXPECT_EQ(s.dmiIdState, SourceState::kRead);
    EXPECT_EQ(s.dmiId.at("board_name"), "PRIME B550M-A");  // its newline gone
    EXPECT_EQ(s.dmiId.at("chassis_type"), "3");
    EXPECT_EQ(s.udevMemory.at("MEMORY_DEVICE_1_PART_NUMBER"), "KF432C16BB/16");
    EXPECT_EQ(s.udevMemory.count("MEMORY_DEVICE_1_RANK"), 1u);
    // A rfind at position 0 that returns 0 is a prefix test: every key kept from udev's record
    // starts with "MEMORY_".
    for (const auto& [name, value] : s.udevMemory) EXPECT_EQ(name.rfind("MEMORY_", 0), 0u) << name;
    EXPECT_EQ(s.deviceTreeState, SourceState::kAbsent);
    EXPECT_FALSE(s.uefiBoot);
    EXPECT_EQ(s.secureBootState, SourceState::kAbsent);
}

TEST(SysfsHardware, ADeviceTreeMachineAndAMachineWithNothing) {
    const HardwareSources pi = SysfsHardware(hardware_test::MachineFolder("rpi4")).Read();
    EXPECT_EQ(pi.smbiosState, SourceState::kAbsent);
    EXPECT_EQ(pi.dmiIdState, SourceState::kAbsent);
    EXPECT_EQ(pi.deviceTreeState, SourceState::kRead);
    // The expected string is built with length 31: the 30 visible characters plus the NUL the
    // device tree stores, so the reader keeps that trailing NUL.
    EXPECT_EQ(pi.deviceTreeModel, std::string("Raspberry Pi 4 Model B Rev 1.4\0", 31));
    EXPECT_EQ(pi.deviceTreeCompatible.size(), 35u);
    EXPECT_TRUE(pi.udevMemory.empty());

    // A root that does not exist is not an error: each source reads as kAbsent and its maps stay
    // empty.
    const HardwareSources none = SysfsHardware("/nonexistent-machine-root").Read();
    EXPECT_EQ(none.smbiosState, SourceState::kAbsent);
    EXPECT_EQ(none.dmiIdState, SourceState::kAbsent);
    EXPECT_EQ(none.deviceTreeState, SourceState::kAbsent);
    EXPECT_TRUE(none.dmiId.empty());
    EXPECT_TRUE(none.cpuidHypervisor.empty());  // a fixture's processor is never asked
}

}  // namespace
}  // namespace os::linux_
