// /proc/cpuinfo text: fields of the first processor.

#include "platform/text/CpuInfo.h"

#include <gtest/gtest.h>

namespace {

// Captured on a KVM guest (two processors), shortened; the second block is edited to tell
// which one is read.
constexpr char kX86[] =
    "processor\t: 0\n"
    "vendor_id\t: GenuineIntel\n"
    "cpu family\t: 6\n"
    "model\t\t: 167\n"
    "model name\t: Intel(R) Xeon(R) Processor\n"
    "stepping\t: 1\n"
    "flags\t\t: fpu vme de pse tsc msr pae mce cx8 apic sep mtrr pge mca cmov\n"
    "power management:\n"
    "\n"
    "processor\t: 1\n"
    "vendor_id\t: GenuineIntel\n"
    "model name\t: Second Processor\n"
    "\n";

// A 64-bit ARM board names no model; its fields are set off by tabs or by nothing at all.
constexpr char kArm64[] =
    "processor\t: 0\n"
    "BogoMIPS\t: 108.00\n"
    "Features\t: fp asimd evtstrm crc32 cpuid\n"
    "CPU implementer\t: 0x41\n"
    "CPU architecture: 8\n"
    "CPU part\t: 0xd08\n"
    "\n"
    "processor\t: 1\n"
    "model name\t: not the first processor\n";

// A 32-bit ARM board without a final newline.
constexpr char kArm32[] =
    "processor\t: 0\n"
    "model name\t: ARMv7 Processor rev 4 (v7l)  \n"
    "BogoMIPS\t: 38.40";

TEST(CpuInfo, FieldsOfTheFirstProcessor) {
    struct Case {
        const char* text;
        const char* key;
        std::optional<std::string> value;
    };
    const std::vector<Case> cases = {
        {kX86, "model name", "Intel(R) Xeon(R) Processor"},
        {kX86, "vendor_id", "GenuineIntel"},
        {kX86, "model", "167"},  // not "model name"
        {kX86, "flags", "fpu vme de pse tsc msr pae mce cx8 apic sep mtrr pge mca cmov"},
        {kX86, "power management", ""},
        {kX86, "cpu MHz", std::nullopt},
        {kArm64, "model name", std::nullopt},  // only a later block has one
        {kArm64, "CPU architecture", "8"},
        {kArm32, "model name", "ARMv7 Processor rev 4 (v7l)"},
        {kArm32, "BogoMIPS", "38.40"},
        {"", "model name", std::nullopt},
        {"\nmodel name\t: after a blank first line\n", "model name", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text::FirstProcessorField(c.text, c.key), c.value) << c.key << " in " << c.text;
}

TEST(CpuInfo, ProcessorBlockFieldSkipsTheBlocksBeforeTheProcessors) {
    // LoongArch: a block of the machine's own before the first processor's.
    const char loongArch[] =
        "system type\t\t: generic-loongson-machine\n"
        "\n"
        "processor\t\t: 0\n"
        "Model Name\t\t: Loongson-3A6000\n"
        "\n"
        "processor\t\t: 1\n"
        "Model Name\t\t: Second\n";
    EXPECT_EQ(text::ProcessorBlockField(loongArch, "Model Name"), "Loongson-3A6000");
    EXPECT_EQ(text::ProcessorBlockField(loongArch, "model name"), "Loongson-3A6000");
    EXPECT_EQ(text::ProcessorBlockField(loongArch, "system type"), std::nullopt);
    // The machine's block alone, a key missing, no text: nothing.
    EXPECT_EQ(text::ProcessorBlockField("system type\t: x\n", "system type"), std::nullopt);
    EXPECT_EQ(text::ProcessorBlockField(kX86, "Features"), std::nullopt);
    EXPECT_EQ(text::ProcessorBlockField("", "processor"), std::nullopt);
    // x86 reads as FirstProcessorField does.
    EXPECT_EQ(text::ProcessorBlockField(kX86, "model name"), "Intel(R) Xeon(R) Processor");
}

}  // namespace
