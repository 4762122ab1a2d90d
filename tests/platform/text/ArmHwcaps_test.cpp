// The arm64 capability words and the feature names of /proc/cpuinfo.

#include "platform/text/ArmHwcaps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ArmHwcaps, FeaturesLineGivesTheKernelsBits) {
    struct Case {
        std::string features;
        text::ArmHwcaps caps;
    };
    for (const Case& c : std::vector<Case>{
             // Raspberry Pi 4: fp asimd evtstrm crc32 cpuid.
             {"fp asimd evtstrm crc32 cpuid", {0x887, 0}},
             // The second word: sve2 (bit 1), i8mm (13), bf16 (14).
             {"fp sve2 i8mm bf16", {0x1, 0x6002}},
             // sve is bit 22 of the first word, pacg bit 31.
             {"sve pacg", {0x80400000, 0}},
             // Blanks of any kind and number, names the table does not know.
             {"  fp\tasimd   futurefeature  ", {0x3, 0}},
             {"", {}},
         }) {
        EXPECT_EQ(text::HwcapsFromFeatures(c.features), c.caps) << c.features;
    }
}

TEST(ArmHwcaps, FeatureNamesReadTheirBits) {
    const text::ArmHwcaps caps = text::HwcapsFromFeatures("fp aes sm4 sve2 bf16");
    for (const char* name : {"fp", "aes", "sm4", "sve2", "bf16"})
        EXPECT_TRUE(text::HasArmFeature(caps, name)) << name;
    for (const char* name : {"asimd", "sm3", "sve", "i8mm", "", "lsx"})
        EXPECT_FALSE(text::HasArmFeature(caps, name)) << name;
    // The words as getauxval gives them: HWCAP_SM3 is bit 18, HWCAP2_I8MM bit 13.
    EXPECT_TRUE(text::HasArmFeature({1u << 18, 0}, "sm3"));
    EXPECT_FALSE(text::HasArmFeature({0, 1u << 18}, "sm3"));
    EXPECT_TRUE(text::HasArmFeature({0, 1u << 13}, "i8mm"));
}

}  // namespace
