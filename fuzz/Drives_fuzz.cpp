// The drive parsers take whatever the mount table and udev's texts hold: they never fail, the
// letters run from C: up without gaps, no file system gets two, udev's escapes shorten, and a
// serial comes from hex digits only.

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "fuzz/FuzzCheck.h"
#include "platform/text/DriveKinds.h"
#include "platform/text/DriveLetters.h"
#include "platform/text/MountInfo.h"
#include "platform/text/UdevData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::vector<text::LetteredMount> drives = text::LetterDrives(text::ParseMountInfo(text));
    FUZZ_CHECK(drives.size() <= 24);
    char expected = 'C';
    std::set<std::pair<unsigned, unsigned>> devices;
    for (const text::LetteredMount& drive : drives) {
        FUZZ_CHECK(drive.letter == expected++);
        const text::MountEntry& m = drive.mount;
        FUZZ_CHECK(devices.insert({m.major, m.minor}).second);  // a file system lettered once
        for (const bool removable : {false, true})
            (void)text::DriveTypeOf(m.fsType, {true, removable, false});
        const std::uint32_t flags = text::FileSystemFlags(m.fsType, m.options, m.superOptions);
        if (text::HasOption(m.options, "ro")) FUZZ_CHECK(flags & text::kReadOnlyVolume);
    }

    // udev's escapes stand for one byte each: decoding never lengthens a text.
    FUZZ_CHECK(text::DecodeUdevEscapes(text).size() <= text.size());
    // A text without hex digits is no serial at all.
    if (text.find_first_of("0123456789abcdefABCDEF") == std::string_view::npos)
        FUZZ_CHECK(text::VolumeSerial("ext4", text) == 0 && text::VolumeSerial("vfat", text) == 0);
    return 0;
}
