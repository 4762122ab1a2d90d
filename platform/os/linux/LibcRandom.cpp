#include "platform/os/linux/LibcRandom.h"

#include <stdexcept>

namespace os::linux_ {

LibcRandom::LibcRandom() {
    // initstate_r() seeds the new state; 1 is the seed every program starts with.
    if (initstate_r(1, state_.data(), state_.size(), &data_) != 0)
        throw std::runtime_error("cannot set up the random number generator");
}

void LibcRandom::Seed(std::uint32_t seed) {
    srandom_r(seed, &data_);
}

std::uint32_t LibcRandom::Next() {
    int32_t value = 0;
    random_r(&data_, &value);
    return static_cast<std::uint32_t>(value);
}

}  // namespace os::linux_
