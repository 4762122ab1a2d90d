/*
 * A scripted processor's CPUID table. The constructor fills a default set of leaves and a brand
 * string, Cpuid looks leaves up and logs each one asked, and SetBrandString packs text into the
 * three brand leaves.
 */
#include "platform/os/fake/FakeCpu.h"

#include <array>
#include <stdexcept>

namespace os::fake {

FakeCpu::FakeCpu() {
    leaves[0] = {0x00000002, 0x756E6547, 0x6C65746E, 0x49656E69};  // "GenuineIntel"
    leaves[1] = {0x00000F29, 0x00020809, 0x00004400, 0xBFEBFBFF};
    // The highest extended leaf reads as 0x80000004, so a caller that checks it first reaches all
    // three brand leaves.
    leaves[kCpuidExtendedMax] = {0x80000004, 0, 0, 0};
    // The leaves keep the brand with its leading spaces; `name` holds the same text without them,
    // as ProcessorName gives it.
    SetBrandString("              Intel(R) Pentium(R) 4 CPU 2.80GHz");
    name = "Intel(R) Pentium(R) 4 CPU 2.80GHz";
}

CpuidRegisters FakeCpu::Cpuid(std::uint32_t leaf) {
    if (!hasCpuid) throw std::logic_error("CPUID asked of a processor without it");
    // Logged before the lookup, so a leaf missing from the table is recorded too.
    asked.push_back(leaf);
    const auto it = leaves.find(leaf);
    return it == leaves.end() ? CpuidRegisters{} : it->second;
}

void FakeCpu::SetBrandString(std::string_view brand) {
    // Starts all zero, so a brand shorter than 48 bytes ends zero-padded; bytes past 48 are
    // dropped.
    std::array<std::uint32_t, 12> words{};
    // Four bytes per word, lowest byte first: byte 5 lands in words[1], shifted by 8 bits.
    for (std::size_t i = 0; i < brand.size() && i < 48; ++i)
        words[i / 4] |= static_cast<std::uint32_t>(static_cast<unsigned char>(brand[i]))
                        << (8 * (i % 4));
    // Leaf k gets words 4k to 4k+3 as its four registers.
    for (std::uint32_t leaf = 0; leaf < 3; ++leaf)
        leaves[kCpuidBrandFirst + leaf] = {words[4 * leaf], words[4 * leaf + 1],
                                           words[4 * leaf + 2], words[4 * leaf + 3]};
}

}  // namespace os::fake
