/*
 * Each Seed() call is recorded and restarts the replay at the first value, and Next() then cycles
 * through that seed's values.
 */
#include "platform/os/fake/FakeRandom.h"

namespace os::fake {

void FakeRandom::Seed(std::uint32_t seed) {
    seeds.push_back(seed);
    seed_ = seed;
    position_ = 0;
}

std::uint32_t FakeRandom::Next() {
    const auto found = sequences.find(seed_);
    if (found == sequences.end() || found->second.empty()) return 0;
    const std::vector<std::uint32_t>& values = found->second;
    // With values {4, 7}, the first three calls give 4, 7 and 4.
    return values[position_++ % values.size()];
}

}  // namespace os::fake
