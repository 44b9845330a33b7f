#pragma once
// The start and end markers that sit on the middle of a tile's side, where
// the gas comes in or must go out. Each is a pin centred on its origin and
// pointing the way the gas goes: green with an arrow for the start, red with
// a chequered flag for the end. `startMarker` is a pulsing beacon of its own
// tile.
#include "art/kit/Canvas.hpp"

namespace zozizav {

class MarkerDrawer {
public:
    MarkerDrawer() = delete;

    static constexpr int BEACON_FRAMES = 12;

    /// `direction`: the side the gas heads for (0 left, 1 up, 2 right, 3 down).
    static void startPin(Canvas& c, int direction);
    static void endPin(Canvas& c, int direction);
    static void beacon(Canvas& c, int frame);
};

} // namespace zozizav
