#pragma once
// Whole files through POSIX calls: open and read, a temporary file renamed over the old one.

#include "platform/os/Files.h"

namespace os::linux_ {

class LinuxFiles final : public Files {
  public:
    FileRead ReadWhole(const std::string& path) const override;
    FileWrite WriteWhole(const std::string& path, std::string_view bytes) override;
    FileWrite MakeFolder(const std::string& path) override;
};

}  // namespace os::linux_
