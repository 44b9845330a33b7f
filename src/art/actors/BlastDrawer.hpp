#pragma once
// Explosions, all centred on the tile they go off on: the pipeline's big
// blast (it peaks early and its smoke still hides the tile when the game
// clears the pipe at 60 % of the clip), the crack bomb's smaller one, and the
// dud that only fizzles and smokes. Frames from 0; none loops.
#include "art/kit/Canvas.hpp"

namespace zozizav {

class BlastDrawer {
public:
    BlastDrawer() = delete;

    static constexpr int BIG_FRAMES = 30;
    static constexpr int SMALL_FRAMES = 20;
    static constexpr int FAILED_FRAMES = 24;

    static void big(Canvas& c, int frame);    // 130 x 130
    static void small(Canvas& c, int frame);  // 100 x 100
    static void failed(Canvas& c, int frame); // 80 x 80
};

} // namespace zozizav
