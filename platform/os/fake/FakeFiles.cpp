/*
 * In-memory files: reads and writes consult the failure sets before the stored map.
 */
#include "platform/os/fake/FakeFiles.h"

namespace os::fake {

FileRead FakeFiles::ReadWhole(const std::string& path) const {
    // Checked first, so a path that is both unreadable and stored still fails.
    if (unreadable.count(path)) return {FileRead::Status::Failed, {}, reason};
    const auto file = files.find(path);
    if (file == files.end()) return {FileRead::Status::Missing, {}, {}};
    return {FileRead::Status::Read, file->second, {}};
}

FileWrite FakeFiles::WriteWhole(const std::string& path, std::string_view bytes) {
    writes.push_back(path);
    if (unwritable.count(path)) return {false, reason};
    // Exactly `room` bytes fit. With room 10, an 11-byte write fails and the old content stays.
    if (const auto left = room.find(path); left != room.end() && bytes.size() > left->second)
        return {false, "No space left on device"};
    files[path] = std::string(bytes);
    return {true, {}};
}

// Not logged in `writes`; an unwritable path is not added to `folders`.
FileWrite FakeFiles::MakeFolder(const std::string& path) {
    if (unwritable.count(path)) return {false, reason};
    folders.insert(path);
    return {true, {}};
}

}  // namespace os::fake
