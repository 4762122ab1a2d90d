/*
 * Turns the flat udev property map of the dmi/id device into MemoryArrayFacts and
 * MemoryDeviceFacts. Device numbers are found first by scanning the keys. Then each number's
 * fields are looked up by building its prefix, so the numbers need not be contiguous. Numeric
 * texts go through NumberOf and voltages through Millivolts. Both yield nullopt on any text they
 * cannot read whole, and ReadUdevMemory turns that into 0 or an empty value.
 */
#include "scan/hardware/UdevMemory.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace hardware {
namespace {

template <typename Number>
std::optional<Number> NumberOf(const std::string& text) {
    Number value{};
    // The whole text must be consumed: "3200" parses, while "3200 MT/s" and the empty string give
    // nullopt.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "0.5", "1.35" -> millivolts; whole numbers (udev's rounding) and anything else -> nullopt.
std::optional<int> Millivolts(const std::string& text) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos || point == 0 || point + 1 == text.size() || text.size() > 8)
        return std::nullopt;
    const auto whole = NumberOf<int>(text.substr(0, point));
    std::string fraction = text.substr(point + 1);
    if (!whole || fraction.size() > 3 || !NumberOf<int>(fraction)) return std::nullopt;
    // The fraction is padded to three digits, so "1.35" gives 1000 + 350 = 1350 and "0.5" gives 0
    // + 500 = 500.
    fraction.resize(3, '0');
    return *whole * 1000 + *NumberOf<int>(fraction);
}

}  // namespace

UdevMemory ReadUdevMemory(const std::map<std::string, std::string>& properties) {
    UdevMemory memory;
    const auto value = [&properties](const std::string& name) -> const std::string* {
        const auto found = properties.find(name);
        return found == properties.end() ? nullptr : &found->second;
    };
    if (const std::string* count = value("MEMORY_ARRAY_NUM_DEVICES")) {
        MemoryArrayFacts array;
        // An unreadable count keeps the array with 0 slots rather than dropping it.
        array.slotCount = NumberOf<int>(*count).value_or(0);
        if (const std::string* capacity = value("MEMORY_ARRAY_MAX_CAPACITY"))
            array.maximumCapacity = NumberOf<std::uint64_t>(*capacity);
        memory.arrays.push_back(array);
    }
    // The highest device number udev wrote; bounded by the properties themselves.
    int last = -1;
    constexpr std::string_view kPrefix = "MEMORY_DEVICE_";
    // The map sorts its keys as text, so MEMORY_DEVICE_10_* comes before MEMORY_DEVICE_2_*. For
    // that reason the maximum is kept rather than the last number seen. Numbers from 4096 up are
    // ignored, which caps the loop below.
    for (const auto& [name, text] : properties) {
        if (name.compare(0, kPrefix.size(), kPrefix) != 0) continue;
        const std::size_t end = name.find('_', kPrefix.size());
        if (end == std::string::npos) continue;
        if (const auto n = NumberOf<int>(name.substr(kPrefix.size(), end - kPrefix.size())))
            if (*n > last && *n < 4096) last = *n;
    }
    // Example: properties only for devices 0 and 3 give four devices, with 1 and 2 having every
    // field empty or 0.
    for (int n = 0; n <= last; ++n) {
        const std::string prefix = std::string(kPrefix) + std::to_string(n) + "_";
        // udev writes string number 0 as "Not Specified"; the tables' reader keeps it empty.
        const auto field = [&](const char* suffix) {
            const std::string* text = value(prefix + suffix);
            return text && *text != "Not Specified" ? *text : std::string();
        };
        MemoryDeviceFacts d;
        // An empty slot gets size 0. A present device with no readable SIZE keeps the default
        // size.
        if (field("PRESENT") == "0")
            d.size = 0;
        else if (const std::string size = field("SIZE"); !size.empty())
            d.size = NumberOf<std::uint64_t>(size);
        d.locator = field("LOCATOR");
        d.bankLocator = field("BANK_LOCATOR");
        d.formFactor = field("FORM_FACTOR");
        d.type = field("TYPE");
        d.typeDetail = field("TYPE_DETAIL");
        d.manufacturer = field("MANUFACTURER");
        d.serialNumber = field("SERIAL_NUMBER");
        d.partNumber = field("PART_NUMBER");
        // udev leaves out a speed of 0 (unknown).
        d.speed = NumberOf<std::uint32_t>(field("SPEED_MTS")).value_or(0);
        d.configuredSpeed = NumberOf<std::uint32_t>(field("CONFIGURED_SPEED_MTS")).value_or(0);
        d.minimumVoltage = Millivolts(field("MINIMUM_VOLTAGE")).value_or(0);
        d.maximumVoltage = Millivolts(field("MAXIMUM_VOLTAGE")).value_or(0);
        d.configuredVoltage = Millivolts(field("CONFIGURED_VOLTAGE")).value_or(0);
        memory.devices.push_back(d);
    }
    return memory;
}

}  // namespace hardware
