// X resources matched as Xlib matches them, from database texts as xrdb leaves them on the
// root window.

#include "platform/os/linux/XResources.h"

#include <gtest/gtest.h>

namespace {

TEST(XResources, MatchedAsEveryXClientMatchesThem) {
    struct Case {
        const char* database;
        std::optional<std::string> dpi;
    };
    const Case cases[] = {
        // xrdb -query prints "name:\tvalue" lines.
        {"Xcursor.size:\t24\nXft.antialias:\t1\nXft.dpi:\t144\n", "144"},
        {"*dpi:\t120\n", "120"},
        {"Xft*dpi:\t110\n", "110"},
        {"*.dpi:\t100\n", "100"},
        {"*Dpi:\t90\n", "90"},  // by its class
        // the more specific entry wins, wherever it stands
        {"Xft.dpi:\t144\n*dpi:\t96\n", "144"},
        {"*dpi:\t96\nXft.dpi:\t144\n", "144"},
        // of two equal entries, the later
        {"Xft.dpi:\t1\nXft.dpi:\t2\n", "2"},
        {"Xft.rgba:\trgb\n", std::nullopt},
        {"XftX.dpi:\t144\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(os::linux_::XResource(c.database, "Xft.dpi", "Xft.Dpi"), c.dpi) << c.database;
    EXPECT_EQ(os::linux_::XResource("Xft.antialias:\ttrue\n", "Xft.antialias", "Xft.Antialias"),
              "true");
}

}  // namespace
