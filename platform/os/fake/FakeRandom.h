#pragma once
// A generator that replays scripted values: after Seed(s) it gives sequences[s] from its
// start, round and round; a seed without a sequence gives 0s. It starts as if seeded with 1.

#include <cstdint>
#include <map>
#include <vector>

#include "platform/os/Random.h"

namespace os::fake {

class FakeRandom final : public Random {
  public:
    void Seed(std::uint32_t seed) override;
    std::uint32_t Next() override;

    std::map<std::uint32_t, std::vector<std::uint32_t>> sequences;  // seed -> values
    std::vector<std::uint32_t> seeds;                               // Seed() calls, in order

  private:
    std::uint32_t seed_ = 1;
    std::size_t position_ = 0;
};

}  // namespace os::fake
