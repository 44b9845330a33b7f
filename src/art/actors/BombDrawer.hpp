#pragma once
// The saboteur's time bomb: three sticks of dynamite taped to a timer whose
// dark screen shows the countdown digit (drawn over it by the game at (21, 25),
// 20 x 20). Its clip is the fuse: a burning fuse shortens over 150 frames
// while the timer's lamp blinks faster and the bundle starts to shake.
#include "art/kit/Canvas.hpp"

namespace zozizav {

class BombDrawer {
public:
    BombDrawer() = delete;

    static constexpr int FRAMES = 150;

    /// Frame (from 0) of the ticking bomb in its 65 x 65 cell at the tile's corner.
    static void ticking(Canvas& c, int frame);
    /// The bundle alone, centred on (cx, cy) where the ticking bomb's middle stick stands;
    /// `soot` 0..1 blackens it (a dud).
    static void bundle(Canvas& c, double cx, double cy, double soot);
};

} // namespace zozizav
