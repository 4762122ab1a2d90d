// The disk usage panel as data over scripted drives: names, heights and order of the
// controls, the figures of the drive lines and the summary, and the odd sizes.

#include "scan/dynamic/DiskPanelPlan.h"

#include <gtest/gtest.h>

#include "platform/os/fake/FakeDrives.h"

namespace {

using Kind = DiskPanelControl::Kind;
using os::fake::FakeDrives;

constexpr std::int64_t kGb = 1024LL * 1024 * 1024;

FakeDrives::Drive Fixed(const char* root, std::int64_t size, std::int64_t free) {
    return {root, {os::kDriveFixed, size, free, 8, 512}, {}, {}, {}};
}

TEST(DiskPanelPlan, TheFloppyTwoFixedDrivesAndTheCdRom) {
    FakeDrives drives;  // A: floppy, C: 40 GB with 12 free, D: 80 GB with 60 free, E: CD-ROM
    const DiskPanelPlan plan = PlanDiskPanel(drives);
    struct Expected {
        Kind kind;
        const char* name;
        int height;
    } const expected[] = {
        {Kind::DriveBar, "por_1", 15},    {Kind::DriveLine, "lab_1", 10},
        {Kind::DriveBar, "por_2", 15},    {Kind::DriveLine, "lab_2", 10},
        {Kind::SummaryBar, "pord_3", 30}, {Kind::SummaryLine, "ladd_4", 25},
    };
    ASSERT_EQ(plan.controls.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(plan.controls[i].kind, expected[i].kind) << i;
        EXPECT_EQ(plan.controls[i].name, expected[i].name);
        EXPECT_EQ(plan.controls[i].height, expected[i].height) << expected[i].name;
    }
    EXPECT_EQ(plan.panelHeight, 185);
    EXPECT_FALSE(plan.listFailed);
    // Each control goes on top, so from the top the panel reads: summary, D:, C:.
    EXPECT_EQ(plan.controls[5].text,
              "整个硬盘驱动器系统已使用：40%   空余：73728 MB  使用：49152 MB  总容量：122880 MB");
    EXPECT_EQ(plan.controls[4].position, 40);
    EXPECT_EQ(plan.controls[3].text, "D:\\ 盘已使用：25%  空余：62914560 KB  总容量：83886080 KB");
    EXPECT_EQ(plan.controls[2].position, 25);
    EXPECT_EQ(plan.controls[1].text, "C:\\ 盘已使用：70%  空余：12582912 KB  总容量：41943040 KB");
    EXPECT_EQ(plan.controls[0].position, 70);
    // A: is never asked; the CD-ROM is asked but not shown.
    EXPECT_EQ(drives.queried, (std::vector<std::string>{"C:\\", "D:\\", "E:\\"}));
}

TEST(DiskPanelPlan, UsedPercentRoundsTowardZero) {
    struct Case {
        std::int64_t size, free, percent;
    } const cases[] = {
        {100 * kGb, 25 * kGb, 75},
        {3, 1, 66},  // 66.7
        {1000, 1000, 0},
        {1000, 0, 100},
        {0, 0, 0},  // an empty volume: no division by zero
        {0, 5, 0},
        {-1, -1, 0},                  // unreadable
        {1000, -1, 100},              // free unreadable only
        {20LL << 40, 1LL << 40, 95},  // 20 TB
    };
    for (const Case& c : cases)
        EXPECT_EQ(UsedPercent(c.size, c.free), c.percent) << c.size << " " << c.free;
}

TEST(DiskPanelPlan, UnreadableAndEmptyDrivesAddNothingToTheSummary) {
    FakeDrives drives;
    drives.drives = {Fixed("C:\\", -1, -1), Fixed("D:\\", 0, 0),
                     Fixed("E:\\", 100 * kGb, 25 * kGb)};
    const DiskPanelPlan plan = PlanDiskPanel(drives);
    ASSERT_EQ(plan.controls.size(), 8u);
    EXPECT_EQ(plan.controls[1].text, "C:\\ 盘已使用：0%  空余：0 KB  总容量：0 KB");
    EXPECT_EQ(plan.controls[3].text, "D:\\ 盘已使用：0%  空余：0 KB  总容量：0 KB");
    EXPECT_EQ(plan.controls[5].text, "E:\\ 盘已使用：75%  空余：26214400 KB  总容量：104857600 KB");
    EXPECT_EQ(plan.controls[7].text,
              "整个硬盘驱动器系统已使用：75%   空余：25600 MB  使用：76800 MB  总容量：102400 MB");
    EXPECT_EQ(plan.panelHeight, 30 * 3 + 65);
}

TEST(DiskPanelPlan, NoFixedDriveOrUnderOneMegabyteShowsZeros) {
    FakeDrives none;
    none.drives = {{"A:\\", {}, {}, {}, {}}, {"E:\\", {os::kDriveCdrom, 1, 1, 0, 0}, {}, {}, {}}};
    const DiskPanelPlan empty = PlanDiskPanel(none);
    ASSERT_EQ(empty.controls.size(), 2u);
    EXPECT_EQ(empty.controls[0].name, "pord_1");
    EXPECT_EQ(empty.controls[0].position, 0);
    EXPECT_EQ(empty.controls[1].name, "ladd_2");
    EXPECT_EQ(empty.controls[1].text,
              "整个硬盘驱动器系统已使用：0%   空余：0 MB  使用：0 MB  总容量：0 MB");
    EXPECT_FALSE(empty.panelHeight.has_value());  // usagePanel keeps its height

    FakeDrives tiny;
    tiny.drives = {Fixed("C:\\", 512 * 1024, 0)};  // half a megabyte, full
    const DiskPanelPlan small = PlanDiskPanel(tiny);
    EXPECT_EQ(small.controls[1].text, "C:\\ 盘已使用：100%  空余：0 KB  总容量：512 KB");
    EXPECT_EQ(small.controls[3].text,
              "整个硬盘驱动器系统已使用：0%   空余：0 MB  使用：0 MB  总容量：0 MB");
}

TEST(DiskPanelPlan, TotalsBeyondTwoTerabytesStayTrue) {
    FakeDrives drives;
    drives.drives = {Fixed("C:\\", 3LL << 40, 1LL << 40), Fixed("D:\\", 4LL << 40, 3LL << 40)};
    const DiskPanelPlan plan = PlanDiskPanel(drives);
    // C: 66 % of 3 TB and D: 25 % of 4 TB used.
    EXPECT_EQ(
        plan.controls.back().text,
        "整个硬盘驱动器系统已使用：42%   空余：4215275 MB  使用：3124756 MB  总容量：7340032 MB");
    EXPECT_EQ(plan.controls[plan.controls.size() - 2].position, 42);
}

TEST(DiskPanelPlan, AListErrorIsReportedAndTheListedDrivesStillShow) {
    FakeDrives drives;
    drives.listError = "no disk in drive";
    drives.listErrorAfter = 2;  // A: and C:
    const DiskPanelPlan plan = PlanDiskPanel(drives);
    EXPECT_TRUE(plan.listFailed);
    ASSERT_EQ(plan.controls.size(), 4u);
    EXPECT_EQ(plan.controls[0].name, "por_1");
    EXPECT_EQ(plan.controls[2].name, "pord_1");
    EXPECT_EQ(plan.controls[3].name, "ladd_2");
    EXPECT_EQ(plan.panelHeight, 30 * 2 + 65);
}

TEST(DiskPanelPlan, AnErrorOnADriveEndsThePlan) {
    FakeDrives drives;
    drives.drives[2].infoError = "D: not ready";
    EXPECT_THROW(PlanDiskPanel(drives), std::runtime_error);
}

}  // namespace
