/*
 * Turns SMBIOS codes into display texts: chassis, memory type and form factor codes through
 * 1-based name tables, the type detail word through its bit names, and sizes, speeds and voltages
 * into short texts with units. Named and ChassisTypeWords share the rule that codes run from 1 to
 * the table's length; anything else gives the undefined text or, for the Chinese words, an empty
 * string. kChassisTypes and kChassisWords pair up by index, so one code picks both the English
 * name and its Chinese words.
 */
#include "scan/hardware/SmbiosNames.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace hardware {
namespace {

// A code the tables of names do not hold: "未定义 (0x25)".
std::string Undefined(int code) {
    char text[32];
    // Only the low byte is printed, as two upper-case hex digits: 37 gives "未定义 (0x25)", and 0x125
    // gives 0x25 as well.
    std::snprintf(text, sizeof text, "未定义 (0x%02X)", code & 0xFF);
    return text;
}

template <std::size_t N>
std::string Named(const std::array<std::string_view, N>& names, int code) {
    // Code 1 maps to index 0, so 0, negative codes and any code above N go to Undefined: with the
    // chassis table, 3 gives "Desktop" and 37 the undefined text.
    if (code < 1 || static_cast<std::size_t>(code) > N) return Undefined(code);
    return std::string(names[code - 1]);
}

// Codes from 1 on.
constexpr std::array<std::string_view, 36> kChassisTypes = {"Other",
                                                            "Unknown",
                                                            "Desktop",
                                                            "Low Profile Desktop",
                                                            "Pizza Box",
                                                            "Mini Tower",
                                                            "Tower",
                                                            "Portable",
                                                            "Laptop",
                                                            "Notebook",
                                                            "Hand Held",
                                                            "Docking Station",
                                                            "All In One",
                                                            "Sub Notebook",
                                                            "Space-saving",
                                                            "Lunch Box",
                                                            "Main Server Chassis",
                                                            "Expansion Chassis",
                                                            "Sub Chassis",
                                                            "Bus Expansion Chassis",
                                                            "Peripheral Chassis",
                                                            "RAID Chassis",
                                                            "Rack Mount Chassis",
                                                            "Sealed-case PC",
                                                            "Multi-system",
                                                            "CompactPCI",
                                                            "AdvancedTCA",
                                                            "Blade",
                                                            "Blade Enclosing",
                                                            "Tablet",
                                                            "Convertible",
                                                            "Detachable",
                                                            "IoT Gateway",
                                                            "Embedded PC",
                                                            "Mini PC",
                                                            "Stick PC"};

// Same order and length as kChassisTypes; some entries equal the English name, which ChassisText
// then shows only once.
constexpr std::array<std::string_view, 36> kChassisWords = {
    "其他",         "未知",         "台式机",      "薄型台式机",   "披萨盒式机",   "迷你塔式机",
    "塔式机",       "便携机",       "膝上型电脑",  "笔记本电脑",   "手持设备",     "扩展坞",
    "一体机",       "超轻薄笔记本", "节省空间型",  "午餐盒式机",   "服务器主机箱", "扩展机箱",
    "子机箱",       "总线扩展机箱", "外设机箱",    "磁盘阵列机箱", "机架式",       "密封式电脑",
    "多系统机箱",   "CompactPCI",   "AdvancedTCA", "刀片",         "刀片机箱",     "平板电脑",
    "二合一变形本", "可拆分二合一", "物联网网关",  "嵌入式电脑",   "迷你电脑",     "电脑棒"};

// Index 0 is code 1; the three "Reserved" entries hold codes 21 to 23, so DDR3 is code 24 and DDR4
// code 26.
constexpr std::array<std::string_view, 35> kMemoryTypes = {"Other",
                                                           "Unknown",
                                                           "DRAM",
                                                           "EDRAM",
                                                           "VRAM",
                                                           "SRAM",
                                                           "RAM",
                                                           "ROM",
                                                           "Flash",
                                                           "EEPROM",
                                                           "FEPROM",
                                                           "EPROM",
                                                           "CDRAM",
                                                           "3DRAM",
                                                           "SDRAM",
                                                           "SGRAM",
                                                           "RDRAM",
                                                           "DDR",
                                                           "DDR2",
                                                           "DDR2 FB-DIMM",
                                                           "Reserved",
                                                           "Reserved",
                                                           "Reserved",
                                                           "DDR3",
                                                           "FBD2",
                                                           "DDR4",
                                                           "LPDDR",
                                                           "LPDDR2",
                                                           "LPDDR3",
                                                           "LPDDR4",
                                                           "Logical non-volatile device",
                                                           "HBM",
                                                           "HBM2",
                                                           "DDR5",
                                                           "LPDDR5"};

// Index 0 is code 1: code 9 gives "DIMM" and 13 "SODIMM".
constexpr std::array<std::string_view, 16> kFormFactors = {
    "Other", "Unknown", "SIMM",         "SIP",  "Chip",   "DIP",   "ZIP",     "Proprietary Card",
    "DIMM",  "TSOP",    "Row Of Chips", "RIMM", "SODIMM", "SRIMM", "FB-DIMM", "Die"};

// Bits 1 to 15 of the type detail word.
constexpr std::array<std::string_view, 15> kTypeDetails = {"Other",
                                                           "Unknown",
                                                           "Fast-paged",
                                                           "Static Column",
                                                           "Pseudo-static",
                                                           "RAMBus",
                                                           "Synchronous",
                                                           "CMOS",
                                                           "EDO",
                                                           "Window DRAM",
                                                           "Cache DRAM",
                                                           "Non-Volatile",
                                                           "Registered (Buffered)",
                                                           "Unbuffered (Unregistered)",
                                                           "LRDIMM"};

}  // namespace

std::string ChassisTypeName(int type) {
    return Named(kChassisTypes, type);
}

std::string ChassisTypeWords(int type) {
    // Unlike ChassisTypeName, an out-of-range code gives an empty string, which ChassisText takes
    // as no words.
    if (type < 1 || static_cast<std::size_t>(type) > kChassisWords.size()) return {};
    return std::string(kChassisWords[type - 1]);
}

std::string MemoryTypeName(int type) {
    return Named(kMemoryTypes, type);
}

std::string FormFactorName(int formFactor) {
    return Named(kFormFactors, formFactor);
}

std::string MemoryTypeDetailText(std::uint16_t detail) {
    std::string text;
    // Bit 0 is not read; bit n names entry n - 1. Example: 0x2080 has bits 7 and 13 set and gives
    // "Synchronous Registered (Buffered)", names joined by one space in bit order.
    for (std::size_t bit = 1; bit <= kTypeDetails.size(); ++bit) {
        if (!(detail & (1u << bit))) continue;
        if (!text.empty()) text += ' ';
        text += kTypeDetails[bit - 1];
    }
    // A word with none of bits 1 to 15 set, such as 0 or 0x0001, gives "None" rather than an empty
    // text.
    return text.empty() ? "None" : text;
}

std::string MemorySizeText(std::uint64_t bytes) {
    static constexpr std::array<std::string_view, 7> kUnits = {"bytes", "kB", "MB", "GB",
                                                               "TB",    "PB", "EB"};
    // Ten-bit steps from bytes up; the highest non-zero step is the unit, taking one step down
    // with it when that one is not zero either.
    std::array<std::uint64_t, 7> steps{};
    // steps[i] is the i-th 10-bit group, bytes >> 10i masked to 0 to 1023; seven groups cover all
    // 64 bits.
    for (std::size_t i = 0; i < steps.size(); ++i) steps[i] = (bytes >> (10 * i)) & 0x3FF;
    std::size_t unit = steps.size() - 1;
    while (unit > 0 && steps[unit] == 0) --unit;
    std::uint64_t value = steps[unit];
    // When the next lower group is non-zero, the value moves one unit down and combines both
    // groups, dropping lower ones. 1536 MiB has group 3 = 1 and group 2 = 512, so the unit becomes
    // MB and the value 512 + (1 << 10) = 1536, giving "1536 MB"; 8 GiB has group 2 at 0 and stays
    // "8 GB".
    if (unit > 0 && steps[unit - 1] != 0) {
        --unit;
        value = steps[unit] + (steps[unit + 1] << 10);
    }
    return std::to_string(value) + " " + std::string(kUnits[unit]);
}

std::string SpeedText(std::uint32_t megatransfers) {
    // 0 gives "Unknown"; 3200 gives "3200 MT/s".
    return megatransfers == 0 ? "Unknown" : std::to_string(megatransfers) + " MT/s";
}

std::string VoltageText(int millivolts) {
    if (millivolts <= 0) return "Unknown";
    char text[32];
    // Whole tenths of a volt get one decimal, others %g: 1200 gives "1.2 V", 2000 "2.0 V", 1350
    // "1.35 V"; zero or negative gives "Unknown".
    std::snprintf(text, sizeof text, millivolts % 100 ? "%g V" : "%.1f V", millivolts / 1000.0);
    return text;
}

}  // namespace hardware
