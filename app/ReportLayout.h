#pragma once
// The detection report's text lines, framed by the fixed headings, and the start-up file's
// bytes (GBK, CR LF after every line).

#include <string>
#include <vector>

#include "app/ReportModel.h"
#include "platform/os/TimeZone.h"
#include "scan/static/LocaleItems.h"

// Every line of the report, in file order, UTF-8: each section's lines wrapped at its width
// as its pane showed them.
std::vector<std::string> ReportLines(const report::Report& report);

// The report file's bytes: each line in GBK (a character GBK lacks becomes "?"), each
// followed by CR LF, no byte-order mark.
std::string ReportFileBytes(const std::vector<std::string>& lines);

// A date and time as the component library writes one by default: the user's short date, one
// blank and the user's long time; at midnight exactly, the date alone.
std::string ReportDateText(const LocaleItems& regional, const os::BrokenDownTime& time);

// Name of the report file, beside the executable.
inline constexpr const char* kReportFileName = "检测报告.txt";
