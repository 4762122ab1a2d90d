/*
 * Checks where ReportFile and CompanionSettingsFile put the user's report and settings file, from
 * the layout, the executable path and the base folders. A portable layout places the file beside
 * the executable and leaves folder and shipped empty. A system layout uses the XDG state or config
 * home plus "vantrel", falling back to home/.local/state or home/.config when the variable is
 * empty or relative. Settings files there also name the copy beside the executable as shipped. The
 * settings name is the executable's name without its extension plus ".dll".
 */
#include "platform/text/Layout.h"

#include <gtest/gtest.h>

namespace {

using text::Layout;

// Chooses which of the two functions a case calls.
enum class Kind { Report, Settings };

// expected holds path, folder and shipped, each compared on its own.
struct Case {
    const char* name;
    Kind kind;
    Layout layout;
    const char* executable;
    os::BaseFolders folders;  // home, XDG_STATE_HOME, XDG_CONFIG_HOME
    text::UserFile expected;
};

// Relative XDG values such as "state" are ignored. ".config" lands on home/.config only because
// that is the fallback too. Repeated trailing slashes, as in "/tmp/state//", are trimmed before
// "vantrel" is appended.
const Case kCases[] = {
    // The portable folder keeps both files beside the programs, whatever the variables say.
    {"portable report",
     Kind::Report,
     Layout::Portable,
     "/home/zs/Vantrel-1/Vantrel",
     {"/home/zs", "/tmp/state", "/tmp/config"},
     {"/home/zs/Vantrel-1/检测报告.txt", "", ""}},
    {"portable settings",
     Kind::Settings,
     Layout::Portable,
     "/home/zs/Vantrel-1/Quillet",
     {"/home/zs", "/tmp/state", "/tmp/config"},
     {"/home/zs/Vantrel-1/Quillet.dll", "", ""}},
    {"portable settings, with an extension",
     Kind::Settings,
     Layout::Portable,
     "/opt/v/Quillet.exe",
     {"/home/zs", "", ""},
     {"/opt/v/Quillet.dll", "", ""}},
    {"system settings, with an extension",
     Kind::Settings,
     Layout::System,
     "/opt/v/Quillet.exe",
     {"/home/zs", "", ""},
     {"/home/zs/.config/vantrel/Quillet.dll", "/home/zs/.config/vantrel", "/opt/v/Quillet.dll"}},
    // The system layout: the user's folders, never the installed one.
    {"report in XDG_STATE_HOME",
     Kind::Report,
     Layout::System,
     "/usr/lib/vantrel/Vantrel",
     {"/home/zs", "/tmp/state", ""},
     {"/tmp/state/vantrel/检测报告.txt", "/tmp/state/vantrel", ""}},
    {"report, state home unset",
     Kind::Report,
     Layout::System,
     "/usr/lib/vantrel/Vantrel",
     {"/home/zs", "", ""},
     {"/home/zs/.local/state/vantrel/检测报告.txt", "/home/zs/.local/state/vantrel", ""}},
    {"report, state home relative",
     Kind::Report,
     Layout::System,
     "/usr/lib/vantrel/Vantrel",
     {"/home/zs", "state", ""},
     {"/home/zs/.local/state/vantrel/检测报告.txt", "/home/zs/.local/state/vantrel", ""}},
    {"report, trailing slashes",
     Kind::Report,
     Layout::System,
     "/usr/lib/vantrel/Vantrel",
     {"/home/zs/", "/tmp/state//", ""},
     {"/tmp/state/vantrel/检测报告.txt", "/tmp/state/vantrel", ""}},
    {"report, home is the root",
     Kind::Report,
     Layout::System,
     "/usr/lib/vantrel/Vantrel",
     {"/", "", ""},
     {"/.local/state/vantrel/检测报告.txt", "/.local/state/vantrel", ""}},
    {"settings in XDG_CONFIG_HOME",
     Kind::Settings,
     Layout::System,
     "/usr/lib/vantrel/Quillet",
     {"/home/zs", "/tmp/state", "/tmp/config"},
     {"/tmp/config/vantrel/Quillet.dll", "/tmp/config/vantrel", "/usr/lib/vantrel/Quillet.dll"}},
    {"settings, config home unset",
     Kind::Settings,
     Layout::System,
     "/usr/lib/vantrel/Quillet",
     {"/home/zs", "", ""},
     {"/home/zs/.config/vantrel/Quillet.dll", "/home/zs/.config/vantrel",
      "/usr/lib/vantrel/Quillet.dll"}},
    {"settings, config home relative",
     Kind::Settings,
     Layout::System,
     "/opt/x/lib/vantrel/Quillet",
     {"/home/zs", "", ".config"},
     {"/home/zs/.config/vantrel/Quillet.dll", "/home/zs/.config/vantrel",
      "/opt/x/lib/vantrel/Quillet.dll"}},
};

// Report cases always pass the name "检测报告.txt". Settings cases derive their file name from the
// executable instead.
TEST(LayoutTest, EachLayoutKeepsTheUsersFilesWhereTheUserMayWrite) {
    for (const Case& c : kCases) {
        const text::UserFile got =
            c.kind == Kind::Report
                ? text::ReportFile(c.layout, c.executable, "检测报告.txt", c.folders)
                : text::CompanionSettingsFile(c.layout, c.executable, c.folders);
        // Comparing the three fields separately shows which one is wrong, and the case name says
        // where.
        EXPECT_EQ(got.path, c.expected.path) << c.name;
        EXPECT_EQ(got.folder, c.expected.folder) << c.name;
        EXPECT_EQ(got.shipped, c.expected.shipped) << c.name;
    }
}

}  // namespace
