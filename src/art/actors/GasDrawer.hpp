#pragma once
// Escaping gas, green like the gas in the pipes and see-through: the leak that
// swells over its fuse (the game shows frame min(105, fuse share x last
// frame), so its 106 frames run from a first hiss to a cloud over the tile),
// and the puff that thins away when gas flows again through a mended pipe.
// Both are centred on their tile. Frames from 0.
#include "art/kit/Canvas.hpp"

namespace zozizav {

class GasDrawer {
public:
    GasDrawer() = delete;

    static constexpr int LEAK_FRAMES = 106;
    static constexpr int DISSIPATE_FRAMES = 20;

    static void leak(Canvas& c, int frame);      // 100 x 100
    static void dissipate(Canvas& c, int frame); // 80 x 80
};

} // namespace zozizav
