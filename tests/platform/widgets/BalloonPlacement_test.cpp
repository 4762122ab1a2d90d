// Balloon placement near each edge of a 1024 x 768 screen: the first of below-right,
// above-left, above-right and below-left whose body fits, below-left when none does.

#include "platform/widgets/BalloonPlacement.h"

#include <gtest/gtest.h>

namespace {

using widgets::BalloonPlace;

struct PlacementCase {
    const char* where;
    int x, y;  // the point
    int w, h;  // the body
    BalloonPlace place;
    int left, top;  // the body's top-left corner
};

class BalloonPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(BalloonPlacementTest, FirstPlacementThatFits) {
    const PlacementCase& c = GetParam();
    const widgets::Rect screen{0, 0, 1024, 768};
    const auto placed = widgets::PlaceBalloon({c.x, c.y}, c.w, c.h, screen);
    EXPECT_EQ(placed.place, c.place) << c.where;
    EXPECT_EQ(placed.topLeft, (widgets::BalloonPoint{c.left, c.top})) << c.where;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BalloonPlacementTest,
    ::testing::Values(
        PlacementCase{"open screen", 100, 100, 200, 40, BalloonPlace::BelowRight, 106, 101},
        PlacementCase{"exactly fits below-right", 818, 727, 200, 40, BalloonPlace::BelowRight, 824,
                      728},
        PlacementCase{"one pixel too far right", 819, 300, 200, 40, BalloonPlace::AboveLeft, 618,
                      259},
        PlacementCase{"one pixel too low", 300, 728, 200, 40, BalloonPlace::AboveLeft, 99, 687},
        PlacementCase{"bottom edge, middle", 500, 750, 200, 40, BalloonPlace::AboveLeft, 299, 709},
        PlacementCase{"bottom-left corner", 50, 750, 200, 40, BalloonPlace::AboveRight, 51, 709},
        PlacementCase{"left edge, bottom", 0, 767, 200, 40, BalloonPlace::AboveRight, 1, 726},
        PlacementCase{"top-right corner", 1000, 10, 200, 40, BalloonPlace::BelowLeft, 797, 11},
        PlacementCase{"right edge, top", 1023, 0, 200, 40, BalloonPlace::BelowLeft, 820, 1},
        PlacementCase{"top edge, left", 5, 5, 200, 40, BalloonPlace::BelowRight, 11, 6},
        // A body wider than the screen fits nowhere: below-left is taken all the same.
        PlacementCase{"fits nowhere", 500, 400, 1100, 40, BalloonPlace::BelowLeft, -603, 401}));

}  // namespace
