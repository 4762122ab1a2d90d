// The SMBIOS reader against Debian's dmidecode on the same dumps: every field the hardware
// pages show must decode as dmidecode decodes it.
#include "scan/hardware/SmbiosFacts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "scan/hardware/SmbiosNames.h"
#include "tests/scan/hardware/SmbiosDumps.h"

namespace hardware {
namespace {

using hardware_test::DecodedStructure;

// dmidecode writes "Not Specified" for string number 0, where we keep an empty text.
std::string Shown(const std::string& ours) {
    // Applied only to texts that come from SMBIOS strings, before they are compared with
    // dmidecode's output.
    return ours.empty() ? "Not Specified" : ours;
}

// Pointers into `all`, kept in file order; they remain valid only while the decoded vector lives,
// which the fixture's `decoded` member ensures.
std::vector<const DecodedStructure*> OfType(const std::vector<DecodedStructure>& all, int type) {
    std::vector<const DecodedStructure*> found;
    for (const DecodedStructure& s : all)
        if (s.type == type) found.push_back(&s);
    return found;
}

struct DumpCase {
    const char* name;
    SmbiosVersion version;
    // The number of slots that hold a module, as counted by the version test.
    std::size_t modules;  // slotCount holding a module
    std::size_t slotCount;
};

class SmbiosAgainstDmidecode : public testing::TestWithParam<DumpCase> {
  protected:
    // A dump that fails to parse, or stops before its end-of-table structure, fails SetUp before
    // any field is compared.
    void SetUp() override {
        if (hardware_test::DmidecodePath().empty())
            GTEST_SKIP() << "dmidecode is not installed (scripts/setup.sh installs it)";
        const std::string dump = hardware_test::ReadDump(GetParam().name);
        ASSERT_FALSE(dump.empty()) << GetParam().name;
        const std::optional<SmbiosTable> table = ReadSmbiosDump(dump);
        ASSERT_TRUE(table);
        EXPECT_EQ(table->end, SmbiosTableEnd::kEndOfTable);
        facts = ReadSmbiosFacts(*table);
        // dmidecode decodes the same file by its path, and an empty result fails the case instead
        // of passing it vacuously.
        decoded = hardware_test::Dmidecode(hardware_test::DumpPath(GetParam().name));
        ASSERT_FALSE(decoded.empty()) << "dmidecode decoded nothing of " << GetParam().name;
    }
    SmbiosFacts facts;
    std::vector<DecodedStructure> decoded;
};

TEST_P(SmbiosAgainstDmidecode, VersionAndModuleCountsAreTheDumps) {
    EXPECT_EQ(facts.version.major, GetParam().version.major);
    EXPECT_EQ(facts.version.minor, GetParam().version.minor);
    std::size_t filled = 0;
    // Only a size of exactly 0 counts as empty; a device with an unknown size counts as filled, so
    // sizes {0, 16 GiB, none} give 2.
    for (const MemoryDeviceFacts& d : facts.memoryDevices) filled += d.size.value_or(1) != 0;
    EXPECT_EQ(filled, GetParam().modules);
    EXPECT_EQ(facts.memoryDevices.size(), GetParam().slotCount);
}

TEST_P(SmbiosAgainstDmidecode, FirmwareSystemBoardAndChassis) {
    const auto firmware = OfType(decoded, 0);
    // The facts have a firmware entry exactly when dmidecode found a type 0 structure; the same
    // rule holds for types 1, 2 and 3 below.
    ASSERT_EQ(firmware.empty(), !facts.firmware);
    if (facts.firmware) {
        const auto& f = firmware[0]->fields;
        EXPECT_EQ(Shown(facts.firmware->vendor), f.at("Vendor"));
        EXPECT_EQ(Shown(facts.firmware->version), f.at("Version"));
        EXPECT_EQ(Shown(facts.firmware->releaseDate), f.at("Release Date"));
        const auto& items = firmware[0]->items;
        // UEFI support is checked against dmidecode's characteristics items, not against its
        // fields.
        EXPECT_EQ(facts.firmware->uefiSupported,
                  std::find(items.begin(), items.end(), "UEFI is supported") != items.end());
    }
    const auto system = OfType(decoded, 1);
    ASSERT_EQ(system.empty(), !facts.system);
    if (facts.system) {
        const auto& f = system[0]->fields;
        EXPECT_EQ(Shown(facts.system->manufacturer), f.at("Manufacturer"));
        EXPECT_EQ(Shown(facts.system->productName), f.at("Product Name"));
        EXPECT_EQ(Shown(facts.system->version), f.at("Version"));
        EXPECT_EQ(Shown(facts.system->serialNumber), f.at("Serial Number"));
        EXPECT_EQ(Shown(facts.system->skuNumber), f.at("SKU Number"));
        EXPECT_EQ(Shown(facts.system->family), f.at("Family"));
        // The UUID is compared as it stands, with no "Not Specified" mapping.
        EXPECT_EQ(facts.system->uuid, f.at("UUID"));
    }
    const auto board = OfType(decoded, 2);
    ASSERT_EQ(board.empty(), !facts.board);
    if (facts.board) {
        const auto& f = board[0]->fields;
        EXPECT_EQ(Shown(facts.board->manufacturer), f.at("Manufacturer"));
        EXPECT_EQ(Shown(facts.board->product), f.at("Product Name"));
        EXPECT_EQ(Shown(facts.board->version), f.at("Version"));
        EXPECT_EQ(Shown(facts.board->serialNumber), f.at("Serial Number"));
    }
    const auto chassis = OfType(decoded, 3);
    ASSERT_EQ(chassis.empty(), !facts.chassis);
    if (facts.chassis) {
        const auto& f = chassis[0]->fields;
        EXPECT_EQ(Shown(facts.chassis->manufacturer), f.at("Manufacturer"));
        // The numeric chassis type must map to the same name that dmidecode prints.
        EXPECT_EQ(ChassisTypeName(facts.chassis->type), f.at("Type"));
        EXPECT_EQ(Shown(facts.chassis->version), f.at("Version"));
        EXPECT_EQ(Shown(facts.chassis->serialNumber), f.at("Serial Number"));
    }
}

TEST_P(SmbiosAgainstDmidecode, MemoryArrayAndEveryDevice) {
    const auto arrays = OfType(decoded, 16);
    // Arrays and devices are compared by position, so the reader must keep the table's order and
    // count.
    ASSERT_EQ(arrays.size(), facts.memoryArrays.size());
    for (std::size_t i = 0; i < arrays.size(); ++i) {
        const auto& f = arrays[i]->fields;
        ASSERT_TRUE(facts.memoryArrays[i].maximumCapacity);
        EXPECT_EQ(MemorySizeText(*facts.memoryArrays[i].maximumCapacity), f.at("Maximum Capacity"));
        // The slot count is compared as plain decimal text.
        EXPECT_EQ(std::to_string(facts.memoryArrays[i].slotCount), f.at("Number Of Devices"));
    }
    const auto devices = OfType(decoded, 17);
    ASSERT_EQ(devices.size(), facts.memoryDevices.size());
    for (std::size_t i = 0; i < devices.size(); ++i) {
        SCOPED_TRACE("memory device " + std::to_string(i));
        const auto& f = devices[i]->fields;
        const MemoryDeviceFacts& d = facts.memoryDevices[i];
        ASSERT_TRUE(d.size);
        // A size of 0 stands for dmidecode's "No Module Installed"; any other size is compared
        // through MemorySizeText.
        EXPECT_EQ(*d.size == 0 ? "No Module Installed" : MemorySizeText(*d.size), f.at("Size"));
        // Form factor, type and type detail are compared directly, without Shown, so the reader
        // must produce dmidecode's own words for them.
        EXPECT_EQ(d.formFactor, f.at("Form Factor"));
        EXPECT_EQ(Shown(d.locator), f.at("Locator"));
        EXPECT_EQ(Shown(d.bankLocator), f.at("Bank Locator"));
        EXPECT_EQ(d.type, f.at("Type"));
        EXPECT_EQ(d.typeDetail, f.at("Type Detail"));
        // An empty slot has nothing more to say, and dmidecode says no more of it.
        if (*d.size == 0) {
            EXPECT_EQ(f.count("Speed"), 0u);
            continue;
        }
        // The speed line appears exactly when the reader has a speed, and the same holds for the
        // configured speed and configured voltage lines.
        ASSERT_EQ(d.speed.has_value(), f.count("Speed") == 1);
        if (d.speed) {
            EXPECT_EQ(SpeedText(*d.speed), f.at("Speed"));
        }
        EXPECT_EQ(Shown(d.manufacturer), f.at("Manufacturer"));
        EXPECT_EQ(Shown(d.serialNumber), f.at("Serial Number"));
        EXPECT_EQ(Shown(d.partNumber), f.at("Part Number"));
        ASSERT_EQ(d.configuredSpeed.has_value(), f.count("Configured Memory Speed") == 1);
        if (d.configuredSpeed) {
            EXPECT_EQ(SpeedText(*d.configuredSpeed), f.at("Configured Memory Speed"));
        }
        ASSERT_EQ(d.configuredVoltage.has_value(), f.count("Configured Voltage") == 1);
        // The minimum and maximum voltages are only checked, and dereferenced, when a configured
        // voltage is present.
        if (d.configuredVoltage) {
            EXPECT_EQ(VoltageText(*d.minimumVoltage), f.at("Minimum Voltage"));
            EXPECT_EQ(VoltageText(*d.maximumVoltage), f.at("Maximum Voltage"));
            EXPECT_EQ(VoltageText(*d.configuredVoltage), f.at("Configured Voltage"));
        }
    }
}

// A desktop of four DDR4 slotCount, two filled; a laptop of soldered LPDDR5; a server of sixteen
// DDR5 RDIMMs of 32 GB (the extended size field); a QEMU guest (2.x entry point, 2.8 table); an
// SMBIOS 2.4 board of 2.3-length memory devices and a UUID in the old byte order.
INSTANTIATE_TEST_SUITE_P(Dumps, SmbiosAgainstDmidecode,
                         testing::Values(DumpCase{"desktop-ddr4", {3, 3}, 2, 4},
                                         DumpCase{"laptop-lpddr5", {3, 4}, 8, 8},
                                         DumpCase{"server-ddr5", {3, 5}, 16, 16},
                                         DumpCase{"qemu-kvm", {2, 8}, 1, 1},
                                         DumpCase{"legacy-ddr2", {2, 4}, 2, 2}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // Dashes become underscores, so "desktop-ddr4" names its instance
                             // desktop_ddr4, because gtest parameter names allow only letters,
                             // digits and underscores.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace hardware
