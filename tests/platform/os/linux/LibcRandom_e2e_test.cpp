// The program's generator against the C library's own rand() on this machine.

#include "platform/os/linux/LibcRandom.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

std::vector<std::uint32_t> FromRand(unsigned seed, int count) {
    std::srand(seed);
    std::vector<std::uint32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(static_cast<std::uint32_t>(std::rand()));
    return values;
}

std::vector<std::uint32_t> FromGenerator(os::Random& random, int count) {
    std::vector<std::uint32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(random.Next());
    return values;
}

// A new generator gives what rand() gives after srand(1); after Seed(s), what it gives after
// srand(s), whatever else calls srand() meanwhile.
TEST(LibcRandom, FollowsTheCLibrarySequenceForEachSeed) {
    os::linux_::LibcRandom random;
    const auto fresh = FromGenerator(random, 40);
    EXPECT_EQ(fresh, FromRand(1, 40));

    const unsigned now = static_cast<unsigned>(std::time(nullptr));
    std::srand(12345);  // someone else's seeding does not reach ours
    random.Seed(now);
    EXPECT_EQ(FromGenerator(random, 40), FromRand(now, 40));
    random.Seed(1);
    EXPECT_EQ(FromGenerator(random, 40), fresh);
    for (std::uint32_t v : fresh) EXPECT_LE(v, 0x7FFFFFFFu);
}

}  // namespace
