#pragma once
// The two official notices that drop over the board: the fine (a ticket that
// flies in, is stamped and flies off again) and the injunction (an order that
// unfolds with a bang of the gavel and then waits, an hourglass running, with
// a dark plate where the game counts the seconds down: the box at (637, 250),
// 55 x 50). Both are drawn from the notice's origin at the left edge of the
// screen, in a 760 x 360 frame, and played live: a sheet of frames that wide
// would cost far more memory than drawing them. Frames from 0.
#include "art/kit/Canvas.hpp"

namespace zozizav {

class NoticeDrawer {
public:
    NoticeDrawer() = delete;

    static constexpr int FINE_FRAMES = 60;
    static constexpr int INJUNCTION_FRAMES = 128;
    /// The injunction holds this frame.
    static constexpr int INJUNCTION_HOLD = 127;

    static void fine(Canvas& c, int frame);
    static void injunction(Canvas& c, int frame);
};

} // namespace zozizav
