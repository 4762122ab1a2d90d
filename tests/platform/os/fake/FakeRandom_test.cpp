#include <gtest/gtest.h>

#include "platform/os/fake/FakeProvider.h"

namespace {

using Values = std::vector<std::uint32_t>;

// Starts on seed 1's values; a seed replays its own values from their start, round and round;
// a seed without values gives 0s. Every Seed() call is recorded.
TEST(FakeRandom, ReplaysTheValuesGivenForEachSeed) {
    os::fake::FakeProvider fake;
    fake.random.sequences = {{1, {5, 6}}, {7, {70, 71, 72}}};
    os::Random& random = *fake.Get().random;
    Values got;
    for (int i = 0; i < 3; ++i) got.push_back(random.Next());
    EXPECT_EQ(got, (Values{5, 6, 5}));

    random.Seed(7);
    EXPECT_EQ(random.Next(), 70u);
    EXPECT_EQ(random.Next(), 71u);
    random.Seed(7);
    EXPECT_EQ(random.Pick(4), 70 % 4);
    EXPECT_EQ(random.Pick(4), 71 % 4);
    EXPECT_EQ(random.Pick(4), 72 % 4);

    random.Seed(9);
    EXPECT_EQ(random.Next(), 0u);
    EXPECT_EQ(fake.random.seeds, (Values{7, 7, 9}));
}

}  // namespace
