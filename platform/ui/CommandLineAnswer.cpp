/*
 * Maps a parsed command line to an exit code: help and version print to standard output and give
 * 0, a refusal prints to standard error and gives 2, and running or reporting gives nothing so
 * that startup continues.
 */
#include "platform/ui/CommandLineAnswer.h"

#include <cstdio>

namespace ui {

std::optional<int> AnswerCommandLine(const char* program, const char* version, const char* help,
                                     const text::CommandLine& line) {
    using Action = text::CommandLine::Action;
    switch (line.action) {
        case Action::Run:
        case Action::Report:
            return std::nullopt;
        case Action::Help:
            std::fputs(help, stdout);
            return 0;
        case Action::Version:
            std::printf("%s %s\n", program, version);
            return 0;
        case Action::Refuse:
            // A refusal with a reason names the argument and that reason; without one it is
            // reported as an unknown option.
            if (!line.refusedWhy.empty()) {
                std::fprintf(stderr, "%s: \"%s\": %s (%s --help lists the options)\n", program,
                             line.refused.c_str(), line.refusedWhy.c_str(), program);
                return 2;
            }
            std::fprintf(stderr, "%s: unknown option \"%s\" (%s --help lists the options)\n",
                         program, line.refused.c_str(), program);
            return 2;
    }
    return std::nullopt;
}

}  // namespace ui
