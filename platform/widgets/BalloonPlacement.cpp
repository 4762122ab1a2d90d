/*
 * Picks where the balloon's body goes around its point, trying four places in a fixed order.
 */
#include "platform/widgets/BalloonPlacement.h"

namespace widgets {

BalloonPlacement PlaceBalloon(BalloonPoint p, int width, int height, const Rect& screen) {
    const BalloonPlacement tries[] = {
        {BalloonPlace::BelowRight, {p.x + 6, p.y + 1}},
        {BalloonPlace::AboveLeft, {p.x - 1 - width, p.y - 1 - height}},
        {BalloonPlace::AboveRight, {p.x + 1, p.y - 1 - height}},
        {BalloonPlace::BelowLeft, {p.x - 3 - width, p.y + 1}},
    };
    for (const BalloonPlacement& t : tries) {
        const int x = t.topLeft.x, y = t.topLeft.y;
        if (x >= screen.left && y >= screen.top && x + width <= screen.right &&
            y + height <= screen.bottom)
            return t;
    }
    // When no place fits, the body goes below-left even though it crosses the screen edge.
    return tries[3];
}

}  // namespace widgets
