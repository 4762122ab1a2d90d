// Whole files on disk, in a folder of the test's own.

#include "platform/os/linux/LinuxFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Status = os::FileRead::Status;

class LinuxFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/linuxfiles-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    void Put(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string Get(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    long Entries() const {
        return std::distance(fs::directory_iterator(dir), fs::directory_iterator());
    }

    std::string dir;
    os::linux_::LinuxFiles files;
};

TEST_F(LinuxFilesTest, ReadsWholeFilesAndTellsMissingFromUnreadable) {
    std::string bytes(200000, 'a');  // more than one read's buffer
    bytes[7] = '\0';
    bytes += "\r\n\xBC\xEC";
    Put(dir + "/f", bytes);
    const os::FileRead read = files.ReadWhole(dir + "/f");
    EXPECT_EQ(read.status, Status::Read);
    EXPECT_EQ(read.bytes, bytes);

    Put(dir + "/empty", "");
    EXPECT_EQ(files.ReadWhole(dir + "/empty").status, Status::Read);
    EXPECT_EQ(files.ReadWhole(dir + "/none").status, Status::Missing);
    EXPECT_EQ(files.ReadWhole(dir + "/none/deeper").status, Status::Missing);
    EXPECT_EQ(files.ReadWhole(dir + "/f/deeper").status, Status::Missing);  // a file as folder

    const os::FileRead folder = files.ReadWhole(dir);
    EXPECT_EQ(folder.status, Status::Failed);
    EXPECT_EQ(folder.reason, "Is a directory");
    EXPECT_TRUE(folder.bytes.empty());
}

TEST_F(LinuxFilesTest, ReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    const std::string path = dir + "/检测报告.txt";
    ASSERT_TRUE(files.WriteWhole(path, "first\r\n").ok);
    EXPECT_EQ(Get(path), "first\r\n");
    Put(path, std::string(5000, 'x'));
    ASSERT_TRUE(files.WriteWhole(path, "second").ok);  // shorter than what was there
    EXPECT_EQ(Get(path), "second");
    EXPECT_EQ(Entries(), 1);
}

TEST_F(LinuxFilesTest, WritesThroughALinkAndKeepsTheFilesPermissions) {
    const std::string target = dir + "/target";
    Put(target, "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("target", dir + "/link");
    ASSERT_TRUE(files.WriteWhole(dir + "/link", "new").ok);
    EXPECT_TRUE(fs::is_symlink(dir + "/link"));
    EXPECT_EQ(Get(target), "new");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(LinuxFilesTest, AMissingFolderOrAFolderInTheWayFailsWithTheSystemsWords) {
    const os::FileWrite missing = files.WriteWhole(dir + "/no/such/file", "x");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.reason, "No such file or directory");
    EXPECT_FALSE(fs::exists(dir + "/no"));

    fs::create_directory(dir + "/folder");
    const os::FileWrite folder = files.WriteWhole(dir + "/folder", "x");
    EXPECT_FALSE(folder.ok);
    EXPECT_EQ(folder.reason, "Is a directory");
    EXPECT_EQ(Entries(), 1);
}

// Permission bits do not bind root, so these need an ordinary user.
TEST_F(LinuxFilesTest, AFolderWithoutNewFilesRewritesAWritableFileInPlace) {
    if (geteuid() == 0) GTEST_SKIP() << "root may create files in any folder";
    const std::string path = dir + "/f";
    Put(path, "old contents");
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_TRUE(files.WriteWhole(path, "new").ok);
    EXPECT_EQ(Get(path), "new");
    EXPECT_FALSE(files.WriteWhole(dir + "/g", "x").ok);  // nothing to rewrite
}

TEST_F(LinuxFilesTest, AReadOnlyFileIsRefusedAndKept) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
    const std::string path = dir + "/f";
    Put(path, "old");
    fs::permissions(path, fs::perms::owner_read);
    const os::FileWrite refused = files.WriteWhole(path, "new");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.reason, "Permission denied");
    EXPECT_EQ(Get(path), "old");
    EXPECT_EQ(Entries(), 1);
}

}  // namespace
