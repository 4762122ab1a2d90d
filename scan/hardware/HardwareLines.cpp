/*
 * Turns gathered machine and memory facts into ordered (label, value) lines for the hardware
 * pages. Both builders open with one line naming the source, or, where SourceText gives no text, a
 * MissingLine saying why; the lines of whatever facts are present follow. Empty strings become the
 * not-given text through OrNotGiven, and speeds and voltages pass through Known, which tells
 * absent, zero and real values apart.
 */
#include "scan/hardware/HardwareLines.h"

#include "scan/hardware/SmbiosNames.h"

namespace hardware {
namespace {

constexpr const char* kNotGiven = "(未提供)";

std::string OrNotGiven(const std::string& value) {
    return value.empty() ? kNotGiven : value;
}

// A speed or voltage: not in the source's version, unknown (0), or its text.
template <typename Number, typename Text>
std::string Known(const std::optional<Number>& value, Text text) {
    // Example: a speed of std::nullopt shows the not-given text, 0 shows 未知, and 3200 goes to the
    // text function, giving SpeedText's "3200 MT/s".
    if (!value) return kNotGiven;
    return *value == 0 ? "未知" : text(*value);
}

// Why a page has no facts, in one line.
HardwareLine MissingLine(FactsSource source) {
    // Reached only when SourceText returned empty, that is for kNoTables, kNeedsRoot and
    // kUnreadable; the default branch covers kNoTables and any other value.
    switch (source) {
        case FactsSource::kNeedsRoot:
            return {"固件表", "需要管理员权限 (/sys/firmware/dmi/tables 只有 root 可读)"};
        case FactsSource::kUnreadable:
            return {"固件表", "无法读取 (固件表已损坏或读取失败)"};
        default:
            return {"固件表", "本机没有固件表 (无 SMBIOS/DMI 信息)"};
    }
}

std::string SourceText(FactsSource source, SmbiosVersion version) {
    // The three reasons without facts fall to the default and give an empty text, which the page
    // builders test to choose MissingLine.
    switch (source) {
        case FactsSource::kSmbios:
            return "SMBIOS " + std::to_string(version.major) + "." + std::to_string(version.minor) +
                   " 固件表";
        case FactsSource::kUdev:
            return "udev 内存记录";
        case FactsSource::kDmiId:
            return "/sys/class/dmi/id";
        case FactsSource::kDeviceTree:
            return "设备树";
        default:
            return {};
    }
}

std::string ChassisText(int type) {
    const std::string words = ChassisTypeWords(type);
    const std::string name = ChassisTypeName(type);
    // The Chinese words come first with the English name in brackets, unless there are no words
    // (codes outside 1 to 36) or they equal the name: type 3 gives "台式机 (Desktop)", type 26 just
    // "CompactPCI".
    return words.empty() || words == name ? name : words + " (" + name + ")";
}

}  // namespace

std::vector<HardwareLine> MachineLines(const MachineFacts& facts) {
    std::vector<HardwareLine> lines;
    const std::string source = SourceText(facts.source, facts.smbiosVersion);
    if (source.empty())
        lines.push_back(MissingLine(facts.source));
    else
        lines.push_back({"信息来源", source});
    if (facts.system) {
        const SystemFacts& s = *facts.system;
        lines.push_back({"计算机制造商", OrNotGiven(s.manufacturer)});
        lines.push_back({"计算机型号", OrNotGiven(s.productName)});
        lines.push_back({"计算机版本", OrNotGiven(s.version)});
        lines.push_back({"产品系列", OrNotGiven(s.family)});
        // Serial and UUID lines carry identifying = true, as do the board and module serials
        // below.
        lines.push_back({"序列号", OrNotGiven(s.serialNumber), true});
        lines.push_back({"UUID", OrNotGiven(s.uuid), true});
    }
    if (facts.board) {
        const BoardFacts& b = *facts.board;
        lines.push_back({"主板制造商", OrNotGiven(b.manufacturer)});
        lines.push_back({"主板型号", OrNotGiven(b.product)});
        lines.push_back({"主板版本", OrNotGiven(b.version)});
        lines.push_back({"主板序列号", OrNotGiven(b.serialNumber), true});
    }
    if (facts.chassis) lines.push_back({"机箱类型", ChassisText(facts.chassis->type)});
    if (facts.firmware) {
        const FirmwareFacts& f = *facts.firmware;
        lines.push_back({"固件厂商", OrNotGiven(f.vendor)});
        lines.push_back({"固件版本", OrNotGiven(f.version)});
        lines.push_back({"固件日期", OrNotGiven(f.releaseDate)});
    }
    if (facts.deviceTree) {
        lines.push_back({"设备树型号", OrNotGiven(facts.deviceTree->model)});
        std::string compatible;
        // Joins the compatible strings with ", " in their stored order; an empty list gives an
        // empty text, shown as not given.
        for (const std::string& c : facts.deviceTree->compatible)
            compatible += (compatible.empty() ? "" : ", ") + c;
        lines.push_back({"设备树兼容", OrNotGiven(compatible)});
    }
    lines.push_back({"启动方式", facts.uefiBoot ? "UEFI" : "传统 BIOS"});
    lines.push_back({"安全启动", !facts.secureBoot ? "未知" : *facts.secureBoot ? "开启" : "关闭"});
    lines.push_back({"虚拟机", facts.virtualization.empty() ? "否 (物理机)"
                                                            : "是 (" + facts.virtualization + ")"});
    return lines;
}

std::vector<HardwareLine> MemoryLines(const MemoryFacts& facts) {
    std::vector<HardwareLine> lines;
    const std::string source = SourceText(facts.source, facts.smbiosVersion);
    if (source.empty())
        lines.push_back(MissingLine(facts.source));
    else
        lines.push_back({"信息来源", source});
    for (const MemoryArrayFacts& array : facts.arrays) {
        lines.push_back({"内存插槽数", std::to_string(array.slotCount)});
        lines.push_back({"最大支持内存", array.maximumCapacity
                                             ? MemorySizeText(*array.maximumCapacity)
                                             : std::string("未知")});
    }
    std::uint64_t installed = 0;
    int slot = 0;
    // slot counts every device, empty slots included, so a device without a locator is named by
    // its position, e.g. the third one is "插槽 3".
    for (const MemoryDeviceFacts& d : facts.devices) {
        ++slot;
        std::string place = d.locator.empty() ? "插槽 " + std::to_string(slot) : d.locator;
        if (!d.bankLocator.empty()) place += " / " + d.bankLocator;
        // A size of exactly 0 is an empty slot: one line, nothing added to the total, no module
        // details. An unknown size still lists the details and adds 0 to installed.
        if (d.size && *d.size == 0) {
            lines.push_back({place, "未安装内存条"});
            continue;
        }
        installed += d.size.value_or(0);
        lines.push_back({place, d.size ? MemorySizeText(*d.size) : std::string("容量未知")});
        lines.push_back({"  类型", OrNotGiven(d.type)});
        lines.push_back({"  类型细节", OrNotGiven(d.typeDetail)});
        lines.push_back({"  形态", OrNotGiven(d.formFactor)});
        lines.push_back({"  额定速度", Known(d.speed, SpeedText)});
        lines.push_back({"  配置速度", Known(d.configuredSpeed, SpeedText)});
        lines.push_back({"  电压", Known(d.configuredVoltage, VoltageText)});
        lines.push_back({"  制造商", OrNotGiven(d.manufacturer)});
        lines.push_back({"  型号", OrNotGiven(d.partNumber)});
        // An empty serial reads as needing root only when the gatherer set serialsNeedRoot;
        // otherwise it is not given.
        lines.push_back({"  序列号",
                         d.serialNumber.empty() && facts.serialsNeedRoot
                             ? std::string(kNeedsRootText)
                             : OrNotGiven(d.serialNumber),
                         true});
    }
    // The modules' sum appears only when there are devices. A MemTotal of 0, which MemoryPage
    // keeps when the memory status failed, shows 未知.
    if (!facts.devices.empty()) lines.push_back({"内存条合计", MemorySizeText(installed)});
    lines.push_back({"系统可用内存 (MemTotal)",
                     facts.kernelTotal ? MemorySizeText(facts.kernelTotal) : std::string("未知")});
    return lines;
}

std::string PaneLine(const HardwareLine& line) {
    // Joins with the full-width colon.
    return line.value.empty() ? line.label : line.label + "：" + line.value;
}

}  // namespace hardware
