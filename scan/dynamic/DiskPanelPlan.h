#pragma once
// The disk usage panel as data: which bars and lines to create, in creation order, with
// their names, heights and contents, and the panel's height.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace os {
class Drives;
}

struct DiskPanelControl {
    enum class Kind { DriveBar, DriveLine, SummaryBar, SummaryLine };
    Kind kind;
    std::string name;  // "por_1", "lab_1", "pord_3", "ladd_4"
    int height = 0;    // at creation; a drive line then fits its text
    int position = 0;  // bars: used percent (may exceed 100 for odd figures)
    std::string text;  // lines
};

struct DiskPanelPlan {
    bool listFailed = false;                 // fetching the drive list raised an error
    std::vector<DiskPanelControl> controls;  // each new control goes on top of the earlier ones
    std::optional<int> panelHeight;          // 30 x drives + 65, once a fixed drive is shown
};

// Used percent of a drive of `size` bytes with `free` bytes free, rounded toward zero, as a
// magnitude; 0 for a size of 0.
std::int64_t UsedPercent(std::int64_t size, std::int64_t free);

// Queries every drive but A: and B: and plans one bar and line per fixed drive, then the
// summary over all of them. Totals are 64-bit KB counts; with less than 1 MB of fixed
// capacity the summary shows 0 %.
DiskPanelPlan PlanDiskPanel(os::Drives& drives);
