#pragma once
// Reading a file whole: /proc and /sys files, the system's settings files, ours.

#include <cstddef>
#include <string>

namespace os::linux_ {

// What reading a file gave: its bytes, or the step that failed with the system's reason.
struct WholeFile {
    enum class Failure {
        kNone,
        kOpen,      // it could not be opened (`error`: ENOENT when nothing is there)
        kNotAFile,  // a FIFO, a device or a socket is in its place: never read
        kRead,      // it was opened, and a read failed (a folder gives EISDIR)
    };
    Failure failure = Failure::kNone;
    int error = 0;      // errno of the failed step
    std::string bytes;  // the whole file, or its first `cap` bytes; empty after a failure

    explicit operator bool() const { return failure == Failure::kNone; }
};

// More than any settings file, report or /proc file needs; also the bound on what a link to an
// endless file can make us read.
inline constexpr std::size_t kWholeFileCap = 16 * 1024 * 1024;

// Reads the file at `path` from its start to its end, or to `cap` bytes. Opened without
// blocking, so that a FIFO in its place does not wait for a writer. Files of /proc and /sys,
// whose size is not known before they are read, read whole too.
WholeFile ReadWholeFile(const std::string& path, std::size_t cap = kWholeFileCap);

}  // namespace os::linux_
