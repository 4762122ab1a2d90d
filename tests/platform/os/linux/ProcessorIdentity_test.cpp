// The running processor, identified by this build's own architecture. In a cross build the
// tests run under qemu-user, where /proc/cpuinfo and /sys are the build machine's (x86): the
// arm64 reader must still name an arm64 processor, from the capability words and MIDR_EL1.

#include "platform/os/linux/ProcessorIdentity.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(ProcessorIdentity, TheRunningProcessorIsNamedByItsOwnArchitecture) {
    const std::optional<os::ProcessorIdentity> identity = os::linux_::ReadProcessorIdentity();
#if defined(__x86_64__) || defined(__i386__)
    EXPECT_FALSE(identity) << "x86 is identified through CPUID";
#elif defined(__aarch64__)
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->registerName, "MIDR_EL1");
    ASSERT_TRUE(identity->registerValue);
    EXPECT_NE(*identity->registerValue, 0u);
    EXPECT_TRUE(identity->fpu);  // every arm64 processor Linux runs on has it
    EXPECT_EQ(identity->type.rfind("ARMv", 0), 0u) << identity->type;
    const auto asimd =
        std::find_if(identity->features.begin(), identity->features.end(),
                     [](const os::ArchitectureFeature& f) { return f.name == "asimd"; });
    ASSERT_NE(asimd, identity->features.end());
    EXPECT_TRUE(asimd->present);
    for (const char* x86 : {"GenuineIntel", "AuthenticAMD", "Intel", "AMD"})
        EXPECT_EQ(identity->name.find(x86), std::string::npos) << identity->name;
#else
    GTEST_SKIP() << "no expectations for this architecture's reader";
#endif
}

}  // namespace
