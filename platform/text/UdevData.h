#pragma once
// File-system identity from udev's database (/run/udev/data/b<major>:<minor>), the place
// lsblk reads it from as an ordinary user.

#include <optional>
#include <string>
#include <string_view>

namespace os {

struct UdevFileSystem {
    std::optional<std::string> label, uuid, type;  // absent when udev did not record them
};

// The ID_FS_LABEL, ID_FS_UUID and ID_FS_TYPE properties ("E:KEY=value" lines). The _ENC forms,
// which keep the exact bytes, win over the plain ones, in which udev replaced odd characters.
UdevFileSystem ParseUdevData(std::string_view text);

// Undoes udev's "\x20" escapes (used in the _ENC properties and in /dev/disk/by-label names).
std::string DecodeUdevEscapes(std::string_view s);

}  // namespace os
