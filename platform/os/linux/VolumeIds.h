#pragma once
// Label, UUID and kind of the file system on a block device.

#include <string>

#include "platform/os/linux/BlockDevices.h"

namespace os::linux_ {

struct VolumeIds {
    std::string label, uuid, type;  // empty when unknown
};

// From what udev recorded (through libudev, readable by everyone), else by probing the device
// with libblkid (needs read access to the device), else from the /dev/disk/by-label and
// by-uuid links.
VolumeIds ReadVolumeIds(const BlockDevice& device);

}  // namespace os::linux_
