#pragma once
// The processor-usage unit: samples every processor's busy time and gives the busy share of
// each usage index between the last two samples. The indexes are those of os::CpuSample: one
// per CPU number and a final one for all processors.

#include "platform/os/Processors.h"

namespace widgets {

class CpuUsage {
  public:
    explicit CpuUsage(os::Processors& processors) : processors_(processors) {}

    // Takes a new sample and keeps the one before. On an error (std::runtime_error from the
    // system) both samples stay as they were.
    void CollectCPUData();
    // The number of usage indexes in the last sample; 0 before the first.
    int GetCPUCount() const;
    // Busy share, 0.0 to 1.0, of `index` over the last interval; 0 after the first sample and
    // when the number of indexes changed between the two. Throws std::out_of_range for an index
    // outside 0 to GetCPUCount() - 1.
    double GetCPUUsage(int index) const;

  private:
    os::Processors& processors_;
    os::CpuSample previous_, last_;
};

}  // namespace widgets
