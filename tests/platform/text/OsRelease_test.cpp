/*
 * Checks the os-release reader at two levels. A table of whole file texts goes through
 * OsReleasePrettyName, fixing which PRETTY_NAME value comes out, or none, across quoting, escapes,
 * CR line ends, comments, repeated keys and keys that only share a prefix. DistributionName is
 * then driven through an in-memory FileReader to fix the order of its sources: /etc first, then
 * /usr/lib, then the kernel string.
 */
#include "platform/text/OsRelease.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// One table row: name labels the generated test, text is the whole file content, and pretty is the
// expected value; nullopt is expected where the key is absent, where its quoted value is empty, or
// where only a longer key shares its start.
struct PrettyCase {
    const char* name;
    const char* text;
    std::optional<std::string> pretty;
};

class PrettyNameTest : public ::testing::TestWithParam<PrettyCase> {};

TEST_P(PrettyNameTest, ReadsTheValue) {
    EXPECT_EQ(text::OsReleasePrettyName(GetParam().text), GetParam().pretty);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PrettyNameTest,
    ::testing::Values(
        // Captured from Debian 12.
        PrettyCase{"Debian",
                   "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n"
                   "VERSION_ID=\"12\"\nVERSION=\"12 (bookworm)\"\nID=debian\n",
                   "Debian GNU/Linux 12 (bookworm)"},
        // Captured from Fedora: the key is not on the first line.
        PrettyCase{"Fedora",
                   "NAME=\"Fedora Linux\"\nVERSION=\"39 (Workstation Edition)\"\nID=fedora\n"
                   "PRETTY_NAME=\"Fedora Linux 39 (Workstation "
                   "Edition)\"\nANSI_COLOR=\"0;38;2;60;110;180\"\n",
                   "Fedora Linux 39 (Workstation Edition)"},
        PrettyCase{"Bare", "ID=alpine\nPRETTY_NAME=Alpine\n", "Alpine"},
        PrettyCase{"SingleQuotes", "PRETTY_NAME='Arch Linux'\n", "Arch Linux"},
        PrettyCase{"EscapesInDoubleQuotes", "PRETTY_NAME=\"My \\\"Own\\\" \\$OS\"",
                   "My \"Own\" $OS"},
        PrettyCase{"CarriageReturnLineEnds",
                   "PRETTY_NAME=\"openSUSE Leap 15.5\"\r\nID=opensuse\r\n", "openSUSE Leap 15.5"},
        PrettyCase{"CommentsAndBlanksSkipped",
                   "# PRETTY_NAME=\"Not this\"\n\n  PRETTY_NAME=\"Ubuntu 22.04.4 LTS\"\n",
                   "Ubuntu 22.04.4 LTS"},
        PrettyCase{"LastOfTwo", "PRETTY_NAME=First\nPRETTY_NAME=Second\n", "Second"},
        PrettyCase{"Chinese", "PRETTY_NAME=\"统信 UOS 20\"\n", "统信 UOS 20"},
        PrettyCase{"Missing", "NAME=\"Debian GNU/Linux\"\n", std::nullopt},
        PrettyCase{"Empty", "PRETTY_NAME=\"\"\n", std::nullopt},
        PrettyCase{"OtherKeyWithTheSameStart", "PRETTY_NAME_X=\"no\"\n", std::nullopt}),
    [](const auto& info) { return info.param.name; });

// Files the reader knows; any other path cannot be read.
text::FileReader Files(std::map<std::string, std::string> files) {
    // The lambda captures the map by value, so the reader stays usable after Files returns; a path
    // not in the map reads as nullopt, just as an unreadable file would.
    return [files](const std::string& path) -> std::optional<std::string> {
        const auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    };
}

// Only /usr/lib/os-release is given in the second call, so "Lib" proves the fallback when /etc is
// missing.
TEST(DistributionNameTest, EtcFirstThenUsrLibThenTheKernel) {
    const std::string kernel = "#1 SMP PREEMPT_DYNAMIC Debian 6.1.76-1 (2024-02-01)";
    EXPECT_EQ(text::DistributionName(Files({{"/etc/os-release", "PRETTY_NAME=\"Etc\"\n"},
                                            {"/usr/lib/os-release", "PRETTY_NAME=\"Lib\"\n"}}),
                                     kernel),
              "Etc");
    EXPECT_EQ(
        text::DistributionName(Files({{"/usr/lib/os-release", "PRETTY_NAME=\"Lib\"\n"}}), kernel),
        "Lib");
    // A file without the name counts as missing.
    EXPECT_EQ(text::DistributionName(Files({{"/etc/os-release", "ID=debian\n"},
                                            {"/usr/lib/os-release", "PRETTY_NAME=\"Lib\"\n"}}),
                                     kernel),
              "Lib");
    // With no file readable, the kernel string itself comes back unchanged.
    EXPECT_EQ(text::DistributionName(Files({}), kernel), kernel);
}

}  // namespace
