#pragma once
// Drives from the mounted file systems (/proc/self/mountinfo): lettering and types by fixed
// rules, sizes from statvfs, volume identity from udev or libblkid.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/Drives.h"
#include "platform/os/linux/BlockDevices.h"
#include "platform/os/linux/VolumeSpace.h"
#include "platform/text/DriveLetters.h"

namespace os::linux_ {

class LinuxDrives final : public Drives {
  public:
    // `mountInfo` is the table to read; `bound` is how long one listing waits, for all its
    // volumes together, before giving those that have not answered -1 sizes.
    explicit LinuxDrives(std::string mountInfo = "/proc/self/mountinfo",
                         std::chrono::milliseconds bound = std::chrono::seconds(2));

    void GetDriveList(std::vector<std::string>& roots) override;
    DriveInfo GetDriveInfo(const std::string& root) override;
    VolumeInfo GetVolumeInformation(const std::string& root) override;

  private:
    struct Drive {
        text::LetteredMount lettered;
        BlockDevice device;
        std::uint32_t type = kDriveUnknown;
        std::shared_ptr<BoundedSpaceQueries::Query> query;  // null: its last query still hangs
    };

    const Drive* Find(const std::string& root);

    std::string mountInfo_;
    std::chrono::milliseconds bound_;
    bool listed_ = false;
    std::vector<Drive> drives_;
    std::chrono::steady_clock::time_point deadline_;
    BoundedSpaceQueries spaceQueries_;
};

}  // namespace os::linux_
