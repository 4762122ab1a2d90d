// Which mounted file systems become drives and which letters they get, on captured
// mountinfo texts of typical machines.

#include "platform/text/DriveLetters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A Debian desktop: root, /boot/efi and /home on one disk, a USB stick, a snap package
// image, the desktop's FUSE gateways under /run, and the usual kernel file systems.
constexpr char kDesktop[] =
    "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw,errors=remount-ro\n"
    "23 22 0:21 / /sys rw,nosuid,nodev,noexec,relatime shared:2 - sysfs sysfs rw\n"
    "24 22 0:22 / /proc rw,nosuid,nodev,noexec,relatime shared:12 - proc proc rw\n"
    "25 22 0:5 / /dev rw,nosuid,relatime shared:13 - devtmpfs udev rw,size=8012345k,mode=755\n"
    "26 25 0:23 / /dev/pts rw,nosuid,noexec,relatime shared:14 - devpts devpts rw,gid=5\n"
    "27 22 0:24 / /run rw,nosuid,nodev,noexec,relatime shared:5 - tmpfs tmpfs rw,mode=755\n"
    "28 23 0:6 / /sys/kernel/security rw,relatime shared:3 - securityfs securityfs rw\n"
    "29 25 0:25 / /dev/shm rw,nosuid,nodev shared:15 - tmpfs tmpfs rw\n"
    "30 27 0:26 / /run/lock rw,nosuid,nodev,noexec,relatime shared:6 - tmpfs tmpfs rw\n"
    "31 23 0:27 / /sys/fs/cgroup rw,relatime shared:4 - cgroup2 cgroup2 rw,nsdelegate\n"
    "32 23 0:28 / /sys/fs/pstore rw,relatime shared:7 - pstore pstore rw\n"
    "33 23 0:29 / /sys/firmware/efi/efivars rw,relatime shared:8 - efivarfs efivarfs rw\n"
    "34 23 0:30 / /sys/fs/bpf rw,relatime shared:9 - bpf bpf rw,mode=700\n"
    "35 24 0:31 / /proc/sys/fs/binfmt_misc rw,relatime shared:16 - autofs systemd-1 rw,fd=30\n"
    "36 25 0:32 / /dev/hugepages rw,relatime shared:17 - hugetlbfs hugetlbfs rw,pagesize=2M\n"
    "37 25 0:19 / /dev/mqueue rw,relatime shared:18 - mqueue mqueue rw\n"
    "38 23 0:7 / /sys/kernel/debug rw,relatime shared:19 - debugfs debugfs rw\n"
    "39 23 0:12 / /sys/kernel/tracing rw,relatime shared:20 - tracefs tracefs rw\n"
    "40 23 0:33 / /sys/fs/fuse/connections rw,relatime shared:21 - fusectl fusectl rw\n"
    "41 23 0:20 / /sys/kernel/config rw,relatime shared:22 - configfs configfs rw\n"
    "60 22 8:1 / /boot/efi rw,relatime shared:31 - vfat /dev/sda1 rw,fmask=0077,utf8\n"
    "62 22 8:3 / /home rw,relatime shared:33 - ext4 /dev/sda3 rw\n"
    "95 22 7:0 / /snap/core22/864 ro,nodev,relatime shared:40 - squashfs /dev/loop0 ro\n"
    "400 27 0:50 / /run/user/1000 rw,nosuid,nodev,relatime shared:200 - tmpfs tmpfs rw,mode=700\n"
    "410 400 0:51 / /run/user/1000/gvfs rw,nosuid,nodev shared:210 - fuse.gvfsd-fuse gvfsd-fuse "
    "rw,user_id=1000\n"
    "411 400 0:52 / /run/user/1000/doc rw,nosuid,nodev shared:211 - fuse.portal portal "
    "rw,user_id=1000\n"
    "420 22 8:17 / /media/zhang/KINGSTON rw,nosuid,nodev,relatime shared:220 - vfat /dev/sdb1 "
    "rw,uid=1000,utf8\n";

// A container: overlay root, files and a folder bound in from the host's disk, a data
// volume from a second disk, and the runtime's masks over /proc.
constexpr char kContainer[] =
    "600 500 0:60 / / rw,relatime master:300 - overlay overlay "
    "rw,lowerdir=/var/lib/docker/overlay2/l/ABC,upperdir=/var/lib/docker/overlay2/x/diff\n"
    "601 600 0:63 / /proc rw,nosuid,nodev,noexec,relatime - proc proc rw\n"
    "602 600 0:64 / /dev rw,nosuid - tmpfs tmpfs rw,size=65536k,mode=755\n"
    "603 602 0:65 / /dev/pts rw,nosuid,noexec,relatime - devpts devpts rw,gid=5\n"
    "604 600 0:66 / /sys ro,nosuid,nodev,noexec,relatime - sysfs sysfs ro\n"
    "605 604 0:30 / /sys/fs/cgroup ro,nosuid,nodev,noexec,relatime - cgroup2 cgroup ro\n"
    "606 602 0:62 / /dev/mqueue rw,nosuid,nodev,noexec,relatime - mqueue mqueue rw\n"
    "607 602 0:67 / /dev/shm rw,nosuid,nodev,noexec,relatime - tmpfs shm rw,size=65536k\n"
    "608 600 254:1 /var/lib/docker/containers/abc/resolv.conf /etc/resolv.conf rw,relatime - "
    "ext4 /dev/vda1 rw,discard\n"
    "609 600 254:1 /var/lib/docker/containers/abc/hostname /etc/hostname rw,relatime - ext4 "
    "/dev/vda1 rw,discard\n"
    "610 600 254:1 /var/lib/docker/containers/abc/hosts /etc/hosts rw,relatime - ext4 /dev/vda1 "
    "rw,discard\n"
    "611 600 254:1 /home/dev/project /work rw,relatime - ext4 /dev/vda1 rw,discard\n"
    "612 600 254:17 /srv/data /data ro,relatime - xfs /dev/vdb1 rw,attr2,inode64\n"
    "613 601 0:63 /bus /proc/bus ro,nosuid,nodev,noexec,relatime - proc proc rw\n"
    "614 601 0:64 /null /proc/kcore rw,nosuid - tmpfs tmpfs rw,size=65536k,mode=755\n";

// A workstation with network shares, a RAM-backed /tmp and an sshfs mount; the second NFS
// mount of the same export shares its file system.
constexpr char kNetwork[] =
    "22 1 253:0 / / rw,relatime - xfs /dev/mapper/rl-root rw,attr2,inode64,noquota\n"
    "23 22 0:21 / /proc rw,relatime - proc proc rw\n"
    "24 22 253:2 / /home rw,relatime - xfs /dev/mapper/rl-home rw,attr2,inode64\n"
    "70 22 0:45 / /mnt/projects rw,relatime - nfs4 fileserver:/export/projects "
    "rw,vers=4.2,hard,proto=tcp\n"
    "71 22 0:46 / /mnt/share rw,relatime - cifs //winsrv/share rw,vers=3.1.1,cache=strict\n"
    "72 22 0:47 / /mnt/media rw,relatime - nfs nas:/volume1/media rw,vers=3,hard\n"
    "73 22 0:45 / /srv/projects rw,relatime - nfs4 fileserver:/export/projects rw,vers=4.2\n"
    "74 22 0:48 / /tmp rw,nosuid,nodev - tmpfs tmpfs rw,size=4194304k\n"
    "75 24 0:49 / /home/zhang/build rw,nosuid,nodev,relatime - fuse.sshfs zhang@build:/home "
    "rw,user_id=1000,group_id=1000\n";

// Mounts covered by later ones: a second mount over /media/usb, a tmpfs over /mnt that hides
// what was mounted below it, and a disk mounted on top of that tmpfs afterwards.
constexpr char kCovered[] =
    "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
    "2 1 8:17 / /media/usb rw - vfat /dev/sdb1 rw\n"
    "3 2 8:33 / /media/usb rw - exfat /dev/sdc1 rw\n"
    "4 1 8:49 / /mnt/old/disk rw - ext4 /dev/sdd1 rw\n"
    "5 1 0:40 / /mnt rw - tmpfs tmpfs rw\n"
    "6 5 8:65 / /mnt/new rw - ext4 /dev/sde1 rw\n"
    "7 1 0:41 / /media/ram rw - ramfs ramfs rw\n"
    "8 1 0:42 / /run/mine rw - ramfs ramfs rw\n";

// Flattened view of one lettered drive: only the letter, mount point and file system type. The
// defaulted == lets EXPECT_EQ compare whole vectors of drives at once.
struct Drive {
    char letter;
    std::string mountPoint;
    std::string fsType;
    bool operator==(const Drive&) const = default;
};

// Lets gtest print a mismatched drive as, for example, "D: /home (ext4)" instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Drive& d) {
    return out << d.letter << ": " << d.mountPoint << " (" << d.fsType << ")";
}

// Runs the text through ParseMountInfo and then LetterDrives, copying three fields of each
// lettered mount. Device numbers, ids and options are dropped so the expectations below stay
// short. An empty or unparseable text yields an empty vector.
std::vector<Drive> Drives(std::string_view text) {
    std::vector<Drive> drives;
    for (const text::LetteredMount& m : text::LetterDrives(text::ParseMountInfo(text)))
        drives.push_back({m.letter, m.mount.mountPoint, m.mount.fsType});
    return drives;
}

// For each machine, the drives are compared as an ordered list, so the letters and their sequence
// both count. The desktop keeps only its real disk partitions and the USB stick. No drive is
// expected for the kernel file systems, the squashfs snap image or the FUSE gateways under
// /run/user/1000. The network case drops /srv/projects because it repeats device 0:45 of
// /mnt/projects. It keeps tmpfs on /tmp and the sshfs mount.
TEST(DriveLetters, MachinesGetTheirDrivesRootFirst) {
    // machine names the case in failure messages, mountinfo is the captured text, and drives is
    // the exact expected result in letter order.
    struct Case {
        const char* machine;
        const char* mountinfo;
        std::vector<Drive> drives;
    } const cases[] = {
        {"desktop",
         kDesktop,
         {{'C', "/", "ext4"},
          {'D', "/boot/efi", "vfat"},
          {'E', "/home", "ext4"},
          {'F', "/media/zhang/KINGSTON", "vfat"}}},
        {"container: bind mounts of one host disk share one letter",
         kContainer,
         {{'C', "/", "overlay"}, {'D', "/etc/resolv.conf", "ext4"}, {'E', "/data", "xfs"}}},
        {"network shares",
         kNetwork,
         {{'C', "/", "xfs"},
          {'D', "/home", "xfs"},
          {'E', "/mnt/projects", "nfs4"},
          {'F', "/mnt/share", "cifs"},
          {'G', "/mnt/media", "nfs"},
          {'H', "/tmp", "tmpfs"},
          {'I', "/home/zhang/build", "fuse.sshfs"}}},
        {"covered mounts",
         kCovered,
         {{'C', "/", "ext4"},
          {'D', "/media/usb", "exfat"},
          {'E', "/mnt", "tmpfs"},
          {'F', "/mnt/new", "ext4"},
          {'G', "/media/ram", "ramfs"}}},
        {"empty table", "", {}},
    };
    // All cases run inside one test, so the streamed machine name is the only way to tell which
    // table failed.
    for (const Case& c : cases) EXPECT_EQ(Drives(c.mountinfo), c.drives) << c.machine;
}

// Expects C for "/" and D for /home, the reverse of the order the lines appear in.
TEST(DriveLetters, TheRootLeadsWhereverTheTableListsIt) {
    // Some tables list a mount before the root it sits in (a moved mount).
    EXPECT_EQ(Drives("5 1 8:2 / /home rw - ext4 /dev/sda2 rw\n"
                     "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"),
              (std::vector<Drive>{{'C', "/", "ext4"}, {'D', "/home", "ext4"}}));
}

// The root plus 29 disks compete for the 24 letters C to Z. The root takes C and disks 1 to 23
// take D to Z. Disks 24 to 29 get no drive.
TEST(DriveLetters, ThirtyMountsFillCToZAndLeaveTheRestOut) {
    // The root line, id 1, which every generated line names as its parent.
    std::string text = "1 0 8:0 / / rw - ext4 /dev/sda rw\n";
    // Line i has id i+1 and parent 1, is mounted at /srv/diskN with N = i, and uses minor i*16.
    // Every device number therefore differs, and no disk is dropped as a repeat of another. For
    // example, i = 1 gives "2 1 8:16 / /srv/disk1 ...".
    for (int i = 1; i < 30; ++i)
        text += std::to_string(i + 1) + " 1 8:" + std::to_string(i * 16) + " / /srv/disk" +
                std::to_string(i) + " rw - xfs /dev/sd" + std::string(1, char('a' + i)) + " rw\n";
    const std::vector<Drive> drives = Drives(text);
    // ASSERT rather than EXPECT, because the checks below index front, [1] and back and need a
    // full list.
    ASSERT_EQ(drives.size(), 24u);
    EXPECT_EQ(drives.front(), (Drive{'C', "/", "ext4"}));
    EXPECT_EQ(drives[1], (Drive{'D', "/srv/disk1", "xfs"}));
    // The last letter lands on /srv/disk23, the 24th mount in order counting the root, so disk24
    // onward is dropped.
    EXPECT_EQ(drives.back(), (Drive{'Z', "/srv/disk23", "xfs"}));
}

// Mount 1 (/x) and mount 3 (/y) name each other as parent. Mount 4 also sits on /x, and its parent
// 9 does not exist. No line mounts "/", so C goes to /y. Only one /x is expected, after /y,
// matching a later mount on the same point replacing an earlier one as in the covered-mounts case.
TEST(DriveLetters, AGarbledParentChainEndsTheAncestorSearch) {
    // Two mounts naming each other as parent; the search for /x's ancestors must stop.
    EXPECT_EQ(Drives("1 3 8:1 / /x rw - ext4 /dev/sda1 rw\n"
                     "3 1 8:2 / /y rw - ext4 /dev/sda2 rw\n"
                     "4 9 8:3 / /x rw - ext4 /dev/sda3 rw\n"),
              (std::vector<Drive>{{'C', "/y", "ext4"}, {'D', "/x", "ext4"}}));
}

}  // namespace
