#pragma once
// The report's four forms: UTF-8 text, the start-up file's GBK bytes, one self-contained HTML
// page and one JSON object; and which form a name or a file's extension asks for.

#include <optional>
#include <string>
#include <vector>

#include "app/ReportModel.h"

namespace report {

enum class Format { Text, Gbk, Html, Json };

// "text", "gbk", "html" or "json"; nothing for any other name.
std::optional<Format> FormatNamed(const std::string& name);

// The form a file name's extension asks for: .htm and .html, .json, .gbk; any other is text.
Format FormatOfFile(const std::string& path);

// The arguments that have the program write the report to `path` with the private facts
// hidden, in the form the path's extension picks.
std::vector<std::string> PrivateReportArguments(const std::string& path);

// The version of the JSON form's schema (docs/report.schema.json).
inline constexpr int kJsonSchemaVersion = 1;

// UTF-8, LF after every line: the start-up file's lines.
std::string TextBytes(const Report& report);
// The start-up file's own bytes: GBK, CR LF.
std::string GbkBytes(const Report& report);
std::string HtmlBytes(const Report& report);
std::string JsonBytes(const Report& report);

std::string ReportBytes(const Report& report, Format format);

}  // namespace report
