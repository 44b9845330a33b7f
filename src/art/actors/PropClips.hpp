#pragma once
// The small things the actors leave or carry on the board: the vandal's
// graffiti, sprayed on over his spraying clip and then held; the protesters'
// banner, rolled up on its poles and then let down; and the ball the children
// leave behind. Frames from 0.
#include "art/kit/Canvas.hpp"

namespace zozizav {

class PropClips {
public:
    PropClips() = delete;

    static constexpr int GRAFFITI_FRAMES = 30;
    static constexpr int BANNER_FRAMES = 16;
    static constexpr int BALL_FRAMES = 12;

    static void graffiti(Canvas& c, int frame);   // 65 x 65 at the tile's corner
    static void bannerUp(Canvas& c, int frame);   // 65 x 65, loops: rolled, streamers flying
    static void bannerDown(Canvas& c, int frame); // 65 x 65: unrolls and holds, rippling
    static void ball(Canvas& c, int frame);       // 65 x 65: rolls to a stop
};

} // namespace zozizav
