#include "platform/text/KeyboardSteps.h"

#include <algorithm>
#include <cmath>

namespace text {

int KeyboardDelayStep(int delayMs) {
    const int step = static_cast<int>(std::lround((delayMs - 250) / 250.0));
    return std::clamp(step, 0, 3);
}

int KeyboardSpeedStep(int intervalMs) {
    if (intervalMs <= 0) return 31;
    // The steps are spread evenly between 2.5 and 30 repeats a second.
    const double rate = 1000.0 / intervalMs;
    const int step = static_cast<int>(std::lround((rate - 2.5) * 31.0 / 27.5));
    return std::clamp(step, 0, 31);
}

}  // namespace text
