/*
 * Parses /proc/self/mountinfo text into MountEntry records and tests comma-separated option lists.
 * ParseMountInfo splits the text into lines and hands each to ParseLine, which splits on spaces,
 * finds the "-" separator after the optional fields, reads the numbers strictly and unescapes the
 * octal-escaped paths. A line that fails any check is dropped, not reported.
 */
#include "platform/text/MountInfo.h"

#include <charconv>
#include <optional>

namespace text {
namespace {

// Splits at single spaces; the kernel escapes spaces inside fields.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    while (!line.empty()) {
        const auto space = line.find(' ');
        // A piece beginning with a space is not pushed, so runs of spaces and leading or trailing
        // spaces produce no empty fields.
        if (space != 0) fields.push_back(line.substr(0, space));
        if (space == std::string_view::npos) break;
        line.remove_prefix(space + 1);
    }
    return fields;
}

// "\040" and the like back into their characters; anything else stays as written.
std::string Unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A backslash needs three following characters, all octal digits: "\040" becomes a space,
        // while "\09x" stays as written.
        if (s[i] == '\\' && s.size() - i >= 4) {
            const std::string_view digits = s.substr(i + 1, 3);
            if (digits.find_first_not_of("01234567") == std::string_view::npos) {
                out += static_cast<char>(((digits[0] - '0') << 6) | ((digits[1] - '0') << 3) |
                                         (digits[2] - '0'));
                i += 3;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

template <typename T>
std::optional<T> Number(std::string_view s) {
    T value{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be the number; "12a", an empty string and a sign on an unsigned value
    // give nullopt.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<MountEntry> ParseLine(std::string_view line) {
    const std::vector<std::string_view> f = Fields(line);
    // Six fixed fields, optional fields, the separator, then three more.
    std::size_t dash = 6;
    while (dash < f.size() && f[dash] != "-") ++dash;
    // With fewer than six fields, or no "-" among the rest, dash reaches the field count, so this
    // also guards the reads of the first six fields.
    if (dash + 2 >= f.size()) return std::nullopt;  // no type and source after the separator
    MountEntry e;
    const auto id = Number<int>(f[0]);
    const auto parent = Number<int>(f[1]);
    // Field 3 is "major:minor"; both halves must be whole numbers.
    const auto colon = f[2].find(':');
    if (!id || !parent || colon == std::string_view::npos) return std::nullopt;
    const auto major = Number<unsigned>(f[2].substr(0, colon));
    const auto minor = Number<unsigned>(f[2].substr(colon + 1));
    if (!major || !minor) return std::nullopt;
    e.id = *id;
    e.parentId = *parent;
    e.major = *major;
    e.minor = *minor;
    e.root = Unescape(f[3]);
    e.mountPoint = Unescape(f[4]);
    // The per-mount options are kept as written, without unescaping.
    e.options = std::string(f[5]);
    e.fsType = Unescape(f[dash + 1]);
    e.source = Unescape(f[dash + 2]);
    // The per-file-system options are the only optional field after the source.
    if (dash + 3 < f.size()) e.superOptions = Unescape(f[dash + 3]);
    return e;
}

}  // namespace

std::vector<MountEntry> ParseMountInfo(std::string_view text) {
    std::vector<MountEntry> entries;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // A carriage return before the newline is removed, so such text parses too.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (auto entry = ParseLine(line)) entries.push_back(std::move(*entry));
    }
    return entries;
}

bool HasOption(std::string_view options, std::string_view option) {
    // Example: "compress=" matches "compress=zstd"; "ro" matches only the exact item "ro", not
    // "rox".
    const bool prefix = option.ends_with('=');
    while (!options.empty()) {
        const auto comma = options.find(',');
        const std::string_view item = options.substr(0, comma);
        if (prefix ? item.starts_with(option) : item == option) return true;
        if (comma == std::string_view::npos) break;
        options.remove_prefix(comma + 1);
    }
    return false;
}

}  // namespace text
