/*
 * Checks how ReadCommandLine turns an argument list into an action, the argument it refused and
 * the positional arguments left over. Two tables run as parameterized suites: the first reads
 * without report options, and the second passes reportOptions as true and also checks the report's
 * file, format and hidePrivate. A few direct tests cover platformChosen, and the refusal of report
 * options where the program has no report. Each table row carries a readable name that becomes its
 * test's name.
 */
#include "platform/text/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using Action = text::CommandLine::Action;
using Args = std::vector<std::string>;

// One row: refused is the argument that caused Action::Refuse and is empty for every other action;
// positional is what remains once options and the values of toolkit options are taken out.
struct Case {
    const char* name;
    Args arguments;
    Action action;
    std::string refused;
    Args positional;
};

// The order of arguments matters here: of help and version the first one decides, but an unknown
// option before --help refuses, e.g. {"-x", "--help"} refuses "-x". A toolkit option such as
// -platform or -display consumes the next argument, so "xcb" and ":1" never appear among the
// positional arguments.
const Case kCases[] = {
    {"nothing", {}, Action::Run, "", {}},
    {"the companion's two arguments", {"2", "5"}, Action::Run, "", {"2", "5"}},
    {"help", {"--help"}, Action::Help, "", {}},
    {"version after an argument", {"1", "--version"}, Action::Version, "", {"1"}},
    {"the first of help and version decides", {"--version", "--help"}, Action::Version, "", {}},
    {"unknown long option", {"--bogus"}, Action::Refuse, "--bogus", {}},
    {"unknown short option", {"-x", "--help"}, Action::Refuse, "-x", {}},
    {"a single dash is an argument", {"-"}, Action::Run, "", {"-"}},
    {"a negative number is an argument", {"1", "-3"}, Action::Run, "", {"1", "-3"}},
    {"after -- nothing is an option", {"--", "--help", "-x"}, Action::Run, "", {"--help", "-x"}},
    // The toolkit's options pass, and their values are not taken for our arguments.
    {"toolkit option with its value", {"-platform", "xcb", "2"}, Action::Run, "", {"2"}},
    {"toolkit option after =", {"--style=fusion", "1"}, Action::Run, "", {"1"}},
    {"toolkit flags", {"-reverse", "--nograb", "2"}, Action::Run, "", {"2"}},
    {"debugger option with =", {"-qmljsdebugger=port:1234"}, Action::Run, "", {}},
    {"a flag takes no value", {"-reverse=1"}, Action::Refuse, "-reverse=1", {}},
    {"help is not a toolkit option's value", {"-display", ":1", "--help"}, Action::Help, "", {}},
};

class CommandLineTest : public testing::TestWithParam<Case> {};

// Only action, refused and positional are compared here; platformChosen and the report fields are
// checked by the other tests.
TEST_P(CommandLineTest, ReadsActionAndArguments) {
    const Case& c = GetParam();
    const text::CommandLine line = text::ReadCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.refused, c.refused);
    EXPECT_EQ(line.positional, c.positional);
}

// Test names may hold only letters, digits and underscores, so every other character becomes '_',
// e.g. "the companion's two arguments" becomes "the_companion_s_two_arguments"; two row names that
// differ only in such characters would give the same test name.
INSTANTIATE_TEST_SUITE_P(Table, CommandLineTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.name;
                             // The cast to unsigned char keeps std::isalnum defined for bytes
                             // above 0x7F.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// The toolkit's -platform, in either form, is the user's choice of platform.
TEST(CommandLine, TellsWhetherThePlatformWasChosen) {
    EXPECT_TRUE(text::ReadCommandLine({"-platform", "offscreen"}).platformChosen);
    EXPECT_TRUE(text::ReadCommandLine({"2", "--platform=xcb"}).platformChosen);
    // "platform" here is the value of -style, not an option, and after "--" even -platform is only
    // a positional argument.
    EXPECT_FALSE(text::ReadCommandLine({"-style", "platform"}).platformChosen);
    EXPECT_FALSE(text::ReadCommandLine({"--", "-platform", "xcb"}).platformChosen);
}

// file stays empty when --report has no "=", format is "text" unless --format sets it, and
// hidePrivate comes from --private.
struct ReportCase {
    const char* name;
    Args arguments;
    Action action;
    std::string refused;
    std::string file;
    std::string format;
    bool hidePrivate;
};

// --format and --private are only valid together with --report, in any order, and the last
// --format wins. For rows whose action is not Report, the file, format and hidePrivate columns are
// never compared.
const ReportCase kReportCases[] = {
    {"report to standard output", {"--report"}, Action::Report, "", "", "text", false},
    {"report to a file", {"--report=r.txt"}, Action::Report, "", "r.txt", "text", false},
    {"dash is standard output", {"--report=-"}, Action::Report, "", "-", "text", false},
    {"format and private before report",
     {"--format=json", "--private", "--report=r.json"},
     Action::Report,
     "",
     "r.json",
     "json",
     true},
    {"the last format counts",
     {"--report", "--format=gbk", "--format=html"},
     Action::Report,
     "",
     "",
     "html",
     false},
    {"a format of our own only",
     {"--report", "--format=xml"},
     Action::Refuse,
     "--format=xml",
     "",
     "text",
     false},
    {"format without a value",
     {"--report", "--format"},
     Action::Refuse,
     "--format",
     "",
     "text",
     false},
    {"private takes no value",
     {"--report", "--private=yes"},
     Action::Refuse,
     "--private=yes",
     "",
     "text",
     false},
    {"format needs report", {"--format=json"}, Action::Refuse, "--format=json", "", "json", false},
    {"private needs report", {"--private"}, Action::Refuse, "--private", "", "text", true},
    {"help still decides", {"--report", "--help"}, Action::Help, "", "", "text", false},
};

class ReportOptionsTest : public testing::TestWithParam<ReportCase> {};

TEST_P(ReportOptionsTest, ReadsTheReportRequest) {
    const ReportCase& c = GetParam();
    const text::CommandLine line = text::ReadCommandLine(c.arguments, /*reportOptions=*/true);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.refused, c.refused);
    // In report mode every refusal comes with a reason, and no other action carries one.
    EXPECT_EQ(line.action == Action::Refuse, !line.refusedWhy.empty());
    if (line.action != Action::Report) return;
    EXPECT_EQ(line.report.file, c.file);
    EXPECT_EQ(line.report.format, c.format);
    EXPECT_EQ(line.report.hidePrivate, c.hidePrivate);
}

INSTANTIATE_TEST_SUITE_P(Table, ReportOptionsTest, testing::ValuesIn(kReportCases),
                         [](const testing::TestParamInfo<ReportCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// A program without a report (the companion) refuses the report's options as unknown.
TEST(CommandLine, ReportOptionsAreUnknownWhereTheProgramHasNoReport) {
    // Without report options these three are refused as plain unknown options, so refusedWhy stays
    // empty, unlike the report table, where each refusal must give a reason.
    for (const char* option : {"--report", "--format=json", "--private"}) {
        const text::CommandLine line = text::ReadCommandLine({option});
        EXPECT_EQ(line.action, Action::Refuse) << option;
        EXPECT_EQ(line.refused, option);
        EXPECT_TRUE(line.refusedWhy.empty()) << option;
    }
}

}  // namespace
