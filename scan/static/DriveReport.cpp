/*
 * Writes the drive report through `add`. WriteDriveReport lists the roots, writes two heading
 * lines, then hands each root to WriteDrive. WriteDrive writes a blank line, stops there for A:
 * and B:, and otherwise writes the root and the type line. Only a fixed drive goes on to nine
 * volume and size lines, each followed by a blank line through `line`: 6 lines for any other
 * drive, 24 for a fixed one. Exceptions from listing or from one drive are caught, so the report
 * continues.
 */
#include "scan/static/DriveReport.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "platform/os/Drives.h"
#include "platform/widgets/DriveTypeString.h"

namespace {

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Upper-case hexadecimal with no padding or prefix: a serial of 0x1A2B3C4D gives "1A2B3C4D".
std::string Hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", value);
    return text;
}

void WriteDrive(os::Drives& drives, const std::string& root,
                const std::function<void(const std::string&)>& add) {
    const auto line = [&add](const std::string& text) {
        add(text);
        add(std::string());
    };
    add(std::string());
    const std::string lower = Lower(root);
    // Compared in lower case, so "A:\" and "a:\" both stop here, after only the blank line above.
    if (lower == "a:\\" || lower == "b:\\") return;  // the floppy drives are never touched
    const os::DriveInfo info = drives.GetDriveInfo(root);
    add(root + "盘");
    add(std::string());
    add(std::string());
    const std::string type = GetDriveTypeString(info.driveType);
    // Any casing of "Fixed Drive" gets the Chinese label; other types keep their text as given.
    line(Lower(type) == "fixed drive" ? "驱动器类型：固定磁盘驱动器" : "驱动器类型：" + type);
    if (info.driveType != os::kDriveFixed) return;
    const os::VolumeInfo volume = drives.GetVolumeInformation(root);
    line("磁盘盘标：" + volume.label);
    line("磁盘序列号：" + Hex(volume.serial));
    line("磁盘格式：" + volume.fileSystem);
    line("磁盘格式标志号：" + std::to_string(volume.fileSystemFlags));
    line("驱动器类别号：" + std::to_string(info.driveType));
    // Integer division: 1536 bytes shows as "1 KB".
    line("总容量：" + std::to_string(info.totalSize / 1024) + " KB");
    line("空余容量：" + std::to_string(info.freeSize / 1024) + " KB");
    line("磁道：" + std::to_string(info.sectorsPerCluster));
    line("每扇区字节：" + std::to_string(info.bytesPerSector) + " Byt");
}

}  // namespace

void WriteDriveReport(os::Drives& drives, const std::function<void(const std::string&)>& add) {
    std::vector<std::string> roots;
    try {
        drives.GetDriveList(roots);
    } catch (const std::exception&) {
        // The report goes on with the roots listed before the failure.
    }
    // The heading follows the listing, so it is written even when listing fails.
    add(std::string());
    add("本机驱动器列表：");
    for (const std::string& root : roots) {
        try {
            WriteDrive(drives, root, add);
        } catch (const std::exception&) {
            // One drive's failure costs only the rest of its own lines.
        }
    }
}
