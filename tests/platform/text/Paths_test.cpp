/*
 * Table tests for splitting a path into folder and file name and for swapping its extension, plus
 * the PATH search that turns a program name into the full paths to try. FolderOf keeps the
 * trailing slash, so folder plus file name rebuilds the input, and ChangeExtension looks only at
 * the last component.
 */
#include "platform/text/Paths.h"

#include <gtest/gtest.h>

namespace {

// Input path, then the expected results of FolderOf, FileNameOf and ChangeExtension(path, ".dll").
struct PathCase {
    const char* path;
    const char* folder;
    const char* file;
    const char* dll;
};

class PathsTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathsTest, SplitsAndRenames) {
    const PathCase& c = GetParam();
    EXPECT_EQ(text::FolderOf(c.path), c.folder);
    EXPECT_EQ(text::FileNameOf(c.path), c.file);
    EXPECT_EQ(text::ChangeExtension(c.path, ".dll"), c.dll);
}

INSTANTIATE_TEST_SUITE_P(Table, PathsTest,
                         ::testing::Values(PathCase{"/opt/v/Quillet", "/opt/v/", "Quillet",
                                                    "/opt/v/Quillet.dll"},
                                           // an extension is replaced, not appended to
                                           PathCase{"/opt/v/Quillet.exe", "/opt/v/", "Quillet.exe",
                                                    "/opt/v/Quillet.dll"},
                                           // a dot in a folder name is not an extension
                                           PathCase{"/opt/v1.2/Quillet", "/opt/v1.2/", "Quillet",
                                                    "/opt/v1.2/Quillet.dll"},
                                           PathCase{"Quillet", "", "Quillet", "Quillet.dll"}));

// Each absolute PATH entry is joined with the name in PATH's order, and "/usr/bin/" gives no
// doubled slash. An empty PATH, a name with a folder part such as "../bin/arandr", or an empty
// name yields no candidates.
TEST(ProgramCandidatesTest, SearchesAbsoluteFoldersOfPathInOrder) {
    using V = std::vector<std::string>;
    EXPECT_EQ(text::ProgramCandidates("/usr/local/bin:/usr/bin/", "arandr"),
              (V{"/usr/local/bin/arandr", "/usr/bin/arandr"}));
    // Empty and relative entries would start programs from the current folder: skipped.
    EXPECT_EQ(text::ProgramCandidates(":bin:/usr/bin::.", "lxrandr"), (V{"/usr/bin/lxrandr"}));
    EXPECT_EQ(text::ProgramCandidates("", "arandr"), V{});
    EXPECT_EQ(text::ProgramCandidates("/usr/bin", "../bin/arandr"), V{});
    EXPECT_EQ(text::ProgramCandidates("/usr/bin", ""), V{});
}

}  // namespace
