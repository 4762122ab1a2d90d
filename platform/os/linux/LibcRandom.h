#pragma once
// The C library's additive generator (the one behind rand() and random()) on a state of its
// own: other code calling srand() cannot disturb the sequence, and seeding with s gives the
// values rand() gives after srand(s).

#include <stdlib.h>

#include <array>

#include "platform/os/Random.h"

namespace os::linux_ {

class LibcRandom final : public Random {
  public:
    LibcRandom();
    LibcRandom(const LibcRandom&) = delete;  // the C library's bookkeeping points into state_
    LibcRandom& operator=(const LibcRandom&) = delete;
    void Seed(std::uint32_t seed) override;
    std::uint32_t Next() override;

  private:
    std::array<char, 128> state_{};  // the size of the C library's default state
    random_data data_{};
};

}  // namespace os::linux_
