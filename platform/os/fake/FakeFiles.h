#pragma once
// Files held in memory: a test puts bytes under a path, reads what the program wrote, and makes
// chosen paths fail to read or to write.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/os/Files.h"

namespace os::fake {

class FakeFiles final : public Files {
  public:
    // `files` at `path`, else Missing; a path in `unreadable` fails with `reason`.
    FileRead ReadWhole(const std::string& path) const override;
    // Stores the bytes under `path`; a path in `unwritable` fails with `reason` and keeps what
    // it held. A path in `room` takes that many bytes at most: a longer write fails midway,
    // as on a full disk, and the path keeps what it held. Every call is logged in `writes`,
    // failed ones too.
    FileWrite WriteWhole(const std::string& path, std::string_view bytes) override;
    // Records the folder in `folders`; a path in `unwritable` fails with `reason`.
    FileWrite MakeFolder(const std::string& path) override;

    std::map<std::string, std::string, std::less<>> files;  // path -> whole content
    std::set<std::string, std::less<>> unreadable;
    std::set<std::string, std::less<>> unwritable;
    std::map<std::string, size_t, std::less<>> room;  // path -> bytes its disk has left
    std::string reason = "Permission denied";
    std::vector<std::string> writes;             // paths WriteWhole was asked for, in order
    std::set<std::string, std::less<>> folders;  // folders MakeFolder made
};

}  // namespace os::fake
