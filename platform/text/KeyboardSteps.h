#pragma once
// The system's keyboard-repeat steps from the desktop's repeat delay and interval.

namespace text {

// Delay before the first repeat, in ms, to the step 0 (250 ms) .. 3 (1000 ms), nearest step.
int KeyboardDelayStep(int delayMs);
// Time between repeats, in ms, to the speed step 0 (2.5 a second) .. 31 (30 a second),
// nearest step; 0 ms or less counts as the fastest.
int KeyboardSpeedStep(int intervalMs);

}  // namespace text
