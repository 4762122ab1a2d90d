// The drive report's lines over scripted drives: the full shape, each drive type, the
// volume values, and errors while listing or on one drive.

#include "scan/static/DriveReport.h"

#include <gtest/gtest.h>

#include "platform/os/fake/FakeDrives.h"

namespace {

using os::fake::FakeDrives;

// Each line the writer hands to the callback is appended in order, so a test can compare the whole
// report as one vector.
std::vector<std::string> Report(FakeDrives& drives) {
    std::vector<std::string> lines;
    WriteDriveReport(drives, [&lines](const std::string& l) { lines.push_back(l); });
    return lines;
}

// The 24 lines of a fixed drive.
std::vector<std::string> FixedLines(const std::string& root, const std::string& label,
                                    const std::string& serial, const std::string& fs,
                                    const std::string& flags, const std::string& totalKb,
                                    const std::string& freeKb, const std::string& cluster,
                                    const std::string& sector) {
    // Only the volume values vary between calls: the type text and the category number 3 are
    // fixed. The root line is followed by two blank lines, and every later line by one blank line.
    return {"",
            root + "盘",
            "",
            "",
            "驱动器类型：固定磁盘驱动器",
            "",
            "磁盘盘标：" + label,
            "",
            "磁盘序列号：" + serial,
            "",
            "磁盘格式：" + fs,
            "",
            "磁盘格式标志号：" + flags,
            "",
            "驱动器类别号：3",
            "",
            "总容量：" + totalKb + " KB",
            "",
            "空余容量：" + freeKb + " KB",
            "",
            "磁道：" + cluster,
            "",
            "每扇区字节：" + sector + " Byt",
            ""};
}

// A non-fixed drive stops after its type line and that line's blank, which makes six lines, with
// no label, serial or size.
std::vector<std::string> OtherLines(const std::string& root, const std::string& typeText) {
    return {"", root + "盘", "", "", "驱动器类型：" + typeText, ""};
}

// The blocks are concatenated in the order given, so an expected report reads as the heading
// followed by each drive's block.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The report writes these two lines before any drive, even when listing fails at once.
const std::vector<std::string> kHeading = {"", "本机驱动器列表："};

// In the default script the floppy contributes one blank line. Each fixed root appears twice in
// queried and the CD-ROM once.
TEST(DriveReport, TheFloppyTwoFixedDrivesAndTheCdRom) {
    FakeDrives drives;  // A: floppy, C: NTFS, D: FAT32, E: CD-ROM
    EXPECT_EQ(Report(drives), Join({kHeading,
                                    {""},
                                    FixedLines("C:\\", "WINXP", "5C1E83A7", "NTFS", "459007",
                                               "41943040", "12582912", "8", "512"),
                                    FixedLines("D:\\", "DATA", "A1B2C3D", "FAT32", "6", "83886080",
                                               "62914560", "64", "512"),
                                    OtherLines("E:\\", "CD-ROM")}));
    // A: is never asked; the CD-ROM only for its type.
    EXPECT_EQ(drives.queried, (std::vector<std::string>{"C:\\", "C:\\", "D:\\", "D:\\", "E:\\"}));
}

TEST(DriveReport, EveryTypeButFixedGivesSixLines) {
    struct Case {
        std::uint32_t type;
        const char* text;
    } const cases[] = {
        {os::kDriveRemovable, "removable"},
        {os::kDriveRemote, "remote (network) drive"},
        {os::kDriveCdrom, "CD-ROM"},
        {os::kDriveRamdisk, "ramdisk"},
        {os::kDriveNoRootDir, "no root directory"},
        {os::kDriveUnknown, "(Unknown)"},
        {7, "(Unknown)"},
    };
    for (const Case& c : cases) {
        FakeDrives drives;
        // Sizes and volume values are filled in, so a report that printed them for a non-fixed
        // type would not match OtherLines. Type 7 is not one of the named constants and falls to
        // "(Unknown)".
        drives.drives = {{"F:\\", {c.type, 1 << 20, 1 << 19, 8, 512}, {"X", 1, 2, "Y"}, {}, {}}};
        EXPECT_EQ(Report(drives), Join({kHeading, OtherLines("F:\\", c.text)})) << c.type;
        EXPECT_EQ(drives.queried, std::vector<std::string>{"F:\\"});  // no volume query
    }
}

// Upper and lower case floppy letters are handled alike. If either were queried, its info error
// text would change the output.
TEST(DriveReport, FloppyLettersInEitherCaseGiveOneBlankLineUnasked) {
    FakeDrives drives;
    drives.drives = {{"A:\\", {}, {}, "must not be asked", {}},
                     {"b:\\", {}, {}, "must not be asked", {}}};
    EXPECT_EQ(Report(drives), Join({kHeading, {""}, {""}}));
    EXPECT_TRUE(drives.queried.empty());
}

// Sizes of -1 print as 0, and serial 0xABC prints as hex "ABC". For D:, 5'000'000'000'000'000
// bytes / 1024 = 4882812500000 KB, while 1023 free bytes truncate to 0 KB. An empty volume prints
// serial "0" and empty label and format.
TEST(DriveReport, VolumeValuesAtTheirEdges) {
    FakeDrives drives;
    drives.drives = {
        // Empty label, serial below 0x10000, sizes that could not be read.
        {"C:\\", {os::kDriveFixed, -1, -1, 0, 0}, {"", 0xABC, 0x6, "vfat"}, {}, {}},
        // Nothing known of the volume; sizes beyond 2 TB and 4 G of KB.
        {"D:\\", {os::kDriveFixed, 5'000'000'000'000'000LL, 1023, 8, 4096}, {"", 0, 0, ""}, {}, {}},
    };
    EXPECT_EQ(Report(drives),
              Join({kHeading, FixedLines("C:\\", "", "ABC", "vfat", "6", "0", "0", "0", "0"),
                    FixedLines("D:\\", "", "0", "", "0", "4882812500000", "0", "8", "4096")}));
}

// Failing after two roots leaves the heading (2), A:'s blank line (1) and C:'s full block (24).
// C:'s root is therefore line index 4: indexes 0 and 1 are the heading, 2 is A:'s blank and 3
// opens C:'s block.
TEST(DriveReport, AnErrorWhileListingKeepsTheRootsListedBeforeIt) {
    FakeDrives drives;
    drives.listError = "device not ready";
    drives.listErrorAfter = 2;  // A: and C:
    const auto lines = Report(drives);
    EXPECT_EQ(lines.size(), 2u + 1 + 24);
    EXPECT_EQ(lines[4], "C:\\盘");

    drives.listErrorAfter = 0;
    EXPECT_EQ(Report(drives), kHeading);
}

// Index 1 is C:, after A: at index 0. C: keeps only its first blank line. D: keeps six lines that
// end with its fixed-disk type, and E: still follows.
TEST(DriveReport, AnErrorOnOneDriveKeepsItsLinesSoFarAndGoesOn) {
    FakeDrives drives;
    drives.drives[1].infoError = "C: not ready";     // after its first blank line
    drives.drives[2].volumeError = "D: unreadable";  // after its type line
    EXPECT_EQ(Report(drives), Join({kHeading,
                                    {""},
                                    {""},
                                    OtherLines("D:\\", "固定磁盘驱动器"),
                                    OtherLines("E:\\", "CD-ROM")}));
}

}  // namespace
