#pragma once
// The black bear that wanders onto a corner of the board: standing and
// walking on all fours towards us, head low (the game never mirrors it), and
// rearing up with a roar when the player startles it. Frames from 0.
#include "art/kit/Canvas.hpp"

namespace zozizav {

class BearDrawer {
public:
    BearDrawer() = delete;

    static void stand(Canvas& c, int frame);   // 24, loops, 70 x 64 centred on the bear
    static void walk(Canvas& c, int frame);    // 12, loops, 70 x 64
    /// 24 frames in an 80 x 100 cell whose centre lies 3 left of and 14 above the bear's
    /// place; it ends back on all fours where the stand has it, ready to run.
    static void startle(Canvas& c, int frame);
};

} // namespace zozizav
