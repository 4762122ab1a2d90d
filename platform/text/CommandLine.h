#pragma once
// The programs' command lines: --help and --version, the report options where a program takes
// them, the Qt toolkit's own options (which the toolkit takes out of the arguments itself),
// and the positional arguments that remain.

#include <string>
#include <vector>

namespace text {

// --report[=FILE], --format=NAME and --private: write the detection report and end.
struct ReportRequest {
    std::string file;             // empty or "-": standard output
    std::string format = "text";  // text, gbk, html or json
    bool hidePrivate = false;
};

struct CommandLine {
    enum class Action {
        Run,      // start the program
        Help,     // print the usage and end
        Version,  // print the version and end
        Refuse,   // an option neither we nor the toolkit know: say so and end
        Report,   // write the report and end
    };
    Action action = Action::Run;
    std::string refused;                  // with Refuse: the option as given
    std::string refusedWhy;               // with Refuse: why a known option was refused
    ReportRequest report;                 // with Report
    std::vector<std::string> positional;  // the arguments that are no options, in order
    bool platformChosen = false;          // the toolkit's -platform was given
};

// Reads the arguments after the program's name. The first of --help, --version or an unknown
// option decides; "--" ends the options, and "-1" is a number, not an option. With
// `reportOptions` the report's options are known too: --format and --private only with
// --report, a format only of the four.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments, bool reportOptions = false);

}  // namespace text
