// The text of /proc/self/mountinfo into mount entries, and the mount-option lookup.

#include "platform/text/MountInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(MountInfo, ReadsEveryFieldAroundTheOptionalOnes) {
    // The kernel's own example line, with two optional fields before the separator.
    const auto entries = text::ParseMountInfo(
        "36 35 98:0 /mnt1 /mnt2 rw,noatime master:1 shared:7 - ext3 /dev/root "
        "rw,errors=continue\n");
    ASSERT_EQ(entries.size(), 1u);
    const text::MountEntry& e = entries[0];
    EXPECT_EQ(e.id, 36);
    EXPECT_EQ(e.parentId, 35);
    EXPECT_EQ(e.major, 98u);
    EXPECT_EQ(e.minor, 0u);
    EXPECT_EQ(e.root, "/mnt1");
    EXPECT_EQ(e.mountPoint, "/mnt2");
    EXPECT_EQ(e.options, "rw,noatime");
    EXPECT_EQ(e.fsType, "ext3");
    EXPECT_EQ(e.source, "/dev/root");
    EXPECT_EQ(e.superOptions, "rw,errors=continue");
}

TEST(MountInfo, UnescapesPathsTheKernelEscaped) {
    // A USB stick labelled "My Files\Old" and a share path with a tab.
    const auto entries = text::ParseMountInfo(
        "420 22 8:17 / /media/zhang/My\\040Files\\134Old rw - vfat /dev/sdb1 rw\n"
        "421 22 0:60 / /mnt/a\\011b rw - cifs //srv/x\\040y rw\n");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].mountPoint, "/media/zhang/My Files\\Old");
    EXPECT_EQ(entries[1].mountPoint, "/mnt/a\tb");
    EXPECT_EQ(entries[1].source, "//srv/x y");
    // A backslash not followed by three octal digits stays.
    EXPECT_EQ(text::ParseMountInfo("1 0 8:1 / /x\\09 rw - ext4 /dev/sda1 rw\n")[0].mountPoint,
              "/x\\09");
}

TEST(MountInfo, SkipsLinesOfAnotherShapeAndKeepsTheRest) {
    const auto entries = text::ParseMountInfo(
        "\n"
        "garbage\n"
        "1 0 8:1 / / rw\n"                              // no separator, no type
        "x 0 8:1 / / rw - ext4 /dev/sda1 rw\n"          // id not a number
        "2 1 8 / / rw - ext4 /dev/sda1 rw\n"            // device without a colon
        "3 1 8:a / / rw - ext4 /dev/sda1 rw\n"          // minor not a number
        "4 1 8:1 / / rw - ext4\n"                       // no source
        "5 1 0:21 / /proc rw,relatime - proc proc\r\n"  // no super options, CR LF
        "6 1 8:1 / / rw - ext4 /dev/sda1 rw");          // last line without a newline
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].id, 5);
    EXPECT_EQ(entries[0].fsType, "proc");
    EXPECT_EQ(entries[0].superOptions, "");
    EXPECT_EQ(entries[1].id, 6);
    EXPECT_EQ(entries[1].superOptions, "rw");
}

TEST(MountInfo, OptionsMatchWholeEntriesOrAPrefixEndingInEquals) {
    struct Case {
        const char* options;
        const char* option;
        bool found;
    } const cases[] = {
        {"ro,relatime", "ro", true},
        {"rw,relatime", "ro", false},
        {"rw,errors=remount-ro", "ro", false},  // "ro" inside a value is not the flag
        {"rw,noacl", "acl", false},
        {"rw,noacl", "noacl", true},
        {"rw,compress=zstd:3,space_cache=v2", "compress=", true},
        {"rw,compress", "compress=", false},
        {"", "ro", false},
        {"ro", "ro", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text::HasOption(c.options, c.option), c.found) << c.options << " / " << c.option;
}

}  // namespace
