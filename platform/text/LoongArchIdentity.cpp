/*
 * Builds the processor report's identity for a LoongArch CPU from the /proc/cpuinfo text and an
 * optional PRID word. Every cpuinfo field is read through one lambda that yields empty strings
 * unless the file's ISA line names loongarch, so a foreign file contributes nothing. PRID, taken
 * from the facts or else from the kernel's PRID line, decides the core name, the vendor and the
 * revision, part and company numbers; without it, the vendor comes from the CPU Family line and
 * only the revision from CPU Revision.
 */
#include "platform/text/LoongArchIdentity.h"

#include <charconv>
#include <string>

#include "platform/text/CpuInfo.h"
#include "platform/text/Trim.h"

namespace text {
namespace {

// Company code held in bits 16–23 of PRID.
constexpr std::uint32_t kCompanyLoongson = 0x14;

// Words of a space-separated list, such as the Features line.
bool HasWord(std::string_view list, std::string_view word) {
    // Each pass trims leading blanks and compares one whole word, so "lsx" never matches inside
    // "lasx".
    while (!(list = Trim(list, " \t")).empty()) {
        const auto end = list.find_first_of(" \t");
        if (list.substr(0, end) == word) return true;
        list = end == std::string_view::npos ? std::string_view() : list.substr(end);
    }
    return false;
}

std::optional<std::uint32_t> Hex(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X")) text.remove_prefix(2);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // Text beyond 32 bits (out of range), stray characters and an empty string all give nullopt.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "LA664 (0014d010)", as newer kernels write the PRID line: the number in brackets.
std::optional<std::uint32_t> PridLine(std::string_view line) {
    const auto open = line.find('(');
    // When there is no "(", open is npos and this search also returns npos, so the check below
    // covers both.
    const auto close = line.find(')', open);
    if (open == std::string_view::npos || close == std::string_view::npos) return std::nullopt;
    // Example: "LA664 (0014d010)" yields 0x0014D010.
    return Hex(line.substr(open + 1, close - open - 1));
}

}  // namespace

std::string_view LoongArchCoreName(std::uint32_t prid) {
    // The processor numbers of the kernel's asm/cpu.h: reduced, classic, generic (3A5000
    // and its kin) and the 3A6000 generation.
    switch ((prid >> 8) & 0xFF) {
        // The processor number is bits 8–15: 0x0014D010 gives 0xD0, "LA664".
        case 0x61:
            return "LA264";
        case 0x63:
            return "LA364";
        case 0xC0:
            return "LA464";
        case 0xD0:
            return "LA664";
        default:
            return {};
    }
}

os::ProcessorIdentity LoongArchIdentity(const LoongArchFacts& facts) {
    // A missing key reads as an empty string.
    const auto field = [&facts](std::string_view key) {
        return ProcessorBlockField(facts.cpuinfo, key).value_or("");
    };
    // Only LoongArch's own file names a LoongArch ISA.
    const bool own = field("ISA").find("loongarch") != std::string::npos;
    // When the file is not LoongArch's own, each field read through this lambda is empty: no
    // features, no model name, no CPU Family, no CPU Revision.
    const auto cpuinfo = [&](std::string_view key) { return own ? field(key) : std::string(); };

    std::optional<std::uint32_t> prid = facts.prid;
    // The kernel's PRID line is used only when the facts carry no PRID.
    if (!prid && own) prid = PridLine(field("PRID"));

    const std::string features = cpuinfo("Features");
    os::ProcessorIdentity identity;
    identity.fpu = HasWord(features, "fpu");
    for (const std::string_view name : kLoongArchReportFeatures)
        identity.features.push_back({std::string(name), HasWord(features, name)});
    identity.registerName = "PRID";
    identity.registerValue = prid;

    const std::string core(prid ? LoongArchCoreName(*prid) : std::string_view());
    identity.type = core.empty() ? "LoongArch64" : "LoongArch64 " + core;
    // Example: PRID 0x0014C0xx gives core "LA464", type "LoongArch64 LA464" and company 0x14, so
    // the vendor is "Loongson"; without Model Name the name becomes "Loongson LA464".
    const bool loongson = prid ? ((*prid >> 16) & 0xFF) == kCompanyLoongson
                               : cpuinfo("CPU Family").starts_with("Loongson");
    if (loongson) identity.vendor = "Loongson";
    identity.name = cpuinfo("Model Name");
    if (identity.name.empty() && !core.empty())
        identity.name = (loongson ? "Loongson " : "") + core;

    if (prid) {
        // Bits 0–7 are the revision, 8–15 the processor number and 16–23 the company, as read
        // above.
        identity.revision = static_cast<int>(*prid & 0xFF);
        identity.part = static_cast<int>((*prid >> 8) & 0xFF);
        identity.variant = static_cast<int>((*prid >> 16) & 0xFF);
    } else if (const auto revision = Hex(cpuinfo("CPU Revision"))) {
        identity.revision = static_cast<int>(*revision);
    }
    return identity;
}

}  // namespace text
