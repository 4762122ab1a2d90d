#include "platform/text/OsRelease.h"

#include "platform/text/Trim.h"

namespace text {
namespace {

// The value of an assignment's right-hand side: bare, or in single quotes (taken as they
// stand), or in double quotes (a backslash takes the next character as it is).
std::string Unquote(std::string_view value) {
    if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'')
        return std::string(value.substr(1, value.size() - 2));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
        std::string out;
        for (size_t i = 0; i < value.size(); ++i) {
            if (value[i] == '\\' && i + 1 < value.size()) ++i;
            out += value[i];
        }
        return out;
    }
    return std::string(value);
}

}  // namespace

std::optional<std::string> OsReleasePrettyName(std::string_view text) {
    constexpr std::string_view kKey = "PRETTY_NAME=";
    std::string value;  // as in a shell, a later assignment replaces an earlier one
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text::Trim(text.substr(0, end), " \t\r");
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.starts_with(kKey)) value = Unquote(line.substr(kKey.size()));
    }
    if (value.empty()) return std::nullopt;
    return value;
}

std::string DistributionName(const FileReader& read, std::string_view kernelVersion) {
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"})
        if (const auto content = read(path))
            if (auto name = OsReleasePrettyName(*content)) return *name;
    return std::string(kernelVersion);
}

}  // namespace text
