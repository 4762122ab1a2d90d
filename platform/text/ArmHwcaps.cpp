/*
 * Converts between the arm64 capability words and the feature names the kernel prints for their
 * bits, through one table of word, bit and name entries. HasArmFeature looks a name up and tests
 * its bit. HwcapsFromFeatures splits a line at spaces and tabs and sets the bit of each known
 * name.
 */
#include "platform/text/ArmHwcaps.h"

#include "platform/text/Trim.h"

namespace text {
namespace {

struct Capability {
    bool second;  // AT_HWCAP2 rather than AT_HWCAP
    int bit;
    std::string_view name;
};

// The bits of arch/arm64/include/uapi/asm/hwcap.h, named as arch/arm64/kernel/cpuinfo.c
// writes them into the "Features" line.
constexpr Capability kCapabilities[] = {
    {false, 0, "fp"},        {false, 1, "asimd"},   {false, 2, "evtstrm"},  {false, 3, "aes"},
    {false, 4, "pmull"},     {false, 5, "sha1"},    {false, 6, "sha2"},     {false, 7, "crc32"},
    {false, 8, "atomics"},   {false, 9, "fphp"},    {false, 10, "asimdhp"}, {false, 11, "cpuid"},
    {false, 12, "asimdrdm"}, {false, 13, "jscvt"},  {false, 14, "fcma"},    {false, 15, "lrcpc"},
    {false, 16, "dcpop"},    {false, 17, "sha3"},   {false, 18, "sm3"},     {false, 19, "sm4"},
    {false, 20, "asimddp"},  {false, 21, "sha512"}, {false, 22, "sve"},     {false, 23, "asimdfhm"},
    {false, 24, "dit"},      {false, 25, "uscat"},  {false, 26, "ilrcpc"},  {false, 27, "flagm"},
    {false, 28, "ssbs"},     {false, 29, "sb"},     {false, 30, "paca"},    {false, 31, "pacg"},
    {true, 0, "dcpodp"},     {true, 1, "sve2"},     {true, 2, "sveaes"},    {true, 3, "svepmull"},
    {true, 4, "svebitperm"}, {true, 5, "svesha3"},  {true, 6, "svesm4"},    {true, 7, "flagm2"},
    {true, 8, "frint"},      {true, 9, "svei8mm"},  {true, 10, "svef32mm"}, {true, 11, "svef64mm"},
    {true, 12, "svebf16"},   {true, 13, "i8mm"},    {true, 14, "bf16"},     {true, 15, "dgh"},
    {true, 16, "rng"},       {true, 17, "bti"},     {true, 18, "mte"},      {true, 19, "ecv"},
    {true, 20, "afp"},       {true, 21, "rpres"},   {true, 22, "mte3"},     {true, 23, "sme"},
};

// A linear search; an unknown name, the empty one included, gives nullptr.
const Capability* Find(std::string_view name) {
    for (const Capability& c : kCapabilities)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace

bool HasArmFeature(const ArmHwcaps& caps, std::string_view name) {
    const Capability* c = Find(name);
    if (!c) return false;
    // "sve2" is bit 1 of hwcap2, so hwcap2 = 2 gives true, while hwcap alone never answers for it.
    return (((c->second ? caps.hwcap2 : caps.hwcap) >> c->bit) & 1u) != 0;
}

ArmHwcaps HwcapsFromFeatures(std::string_view features) {
    ArmHwcaps caps;
    // Each pass trims the blanks around what is left, so runs of spaces or tabs yield no empty
    // names; the loop ends once nothing is left.
    while (!(features = Trim(features, " \t")).empty()) {
        const auto end = features.find_first_of(" \t");
        if (const Capability* c = Find(features.substr(0, end)))
            (c->second ? caps.hwcap2 : caps.hwcap) |= std::uint64_t{1} << c->bit;
        // npos means the name just read was the last one.
        features = end == std::string_view::npos ? std::string_view() : features.substr(end);
    }
    return caps;
}

}  // namespace text
