#include <gtest/gtest.h>

#include "platform/os/fake/FakeProvider.h"

namespace {

using Status = os::FileRead::Status;

// What a test puts in comes back through the provider; what the program writes can be read
// back; a path made to fail fails and keeps what it held.
TEST(FakeFiles, ReturnWhatTheyWereGivenAndFailWhereTold) {
    os::fake::FakeProvider fake;
    os::Files& files = *fake.Get().files;
    fake.files.files["/opt/v/Quillet.dll"] = std::string("[SET]\r\n\0x", 10);
    const os::FileRead given = files.ReadWhole("/opt/v/Quillet.dll");
    EXPECT_EQ(given.status, Status::Read);
    EXPECT_EQ(given.bytes, std::string("[SET]\r\n\0x", 10));
    EXPECT_EQ(files.ReadWhole("/opt/v/none").status, Status::Missing);

    EXPECT_TRUE(files.WriteWhole("/opt/v/report.txt", "\xBC\xEC\r\n").ok);
    EXPECT_EQ(fake.files.files["/opt/v/report.txt"], "\xBC\xEC\r\n");
    EXPECT_EQ(files.ReadWhole("/opt/v/report.txt").bytes, "\xBC\xEC\r\n");

    fake.files.unwritable.insert("/opt/v/report.txt");
    fake.files.unreadable.insert("/opt/v/Quillet.dll");
    fake.files.reason = "No space left on device";
    const os::FileWrite refused = files.WriteWhole("/opt/v/report.txt", "new");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.reason, "No space left on device");
    EXPECT_EQ(fake.files.files["/opt/v/report.txt"], "\xBC\xEC\r\n");
    const os::FileRead unreadable = files.ReadWhole("/opt/v/Quillet.dll");
    EXPECT_EQ(unreadable.status, Status::Failed);
    EXPECT_EQ(unreadable.reason, "No space left on device");
    EXPECT_EQ(fake.files.writes,
              (std::vector<std::string>{"/opt/v/report.txt", "/opt/v/report.txt"}));
}

// A disk with room for a few bytes takes writes up to that size and fails a longer one
// midway, keeping the whole file it held.
TEST(FakeFiles, AFullDiskFailsALongerWriteAndKeepsTheOldFile) {
    os::fake::FakeProvider fake;
    os::Files& files = *fake.Get().files;
    fake.files.room["/opt/v/report.txt"] = 4;
    EXPECT_TRUE(files.WriteWhole("/opt/v/report.txt", "abcd").ok);
    const os::FileWrite full = files.WriteWhole("/opt/v/report.txt", "abcde");
    EXPECT_FALSE(full.ok);
    EXPECT_EQ(full.reason, "No space left on device");
    EXPECT_EQ(fake.files.files["/opt/v/report.txt"], "abcd");
    EXPECT_TRUE(files.WriteWhole("/opt/v/other.txt", "abcde").ok);  // another disk
}

}  // namespace
