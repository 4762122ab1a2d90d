// File-system identity from udev's database entries.

#include "platform/text/UdevData.h"

#include <gtest/gtest.h>

namespace {

// Captured from /run/udev/data/b8:17 for a USB stick labelled "My Stick", shortened.
constexpr char kStick[] =
    "S:disk/by-label/My\\x20Stick\n"
    "S:disk/by-uuid/1A2B-3C4D\n"
    "W:3\n"
    "I:1853203\n"
    "E:ID_FS_LABEL=My_Stick\n"
    "E:ID_FS_LABEL_ENC=My\\x20Stick\n"
    "E:ID_FS_UUID=1A2B-3C4D\n"
    "E:ID_FS_UUID_ENC=1A2B-3C4D\n"
    "E:ID_FS_VERSION=FAT32\n"
    "E:ID_FS_TYPE=vfat\n"
    "E:ID_FS_USAGE=filesystem\n"
    "G:systemd\n";

TEST(UdevData, TheEncodedFormsKeepTheExactLabel) {
    const os::UdevFileSystem fs = os::ParseUdevData(kStick);
    EXPECT_EQ(fs.label, "My Stick");
    EXPECT_EQ(fs.uuid, "1A2B-3C4D");
    EXPECT_EQ(fs.type, "vfat");
}

TEST(UdevData, PlainFormsServeWhenTheEncodedAreMissing) {
    const os::UdevFileSystem fs =
        os::ParseUdevData("E:ID_FS_UUID=0425d347-0236-4c50-8fee-9884705b26e5\nE:ID_FS_TYPE=ext4\n");
    EXPECT_FALSE(fs.label.has_value());  // a volume without a label
    EXPECT_EQ(fs.uuid, "0425d347-0236-4c50-8fee-9884705b26e5");
    EXPECT_EQ(fs.type, "ext4");
}

TEST(UdevData, ADiskWithoutAFileSystemHasNoIdentity) {
    const os::UdevFileSystem fs =
        os::ParseUdevData("E:ID_PART_TABLE_TYPE=gpt\nE:ID_MODEL=Samsung_SSD\nbroken line\nE:=x\n");
    EXPECT_FALSE(fs.label || fs.uuid || fs.type);
}

TEST(UdevData, EscapesDecodeOnlyWhenWhole) {
    struct Case {
        const char* in;
        const char* out;
    } const cases[] = {
        {"My\\x20Stick", "My Stick"},
        {"\\xe4\\xb8\\xad\\xe6\\x96\\x87", "中文"},
        {"a\\x2", "a\\x2"},      // cut short
        {"a\\xZZb", "a\\xZZb"},  // not hex
        {"back\\\\slash", "back\\\\slash"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(os::DecodeUdevEscapes(c.in), c.out) << c.in;
}

}  // namespace
