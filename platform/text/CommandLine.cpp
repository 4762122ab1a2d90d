/*
 * Walks the arguments once and sorts each into a positional argument, a report option, a toolkit
 * option to skip, or an unknown option that ends the walk with Refuse. --help, --version and
 * refusals return at once, carrying the positionals gathered so far. Otherwise the action is
 * settled after the loop: --report makes it Report, and a --format or --private without --report
 * makes it Refuse. platformChosen records whether -platform was among the skipped toolkit options.
 */
#include "platform/text/CommandLine.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace text {
namespace {

// Options QGuiApplication and QApplication take out of the arguments on X11 (one or two
// leading dashes alike): those that take a value, given after it or after "=".
constexpr std::array<std::string_view, 15> kToolkitValued = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "qwindowicon",
    "qwindowtitle",    "session",
    "display",         "geometry",
    "title",           "name",
    "visual",          "style",
    "stylesheet",
};
// Toolkit options that take no value; any of them given with "=" is refused.
constexpr std::array<std::string_view, 6> kToolkitFlags = {
    "reverse", "widgetcount", "nograb", "dograb", "sync", "testability",
};

// A leading sign is allowed, so "-1" and "+5" count as numbers and stay positional; a sign with no
// digits is not a number.
bool IsNumber(std::string_view text) {
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

template <size_t N>
bool Names(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& arguments, bool reportOptions) {
    CommandLine line;
    bool options = true;
    bool report = false;
    std::string reportOnly;  // the first report option given, which needs --report
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Single-character arguments, including "-", and everything after "--" are positional.
        if (!options || argument.size() < 2 || argument[0] != '-' || IsNumber(argument)) {
            line.positional.push_back(argument);
            continue;
        }
        if (argument == "--") {
            options = false;
            continue;
        }
        if (argument == "--help") return {CommandLine::Action::Help, {}, {}, {}, line.positional};
        if (argument == "--version")
            return {CommandLine::Action::Version, {}, {}, {}, line.positional};
        std::string_view name(argument);
        // One or two dashes are alike: "-platform" and "--platform" both give "platform". Three
        // dashes leave a dash in the name, which no table holds, so the option is refused.
        name.remove_prefix(name.starts_with("--") ? 2 : 1);
        const size_t equals = name.find('=');
        const bool hasValue = equals != std::string_view::npos;
        if (hasValue) name = name.substr(0, equals);
        if (reportOptions && (name == "report" || name == "format" || name == "private")) {
            // The value is everything after the first "=", and it may itself contain "="; without
            // "=" it is empty, so "--report" alone means standard output.
            const std::string value = hasValue ? argument.substr(argument.find('=') + 1) : "";
            if (name == "report") {
                report = true;
                line.report.file = value;
                continue;
            }
            // Only the first such option is remembered, for the refusal after the loop if --report
            // never came; --report may come before or after it.
            if (reportOnly.empty()) reportOnly = argument;
            // "--private=yes" falls through to the refusal below.
            if (name == "private" && !hasValue) {
                line.report.hidePrivate = true;
                continue;
            }
            if (name == "format" &&
                (value == "text" || value == "gbk" || value == "html" || value == "json")) {
                line.report.format = value;
                continue;
            }
            // A known report option with a bad value, such as "--format=xml", refuses at once and
            // says why.
            CommandLine refused{CommandLine::Action::Refuse, argument, {}, {}, line.positional};
            refused.refusedWhy = name == "private" ? "--private takes no value"
                                                   : "--format takes text, gbk, html or json";
            return refused;
        }
        if (Names(kToolkitValued, name)) {
            line.platformChosen = line.platformChosen || name == "platform";
            // "-platform xcb" skips "xcb". When the option is the last argument, i runs past the
            // end and the loop simply stops.
            if (!hasValue) ++i;  // its value is the next argument, not a positional one
            continue;
        }
        // Only qmljsdebugger is accepted with "="; the flags must come bare.
        const bool known = hasValue ? name == "qmljsdebugger" : Names(kToolkitFlags, name);
        if (!known) return {CommandLine::Action::Refuse, argument, {}, {}, line.positional};
    }
    // --report wins over any report-only option; without --report, the first report-only option
    // given is refused.
    if (report) {
        line.action = CommandLine::Action::Report;
    } else if (!reportOnly.empty()) {
        line.action = CommandLine::Action::Refuse;
        line.refused = reportOnly;
        line.refusedWhy = "it goes with --report";
    }
    return line;
}

}  // namespace text
