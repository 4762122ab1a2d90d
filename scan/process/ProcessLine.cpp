/*
 * Formats the process list's lines, reads back the PID at a line's start, and steps the arrow
 * animation. ParsePid undoes the decimal PID that ProcessLine puts first. ProcessGroup reads the
 * selected line through it before opening a process to terminate.
 */
#include "scan/process/ProcessLine.h"

#include <array>
#include <limits>

#include "platform/text/Gbk.h"
#include "platform/text/WindowTexts.h"

std::string ProcessLine(uint32_t pid, std::string_view title, std::string_view windowClass) {
    std::string line = std::to_string(pid);
    line += '\t';
    line += text::gbk::CutToBytes(text::SingleRowText(title), kTitleLimit);
    line += '\t';
    line += text::gbk::CutToBytes(text::SingleRowText(windowClass), kClassLimit);
    return line;
}

std::vector<std::string> ProcessLines(const std::vector<os::TopLevelWindow>& windows) {
    std::vector<std::string> lines;
    lines.reserve(windows.size());
    for (const os::TopLevelWindow& window : windows) {
        // The first window that vanished ends the listing, as in MergeWindows, so the two lists
        // agree.
        if (window.gone) break;
        lines.push_back(ProcessLine(window.pid, window.title, window.windowClass));
    }
    return lines;
}

std::optional<int32_t> ParsePid(std::string_view line) {
    size_t i = line.find_first_not_of(' ');
    if (i == std::string_view::npos) return std::nullopt;
    // A 64-bit total checked after each digit cannot overflow. For example, "2147483648" passes
    // the int32 maximum on its last digit and gives nothing.
    int64_t pid = 0;
    const size_t start = i;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        pid = pid * 10 + (line[i] - '0');
        if (pid > std::numeric_limits<int32_t>::max()) return std::nullopt;
    }
    // "\tx" (no digits) and "0\tx" give nothing; "007" gives 7.
    if (i == start || pid == 0) return std::nullopt;
    return static_cast<int32_t>(pid);
}

ArrowFrame ArrowStep(int state) {
    // The arrow enters at the right and shoots left, towards the list button.
    static constexpr std::array<ArrowFrame, 5> kFrames{{{5, 1}, {2, 2}, {3, 3}, {4, 4}, {1, 0}}};
    // at() throws std::out_of_range for a state outside 0 to 4. State 0 shows bitmap 5 and moves
    // to 1; state 4 shows bitmap 1 and returns to 0, so the frames loop.
    return kFrames.at(static_cast<size_t>(state));
}
