// Whole files on disk, in a folder of the test's own.

#include "platform/os/linux/LinuxFiles.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/text/ProcPidStat.h"
#include "platform/text/TemporaryNames.h"

namespace {

namespace fs = std::filesystem;
using Status = os::FileRead::Status;

// Fixture giving each test a fresh folder from mkdtemp, removed in TearDown; Put, Get and Entries
// use plain standard streams and directory listing, not LinuxFiles, so they can check its results
// on their own.
class LinuxFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp rewrites the trailing XXXXXX in place, so the pattern has to be a writable
        // array, not a string literal.
        char pattern[] = "/tmp/linuxfiles-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        // If the ASSERT in SetUp failed, or a derived SetUp skipped before calling this one, dir
        // stays empty and there is nothing to remove.
        if (dir.empty()) return;  // skipped before SetUp made it
        // Some tests take away the folder's write or search bits; owner_all is added back first,
        // or remove_all could not delete what is inside.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    // Binary mode keeps NULs and \r\n unchanged; the temporary stream closes at the end of the
    // statement, so the bytes are on disk before the next line.
    void Put(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string Get(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Number of top-level entries in dir; the tests use it to show that no temporary file was left
    // next to the target.
    long Entries() const {
        return std::distance(fs::directory_iterator(dir), fs::directory_iterator());
    }

    std::string dir;
    os::linux_::LinuxFiles files;
};

TEST_F(LinuxFilesTest, ReadsWholeFilesAndTellsMissingFromUnreadable) {
    std::string bytes(200000, 'a');  // more than one read's buffer
    // A NUL early on shows the bytes are not treated as a C string, and the trailing \r\n and high
    // bytes show no text-mode or encoding change on the way.
    bytes[7] = '\0';
    bytes += "\r\n\xBC\xEC";
    Put(dir + "/f", bytes);
    const os::FileRead read = files.ReadWhole(dir + "/f");
    EXPECT_EQ(read.status, Status::Read);
    EXPECT_EQ(read.bytes, bytes);

    Put(dir + "/empty", "");
    EXPECT_EQ(files.ReadWhole(dir + "/empty").status, Status::Read);
    EXPECT_EQ(files.ReadWhole(dir + "/none").status, Status::Missing);
    // A path through a folder that is not there, or through a regular file, reads as Missing
    // rather than Failed.
    EXPECT_EQ(files.ReadWhole(dir + "/none/deeper").status, Status::Missing);
    EXPECT_EQ(files.ReadWhole(dir + "/f/deeper").status, Status::Missing);  // a file as folder

    // Reading a folder is a real failure: Failed, with the system's text for the error as its
    // reason, and no bytes.
    const os::FileRead folder = files.ReadWhole(dir);
    EXPECT_EQ(folder.status, Status::Failed);
    EXPECT_EQ(folder.reason, "Is a directory");
    EXPECT_TRUE(folder.bytes.empty());
}

TEST_F(LinuxFilesTest, ReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    const std::string path = dir + "/检测报告.txt";
    ASSERT_TRUE(files.WriteWhole(path, "first\r\n").ok);
    EXPECT_EQ(Get(path), "first\r\n");
    // The file is first made longer than the next write, so a leftover tail would show up after
    // "second".
    Put(path, std::string(5000, 'x'));
    ASSERT_TRUE(files.WriteWhole(path, "second").ok);  // shorter than what was there
    EXPECT_EQ(Get(path), "second");
    EXPECT_EQ(Entries(), 1);
}

TEST_F(LinuxFilesTest, WritesThroughALinkAndKeepsTheFilesPermissions) {
    const std::string target = dir + "/target";
    Put(target, "old");
    // The mode is checked again after the write, so a replacement file that kept default creation
    // bits instead of these would fail the test.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("target", dir + "/link");
    ASSERT_TRUE(files.WriteWhole(dir + "/link", "new").ok);
    // The link itself stays; the write went to its target rather than swapping the link for a
    // regular file.
    EXPECT_TRUE(fs::is_symlink(dir + "/link"));
    EXPECT_EQ(Get(target), "new");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(LinuxFilesTest, AMissingFolderOrAFolderInTheWayFailsWithTheSystemsWords) {
    const os::FileWrite missing = files.WriteWhole(dir + "/no/such/file", "x");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.reason, "No such file or directory");
    // A failed write creates none of the missing parent folders.
    EXPECT_FALSE(fs::exists(dir + "/no"));

    fs::create_directory(dir + "/folder");
    const os::FileWrite folder = files.WriteWhole(dir + "/folder", "x");
    EXPECT_FALSE(folder.ok);
    EXPECT_EQ(folder.reason, "Is a directory");
    EXPECT_EQ(Entries(), 1);
}

TEST_F(LinuxFilesTest, MakesAFolderAndItsMissingParentsForTheUserAlone) {
    // Under a folder another user could read: the new levels still shut them out.
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read |
                             fs::perms::group_exec | fs::perms::others_exec);
    // Two levels are missing, so MakeFolder has to create the parent too; both must come out
    // owner-only even though dir is open to group and others.
    const std::string folder = dir + "/state/vantrel";
    ASSERT_TRUE(files.MakeFolder(folder).ok);
    for (const std::string& level : {dir + "/state", folder}) {
        ASSERT_TRUE(fs::is_directory(level)) << level;
        EXPECT_EQ(fs::status(level).permissions() & fs::perms::all, fs::perms::owner_all) << level;
    }
    ASSERT_TRUE(files.WriteWhole(folder + "/检测报告.txt", "x").ok);

    // A folder that exists is taken as it is, with its own mode and files.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    // An existing folder, with or without a trailing slash, succeeds without its mode or its files
    // being touched.
    EXPECT_TRUE(files.MakeFolder(folder).ok);
    EXPECT_TRUE(files.MakeFolder(folder + "/").ok);
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all,
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    EXPECT_EQ(Get(folder + "/检测报告.txt"), "x");

    // A file in the way, at the end or above it.
    Put(dir + "/file", "");
    // A regular file at the last level or at a middle level both give the system's "Not a
    // directory" text.
    const os::FileWrite atEnd = files.MakeFolder(dir + "/file");
    EXPECT_FALSE(atEnd.ok);
    EXPECT_EQ(atEnd.reason, "Not a directory");
    const os::FileWrite above = files.MakeFolder(dir + "/file/vantrel");
    EXPECT_FALSE(above.ok);
    EXPECT_EQ(above.reason, "Not a directory");
}

// Permission bits do not bind root, so these need an ordinary user.
TEST_F(LinuxFilesTest, AFolderWithoutNewFilesRewritesAWritableFileInPlace) {
    if (geteuid() == 0) GTEST_SKIP() << "root may create files in any folder";
    const std::string path = dir + "/f";
    Put(path, "old contents");
    // With the folder at r-x, no new entry can be made next to the file, yet the existing writable
    // file is still rewritten; a file that does not exist yet cannot be created.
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

// What may lie in a settings file's place: none of it hangs the reader, eats memory or is
// written through.
TEST_F(LinuxFilesTest, AFifoOrADeviceReadsAsMissingAndIsNeverWritten) {
    // Opening a FIFO for reading blocks until a writer appears; ReadWhole is expected to return
    // Missing at once, and writing must neither succeed nor replace the FIFO.
    const std::string fifo = dir + "/Quillet.dll";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_EQ(files.ReadWhole(fifo).status, Status::Missing);  // returns, no writer needed
    EXPECT_FALSE(files.WriteWhole(fifo, "x").ok);
    EXPECT_TRUE(fs::is_fifo(fifo));

    // /dev/zero, reached through a link, never ends; it is expected to read as Missing with no
    // bytes and to refuse writes.
    fs::create_symlink("/dev/zero", dir + "/zero");
    const os::FileRead zero = files.ReadWhole(dir + "/zero");
    EXPECT_EQ(zero.status, Status::Missing);
    EXPECT_TRUE(zero.bytes.empty());
    EXPECT_FALSE(files.WriteWhole(dir + "/zero", "x").ok);
}

TEST_F(LinuxFilesTest, AFileBeyond16MegabytesReadsAsItsStartAndIsNeverCutDown) {
    const std::string path = dir + "/big";
    // 17 MiB is 17825792 bytes; the read yields only the first 16 MiB (16777216), and a write that
    // would shrink the file is refused, leaving its size as it was.
    const off_t size = 17 * 1024 * 1024;
    { std::ofstream(path) << "start"; }
    fs::resize_file(path, size);
    const os::FileRead read = files.ReadWhole(path);
    EXPECT_EQ(read.status, Status::Read);
    EXPECT_EQ(read.bytes.size(), 16u * 1024 * 1024);
    EXPECT_EQ(read.bytes.substr(0, 5), "start");
    const os::FileWrite write = files.WriteWhole(path, "small");
    EXPECT_FALSE(write.ok);
    EXPECT_EQ(write.reason, "File too large");
    EXPECT_EQ(fs::file_size(path), uintmax_t(size));
}

// Own PID plus start time, taken from /proc/self/stat, names this process exactly; a forked child
// that has already been reaped gives a PID whose writer has ended.
TEST_F(LinuxFilesTest, OnlyTemporaryFilesWhoseWriterHasEndedAreRemoved) {
    const std::string path = dir + "/Quillet.dll";
    std::ostringstream statLine;
    statLine << std::ifstream("/proc/self/stat").rdbuf();
    const text::Writer alive{getpid(), text::StartTimeTicks(statLine.str()).value()};
    const pid_t child = fork();
    // _exit leaves at once, without running the test framework's exit handlers or flushing
    // inherited buffers in the child.
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    waitpid(child, nullptr, 0);  // its PID now names nobody (or a newcomer of another start)

    // Start time 5 is paired with the reaped child's PID, so whatever now holds that PID, if
    // anything, has a different start.
    const std::string ended = text::TemporaryName("Quillet.dll", {child, 5}, 1);
    // The live PID with a start one tick later: the PID exists, but not the process that wrote the
    // name.
    const std::string reused =
        text::TemporaryName("Quillet.dll", {alive.pid, alive.startTicks + 1}, 2);
    const std::string writing = text::TemporaryName("Quillet.dll", alive, 3);
    for (const std::string& name :
         {ended, reused, writing, std::string("Quillet.dll.~123.tmp"), std::string("other.~9.tmp")})
        Put(dir + "/" + name, "half");
    ASSERT_TRUE(files.WriteWhole(path, "whole").ok);
    EXPECT_FALSE(fs::exists(dir + "/" + ended));
    EXPECT_FALSE(fs::exists(dir + "/" + reused));
    EXPECT_FALSE(fs::exists(path + ".~123.tmp"));  // an older name, without its writer
    EXPECT_TRUE(fs::exists(dir + "/" + writing)) << "another write of this very moment";
    EXPECT_TRUE(fs::exists(dir + "/other.~9.tmp")) << "not ours to judge";
}

// Two processes replacing one file again and again, as two starts write one report: neither
// takes the other's temporary file away, so every write succeeds.
TEST_F(LinuxFilesTest, TwoWritersRacingOnOneFileBothSucceedEveryTime) {
    const std::string path = dir + "/report.txt";
    // Forks a writer; the parent gets the child's PID back, while the child makes its own
    // LinuxFiles and replaces the file 300 times with 4096 copies of its letter.
    const auto writer = [&](char mark) {
        const pid_t pid = fork();
        if (pid != 0) return pid;
        os::linux_::LinuxFiles own;
        int failures = 0;
        for (int i = 0; i < 300; ++i) failures += !own.WriteWhole(path, std::string(4096, mark)).ok;
        // Failures are capped at 100 because an exit status holds only 0 to 255; _exit keeps the
        // child from returning into the test and running TearDown, which would delete the shared
        // folder.
        _exit(std::min(failures, 100));
    };
    const pid_t a = writer('a'), b = writer('b');
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    for (pid_t pid : {a, b}) {
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "failed writes";
    }
    const std::string last = Get(path);
    // The last contents come whole from one writer, never a mix of the two.
    EXPECT_TRUE(last == std::string(4096, 'a') || last == std::string(4096, 'b'));
    EXPECT_EQ(Entries(), 1) << "a temporary file left behind";
}

// Ownership: as root, the test can hand files and links to another user ("nobody").
class LinuxFilesOwnerTest : public LinuxFilesTest {
  protected:
    // Skipping before the base SetUp leaves dir empty, so TearDown removes nothing.
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "handing files to another user needs root";
        LinuxFilesTest::SetUp();
    }
    static constexpr uid_t kNobody = 65534;
};

// Neither a link owned by another user nor a link of ours that points to another user's file may
// be written through; both targets keep their old contents.
TEST_F(LinuxFilesOwnerTest, ALinkOrATargetOfAnotherUserIsNeverWrittenThrough) {
    const std::string mine = dir + "/mine";
    Put(mine, "old");
    const std::string theirLink = dir + "/their-link";
    fs::create_symlink("mine", theirLink);
    // lchown changes the owner of the link itself, not of its target.
    ASSERT_EQ(lchown(theirLink.c_str(), kNobody, kNobody), 0);
    EXPECT_FALSE(files.WriteWhole(theirLink, "new").ok);
    EXPECT_EQ(Get(mine), "old");

    const std::string theirs = dir + "/theirs";
    Put(theirs, "old");
    ASSERT_EQ(chown(theirs.c_str(), kNobody, kNobody), 0);
    fs::create_symlink("theirs", dir + "/my-link");
    EXPECT_FALSE(files.WriteWhole(dir + "/my-link", "new").ok);
    EXPECT_EQ(Get(theirs), "old");
}

// Run as root, a rewrite of a file owned by nobody keeps both its user and group.
TEST_F(LinuxFilesOwnerTest, ARewriteKeepsTheFilesOwner) {
    const std::string path = dir + "/Quillet.dll";
    Put(path, "old");
    ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
    ASSERT_TRUE(files.WriteWhole(path, "new").ok);
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, kNobody);
    EXPECT_EQ(Get(path), "new");
}

// Root is not bound by permission bits, so this refusal is expected even though the system itself
// would allow the write.
TEST_F(LinuxFilesOwnerTest, AFileWithoutWriteBitsIsRefusedEvenForRoot) {
    const std::string path = dir + "/Quillet.dll";
    Put(path, "old");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const os::FileWrite refused = files.WriteWhole(path, "new");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.reason, "Permission denied");
    EXPECT_EQ(Get(path), "old");
}

// A disk that fills up while the new file is written: the write fails with the system's words,
// the old file stays whole and no temporary file is left. A small tmpfs of the test's own
// (mounting needs root).
TEST_F(LinuxFilesTest, ADiskFullMidwayKeepsTheOldFileWhole) {
    // A 64 KB tmpfs is mounted over dir; mounting needs root, and the test skips with the system's
    // reason when it fails.
    if (mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    // Detaches the mount at scope exit, even when an ASSERT returns early, so TearDown then
    // removes the folder underneath.
    struct Unmount {
        std::string at;
        ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
    } unmount{dir};
    const std::string path = dir + "/检测报告.txt";
    const std::string old = "the previous report\r\n";
    Put(path, old);
    // Fill the disk, then free 16 KB of it: less than the new file needs.
    const std::string filler = dir + "/filler";
    {
        const int fd = open(filler.c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'f');
        // Writes blocks until write returns 0 or fails, which on the full tmpfs is ENOSPC.
        while (write(fd, block.data(), block.size()) > 0) {
        }
        close(fd);
    }
    // Frees 16 KB: too little for the 48 KB write below, enough for the 4 KB write at the end.
    fs::resize_file(filler, fs::file_size(filler) - 16 * 1024);

    const os::FileWrite full = files.WriteWhole(path, std::string(48 * 1024, 'n'));
    EXPECT_FALSE(full.ok);
    EXPECT_EQ(full.reason, "No space left on device");
    EXPECT_EQ(Get(path), old);
    EXPECT_EQ(Entries(), 2);  // the old file and the filler
    // What fits is written.
    EXPECT_TRUE(files.WriteWhole(path, std::string(4 * 1024, 'n')).ok);
}

}  // namespace
