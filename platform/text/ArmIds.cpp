/*
 * Turns MIDR_EL1 into its fields and back, reads it from the sysfs text or from four cpuinfo
 * fields, and names maker and core by linear lookups in two fixed tables. SplitMidr and JoinMidr
 * are inverses over the low 32 bits: SplitMidr drops any higher bits and JoinMidr never sets them.
 * Number is the one parser for both texts; it takes decimal or 0x-prefixed hex and refuses any
 * trailing character. Lookups return an empty view for numbers not listed, which ArmIdentity
 * replaces with hex text.
 */
#include "platform/text/ArmIds.h"

#include <array>
#include <charconv>

#include "platform/text/CpuInfo.h"

namespace text {
namespace {

// One row of the part table. A part number means something only together with its implementer,
// because the same part (0xD01, 0xD40, 0xD49) appears under more than one implementer.
struct Part {
    unsigned implementer;
    unsigned part;
    std::string_view name;
};

// Implementer numbers as Arm assigns them (the kernel's cputype.h, util-linux's lscpu).
constexpr std::array<std::pair<unsigned, std::string_view>, 19> kImplementers = {{
    {0x41, "ARM"},       {0x42, "Broadcom"},  {0x43, "Cavium"},   {0x44, "DEC"},
    {0x46, "Fujitsu"},   {0x48, "HiSilicon"}, {0x49, "Infineon"}, {0x4D, "Freescale"},
    {0x4E, "NVIDIA"},    {0x50, "APM"},       {0x51, "Qualcomm"}, {0x53, "Samsung"},
    {0x56, "Marvell"},   {0x61, "Apple"},     {0x66, "Faraday"},  {0x69, "Intel"},
    {0x6D, "Microsoft"}, {0x70, "Phytium"},   {0xC0, "Ampere"},
}};

// Part numbers of the 64-bit cores (and the 32-bit ones still seen in arm64 machines' little
// clusters), each maker's in ascending order.
constexpr Part kParts[] = {
    {0x41, 0xD01, "Cortex-A32"},
    {0x41, 0xD02, "Cortex-A34"},
    {0x41, 0xD03, "Cortex-A53"},
    {0x41, 0xD04, "Cortex-A35"},
    {0x41, 0xD05, "Cortex-A55"},
    {0x41, 0xD06, "Cortex-A65"},
    {0x41, 0xD07, "Cortex-A57"},
    {0x41, 0xD08, "Cortex-A72"},
    {0x41, 0xD09, "Cortex-A73"},
    {0x41, 0xD0A, "Cortex-A75"},
    {0x41, 0xD0B, "Cortex-A76"},
    {0x41, 0xD0C, "Neoverse-N1"},
    {0x41, 0xD0D, "Cortex-A77"},
    {0x41, 0xD0E, "Cortex-A76AE"},
    {0x41, 0xD40, "Neoverse-V1"},
    {0x41, 0xD41, "Cortex-A78"},
    {0x41, 0xD42, "Cortex-A78AE"},
    {0x41, 0xD43, "Cortex-A65AE"},
    {0x41, 0xD44, "Cortex-X1"},
    {0x41, 0xD46, "Cortex-A510"},
    {0x41, 0xD47, "Cortex-A710"},
    {0x41, 0xD48, "Cortex-X2"},
    {0x41, 0xD49, "Neoverse-N2"},
    {0x41, 0xD4A, "Neoverse-E1"},
    {0x41, 0xD4B, "Cortex-A78C"},
    {0x41, 0xD4C, "Cortex-X1C"},
    {0x41, 0xD4D, "Cortex-A715"},
    {0x41, 0xD4E, "Cortex-X3"},
    {0x41, 0xD4F, "Neoverse-V2"},
    {0x41, 0xD80, "Cortex-A520"},
    {0x41, 0xD81, "Cortex-A720"},
    {0x41, 0xD82, "Cortex-X4"},
    {0x41, 0xD84, "Neoverse-V3"},
    {0x41, 0xD85, "Cortex-X925"},
    {0x41, 0xD87, "Cortex-A725"},
    {0x41, 0xD8E, "Neoverse-N3"},
    {0x42, 0x00F, "Brahma-B15"},
    {0x42, 0x100, "Brahma-B53"},
    {0x42, 0x516, "ThunderX2"},
    {0x43, 0x0A0, "ThunderX"},
    {0x43, 0x0A1, "ThunderX-88XX"},
    {0x43, 0x0A2, "ThunderX-81XX"},
    {0x43, 0x0A3, "ThunderX-83XX"},
    {0x43, 0x0AF, "ThunderX2-99xx"},
    {0x43, 0x0B8, "ThunderX3-T110"},
    {0x46, 0x001, "A64FX"},
    {0x48, 0xD01, "Kunpeng-920"},  // the TaiShan v110 core (TSV110)
    {0x48, 0xD40, "Cortex-A76"},   // HiSilicon's own number for the Cortex-A76 of its Kirin
    {0x4E, 0x000, "Denver"},
    {0x4E, 0x003, "Denver 2"},
    {0x4E, 0x004, "Carmel"},
    {0x4E, 0x010, "Olympus"},
    {0x50, 0x000, "X-Gene"},
    {0x51, 0x001, "Oryon"},  // Snapdragon X
    {0x51, 0x800, "Falkor-V1/Kryo"},
    {0x51, 0x801, "Kryo-V2"},
    {0x51, 0x802, "Kryo-3XX-Gold"},
    {0x51, 0x803, "Kryo-3XX-Silver"},
    {0x51, 0x804, "Kryo-4XX-Gold"},
    {0x51, 0x805, "Kryo-4XX-Silver"},
    {0x51, 0xC00, "Falkor"},
    {0x51, 0xC01, "Saphira"},
    {0x53, 0x001, "Exynos-M1"},
    {0x53, 0x002, "Exynos-M3"},
    {0x53, 0x003, "Exynos-M4"},
    {0x53, 0x004, "Exynos-M5"},
    // Apple's little and big cores: A14 and M1 (Pro, Max), A15 and M2 (Pro, Max).
    {0x61, 0x020, "Icestorm"},
    {0x61, 0x021, "Firestorm"},
    {0x61, 0x022, "Icestorm"},
    {0x61, 0x023, "Firestorm"},
    {0x61, 0x024, "Icestorm"},
    {0x61, 0x025, "Firestorm"},
    {0x61, 0x028, "Icestorm"},
    {0x61, 0x029, "Firestorm"},
    {0x61, 0x030, "Blizzard"},
    {0x61, 0x031, "Avalanche"},
    {0x61, 0x032, "Blizzard"},
    {0x61, 0x033, "Avalanche"},
    {0x61, 0x034, "Blizzard"},
    {0x61, 0x035, "Avalanche"},
    {0x61, 0x038, "Blizzard"},
    {0x61, 0x039, "Avalanche"},
    {0x6D, 0xD49, "Azure-Cobalt-100"},
    // Phytium numbers its cores after their names; the FTC310 of the E2000 reads 0x303.
    {0x70, 0x303, "FTC310"},
    {0x70, 0x660, "FTC660"},
    {0x70, 0x661, "FTC661"},
    {0x70, 0x662, "FTC662"},
    {0x70, 0x663, "FTC663"},
    {0x70, 0x664, "FTC664"},
    {0x70, 0x862, "FTC862"},
    {0xC0, 0xAC3, "Ampere-1"},
    {0xC0, 0xAC4, "Ampere-1a"},
    {0xC0, 0xAC5, "Ampere-1b"},
};

// "0x48" (hexadecimal) or "3" (decimal), the whole text.
std::optional<std::uint64_t> Number(std::string_view text) {
    // A 0x or 0X prefix switches to base 16 only when digits follow it; "0x" alone stays base 10,
    // parses the 0 and then fails on the x.
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    std::uint64_t value = 0;
    // from_chars takes no sign or prefix and stops at the first non-digit, so "0x1G" parses 1 and
    // then fails the end check; a value beyond 64 bits gives result_out_of_range and fails too.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // An empty text fails here, as does a partial parse; leading blanks are refused, so callers
    // must pass trimmed text.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

// Example: 0x410FD083 splits into implementer 0x41, variant 0, architecture 0xF, part 0xD08 and
// revision 3.
MidrFields SplitMidr(std::uint64_t midr) {
    return {static_cast<unsigned>((midr >> 24) & 0xFF), static_cast<unsigned>((midr >> 20) & 0xF),
            static_cast<unsigned>((midr >> 16) & 0xF), static_cast<unsigned>((midr >> 4) & 0xFFF),
            static_cast<unsigned>(midr & 0xF)};
}

std::uint64_t JoinMidr(const MidrFields& f) {
    // Each field is masked to its width first, so an oversized field cannot spill into its
    // neighbour. The implementer is widened to 64 bits before its shift by 24.
    return (std::uint64_t{f.implementer & 0xFF} << 24) | ((f.variant & 0xF) << 20) |
           ((f.architecture & 0xF) << 16) | ((f.part & 0xFFF) << 4) | (f.revision & 0xF);
}

std::optional<std::uint64_t> ParseMidrText(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
    // Only a lower-case 0x prefix followed by at least one digit is accepted, so a decimal text
    // never reaches Number from here.
    if (text.size() < 3 || text.substr(0, 2) != "0x") return std::nullopt;
    return Number(text);
}

std::optional<MidrFields> CpuinfoMidrFields(std::string_view cpuinfo) {
    // Each key is looked up only in the first processor's block; a field that is present but not a
    // number counts as missing.
    const auto field = [cpuinfo](std::string_view key) -> std::optional<std::uint64_t> {
        const auto value = FirstProcessorField(cpuinfo, key);
        return value ? Number(*value) : std::nullopt;
    };
    const auto implementer = field("CPU implementer");
    const auto variant = field("CPU variant");
    const auto part = field("CPU part");
    const auto revision = field("CPU revision");
    // All four fields must be present. A cpuinfo without them yields nullopt rather than a
    // half-filled MIDR.
    if (!implementer || !variant || !part || !revision) return std::nullopt;
    // Values are masked to their field widths, so an implementer text "0x1FF" becomes 0xFF; the
    // architecture comes from the constant, never from the "CPU architecture" line.
    return MidrFields{static_cast<unsigned>(*implementer & 0xFF),
                      static_cast<unsigned>(*variant & 0xF), kMidrArchitectureByIdRegisters,
                      static_cast<unsigned>(*part & 0xFFF), static_cast<unsigned>(*revision & 0xF)};
}

std::string_view ArmImplementerName(unsigned implementer) {
    // Linear scan of the 19 entries; the first match wins.
    for (const auto& [number, name] : kImplementers)
        if (number == implementer) return name;
    return {};
}

std::string_view ArmPartName(unsigned implementer, unsigned part) {
    // Implementer and part must both match, which is why 0xD40 names a different core under 0x41
    // than under 0x48.
    for (const Part& p : kParts)
        if (p.implementer == implementer && p.part == part) return p.name;
    return {};
}

}  // namespace text
