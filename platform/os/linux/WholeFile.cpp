/*
 * Reads a file into memory through one descriptor. Anything that is neither a regular file nor a
 * folder is refused, and a failure reports which step failed along with its errno.
 */
#include "platform/os/linux/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/os/linux/Fd.h"

namespace os::linux_ {
namespace {

WholeFile Failed(WholeFile::Failure failure, int error) {
    WholeFile file;
    file.failure = failure;
    file.error = error;
    return file;
}

}  // namespace

WholeFile ReadWholeFile(const std::string& path, std::size_t cap) {
    const Fd fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) return Failed(WholeFile::Failure::kOpen, errno);
    // A folder passes here and fails at the read, with the system's own reason.
    struct stat st {};
    // When fstat itself fails, the check is skipped and the read goes ahead.
    if (fstat(fd.get(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        return Failed(WholeFile::Failure::kNotAFile, EINVAL);
    WholeFile file;
    char buffer[65536];
    while (file.bytes.size() < cap) {
        // Each read asks for at most the room left under cap: with cap 100000, reads of 65536 and
        // then 34464, after which the loop ends even if the file holds more.
        const std::size_t want = std::min(sizeof buffer, cap - file.bytes.size());
        const ssize_t n = read(fd.get(), buffer, want);
        // End of file before cap: the bytes read so far are the whole file.
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return Failed(WholeFile::Failure::kRead, errno);
        }
        file.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return file;
}

}  // namespace os::linux_
