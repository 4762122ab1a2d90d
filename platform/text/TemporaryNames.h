#pragma once
// The names of the temporary files a file is written through before it replaces the file:
// "<file>.~<pid>.<start>.<random>.tmp", naming the writing process by its PID and its start
// time, so that a start removes only the files whose writer has gone, never one that another
// instance is writing that moment.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace text {

// A process as the kernel knows it at one moment: its PID and its start time in clock ticks
// since boot (a PID taken again later has another start time).
struct Writer {
    int pid = 0;
    std::uint64_t startTicks = 0;
    bool operator==(const Writer&) const = default;
};

std::string TemporaryName(std::string_view fileName, const Writer& writer, std::uint32_t random);

struct TemporaryFile {
    bool ours = false;             // a temporary file of this file
    std::optional<Writer> writer;  // who writes it; none for the older "<file>.~<random>.tmp"
};

// What `name` in the file's folder is to the file `fileName`.
TemporaryFile ReadTemporaryName(std::string_view fileName, std::string_view name);

}  // namespace text
