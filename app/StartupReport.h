#pragma once
// The startup detection report: every scanner once, in the report's order, with what each
// left in its pane, list or labels gathered, then the file written beside the program.

class TFormMain;

// Runs the report on `form` while it is being created. A scanner's exception ends the run
// there, before the file is written and with ReportFinished still false; a file that cannot
// be written raises "Cannot create file %s" with its full path, ReportFinished already true.
void RunStartupReport(TFormMain& form);
