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
};

const std::vector<HardwarePage>& HardwarePages();

// One page of the detection report: its title and its lines.
struct HardwareReportPage {
    std::string title;
    std::vector<HardwareLine> lines;
};

// Every page's lines, in the order of the tabs: what the reports write after the blocks of
// the other groups.
std::vector<HardwareReportPage> HardwareReport(const os::Provider& os);

}  // namespace hardware
