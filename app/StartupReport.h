#pragma once
// The detection report: every section's scanner once, in the report's order, with what each
// left in its pane, list or labels gathered into the report's model; at start-up, then the
// file written beside the program (in the user's state folder when the program is installed
// for the whole system).

#include <string>
#include <vector>

#include "app/ReportModel.h"

class MainWindow;

// How long one step of the report took, for start-up measurements.
struct ReportStepTime {
    std::string step;  // the scanner, or "file" for writing the report
    double ms;
};

// Runs every section's scanner on `form`. Without a display (`display` false) the sections
// whose source is the display say so in one line, and the user report's desktop settings
// too. A scanner's exception ends the run there. Each step's time is appended to `times`.
report::Report CollectReport(MainWindow& form, bool display, std::vector<ReportStepTime>& times);

// Runs the report on `form` while it is being created. A scanner's exception ends the run
// there, before the file is written and with ReportFinished still false; a file that cannot
// be written raises "Cannot create file %s" with its full path, ReportFinished already true.
// Each step's time is appended to `times` as soon as the step has ended.
void RunStartupReport(MainWindow& form, std::vector<ReportStepTime>& times);
