#pragma once
// The program's one pseudo-random generator. It lives as long as the provider, so every
// window that draws random numbers continues the same sequence.

#include <cstdint>

namespace os {

class Random {
  public:
    virtual ~Random() = default;
    // Restarts the sequence from `seed`. A new generator starts as if seeded with 1.
    virtual void Seed(std::uint32_t seed) = 0;
    // The next value of the sequence, 0 to 2^31 - 1.
    virtual std::uint32_t Next() = 0;
    // The next value modulo `n`: 0 to n - 1. `n` must be positive.
    int Pick(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
};

}  // namespace os
