/*
 * Builds a RISC-V processor identity from /proc/cpuinfo fields: the isa string is split into base,
 * single letters and named extensions, the uarch string gives maker and core, and the mvendorid,
 * marchid and mimpid numbers give vendor and numeric ids. The vendor comes from the mvendorid
 * table first and from the uarch maker only when that leaves it empty. Without a recognised isa
 * string an empty identity is returned.
 */
#include "platform/text/RiscvIdentity.h"

#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

#include "platform/text/CpuInfo.h"

namespace text {
namespace {

// JEDEC ids of RISC-V makers as mvendorid holds them ((bank - 1) * 128 + id without parity).
constexpr std::array<std::pair<unsigned long long, std::string_view>, 3> kVendors = {{
    {0x31E, "Andes"},
    {0x489, "SiFive"},
    {0x5B7, "T-Head"},
}};

// The maker part of "uarch" ("sifive" of "sifive,u74-mc"), as the makers write their name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kUarchVendors = {{
    {"andestech", "Andes"},
    {"sifive", "SiFive"},
    {"thead", "T-Head"},
}};

// Accepts decimal or 0x-prefixed hex and rejects empty text, "0x" alone and trailing characters;
// "0x489" gives 1161.
std::optional<unsigned long long> Number(std::string_view text) {
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        base = 16;
    }
    unsigned long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

}  // namespace

RiscvIsa ParseRiscvIsa(std::string_view isa) {
    RiscvIsa parts;
    // At least five characters are needed, so "rv64" with no letters is refused.
    if (isa.size() < 5 || !(isa.starts_with("rv32") || isa.starts_with("rv64"))) return parts;
    parts.base = std::string(isa.substr(0, 4));
    isa.remove_prefix(4);
    const auto underscore = isa.find('_');
    // Older vendor kernels add the privilege modes ("su") to the letters: only extensions
    // count.
    constexpr std::string_view kExtensions = "iemafdqcbkjpvh";
    // substr with npos takes the whole rest when there is no underscore; letters outside
    // kExtensions, such as 's' and 'u', are dropped.
    for (const char c : isa.substr(0, underscore))
        if (kExtensions.find(c) != std::string_view::npos) parts.letters += c;
    isa = underscore == std::string_view::npos ? std::string_view() : isa.substr(underscore + 1);
    while (!isa.empty()) {
        const auto end = isa.find('_');
        // An end of 0 means an empty name between two underscores, which is skipped.
        if (end != 0) parts.named.emplace_back(isa.substr(0, end));
        isa = end == std::string_view::npos ? std::string_view() : isa.substr(end + 1);
    }
    return parts;
}

std::string RiscvIsaShortName(const RiscvIsa& isa) {
    if (isa.base.empty()) return {};
    std::string letters = isa.letters;
    // Only letters starting exactly with "imafd" collapse: "imafdc" gives "gc", so rv64imafdc
    // becomes "RV64GC", while "imac" stays.
    if (letters.starts_with("imafd")) letters = "g" + letters.substr(5);
    return Upper(isa.base) + Upper(letters);
}

std::string_view RiscvVendorName(unsigned long long mvendorid) {
    for (const auto& [id, name] : kVendors)
        if (id == mvendorid) return name;
    return {};
}

os::ProcessorIdentity RiscvIdentity(std::string_view cpuinfo) {
    const auto field = [cpuinfo](std::string_view key) {
        return ProcessorBlockField(cpuinfo, key).value_or("");
    };
    // An emulator's host file names no RISC-V ISA: nothing of it is used.
    const RiscvIsa isa = ParseRiscvIsa(field("isa"));
    os::ProcessorIdentity identity;
    identity.type = RiscvIsaShortName(isa);
    if (isa.base.empty()) return identity;

    const auto has = [&isa](char letter) { return isa.letters.find(letter) != std::string::npos; };
    identity.fpu = has('f') || has('d');
    for (const char letter : kRiscvReportLetters)
        identity.features.push_back({std::string(1, letter), has(letter)});
    for (const std::string& name : isa.named) identity.features.push_back({name, true});

    const std::string uarch = field("uarch");
    const auto comma = uarch.find(',');
    const std::string_view uarchMaker =
        comma == std::string::npos ? std::string_view() : std::string_view(uarch).substr(0, comma);
    // Without a comma the whole uarch is the core, kept in its own case, and the maker is empty.
    const std::string core = comma == std::string::npos ? uarch : Upper(uarch.substr(comma + 1));

    const auto vendorId = Number(field("mvendorid"));
    if (vendorId) identity.vendor = std::string(RiscvVendorName(*vendorId));
    for (const auto& [prefix, name] : kUarchVendors)
        if (identity.vendor.empty() && prefix == uarchMaker) identity.vendor = std::string(name);

    // The space is added only when both parts exist, so a lone maker or lone core has none.
    identity.name = identity.vendor.empty() || core.empty() ? identity.vendor + core
                                                            : identity.vendor + " " + core;
    if (const auto impl = Number(field("mimpid")))
        identity.revision = static_cast<int>(*impl & 0x7FFFFFFF);
    if (const auto arch = Number(field("marchid")))
        identity.part = static_cast<int>(*arch & 0x7FFFFFFF);
    if (vendorId) identity.variant = static_cast<int>(*vendorId & 0x7FFFFFFF);
    return identity;
}

}  // namespace text
