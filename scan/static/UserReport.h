#pragma once
// The user and system settings report: its lines, written one at a time through `add`.

#include <functional>
#include <string>

namespace os {
class SystemInfo;
}
namespace widgets {
class SystemInfo;
}

// Writes the report's lines (102 on the 9x family, 100 elsewhere), the desktop's settings read
// afresh first.
void WriteUserReport(widgets::SystemInfo& info, os::SystemInfo& system,
                     const std::function<void(const std::string&)>& add);

// Keyboard-delay wording: 0 "不延时，最短", 1 "中等", 2 "中等偏长", any other value "最长".
std::string KeyboardDelayText(int delay);
