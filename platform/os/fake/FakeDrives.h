#pragma once
// Scripted drives: a list of roots with their records, errors on demand, and a log of the
// roots asked for.

#include <string>
#include <vector>

#include "platform/os/Drives.h"

namespace os::fake {

class FakeDrives final : public Drives {
  public:
    struct Drive {
        std::string root;  // "C:\"
        DriveInfo info;
        VolumeInfo volume;
        std::string infoError;    // when set, GetDriveInfo throws std::runtime_error with it
        std::string volumeError;  // when set, GetVolumeInformation throws with it
    };

    // A machine with a floppy A:, fixed C: (NTFS) and D: (FAT32) and a CD-ROM E:.
    FakeDrives();

    void GetDriveList(std::vector<std::string>& roots) override;
    DriveInfo GetDriveInfo(const std::string& root) override;
    VolumeInfo GetVolumeInformation(const std::string& root) override;

    std::vector<Drive> drives;
    // When set, GetDriveList throws with this text after listing `listErrorAfter` roots.
    std::string listError;
    std::size_t listErrorAfter = 0;

    int listings = 0;                  // calls of GetDriveList
    std::vector<std::string> queried;  // roots of GetDriveInfo and GetVolumeInformation calls

  private:
    const Drive* Find(const std::string& root) const;
};

}  // namespace os::fake
