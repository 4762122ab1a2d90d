#pragma once
// Which mounted file systems are drives, and their letters.

#include <vector>

#include "platform/text/MountInfo.h"

namespace text {

struct LetteredMount {
    char letter = 'C';
    MountEntry mount;
};

// The drives among `mounts` (mountinfo order): the root file system first as C:, then the
// others in mount order as D: to Z:; A: and B: are never given out, and mounts beyond Z: are
// not listed. Left out: pseudo and kernel file systems, squashfs package images, tmpfs, ramfs
// and FUSE file systems (not fuseblk) under /dev, /run, /sys and /proc, mounts hidden by a
// later mount over their path, and a second mount (a bind mount) of a file system that
// already has its letter.
std::vector<LetteredMount> LetterDrives(const std::vector<MountEntry>& mounts);

}  // namespace text
