#pragma once
// Road tiles: an asphalt road with painted lines on gravel shoulders, and a
// dirt track with wheel ruts and a grass crown, each straight across the tile
// or bending through a quarter turn. Roads follow the pipes' centrelines, so
// they always leave a tile through the middle of an edge and join their
// neighbours; beside the road the tile is transparent.
#include "art/kit/Canvas.hpp"

namespace zozizav {

class RoadDrawer {
public:
    RoadDrawer() = delete;

    /// A road between sides `from` and `to` (0 left, 1 top, 2 right, 3 bottom).
    static void road(Canvas& c, int from, int to, unsigned seed);
    static void dirtRoad(Canvas& c, int from, int to, unsigned seed);
};

} // namespace zozizav
