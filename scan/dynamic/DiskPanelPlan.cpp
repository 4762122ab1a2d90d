/*
 * Plans the disk panel from os::Drives: one bar and one line per fixed drive, in list order, then
 * a summary bar and line over their totals. The summary's used figure adds up each drive's rounded
 * percentage rather than its free space.
 */
#include "scan/dynamic/DiskPanelPlan.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/os/Drives.h"
#include "platform/widgets/DriveTypeString.h"

namespace {

constexpr int kDriveBarHeight = 15;
constexpr int kDriveLineHeight = 10;
constexpr int kSummaryBarHeight = 30;
constexpr int kSummaryLineHeight = 25;

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string N(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace

std::int64_t UsedPercent(std::int64_t size, std::int64_t free) {
    if (size == 0) return 0;
    // Example: size 1000 and free 250 give (750*100)/1000 = 75; free above size gives a negative
    // quotient, returned as its magnitude.
    return std::llabs(((size - free) * 100) / size);
}

DiskPanelPlan PlanDiskPanel(os::Drives& drives) {
    DiskPanelPlan plan;
    std::vector<std::string> roots;
    try {
        drives.GetDriveList(roots);
    } catch (const std::exception&) {
        // The plan goes on with whatever roots the list holds.
        plan.listFailed = true;
    }
    const auto count = static_cast<std::int64_t>(roots.size());
    std::int64_t totalKb = 0, usedKb = 0;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const std::string& root = roots[i];
        const std::string lower = Lower(root);
        if (lower == "a:\\" || lower == "b:\\") continue;
        const os::DriveInfo info = drives.GetDriveInfo(root);
        if (Lower(GetDriveTypeString(info.driveType)) != "fixed drive") continue;
        const std::int64_t size = info.totalSize, free = info.freeSize;
        const std::int64_t p = UsedPercent(size, free);
        // The index counts skipped roots too, so C: as third in the list becomes por_2 and lab_2.
        const std::string index = std::to_string(i);
        plan.controls.push_back(
            {DiskPanelControl::Kind::DriveBar, "por_" + index, kDriveBarHeight, int(p), {}});
        plan.controls.push_back({DiskPanelControl::Kind::DriveLine, "lab_" + index,
                                 kDriveLineHeight, 0,
                                 root + " 盘已使用：" + N(p) + "%" + "  空余：" + N(free / 1024) +
                                     " KB" + "  总容量：" + N(size / 1024) + " KB"});
        // The summary's used space follows each drive's rounded percentage.
        usedKb += ((size * p) / 1024) / 100;
        totalKb += size / 1024;
        // Uses the count of all roots, not of fixed drives: 4 roots give 185 pixels. With no fixed
        // drive, panelHeight stays empty.
        plan.panelHeight = int(30 * count + 65);
    }
    const std::int64_t usedMb = usedKb / 1024, totalMb = totalKb / 1024;
    // With under 1 MB of capacity totalMb is 0, so q is 0; 50 MB used of 200 gives 25.
    const std::int64_t q = totalMb == 0 ? 0 : std::llabs((usedMb * 100) / totalMb);
    plan.controls.push_back({DiskPanelControl::Kind::SummaryBar,
                             "pord_" + N(count - 1),
                             kSummaryBarHeight,
                             int(q),
                             {}});
    plan.controls.push_back(
        {DiskPanelControl::Kind::SummaryLine, "ladd_" + N(count), kSummaryLineHeight, 0,
         "整个硬盘驱动器系统已使用：" + N(q) + "%  " + " 空余：" + N((totalKb - usedKb) / 1024) +
             " MB" + "  使用：" + N(usedMb) + " MB" + "  总容量：" + N(totalMb) + " MB"});
    return plan;
}
