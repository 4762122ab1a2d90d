// KDE Plasma's stacking order (bottom first, by key) turned into a listing's order (top first).

#include "platform/os/linux/PlasmaStacking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using os::linux_::SplitStackingUuids;
using os::linux_::TopFirst;
using Keys = std::vector<std::string>;

// Empty text, or semicolons alone, give no keys; leading, trailing and doubled semicolons leave no
// empty entries, and braces stay part of a key.
TEST(PlasmaStacking, SplitsUuidsAtSemicolonsDroppingEmptyParts) {
    struct Case {
        const char* text;
        Keys uuids;
    };
    const Case cases[] = {
        {"", {}},
        {";;", {}},
        {"{a1}", {"{a1}"}},
        {"a;b;c", {"a", "b", "c"}},
        {";a;;b;", {"a", "b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitStackingUuids(c.text), c.uuids) << c.text;
}

// TopFirst returns indexes into windows: first the keyed ones, highest in stacking first, then the
// rest in announced order. For windows a,b,c,d and stacking c,a, a is on top (0), then c (2), then
// b and d as announced (1,3).
TEST(PlasmaStacking, OrdersWindowsTopFirstThenTheUnnamedAsAnnounced) {
    struct Case {
        const char* name;
        Keys windows;   // as announced
        Keys stacking;  // bottom first
        std::vector<std::size_t> order;
    };
    const Case cases[] = {
        {"no stacking order", {"a", "b", "c"}, {}, {0, 1, 2}},
        {"every window named", {"a", "b", "c"}, {"b", "c", "a"}, {0, 2, 1}},
        {"unnamed windows follow as announced", {"a", "b", "c", "d"}, {"c", "a"}, {0, 2, 1, 3}},
        {"keys of windows not listed are passed over",
         {"a", "b"},
         {"x", "b", "y", "a", "z"},
         {0, 1}},
        {"a key named twice stands at its higher place", {"a", "b"}, {"a", "b", "a"}, {0, 1}},
        {"windows without a key are never matched", {"", "a", ""}, {"a"}, {1, 0, 2}},
        {"no windows", {}, {"a"}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(TopFirst(c.windows, c.stacking), c.order) << c.name;
}

}  // namespace
