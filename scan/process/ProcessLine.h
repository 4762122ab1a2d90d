#pragma once
// The text of the process list: one line per top-level window, the PID read back from a
// line, the arrow animation's frames and the list's tab stops.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/TopLevelWindows.h"

// Byte limits of the two texts of a line, counted in GBK bytes.
inline constexpr size_t kTitleLimit = 109;
inline constexpr size_t kClassLimit = 94;

// "PID<TAB>title<TAB>class" (UTF-8); title and class are made one-row texts (control
// characters become spaces, bidirectional controls go) and cut on a character boundary to
// their limits.
std::string ProcessLine(uint32_t pid, std::string_view title, std::string_view windowClass);

// The lines of a listing, front to back. The first window that vanished while it was read
// ends the listing; the lines before it stay.
std::vector<std::string> ProcessLines(const std::vector<os::TopLevelWindow>& windows);

// The PID at the start of a line: leading blanks skipped, digits read up to the first
// non-digit. Only a PID that may safely be signalled comes back: 1 to the largest pid_t.
// Nothing when there are no digits, the number is 0 or it does not fit a pid_t (a signal
// to 0 or to a negative number would reach a whole process group or every process).
std::optional<int32_t> ParsePid(std::string_view line);

// One tick of the arrow animation: the bitmap to show (1 to 5) and the next state.
struct ArrowFrame {
    int bitmap;
    int next;
};
// `state` is 0 to 4; state 0 shows the empty frame.
ArrowFrame ArrowStep(int state);
