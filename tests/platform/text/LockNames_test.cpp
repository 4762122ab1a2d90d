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
    EXPECT_EQ(os::NormalDisplayName(GetParam().host, GetParam().display), GetParam().normal);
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
    EXPECT_EQ(os::LockFileName("Vantrel", ":0"), "Vantrel@:0.mutex");
    EXPECT_EQ(os::LockFileName("Orrela2003.6.6", "desk:1"), "Orrela2003.6.6@desk:1.mutex");
    EXPECT_EQ(os::LockFileName("Vantrel", ""), "Vantrel.mutex");
    EXPECT_EQ(os::LockFileName("a/../b", ":0"), "a%2F..%2Fb@:0.mutex");
    EXPECT_EQ(os::LockFileName("100%", ":0"), "100%25@:0.mutex");
    EXPECT_EQ(os::LockFileName("..", ""), "%2E..mutex");
    EXPECT_EQ(os::LockFileName("..", ":0"), "..@:0.mutex");
    // "@" in either part cannot make two pairs meet in one file.
    EXPECT_NE(os::LockFileName("a@b", ":0"), os::LockFileName("a", "b@:0"));
}

}  // namespace
