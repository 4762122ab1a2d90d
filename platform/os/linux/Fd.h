#pragma once
// A file descriptor of ours, closed when the object goes.

#include <unistd.h>

#include <utility>

namespace os::linux_ {

// Holds one descriptor (or none: -1) and closes it when it goes; moves, never copies.
class Fd {
  public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { Reset(); }
    Fd(Fd&& other) noexcept : fd_(other.Release()) {}
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) Reset(other.Release());
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Hands the descriptor over to whoever closes it from now on (a library that takes it).
    int Release() { return std::exchange(fd_, -1); }
    // Closes the descriptor held, if any, and holds `fd` instead.
    void Reset(int fd = -1) {
        if (fd_ >= 0) close(fd_);
        fd_ = fd;
    }
    // Closes now; false (errno set) when the close reports a late write error.
    bool Close() { return close(Release()) == 0; }

  private:
    int fd_ = -1;
};

}  // namespace os::linux_
