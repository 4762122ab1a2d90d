#include "platform/text/LockNames.h"

#include <gtest/gtest.h>

namespace {

struct DisplayCase {
    const char* name;
    std::string host;  // as libxcb parses $DISPLAY
    int display;
    std::string normal;
};

class NormalDisplayNameTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(NormalDisplayNameTest, NamesEachServerOneWay) {
    EXPECT_EQ(text::NormalDisplayName(GetParam().host, GetParam().display), GetParam().normal);
}

// ":0", ":0.0" and "unix/:0" parse to host "", "unix:0" to host "unix": one local server.
INSTANTIATE_TEST_SUITE_P(Table, NormalDisplayNameTest,
                         ::testing::Values(DisplayCase{"Local", "", 0, ":0"},
                                           DisplayCase{"UnixHost", "unix", 0, ":0"},
                                           DisplayCase{"LocalTen", "", 10, ":10"},
                                           DisplayCase{"OtherHost", "desk", 1, "desk:1"},
                                           DisplayCase{"Localhost", "localhost", 0, "localhost:0"},
                                           DisplayCase{"Ipv6", "[::1]", 2, "[::1]:2"}),
                         [](const auto& info) { return info.param.name; });

TEST(LockFileNameTest, CarriesNameAndDisplayAndNeverLeavesTheFolder) {
    EXPECT_EQ(text::LockFileName("Vantrel", ":0"), "Vantrel@:0.mutex");
    EXPECT_EQ(text::LockFileName("Orrela2003.6.6", "desk:1"), "Orrela2003.6.6@desk:1.mutex");
    EXPECT_EQ(text::LockFileName("Vantrel", ""), "Vantrel.mutex");
    EXPECT_EQ(text::LockFileName("a/../b", ":0"), "a%2F..%2Fb@:0.mutex");
    EXPECT_EQ(text::LockFileName("100%", ":0"), "100%25@:0.mutex");
    EXPECT_EQ(text::LockFileName("..", ""), "%2E..mutex");
    EXPECT_EQ(text::LockFileName("..", ":0"), "..@:0.mutex");
    // "@" in either part cannot make two pairs meet in one file.
    EXPECT_NE(text::LockFileName("a@b", ":0"), text::LockFileName("a", "b@:0"));
}

}  // namespace

namespace {

constexpr uint32_t kUser = 1000;
constexpr uint32_t kDir = 0040000;  // S_IFDIR: lstat's type bits come along with the mode

struct FolderCase {
    const char* name;
    text::FolderStat folder;
    bool isPrivate;
};

class PrivateFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(PrivateFolderTest, OnlyAFolderOfTheUsersOwnClosedToOthersHoldsLocks) {
    EXPECT_EQ(text::PrivateFolder(GetParam().folder, kUser), GetParam().isPrivate);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PrivateFolderTest,
    ::testing::Values(FolderCase{"Ours0700", {true, true, kUser, kDir | 0700}, true},
                      // The sticky bit takes nothing from privacy.
                      FolderCase{"OursSticky", {true, true, kUser, kDir | 01700}, true},
                      FolderCase{"Missing", {false, false, 0, 0}, false},
                      FolderCase{"OursReadableByAll", {true, true, kUser, kDir | 0755}, false},
                      FolderCase{"OursWritableByGroup", {true, true, kUser, kDir | 0770}, false},
                      FolderCase{"OursOpenToAll", {true, true, kUser, kDir | 01777}, false},
                      // Made first by someone else, even when closed to everybody but them.
                      FolderCase{"AnotherUsers", {true, true, 65534, kDir | 0700}, false},
                      FolderCase{"Roots", {true, true, 0, kDir | 0700}, false},
                      // A link (to a folder of ours or not) or a file in its place.
                      FolderCase{"Link", {true, false, kUser, 0120777}, false},
                      FolderCase{"File", {true, false, kUser, 0100700}, false},
                      // Less than 0700: unusable for us, so no place for the locks either.
                      FolderCase{"OursReadOnly", {true, true, kUser, kDir | 0500}, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
