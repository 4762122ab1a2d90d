#include "platform/os/linux/LinuxFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

namespace os::linux_ {
namespace {

std::string Reason(int error) {
    return std::generic_category().message(error);
}

// Closes the descriptor it holds when it goes.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now; false (errno set) when the close reports a late write error.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return close(fd) == 0;
    }

  private:
    int fd_;
};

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

// Rewrites the file at `path` in place: the fallback where its folder takes no new file.
FileWrite WriteInPlace(const std::string& path, std::string_view bytes) {
    Fd fd(open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (fd.get() < 0 || !WriteAll(fd.get(), bytes) || !fd.Close()) return Failure(errno);
    return {true, {}};
}

}  // namespace

FileRead LinuxFiles::ReadWhole(const std::string& path) const {
    FileRead result;
    Fd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        const int error = errno;
        result.status = (error == ENOENT || error == ENOTDIR) ? FileRead::Status::Missing
                                                              : FileRead::Status::Failed;
        if (result.status == FileRead::Status::Failed) result.reason = Reason(error);
        return result;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd.get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            result.status = FileRead::Status::Failed;  // a folder gives EISDIR here
            result.reason = Reason(errno);
            result.bytes.clear();
            return result;
        }
        result.bytes.append(buffer, static_cast<size_t>(n));
    }
    result.status = FileRead::Status::Read;
    return result;
}

FileWrite LinuxFiles::WriteWhole(const std::string& path, std::string_view bytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string target = path;
    // Through a link, the file it points at is replaced, not the link.
    if (fs::symlink_status(target, ec).type() == fs::file_type::symlink) {
        target = fs::weakly_canonical(target, ec).string();
        if (ec) return Failure(ec.value());
    }
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return Failure(EISDIR);
    // The system refuses a file that is not writable; so do we, even where renaming over it
    // would succeed.
    if (exists) {
        Fd probe(open(target.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
        if (probe.get() < 0) return Failure(errno);
    }

    std::random_device random;
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = target + ".~" + std::to_string(random()) + ".tmp";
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
    const bool written = WriteAll(fd, bytes) && fsync(fd) == 0 &&
                         (!exists || fchmod(fd, old.st_mode & 07777) == 0) && file.Close();
    if (!written || rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        unlink(temp.c_str());
        return Failure(error);
    }
    return {true, {}};
}

}  // namespace os::linux_
