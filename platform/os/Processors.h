#pragma once
// Busy-time counters of the processors, sampled on demand.

#include <cstdint>
#include <vector>

namespace os {

// Cumulative times of one processor (or of all of them), in clock ticks since boot.
struct CpuTimes {
    bool present = false;     // false for a CPU number the system does not report (offline)
    std::uint64_t busy = 0;   // all time that was neither idle nor waiting for I/O
    std::uint64_t total = 0;  // all time; it also serves as the sample's time stamp
};

// One entry per CPU number, 0 up to the highest reported one, then a final entry for all
// processors together.
using CpuSample = std::vector<CpuTimes>;

class Processors {
  public:
    virtual ~Processors() = default;
    // A new sample. Throws std::runtime_error when the counters cannot be read.
    virtual CpuSample Sample() = 0;
};

}  // namespace os
