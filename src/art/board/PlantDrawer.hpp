#pragma once
// Trees, bushes and crops. Trees and bushes are clumps of foliage over a
// trunk, each clump shaded and inked so the crown reads as leafy at tile
// size; corn and grass are ground tiles that repeat seamlessly, and the
// corn's wind clip bends the same plants, starting and ending still. Each has
// variants for the board to pick per tile; corn also softens its sides that
// face no corn (sameSides: bit 0 left, 1 top, 2 right, 3 bottom set where the
// neighbour is corn too).
#include "art/kit/Canvas.hpp"

namespace zozizav {

class PlantDrawer {
public:
    PlantDrawer() = delete;

    static constexpr int WIND_FRAMES = 16;

    /// Tree 1 to 4: an oak, a pine, a birch, an apple tree.
    static void tree(Canvas& c, int which, unsigned variant = 0);
    /// Bush 1 to 6: round, berried, flowering, a clipped hedge, a juniper, ornamental grass.
    static void bush(Canvas& c, int which, unsigned variant = 0);
    /// Crown clumps over a trunk, as trees and the swing tree draw them.
    struct Clump {
        double x, y, r;
    };
    static void crown(Canvas& c, const Clump* clumps, int count, std::uint32_t light, std::uint32_t mid,
                      std::uint32_t dark, unsigned seed);
    static constexpr unsigned ALL_SIDES = 0xF;
    /// Variant 0 with corn all round is the field the registry shows.
    static void corn(Canvas& c, int variant = 0, unsigned sameSides = ALL_SIDES);
    /// The corn at wind frame `frame` (1 .. WIND_FRAMES); the first and last are the still corn.
    static void cornInWind(Canvas& c, int frame, int variant = 0, unsigned sameSides = ALL_SIDES);
    /// A bare board square of `colour` with faint grass, seeded.
    static void ground(Canvas& c, std::uint32_t colour, unsigned seed);
    static void grass(Canvas& c);

private:
    static void cornField(Canvas& c, double gust, double phase, int variant, unsigned sameSides);
};

} // namespace zozizav
