#pragma once
// The programs' command lines: --help and --version, the Qt toolkit's own options (which the
// toolkit takes out of the arguments itself), and the positional arguments that remain.

#include <string>
#include <vector>

namespace text {

struct CommandLine {
    enum class Action {
        Run,      // start the program
        Help,     // print the usage and end
        Version,  // print the version and end
        Refuse,   // an option neither we nor the toolkit know: say so and end
    };
    Action action = Action::Run;
    std::string refused;                  // with Refuse: the option as given
    std::vector<std::string> positional;  // the arguments that are no options, in order
    bool platformChosen = false;          // the toolkit's -platform was given
};

// Reads the arguments after the program's name. The first of --help, --version or an unknown
// option decides; "--" ends the options, and "-1" is a number, not an option.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments);

}  // namespace text
