#pragma once
// The terrain kinds that differ from tile to tile: corn, water, trees and
// bushes. The board picks a variant per tile from its position and, for corn,
// says which neighbours are corn too (sameSides: bit 0 left, 1 top, 2 right,
// 3 bottom). Variant 0 with corn all round is the kind's registry picture, so
// the registry's art and these looks are one family. Kinds are named by the
// animation id the terrain plays ("CornTerrain", "WATER_3", "TREE_1", ...).
#include "art/kit/Canvas.hpp"
#include "vantorgame/ArtResource.hpp"

#include <optional>
#include <string_view>

namespace zozizav {

class TileLooks {
public:
    TileLooks() = delete;

    static constexpr unsigned ALL_SIDES = 0xF;

    /// How many looks the kind has; 1 for a kind with only its registry picture.
    [[nodiscard]] static int variants(std::string_view kind);
    /// Whether the kind's look depends on which neighbours are of the same kind.
    [[nodiscard]] static bool joinsNeighbours(std::string_view kind);
    /// The still look of one tile (one frame, 65 x 65), under a class name of its own;
    /// none for the registry picture itself or a kind without variants.
    [[nodiscard]] static std::optional<ArtResource> still(std::string_view kind, int variant, unsigned sameSides);
    /// The corn's wind clip for a corn look, starting and ending on that look.
    [[nodiscard]] static ArtResource cornWind(int variant, unsigned sameSides);

    /// Tree 1 to 4 and bush 1 to 6 as the board stands them: a little off the tile's
    /// middle at the kind's own size, and each variant a little further its own way.
    static void tree(Canvas& c, int which, int variant);
    static void bush(Canvas& c, int which, int variant);
};

} // namespace zozizav
