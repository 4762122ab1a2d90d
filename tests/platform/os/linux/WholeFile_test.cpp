// The one whole-file reader: what it reads, and the one way it fails, step by step.

#include "platform/os/linux/WholeFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "tests/platform/os/linux/TempFolderTest.h"

namespace {

namespace fs = std::filesystem;
using os::linux_::ReadWholeFile;
using os::linux_::WholeFile;
using Failure = WholeFile::Failure;

using WholeFileTest = TempFolderTest;

// With 200000 bytes and a NUL at index 9, the comparison shows bytes are kept past an embedded NUL
// and across several reads. A cap of 70000 yields exactly the first 70000 bytes.
TEST_F(WholeFileTest, ReadsAFileWholeOrUpToTheCap) {
    std::string bytes(200000, 'a');  // more than one read's buffer
    bytes[9] = '\0';
    std::ofstream(dir + "/f", std::ios::binary) << bytes;
    const WholeFile whole = ReadWholeFile(dir + "/f");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole.bytes, bytes);
    const WholeFile start = ReadWholeFile(dir + "/f", 70000);
    ASSERT_TRUE(start);
    EXPECT_EQ(start.bytes, bytes.substr(0, 70000));
}

// The kernel's files say they are empty until read.
TEST_F(WholeFileTest, ReadsProcFilesWhoseSizeIsUnknown) {
    struct stat st {};
    ASSERT_EQ(stat("/proc/self/mountinfo", &st), 0);
    // stat reports size 0 here, so the reader cannot size its buffer from st_size and must read
    // until end of file.
    ASSERT_EQ(st.st_size, 0);
    const WholeFile mounts = ReadWholeFile("/proc/self/mountinfo");
    ASSERT_TRUE(mounts);
    EXPECT_NE(mounts.bytes.find(" / "), std::string::npos);  // the root is mounted
    // The find above already proved bytes non-empty, so back() is defined.
    EXPECT_EQ(mounts.bytes.back(), '\n');
}

// The cases fail at three steps. The open fails for a missing path and for a path through a
// regular file. The not-a-file check rejects a FIFO and a symlink to a character device. The read
// fails for a directory, which opens but gives EISDIR.
TEST_F(WholeFileTest, FailsWithTheStepAndTheSystemsReasonAndNoBytes) {
    std::ofstream(dir + "/file") << "text";
    fs::create_directory(dir + "/folder");
    ASSERT_EQ(mkfifo((dir + "/fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir + "/zero");
    struct Case {
        std::string path;
        Failure failure;
        int error;
    };
    const Case cases[] = {
        {dir + "/missing", Failure::kOpen, ENOENT},  {dir + "/file/under", Failure::kOpen, ENOTDIR},
        {dir + "/fifo", Failure::kNotAFile, EINVAL},  // returns: no writer is waited for
        {dir + "/zero", Failure::kNotAFile, EINVAL},  // a device, never read without end
        {dir + "/folder", Failure::kRead, EISDIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const WholeFile file = ReadWholeFile(c.path);
        EXPECT_FALSE(file);
        EXPECT_EQ(file.failure, c.failure);
        EXPECT_EQ(file.error, c.error);
        // No partial bytes are left on any failure, whatever step failed.
        EXPECT_TRUE(file.bytes.empty());
    }
}

TEST_F(WholeFileTest, AFileWithoutReadPermissionIsRefusedAtTheOpen) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads any file";
    std::ofstream(dir + "/secret") << "text";
    // With no permission bits, even the owner cannot open the file for reading, so the failure
    // comes at the open with EACCES and no read is attempted.
    fs::permissions(dir + "/secret", fs::perms::none);
    const WholeFile file = ReadWholeFile(dir + "/secret");
    EXPECT_EQ(file.failure, Failure::kOpen);
    EXPECT_EQ(file.error, EACCES);
}

}  // namespace
