#pragma once
// The hardware group's pages, one row each: the tab's title, its toolbar button's icon and
// hint, and the producer of its lines. A new page (disks, screens, sensors) is one more row.

#include <string>
#include <vector>

#include "scan/hardware/HardwareLines.h"

namespace os {
struct Provider;
}

namespace hardware {

struct HardwarePage {
    const char* title;  // the tab's caption
    const char* icon;   // the toolbar button's picture, icons/<icon>.png
    const char* hint;   // the toolbar button's hint
    // Reads the page's sources afresh through the provider and makes its lines; never throws
    // for a missing device, file or table (one of its lines says what is missing).
    std::vector<HardwareLine> (*lines)(const os::Provider& os);
    const char* reportKey;  // the page's section in the report's formats (JSON, HTML)
};

const std::vector<HardwarePage>& HardwarePages();

}  // namespace hardware
