#pragma once
// The detection report from a terminal: written without a window, with or without a display,
// beside a running program (no single-instance lock, no companion), then the program ends.

#include "platform/text/CommandLine.h"
#include "platform/text/Layout.h"

// Writes the report as `request` asks and returns the exit code: 0 when written, 1 when it
// could not be (one line on standard error says why).
int WriteCommandReport(const text::ReportRequest& request, text::Layout layout, int argc,
                       char** argv);
