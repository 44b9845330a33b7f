#pragma once
// Water tiles. A tile's water is fixed by its wet corners (see TileJoins):
// wet corners join wet corners, and every shore leaves a tile through the
// middle of an edge, square to it, so a shore runs on across the neighbour.
// The style only shapes the shore between those crossings. Dry ground is left
// transparent, so the board shows through; open water keeps one flat colour
// at the tile edges so that neighbours meet without a seam.
#include "art/kit/Canvas.hpp"

#include <string_view>

namespace zozizav {

class WaterDrawer {
public:
    WaterDrawer() = delete;

    enum class Style {
        Open,     ///< all wet, or a corner or bay with a round shore
        Square,   ///< a square-cut shore with a rounded turn
        Reeds,    ///< a round pond corner with reeds and lily pads
        BulgeLeft,  ///< a straight shore bulging down on the left
        BulgeRight, ///< ... on the right
        Pond,     ///< a pond inside the tile
    };

    /// The style of a water art class (see TileJoins).
    [[nodiscard]] static Style styleFor(std::string_view artClass);
    static void draw(Canvas& c, unsigned wetCorners, Style style, unsigned seed);
};

} // namespace zozizav
