/*
 * Maps format names and file extensions to a Format, builds the arguments for a private-report
 * run, and sends a Report to the byte writer for its format. PrivateReportArguments uses
 * FormatOfFile to turn the path's extension into a --format name, and that name is one FormatNamed
 * accepts.
 */
#include "app/ReportFormats.h"

#include "app/ReportLayout.h"

namespace report {

std::optional<Format> FormatNamed(const std::string& name) {
    if (name == "text") return Format::Text;
    if (name == "gbk") return Format::Gbk;
    if (name == "html") return Format::Html;
    if (name == "json") return Format::Json;
    return std::nullopt;
}

Format FormatOfFile(const std::string& path) {
    const size_t slash = path.rfind('/');
    // A dot before the last slash belongs to a folder, so "/a.b/report" and a path without a dot
    // are both text.
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return Format::Text;
    std::string extension = path.substr(dot + 1);
    // Lowercases only ASCII letters, so ".HTML" and ".Html" pick Html, and the bytes of multi-byte
    // characters are left as they are.
    for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (extension == "htm" || extension == "html") return Format::Html;
    if (extension == "json") return Format::Json;
    if (extension == "gbk") return Format::Gbk;
    return Format::Text;
}

std::vector<std::string> PrivateReportArguments(const std::string& path) {
    // Indexed by the enum's value, so this order must match Format's declaration: Text, Gbk, Html,
    // Json.
    static constexpr const char* kNames[] = {"text", "gbk", "html", "json"};
    return {"--report=" + path, "--private",
            std::string("--format=") + kNames[static_cast<int>(FormatOfFile(path))]};
}

std::string TextBytes(const Report& report) {
    std::string bytes;
    for (const std::string& line : ReportLines(report)) {
        bytes += line;
        bytes += '\n';
    }
    return bytes;
}

std::string GbkBytes(const Report& report) {
    return ReportFileBytes(ReportLines(report));
}

std::string ReportBytes(const Report& report, Format format) {
    switch (format) {
        case Format::Text:
            return TextBytes(report);
        case Format::Gbk:
            return GbkBytes(report);
        case Format::Html:
            return HtmlBytes(report);
        case Format::Json:
            return JsonBytes(report);
    }
    // Reached only when `format` holds a value outside the enum; the result is then empty bytes.
    return {};
}

}  // namespace report
