#pragma once
// The block device under a mounted file system, as sysfs describes it.

#include <cstdint>
#include <string>

#include "platform/text/DriveKinds.h"
#include "platform/text/MountInfo.h"

namespace os::linux_ {

struct BlockDevice {
    bool present = false;  // false for file systems without a block device (tmpfs, NFS, FUSE)
    unsigned major = 0, minor = 0;
    std::string node;  // its /dev node when one exists, else empty
    text::DeviceFacts facts;
    std::uint32_t logicalBlockSize = 512;  // bytes; 512 when sysfs does not say
};

// Looks only at /dev nodes and /sys, never at the mounted file system itself, so it cannot
// block on a dead network or FUSE mount (those are not asked at all).
BlockDevice BlockDeviceOf(const text::MountEntry& mount);

}  // namespace os::linux_
