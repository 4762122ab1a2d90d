#pragma once
// The distribution's name from os-release files (freedesktop.org's os-release format): what
// tells a user which system and which update of it runs, as a service-pack text does.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace text {

// The value of PRETTY_NAME in the text of an os-release file: shell-like assignments, one a
// line, values bare or in double or single quotes (backslash escapes inside double quotes);
// comments and other keys are skipped; the last assignment counts, as in a shell. Nothing when
// the key is missing or empty.
std::optional<std::string> OsReleasePrettyName(std::string_view text);

// Reads a whole file by path; nothing when it cannot be read.
using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

// PRETTY_NAME of /etc/os-release, else of /usr/lib/os-release, else `kernelVersion` (the
// kernel's version string).
std::string DistributionName(const FileReader& read, std::string_view kernelVersion);

}  // namespace text
