#pragma once
// Where the balloon hint puts its body around the point it explains.

#include "platform/widgets/FillSurface.h"

namespace widgets {

struct BalloonPoint {
    int x = 0, y = 0;
    bool operator==(const BalloonPoint&) const = default;
};

enum class BalloonPlace { BelowRight, AboveLeft, AboveRight, BelowLeft };

struct BalloonPlacement {
    BalloonPlace place;
    BalloonPoint topLeft;  // of the body
};

// Tries below-right (top-left corner 6 right of and 1 below the point), above-left (bottom-right
// corner 1 left of and 1 above), above-right (bottom-left corner 1 right of and 1 above) and
// below-left (top-right corner 3 left of and 1 below), and takes the first whose body of
// `width` x `height` lies wholly on `screen`; below-left when none does. Corners are the
// body's half-open bounds, so its bottom-right corner is (left + width, top + height).
BalloonPlacement PlaceBalloon(BalloonPoint point, int width, int height, const Rect& screen);

}  // namespace widgets
