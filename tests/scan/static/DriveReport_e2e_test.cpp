// The drive report of this machine against df, lsblk and blkid, a loop-mounted volume with a
// known label and UUID, a FUSE file system that never answers, and the report of the real
// program copied from its pane.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/os/linux/LinuxDrives.h"
#include "platform/text/DriveKinds.h"
#include "platform/text/DriveLetters.h"
#include "scan/static/DriveReport.h"
#include "tests/support/E2e.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr char kMainCaption[] = "TovikriziV2.00";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> Report(os::Drives& drives) {
    std::vector<std::string> lines;
    WriteDriveReport(drives, [&lines](const std::string& l) { lines.push_back(l); });
    return lines;
}

// The mount behind each letter of the mount table `mountInfo` (this process's by default).
std::map<char, text::MountEntry> Letters(const std::string& mountInfo = "/proc/self/mountinfo") {
    std::map<char, text::MountEntry> letters;
    for (text::LetteredMount& m : text::LetterDrives(text::ParseMountInfo(ReadFile(mountInfo))))
        letters.emplace(m.letter, std::move(m.mount));
    return letters;
}

// The value lines of one drive's block ("总容量：" -> "41943040 KB"); empty when the report
// has no block for the letter.
std::map<std::string, std::string> Block(const std::vector<std::string>& lines, char letter) {
    std::map<std::string, std::string> values;
    const std::string head = std::string(1, letter) + ":\\盘";
    auto it = std::find(lines.begin(), lines.end(), head);
    if (it == lines.end()) return values;
    for (++it; it != lines.end() && !it->ends_with(":\\盘"); ++it) {
        const auto colon = it->find("：");
        if (colon != std::string::npos) values[it->substr(0, colon + 3)] = it->substr(colon + 3);
    }
    return values;
}

std::int64_t Kb(const std::string& value) {
    return std::stoll(value.substr(0, value.find(' ')));
}

struct DfFigures {
    std::int64_t size = -1, avail = -1;
    std::string fsType;
};

// df's view of the file system mounted at `target`, in bytes.
DfFigures Df(const std::string& target) {
    DfFigures f;
    std::istringstream out(
        e2e::Run("df -B1 --output=size,avail,fstype -- '" + target + "' 2>/dev/null | tail -n 1"));
    out >> f.size >> f.avail >> f.fsType;
    return f;
}

// Whether this process still has `mount`'s file system at its mount point.
bool StillMounted(const text::MountEntry& mount) {
    for (const text::MountEntry& m : text::ParseMountInfo(ReadFile("/proc/self/mountinfo")))
        if (m.mountPoint == mount.mountPoint && m.major == mount.major && m.minor == mount.minor)
            return true;
    return false;
}

// A target df can be asked about safely from a shell command.
bool Quotable(const std::string& path) {
    return path.find('\'') == std::string::npos && path.find('\n') == std::string::npos;
}

constexpr char kFixed[] = "固定磁盘驱动器";

// The drive type the report should show for the block device under `mount`, as lsblk sees
// its disk: removable for a disk lsblk calls hot-pluggable (removable, or on a USB or MMC
// bus), CD-ROM for an ISO 9660 or UDF file system on an optical drive, fixed for any other
// disk. Nothing when the mount has no block device lsblk knows.
std::optional<std::string> LsblkType(const text::MountEntry& mount) {
    std::string device;
    if (mount.major != 0)
        device = "/dev/block/" + std::to_string(mount.major) + ":" + std::to_string(mount.minor);
    if ((device.empty() || !fs::exists(device)) && mount.source.starts_with("/dev/"))
        device = mount.source;
    if (device.empty() || !fs::is_block_file(device) || !Quotable(device)) return std::nullopt;
    std::istringstream self(e2e::Run("lsblk -ndo TYPE,PKNAME -- '" + device + "' 2>/dev/null"));
    std::string type, parent;
    if (!(self >> type)) return std::nullopt;
    self >> parent;
    // A partition's facts are its disk's.
    const std::string disk = type == "part" && !parent.empty() ? "/dev/" + parent : device;
    std::istringstream facts(e2e::Run("lsblk -ndo HOTPLUG,TYPE -- '" + disk + "' 2>/dev/null"));
    std::string hotplug, diskType;
    if (!(facts >> hotplug >> diskType)) return std::nullopt;
    if (diskType == "rom" && (mount.fsType == "iso9660" || mount.fsType == "udf")) return "CD-ROM";
    return hotplug == "1" ? "removable" : kFixed;
}

// A FUSE file system that never answers, mounted by tests/support/HungFuse.cpp.
struct HungFuse {
    pid_t pid = -1;
    // Empty once it is mounted; else the result for the parent: "SKIP: ..." when the machine
    // cannot mount it, "FAIL: ..." when the helper neither mounted nor gave up.
    std::string problem;
};

// With `later`, its statfs answers until StopAnswering.
HungFuse MountHungFuse(const std::string& helper, const std::string& target, bool later = false) {
    HungFuse fuse;
    char option[] = "--later";
    std::vector<char*> argv = {const_cast<char*>(helper.c_str())};
    if (later) argv.push_back(option);
    argv.push_back(const_cast<char*>(target.c_str()));
    argv.push_back(nullptr);
    if (posix_spawn(&fuse.pid, helper.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        fuse.problem = "FAIL: cannot start hung_fuse";
        return fuse;
    }
    // The helper ends at once when the kernel refuses the mount; a slow start on a loaded
    // machine is waited out, never taken for a missing facility.
    bool mounted = false;
    int status = 0;
    bool ended = false;
    e2e::WaitFor(
        [&] {
            mounted =
                ReadFile("/proc/self/mountinfo").find(" " + target + " ") != std::string::npos;
            ended = !mounted && waitpid(fuse.pid, &status, WNOHANG) == fuse.pid;
            return mounted || ended;
        },
        90s);
    if (mounted) return fuse;
    if (ended) {
        fuse.problem = "SKIP: FUSE file systems cannot be mounted here (hung_fuse ended with " +
                       std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")";
        return fuse;
    }
    kill(fuse.pid, SIGKILL);
    waitpid(fuse.pid, nullptr, 0);
    fuse.problem = "FAIL: hung_fuse neither mounted nor ended in 90 s";
    return fuse;
}

void StopAnswering(const HungFuse& fuse) {
    kill(fuse.pid, SIGUSR1);
}

// Sets aside, in the caller's private mounts, the network and FUSE drives other than
// `target`: each starts a worker of its own, which a count of ours would take in. Returns how
// many stay (a user namespace may not detach mounts it inherited).
int DetachOtherSlowDrives(const std::string& target) {
    int left = 0;
    for (const auto& [letter, mount] : Letters()) {
        if (mount.mountPoint == target ||
            !(text::IsRemoteFileSystem(mount.fsType) || text::IsUserSpaceFileSystem(mount.fsType)))
            continue;
        if (umount2(mount.mountPoint.c_str(), MNT_DETACH) != 0) ++left;
    }
    return left;
}

// Stuck workers return once the file system's program is gone.
void UnmountHungFuse(const HungFuse& fuse, const std::string& target) {
    kill(fuse.pid, SIGKILL);
    waitpid(fuse.pid, nullptr, 0);
    umount2(target.c_str(), MNT_DETACH);
}

// Runs `body` in a child process with mounts of its own: what it mounts nobody else sees, and
// it all goes with the child. Root gets a mount namespace; anyone else a user namespace with a
// mount namespace inside, where the kernel allows that. The child's result comes back as text;
// a result starting with "SKIP:" means the machine cannot give the child its own mounts.
std::string InPrivateMounts(const std::function<std::string()>& body, bool needRealRoot) {
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0) return "SKIP: no pipe";
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    const pid_t child = fork();
    if (child < 0) return "SKIP: no fork";
    if (child == 0) {
        close(channel[0]);
        std::string result;
        bool own = unshare(CLONE_NEWNS) == 0;
        if (!own && !needRealRoot && unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) {
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
            std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
            own = true;
        }
        if (!own)
            result = "SKIP: cannot make a mount namespace here (needs root or user namespaces)";
        else if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            result = "SKIP: cannot make the mounts private";
        else
            result = body();
        for (std::size_t done = 0; done < result.size();) {
            const ssize_t n = write(channel[1], result.data() + done, result.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(channel[1]);
    std::string result;
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    char buffer[4096];
    for (;;) {
        pollfd p{channel[0], POLLIN, 0};
        if (poll(&p, 1, 1000) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(child, SIGKILL);
                result += "\nTIMEOUT";
                break;
            }
            continue;
        }
        const ssize_t n = read(channel[0], buffer, sizeof buffer);
        if (n <= 0) break;
        result.append(buffer, static_cast<std::size_t>(n));
    }
    close(channel[0]);
    waitpid(child, nullptr, 0);
    return result;
}

// The lines of `text` from "key=value" form into a map.
std::map<std::string, std::string> Pairs(const std::string& text) {
    std::map<std::string, std::string> pairs;
    for (const std::string& line : SplitLines(text))
        if (const auto eq = line.find('='); eq != std::string::npos)
            pairs[line.substr(0, eq)] = line.substr(eq + 1);
    return pairs;
}

// Processes whose parent is this one.
int ChildCount() {
    const std::string self = std::to_string(getpid());
    int n = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        // "pid (comm) state ppid ...": the command may hold spaces, so start after its ')'.
        const std::string stat = ReadFile(entry.path() / "stat");
        std::istringstream rest(stat.substr(stat.rfind(')') + 1));
        std::string state, ppid;
        rest >> state >> ppid;
        if (ppid == self) ++n;
    }
    return n;
}

// Every lettered drive: its type against lsblk where a block device lies under it, a fixed
// drive's figures against df. The program and the test read one copy of the mount table, so
// a mount that comes or goes meanwhile (another test's, a desktop's) cannot shift the letters.
TEST(DriveReportE2e, DrivesAgreeWithDfAndTheirTypesWithLsblk) {
    for (const char* tool : {"df", "lsblk", "stat"})
        if (e2e::Run(std::string("command -v ") + tool).empty())
            GTEST_SKIP() << tool << " not installed";
    e2e::TempDir dir;
    const std::string table = dir.Path() + "/mountinfo";
    std::ofstream(table) << ReadFile("/proc/self/mountinfo");
    os::linux_::LinuxDrives drives(table);
    const std::map<char, text::MountEntry> letters = Letters(table);
    ASSERT_FALSE(letters.empty());
    EXPECT_EQ(letters.begin()->first, 'C');
    EXPECT_EQ(letters.begin()->second.mountPoint, "/");

    // Network and FUSE drives are read under a bound and may hang df: the FUSE tests cover
    // them. The others are read directly, as df reads them.
    const auto direct = [](const text::MountEntry& m) {
        return !text::IsRemoteFileSystem(m.fsType) && !text::IsUserSpaceFileSystem(m.fsType) &&
               Quotable(m.mountPoint);
    };
    std::map<char, DfFigures> before;
    for (const auto& [letter, mount] : letters)
        if (direct(mount)) before[letter] = Df(mount.mountPoint);
    const std::vector<std::string> lines = Report(drives);
    int typed = 0, sized = 0;
    for (const auto& [letter, mount] : letters) {
        SCOPED_TRACE(std::string(1, letter) + ": " + mount.mountPoint + " (" + mount.fsType + ")");
        const auto block = Block(lines, letter);
        ASSERT_TRUE(block.count("驱动器类型："));
        if (const auto expected = LsblkType(mount)) {
            EXPECT_EQ(block.at("驱动器类型："), *expected);
            ++typed;
        }
        // Only a fixed drive has figures in the report.
        if (block.at("驱动器类型：") != kFixed || !before.count(letter)) continue;
        EXPECT_EQ(block.at("驱动器类别号："), "3");
        const DfFigures after = Df(mount.mountPoint);
        const DfFigures& first = before[letter];
        if (!StillMounted(mount)) continue;  // gone meanwhile: df read what lies below
        ASSERT_GE(after.size, 0) << "df does not know " << mount.mountPoint;
        ++sized;
        EXPECT_EQ(Kb(block.at("总容量：")), after.size / 1024);
        // Free space moves while others write; ours was read between df's two reads.
        const std::int64_t slack = 64 << 10;  // KB
        const std::int64_t free = Kb(block.at("空余容量："));
        EXPECT_GE(free, std::min(first.avail, after.avail) / 1024 - slack);
        EXPECT_LE(free, std::max(first.avail, after.avail) / 1024 + slack);
        EXPECT_EQ(block.at("磁盘格式："), after.fsType);
        // The allocation unit, as sectors times sector size, is the file system's fragment.
        const std::int64_t fragment =
            std::stoll(e2e::Run("stat -f -c %S -- '" + mount.mountPoint + "'"));
        EXPECT_EQ(std::stoll(block.at("磁道：")) * Kb(block.at("每扇区字节：")), fragment);
    }
    if (typed == 0) GTEST_SKIP() << "no drive lies on a block device lsblk knows";
    if (sized == 0) GTEST_SKIP() << "no fixed drive here: only those have figures to compare";
}

TEST(DriveReportE2e, ALoopMountedVolumeShowsTheLabelAndSerialBlkidReads) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a loop device needs root";
    for (const char* tool : {"mkfs.ext4", "blkid", "mount", "umount"})
        if (e2e::Run(std::string("command -v ") + tool).empty())
            GTEST_SKIP() << tool << " not installed";
    e2e::TempDir dir;
    const std::string image = dir.Path() + "/volume.img";
    const std::string target = dir.Path() + "/mnt";
    fs::create_directory(target);
    ASSERT_EQ(
        e2e::Run("truncate -s 16M " + image + " && mkfs.ext4 -q -L 'VANTREL E2E' -U " +
                 "0000abcd-5c1e-4a7b-8000-00000000e2e0 " + image + " >/dev/null 2>&1 && echo ok"),
        "ok\n");

    const std::string out = InPrivateMounts(
        [&] {
            if (!e2e::Run("mount -o loop " + image + " " + target + " 2>&1").empty())
                return std::string("SKIP: loop devices cannot be mounted here");
            std::string result;
            for (const auto& [letter, mount] : Letters()) {
                if (mount.mountPoint != target) continue;
                os::linux_::LinuxDrives drives;
                for (const auto& [label, value] : Block(Report(drives), letter))
                    result += label + "=" + value + "\n";
                // Probed afresh (-p), never from a cache an earlier run left.
                for (const char* tag : {"LABEL", "UUID", "TYPE"})
                    result +=
                        std::string(tag) + "=" +
                        e2e::Run(std::string("blkid -p -o value -s ") + tag + " " + mount.source);
                const DfFigures df = Df(target);
                result += "dfsize=" + std::to_string(df.size) + "\n";
            }
            e2e::Run("umount " + target);
            return result;
        },
        true);
    if (out.starts_with("SKIP:")) GTEST_SKIP() << out.substr(5);
    const auto values = Pairs(out);
    ASSERT_TRUE(values.count("磁盘盘标：")) << out;
    EXPECT_EQ(values.at("LABEL"), "VANTREL E2E");
    EXPECT_EQ(values.at("磁盘盘标："), values.at("LABEL"));
    // The serial is the UUID's first 32 bits in capitals, without leading zeros.
    EXPECT_EQ(values.at("UUID"), "0000abcd-5c1e-4a7b-8000-00000000e2e0");
    EXPECT_EQ(values.at("磁盘序列号："), "ABCD");
    EXPECT_EQ(values.at("磁盘格式："), values.at("TYPE"));
    EXPECT_EQ(values.at("驱动器类型："), "固定磁盘驱动器");
    EXPECT_EQ(Kb(values.at("总容量：")), std::stoll(values.at("dfsize")) / 1024);
}

TEST(DriveReportE2e, AFuseMountThatNeverAnswersShowsTimeOutValuesAndLeavesOneWorker) {
    const std::string helper = e2e::BinDir() + "/hung_fuse";
    if (!fs::exists(helper)) GTEST_SKIP() << "hung_fuse was not built (no libfuse3)";
    if (!fs::exists("/dev/fuse")) GTEST_SKIP() << "no /dev/fuse";
    e2e::TempDir dir;
    const std::string target = dir.Path() + "/hung";
    fs::create_directory(target);

    const auto started = std::chrono::steady_clock::now();
    const std::string out = InPrivateMounts(
        [&] {
            const HungFuse fuse = MountHungFuse(helper, target);
            if (!fuse.problem.empty()) return fuse.problem;
            std::string result;
            const int otherSlow = DetachOtherSlowDrives(target);
            char letter = 0;
            for (const auto& [l, mount] : Letters())
                if (mount.mountPoint == target) letter = l;
            if (!letter) return std::string("letter=none\n");
            os::linux_::LinuxDrives drives;
            const int children = ChildCount();
            const std::vector<std::string> first = Report(drives);
            const int afterFirst = ChildCount();
            const std::vector<std::string> second = Report(drives);
            const int afterSecond = ChildCount();
            result += "letter=" + std::string(1, letter) + "\n";
            result += "otherSlow=" + std::to_string(otherSlow) + "\n";
            result += "workers=" + std::to_string(afterFirst - children) + "\n";
            result += "newWorkers=" + std::to_string(afterSecond - afterFirst) + "\n";
            for (const auto& [label, value] : Block(first, letter))
                result += "first." + label + "=" + value + "\n";
            for (const auto& [label, value] : Block(second, letter))
                result += "second." + label + "=" + value + "\n";
            result += "C.total=" + Block(first, 'C')["总容量："] + "\n";
            UnmountHungFuse(fuse, target);
            return result;
        },
        false);
    const auto elapsed = std::chrono::steady_clock::now() - started;
    RecordProperty(
        "elapsed_ms",
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
    if (out.starts_with("SKIP:")) GTEST_SKIP() << out.substr(5);
    ASSERT_FALSE(out.starts_with("FAIL:")) << out.substr(5);
    ASSERT_EQ(out.find("TIMEOUT"), std::string::npos) << "the report blocked on the mount";
    const auto values = Pairs(out);
    ASSERT_NE(values.at("letter"), "none") << "the FUSE mount got no letter";
    for (const char* run : {"first.", "second."}) {
        SCOPED_TRACE(run);
        const auto at = [&](const char* label) { return values.at(std::string(run) + label); };
        EXPECT_EQ(at("驱动器类型："), "固定磁盘驱动器");
        EXPECT_EQ(at("磁盘格式："), "fuse.hung");
        EXPECT_EQ(at("总容量："), "0 KB");
        EXPECT_EQ(at("空余容量："), "0 KB");
        EXPECT_EQ(at("磁道："), "0");
        EXPECT_EQ(at("每扇区字节："), "0 Byt");
        EXPECT_EQ(at("磁盘序列号："), "0");
    }
    // The other drives are read as usual.
    EXPECT_GT(Kb(values.at("C.total")), 0);
    if (values.at("otherSlow") != "0")
        GTEST_SKIP() << values.at("otherSlow")
                     << " other network or FUSE drives could not be set aside: their workers "
                        "would be counted with ours";
    // One worker stays blocked in the first report; the second report starts none for it.
    EXPECT_EQ(values.at("workers"), "1");
    EXPECT_EQ(values.at("newWorkers"), "0");
}

// An overlay looks like a local drive, but its sizes are its first layer's: stacked on a FUSE
// file system that stopped answering, it answers no sooner. The listing still ends at the
// bound and gives the overlay the values of a drive that did not answer.
TEST(DriveReportE2e, AnOverlayOnAFuseMountThatStoppedAnsweringShowsTimeOutValues) {
    const std::string helper = e2e::BinDir() + "/hung_fuse";
    if (!fs::exists(helper)) GTEST_SKIP() << "hung_fuse was not built (no libfuse3)";
    if (!fs::exists("/dev/fuse")) GTEST_SKIP() << "no /dev/fuse";
    e2e::TempDir dir;
    const std::string layer = dir.Path() + "/hung", other = dir.Path() + "/other";
    const std::string stacked = dir.Path() + "/stacked";
    for (const std::string& folder : {layer, other, stacked}) fs::create_directory(folder);

    const std::string out = InPrivateMounts(
        [&] {
            const HungFuse fuse = MountHungFuse(helper, layer, /*later=*/true);
            if (!fuse.problem.empty()) return fuse.problem;
            // Read-only, the FUSE file system the upper of its two layers: the one it asks.
            const std::string options = "lowerdir=" + layer + ":" + other;
            if (mount("overlay", stacked.c_str(), "overlay", MS_RDONLY, options.c_str()) != 0) {
                const std::string why = std::strerror(errno);
                UnmountHungFuse(fuse, layer);
                return "SKIP: cannot stack an overlay on FUSE here: " + why;
            }
            StopAnswering(fuse);
            char letter = 0;
            for (const auto& [l, mount] : Letters())
                if (mount.mountPoint == stacked) letter = l;
            if (!letter) return std::string("letter=none\n");
            os::linux_::LinuxDrives drives;
            std::string result = "letter=" + std::string(1, letter) + "\n";
            for (const auto& [label, value] : Block(Report(drives), letter))
                result += label + "=" + value + "\n";
            umount2(stacked.c_str(), MNT_DETACH);
            UnmountHungFuse(fuse, layer);
            return result;
        },
        false);
    if (out.starts_with("SKIP:")) GTEST_SKIP() << out.substr(5);
    ASSERT_FALSE(out.starts_with("FAIL:")) << out.substr(5);
    ASSERT_EQ(out.find("TIMEOUT"), std::string::npos) << "the report blocked on the overlay";
    const auto values = Pairs(out);
    ASSERT_NE(values.at("letter"), "none") << "the overlay got no letter";
    EXPECT_EQ(values.at("磁盘格式："), "overlay");
    EXPECT_EQ(values.at("驱动器类型："), "固定磁盘驱动器");
    EXPECT_EQ(values.at("总容量："), "0 KB");
    EXPECT_EQ(values.at("空余容量："), "0 KB");
}

// Clicks into the main window's middle (the static pane while the static group is active),
// selects all and copies, until the copy holds the drive report; returns the copy.
std::string CopyTheReport() {
    std::string copied;
    e2e::WaitFor(
        [&] {
            std::istringstream info(
                e2e::Run("xwininfo -name '" + std::string(kMainCaption) + "' 2>/dev/null"));
            int x = 0, y = 0, w = 0, h = 0;
            for (std::string line; std::getline(info, line);) {
                auto value = [&line] { return std::stoi(line.substr(line.find(':') + 1)); };
                if (line.find("Absolute upper-left X:") != std::string::npos) x = value();
                if (line.find("Absolute upper-left Y:") != std::string::npos) y = value();
                if (line.find("  Width:") != std::string::npos) w = value();
                if (line.find("  Height:") != std::string::npos) h = value();
            }
            e2e::Run("xdotool mousemove " + std::to_string(x + w / 2) + " " +
                     std::to_string(y + h / 2) + " click 1 key --clearmodifiers ctrl+a ctrl+c");
            copied = e2e::Run("xclip -o -selection clipboard 2>/dev/null");
            return copied.find("本机驱动器列表：") != std::string::npos;
        },
        30s);
    return copied;
}

// Starts a copy of the program in `dir` (so the companion beside the built one does not
// start) and opens 固态 > 驱动器信息列表 as a user picks it.
std::unique_ptr<e2e::Process> StartOnTheDriveReport(const std::string& dir) {
    const std::string program = dir + "/Vantrel";
    if (!fs::exists(program)) fs::copy_file(e2e::BinDir() + "/Vantrel", program);
    auto vantrel = std::make_unique<e2e::Process>(program);
    if (!e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); })) return vantrel;
    if (e2e::OpenMenu(kMainCaption, "alt+j")) e2e::PickInMenu("Down Down Return");
    return vantrel;
}

const char* MissingGuiTool() {
    if (!std::getenv("DISPLAY")) return "an X display";
    for (const char* tool : {"xdotool", "xclip", "xwininfo"})
        if (e2e::Run(std::string("command -v ") + tool).empty()) return tool;
    return nullptr;
}

TEST(DriveReportE2e, TheProgramCopiesTheReportFromItsPane) {
    if (const char* missing = MissingGuiTool()) GTEST_SKIP() << "needs " << missing;
    e2e::TempDir dir;
    auto vantrel = StartOnTheDriveReport(dir.Path());
    ASSERT_TRUE(e2e::WindowMapped(kMainCaption));
    const std::string copied = CopyTheReport();
    ASSERT_NE(copied.find("本机驱动器列表："), std::string::npos) << copied;
    const std::vector<std::string> lines = SplitLines(copied);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "本机驱动器列表：");
    EXPECT_EQ(lines[3], "C:\\盘");
    // C: as the provider gives it in this process (checked against lsblk and df above); only
    // the free space may move in between.
    auto c = Block(lines, 'C');
    os::linux_::LinuxDrives drives;
    auto here = Block(Report(drives), 'C');
    ASSERT_TRUE(here.count("驱动器类型："));
    c.erase("空余容量：");
    here.erase("空余容量：");
    EXPECT_EQ(c, here);
    EXPECT_TRUE(vantrel->Running());
}

TEST(DriveReportE2e, TheProgramReportsAHungMountAndStillQuits) {
    if (const char* missing = MissingGuiTool()) GTEST_SKIP() << "needs " << missing;
    const std::string helper = e2e::BinDir() + "/hung_fuse";
    if (!fs::exists(helper)) GTEST_SKIP() << "hung_fuse was not built (no libfuse3)";
    if (!fs::exists("/dev/fuse")) GTEST_SKIP() << "no /dev/fuse";
    e2e::TempDir dir;
    const std::string target = dir.Path() + "/hung";
    fs::create_directory(target);

    const std::string out = InPrivateMounts(
        [&] {
            const HungFuse fuse = MountHungFuse(helper, target);
            if (!fuse.problem.empty()) return fuse.problem;
            char letter = 0;
            for (const auto& [l, mount] : Letters())
                if (mount.mountPoint == target) letter = l;
            std::string result = "letter=" + std::string(1, letter ? letter : '-') + "\n";
            auto vantrel = StartOnTheDriveReport(dir.Path());
            for (const auto& [label, value] : Block(SplitLines(CopyTheReport()), letter))
                result += label + "=" + value + "\n";
            // 文件 > 退出程序, the menu's last item, while the mount still hangs.
            if (e2e::OpenMenu(kMainCaption, "alt+f")) e2e::PickInMenu("Up Return");
            result += "exit=" + std::to_string(vantrel->Wait(60s)) + "\n";
            result += "windowGone=" + std::to_string(e2e::WaitFor([] {
                          return !e2e::WindowMapped(kMainCaption);
                      })) +
                      "\n";
            UnmountHungFuse(fuse, target);
            return result;
        },
        false);
    if (out.starts_with("SKIP:")) GTEST_SKIP() << out.substr(5);
    ASSERT_FALSE(out.starts_with("FAIL:")) << out.substr(5);
    ASSERT_EQ(out.find("TIMEOUT"), std::string::npos) << out;
    const auto values = Pairs(out);
    ASSERT_NE(values.at("letter"), "-") << "the FUSE mount got no letter";
    ASSERT_TRUE(values.count("总容量：")) << out;
    EXPECT_EQ(values.at("磁盘格式："), "fuse.hung");
    EXPECT_EQ(values.at("总容量："), "0 KB");
    EXPECT_EQ(values.at("空余容量："), "0 KB");
    // Quitting does not wait for the worker that is still blocked in the mount.
    EXPECT_EQ(values.at("exit"), "0");
    EXPECT_EQ(values.at("windowGone"), "1");
}

}  // namespace
