#pragma once
// The startup detection report's text: what every scanner left in its pane, list or label,
// framed by the fixed headings, and the file bytes (GBK, CR LF after every line).

#include <string>
#include <vector>

#include "platform/os/TimeZone.h"
#include "scan/static/LocaleItems.h"

struct ReportBlocks {
    std::string startDate;  // formatted when the report starts
    // The static pane after each report, as displayed (wrapped, no final empty line).
    std::vector<std::string> processor, drives, printers, user, fonts, timeAndLocale;
    std::vector<std::string> processes;                   // items of the process list, whole
    std::vector<std::string> classes;                     // the class pane's displayed lines
    std::string physicalMemory, pageFile, virtualMemory;  // the three memory labels
    std::vector<std::string> environment;                 // the environment pane's lines
    std::string endDate;                                  // formatted after all scans
    // Pages written after the environment, before the closing frame: the hardware group's,
    // each a title and its "label：value" lines.
    struct Page {
        std::string title;
        std::vector<std::string> lines;
    };
    std::vector<Page> morePages;
};

// Every line of the report, in file order, UTF-8.
std::vector<std::string> ReportLines(const ReportBlocks& blocks);

// The report file's bytes: each line in GBK (a character GBK lacks becomes "?"), each
// followed by CR LF, no byte-order mark.
std::string ReportFileBytes(const std::vector<std::string>& lines);

// A date and time as the component library writes one by default: the user's short date, one
// blank and the user's long time; at midnight exactly, the date alone.
std::string ReportDateText(const LocaleItems& regional, const os::BrokenDownTime& time);

// Name of the report file, beside the executable.
inline constexpr const char* kReportFileName = "检测报告.txt";
