// udev's record of the memory devices against the firmware's table it was made from: the
// same slotCount and modules, whoever reads them.

#include "scan/hardware/UdevMemory.h"

#include <gtest/gtest.h>

#include "platform/text/UdevRecord.h"
#include "tests/scan/hardware/HardwareFixtures.h"
#include "tests/scan/hardware/SmbiosDumps.h"

namespace hardware {
namespace {

TEST(UdevMemory, TheRecordedDesktopSaysWhatItsTableSays) {
    const UdevMemory udev = ReadUdevMemory(text::UdevRecordProperties(
        hardware_test::ReadMachineFile("desktop-ddr4", "run/udev/data/+dmi:id")));
    const SmbiosFacts table =
        ReadSmbiosFacts(*ReadSmbiosDump(hardware_test::ReadDump("desktop-ddr4")));
    ASSERT_EQ(udev.arrays.size(), 1u);
    EXPECT_EQ(udev.arrays[0].slotCount, table.memoryArrays[0].slotCount);
    EXPECT_EQ(udev.arrays[0].maximumCapacity, table.memoryArrays[0].maximumCapacity);
    ASSERT_EQ(udev.devices.size(), table.memoryDevices.size());
    for (std::size_t i = 0; i < udev.devices.size(); ++i) {
        SCOPED_TRACE("device " + std::to_string(i));
        const MemoryDeviceFacts& u = udev.devices[i];
        const MemoryDeviceFacts& t = table.memoryDevices[i];
        EXPECT_EQ(u.size, t.size);
        EXPECT_EQ(u.locator, t.locator);
        EXPECT_EQ(u.bankLocator, t.bankLocator);
        EXPECT_EQ(u.formFactor, t.formFactor);
        EXPECT_EQ(u.type, t.type);
        EXPECT_EQ(u.typeDetail, t.typeDetail);
        EXPECT_EQ(u.manufacturer, t.manufacturer);
        EXPECT_EQ(u.serialNumber, t.serialNumber);
        EXPECT_EQ(u.partNumber, t.partNumber);
        if (*t.size == 0) continue;  // udev, like dmidecode, says no more of an empty slot
        EXPECT_EQ(u.speed, t.speed);
        EXPECT_EQ(u.configuredSpeed, t.configuredSpeed);
        // udev wrote 1.2 V as "1": a voltage we cannot trust is unknown, not wrong.
        EXPECT_EQ(u.configuredVoltage, 0);
    }
}

TEST(UdevMemory, VoltagesSizesAndNumbersAsUdevWritesThem) {
    const UdevMemory memory = ReadUdevMemory({
        {"MEMORY_DEVICE_0_SIZE", "8589934592"},
        {"MEMORY_DEVICE_0_CONFIGURED_VOLTAGE", "1.35"},
        {"MEMORY_DEVICE_0_MINIMUM_VOLTAGE", "0.5"},
        {"MEMORY_DEVICE_0_MAXIMUM_VOLTAGE", "1.x"},
        {"MEMORY_DEVICE_0_SPEED_MTS", "fast"},
        {"MEMORY_DEVICE_2_PRESENT", "0"},
        {"MEMORY_DEVICE_9999_SIZE", "1"},  // beyond any board: not a slot to list
        {"MEMORY_DEVICE_X_SIZE", "1"},
    });
    ASSERT_EQ(memory.devices.size(), 3u);
    EXPECT_TRUE(memory.arrays.empty());
    EXPECT_EQ(memory.devices[0].size, std::uint64_t{8} << 30);
    EXPECT_EQ(memory.devices[0].configuredVoltage, 1350);
    EXPECT_EQ(memory.devices[0].minimumVoltage, 500);
    EXPECT_EQ(memory.devices[0].maximumVoltage, 0);
    EXPECT_EQ(memory.devices[0].speed, 0u);
    EXPECT_FALSE(memory.devices[1].size);  // a number nothing was recorded for
    EXPECT_EQ(memory.devices[2].size, 0u);
}

}  // namespace
}  // namespace hardware
