// The hardware group of the real program on the X display: opened from the file menu, its
// pane copied as a user copies it, and compared with dmidecode's decoding of the same tables
// (a fixture machine the test build reads instead of the system's) and with what this
// machine's /sys/class/dmi/id holds.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "tests/scan/hardware/HardwareFixtures.h"
#include "tests/scan/hardware/SmbiosDumps.h"
#include "tests/support/E2e.h"

namespace {

using namespace std::chrono_literals;

constexpr char kMainCaption[] = "TovikriziV2.00";

struct Place {
    int x = 0, y = 0, width = 0, height = 0;
};

Place WindowPlace() {
    const std::string info = e2e::Run(std::string("xwininfo -name '") + kMainCaption + "'");
    std::smatch x, y, w, h;
    if (!std::regex_search(info, x, std::regex(R"(Absolute upper-left X:\s+(\d+))")) ||
        !std::regex_search(info, y, std::regex(R"(Absolute upper-left Y:\s+(\d+))")) ||
        !std::regex_search(info, w, std::regex(R"(Width:\s+(\d+))")) ||
        !std::regex_search(info, h, std::regex(R"(Height:\s+(\d+))")))
        return {};
    return {std::stoi(x[1]), std::stoi(y[1]), std::stoi(w[1]), std::stoi(h[1])};
}

// The pane's lines as "label：value" pairs; continuation lines of a page keep their indent.
std::multimap<std::string, std::string> Fields(const std::string& copied) {
    std::multimap<std::string, std::string> fields;
    std::istringstream in(copied);
    for (std::string line; std::getline(in, line);) {
        const std::size_t colon = line.find("：");
        if (colon != std::string::npos)
            fields.emplace(line.substr(0, colon), line.substr(colon + std::string("：").size()));
    }
    return fields;
}

std::string One(const std::multimap<std::string, std::string>& fields, const std::string& label) {
    const auto found = fields.find(label);
    return found == fields.end() ? "(no " + label + ")" : found->second;
}

class HardwareGroupE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        if (e2e::Run("for t in xdotool xclip; do command -v $t; done | wc -l") != "2\n")
            GTEST_SKIP() << "needs xdotool and xclip";
        // A copy of its own: the companion beside the built program must not start.
        vantrelCopy = dir.Path() + "/Vantrel";
        std::filesystem::copy_file(e2e::BinDir() + "/Vantrel", vantrelCopy);
    }
    void TearDown() override { unsetenv("VANTREL_TEST_HARDWARE_ROOT"); }

    // Starts the program on `root`'s files ("" for the system's) and opens the group from the
    // file menu: the seventh item, after the class scanner.
    std::unique_ptr<e2e::Process> StartOnTheGroup(const std::string& root) {
        if (root.empty())
            unsetenv("VANTREL_TEST_HARDWARE_ROOT");
        else
            setenv("VANTREL_TEST_HARDWARE_ROOT", root.c_str(), 1);
        auto vantrel = std::make_unique<e2e::Process>(vantrelCopy);
        EXPECT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); }));
        EXPECT_TRUE(e2e::OpenMenu(kMainCaption, "alt+f"));
        EXPECT_TRUE(e2e::PickInMenu("Down Down Down Down Down Down Return"));
        return vantrel;
    }

    // Clicks at (x, y) of the window, then copies the pane as a user does: a click into it,
    // select all, copy; waits until the copy holds `expected`.
    std::string CopyPane(int clickX, int clickY, const std::string& expected) {
        const Place w = WindowPlace();
        const int px = w.x + w.width / 2, py = w.y + w.height - 25 - 40;
        std::string copied;
        e2e::WaitFor(
            [&] {
                if (clickX >= 0)
                    e2e::Run("xdotool mousemove " + std::to_string(w.x + clickX) + " " +
                             std::to_string(w.y + clickY) + " click 1");
                e2e::Run("xdotool mousemove " + std::to_string(px) + " " + std::to_string(py) +
                         " click 1 key --clearmodifiers ctrl+a ctrl+c");
                copied = e2e::Clipboard();
                return copied.find(expected) != std::string::npos;
            },
            30s);
        return copied;
    }

    e2e::TempDir dir;
    std::string vantrelCopy;
};

TEST_F(HardwareGroupE2e, TheFixtureMachineShowsWhatDmidecodeReadsInItsTables) {
    if (hardware_test::DmidecodePath().empty()) GTEST_SKIP() << "dmidecode is not installed";
    const auto decoded = hardware_test::Dmidecode(hardware_test::DumpPath("desktop-ddr4"));
    std::map<int, std::map<std::string, std::string>> first;  // type -> its first structure
    std::vector<std::map<std::string, std::string>> devices;
    for (const auto& s : decoded) {
        first.emplace(s.type, s.fields);
        if (s.type == 17) devices.push_back(s.fields);
    }
    ASSERT_EQ(devices.size(), 4u);

    const auto vantrel = StartOnTheGroup(hardware_test::MachineFolder("desktop-ddr4"));
    const auto machine = Fields(CopyPane(-1, 0, "信息来源：SMBIOS"));
    EXPECT_EQ(One(machine, "计算机制造商"), first[1]["Manufacturer"]);
    EXPECT_EQ(One(machine, "计算机型号"), first[1]["Product Name"]);
    EXPECT_EQ(One(machine, "序列号"), first[1]["Serial Number"]);
    EXPECT_EQ(One(machine, "UUID"), first[1]["UUID"]);
    EXPECT_EQ(One(machine, "主板制造商"), first[2]["Manufacturer"]);
    EXPECT_EQ(One(machine, "主板型号"), first[2]["Product Name"]);
    EXPECT_EQ(One(machine, "主板序列号"), first[2]["Serial Number"]);
    EXPECT_TRUE(One(machine, "机箱类型").ends_with("(" + first[3]["Type"] + ")"));
    EXPECT_EQ(One(machine, "固件厂商"), first[0]["Vendor"]);
    EXPECT_EQ(One(machine, "固件版本"), first[0]["Version"]);
    EXPECT_EQ(One(machine, "固件日期"), first[0]["Release Date"]);

    // The memory page through its tab, right of the machine page's in the tab row.
    const auto memory = Fields(CopyPane(209, 55, "内存插槽数"));
    EXPECT_EQ(One(memory, "内存插槽数"), first[16]["Number Of Devices"]);
    EXPECT_EQ(One(memory, "最大支持内存"), first[16]["Maximum Capacity"]);
    for (const auto& d : devices) {
        SCOPED_TRACE(d.at("Locator"));
        const std::string slot = d.at("Locator") + " / " + d.at("Bank Locator");
        if (d.at("Size") == "No Module Installed") {
            EXPECT_EQ(One(memory, slot), "未安装内存条");
            continue;
        }
        EXPECT_EQ(One(memory, slot), d.at("Size"));
    }
    // Every module's own lines, in the slots' order.
    const auto column = [&memory](const std::string& label) {
        std::vector<std::string> values;
        for (auto [at, end] = memory.equal_range(label); at != end; ++at)
            values.push_back(at->second);
        return values;
    };
    std::vector<std::string> types, speeds, configured, volts, makers, parts, serials;
    for (const auto& d : devices) {
        if (d.at("Size") == "No Module Installed") continue;
        types.push_back(d.at("Type"));
        speeds.push_back(d.at("Speed"));
        configured.push_back(d.at("Configured Memory Speed"));
        volts.push_back(d.at("Configured Voltage"));
        makers.push_back(d.at("Manufacturer"));
        parts.push_back(d.at("Part Number"));
        serials.push_back(d.at("Serial Number"));
    }
    EXPECT_EQ(column("  类型"), types);
    EXPECT_EQ(column("  额定速度"), speeds);
    EXPECT_EQ(column("  配置速度"), configured);
    EXPECT_EQ(column("  电压"), volts);
    EXPECT_EQ(column("  制造商"), makers);
    EXPECT_EQ(column("  型号"), parts);
    EXPECT_EQ(column("  序列号"), serials);
}

TEST_F(HardwareGroupE2e, ThisMachineShowsItsDmiIdOrSaysWhyThereIsNone) {
    const auto vantrel = StartOnTheGroup("");
    const std::string copied = CopyPane(-1, 0, "启动方式：");
    const auto machine = Fields(copied);
    const std::filesystem::path id = "/sys/class/dmi/id";
    std::error_code error;
    if (std::filesystem::exists(id / "sys_vendor", error)) {
        std::ifstream in(id / "sys_vendor");
        std::string vendor;
        std::getline(in, vendor);
        EXPECT_EQ(One(machine, "计算机制造商"), vendor.empty() ? "(未提供)" : vendor);
    } else if (!std::filesystem::exists("/sys/firmware/dmi/tables/DMI", error)) {
        EXPECT_EQ(copied.substr(0, copied.find('\n')),
                  "固件表：本机没有固件表 (无 SMBIOS/DMI 信息)");
    }
    EXPECT_EQ(One(machine, "启动方式"),
              std::filesystem::is_directory("/sys/firmware/efi", error) ? "UEFI" : "传统 BIOS");
}

}  // namespace
