#include "platform/os/linux/LinuxFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

#include "platform/os/linux/Fd.h"
#include "platform/os/linux/ProcessStart.h"
#include "platform/os/linux/WholeFile.h"
#include "platform/text/TemporaryNames.h"

namespace os::linux_ {
namespace {

std::string Reason(int error) {
    return std::generic_category().message(error);
}

// Writes all of `bytes`; false with errno set when a write fails.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

FileWrite Failure(int error) {
    return {false, Reason(error)};
}

// A larger file reads as its first part and is never written (a write would cut it down).
constexpr size_t kLargestFile = kWholeFileCap;

text::Writer ThisWriter() {
    static const text::Writer self{getpid(), ProcessStartTicks(getpid()).value_or(0)};
    return self;
}

bool WriterGone(const std::optional<text::Writer>& writer) {
    if (!writer) return true;  // an older name without its writer
    const std::optional<std::uint64_t> start = ProcessStartTicks(writer->pid);
    return !start || *start != writer->startTicks;
}

// Removes what killed writes of `target` left behind: temporary files of ours whose writer
// has ended. Another instance's file of the moment stays, or its rename would fail.
void RemoveLeftTemporaries(const std::string& target) {
    namespace fs = std::filesystem;
    const fs::path path(target);
    const std::string fileName = path.filename().string();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(path.parent_path(), ec)) {
        const text::TemporaryFile temporary =
            text::ReadTemporaryName(fileName, entry.path().filename().string());
        if (!temporary.ours || !WriterGone(temporary.writer)) continue;
        struct stat st {};
        if (lstat(entry.path().c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid())
            unlink(entry.path().c_str());
    }
}

// Rewrites the file at `path` in place: the fallback where its folder takes no new file.
FileWrite WriteInPlace(const std::string& path, std::string_view bytes) {
    Fd fd(open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (fd.get() < 0 || !WriteAll(fd.get(), bytes) || !fd.Close()) return Failure(errno);
    return {true, {}};
}

}  // namespace

FileRead LinuxFiles::ReadWhole(const std::string& path) const {
    WholeFile file = ReadWholeFile(path, kLargestFile);
    FileRead result;
    switch (file.failure) {
        case WholeFile::Failure::kNone:
            result.status = FileRead::Status::Read;
            result.bytes = std::move(file.bytes);
            break;
        case WholeFile::Failure::kOpen:
            if (file.error == ENOENT || file.error == ENOTDIR) break;  // Missing
            result.status = FileRead::Status::Failed;
            result.reason = Reason(file.error);
            break;
        case WholeFile::Failure::kNotAFile:
            // Only a regular file holds settings or a report; a FIFO, a device or a socket
            // in its place reads as no file at all.
            break;
        case WholeFile::Failure::kRead:  // a folder among them
            result.status = FileRead::Status::Failed;
            result.reason = Reason(file.error);
            break;
    }
    return result;
}

FileWrite LinuxFiles::WriteWhole(const std::string& path, std::string_view bytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string target = path;
    // Through a link, the file it points at is replaced, not the link; only when both are
    // the user's own, so that nobody can steer our write through a link of theirs.
    struct stat link {};
    if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        target = fs::weakly_canonical(target, ec).string();
        if (ec) return Failure(ec.value());
        struct stat pointed {};
        const bool pointedExists = stat(target.c_str(), &pointed) == 0;
        if (link.st_uid != geteuid() || (pointedExists && pointed.st_uid != geteuid()))
            return Failure(EPERM);
    }
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return Failure(EISDIR);
    if (exists && !S_ISREG(old.st_mode)) return Failure(EINVAL);              // a FIFO, a device
    if (exists && size_t(old.st_size) > kLargestFile) return Failure(EFBIG);  // never cut down
    // A file without any write bit is read-only for everybody, root included, as a
    // read-only file is on the system these files come from.
    if (exists && (old.st_mode & 0222) == 0) return Failure(EACCES);
    // The system refuses a file that is not writable; so do we, even where renaming over it
    // would succeed.
    if (exists) {
        Fd probe(open(target.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
        if (probe.get() < 0) return Failure(errno);
    }

    RemoveLeftTemporaries(target);
    std::random_device random;
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp =
            target + text::TemporaryName("", ThisWriter(), random());  // beside it, named after it
        fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int error = errno;
        if (exists && (error == EACCES || error == EPERM)) return WriteInPlace(target, bytes);
        return Failure(error);
    }
    Fd file(fd);
    // On disk before the rename, so that a crash leaves the old file or the whole new one.
    // The new file keeps the old one's owner where we may give it (root may; anyone else
    // only writes files that stay theirs).
    if (exists && (old.st_uid != geteuid() || old.st_gid != getegid()))
        (void)fchown(fd, old.st_uid, old.st_gid);
    const bool written = WriteAll(fd, bytes) && fsync(fd) == 0 &&
                         (!exists || fchmod(fd, old.st_mode & 07777) == 0) && file.Close();
    if (!written || rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        unlink(temp.c_str());
        return Failure(error);
    }
    return {true, {}};
}

FileWrite LinuxFiles::MakeFolder(const std::string& path) {
    // Each level from the top: a folder made here gets 0700 (less the umask), one that exists
    // keeps its mode.
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string level = path.substr(0, slash);
        if (!level.empty() && mkdir(level.c_str(), 0700) != 0 && errno != EEXIST)
            return Failure(errno);
        if (slash == std::string::npos) break;
    }
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return Failure(errno);
    if (!S_ISDIR(st.st_mode)) return Failure(ENOTDIR);
    return {true, {}};
}

}  // namespace os::linux_
