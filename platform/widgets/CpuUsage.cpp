#include "platform/widgets/CpuUsage.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/text/ProcStat.h"

namespace widgets {

void CpuUsage::CollectCPUData() {
    os::CpuSample sample = processors_.Sample();
    previous_ = std::exchange(last_, std::move(sample));
}

int CpuUsage::GetCPUCount() const {
    return static_cast<int>(last_.size());
}

double CpuUsage::GetCPUUsage(int index) const {
    if (index < 0 || index >= GetCPUCount())
        throw std::out_of_range("CPU index " + std::to_string(index) + " out of range");
    // Another layout (first sample, or the highest CPU came or went, which moves the final
    // entry) leaves nothing to compare with.
    if (previous_.size() != last_.size()) return 0.0;
    return text::BusyFraction(previous_[index], last_[index]);
}

}  // namespace widgets
