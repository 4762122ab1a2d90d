#pragma once
// The answers both programs give on their command line before anything else starts.

#include <optional>

#include "platform/text/CommandLine.h"

namespace ui {

// Prints the usage `help` or "<program> <version>" on standard output (exit code 0), or one
// line about an unknown option on standard error (exit code 2). Returns nothing when the
// program is to start.
std::optional<int> AnswerCommandLine(const char* program, const char* version, const char* help,
                                     const text::CommandLine& line);

}  // namespace ui
