#pragma once
// The two official notices that drop over the board: the fine (a ticket that
// flies in, is stamped and flies off again) and the injunction (an order that
// unfolds with a bang of the gavel and then waits, an hourglass running, with
// a dark plate where the game counts the seconds down: the box at (637, 250),
// 55 x 50). Both are drawn from the notice's origin at the left edge of the
// screen, in a 760 x 360 frame, and played live: a sheet of frames that wide
// would cost far more memory than drawing them. Frames from 0.
//
// Most of each notice stands still while it shows, so each is also given in
// layers: what never changes (drawn once, then only placed) and what moves.
// fine() and injunction() draw the layers together.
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

    /// The ticket's size and, at a frame, its middle, its turn (degrees) and its scale.
    static constexpr double FINE_WIDTH = 330;
    static constexpr double FINE_HEIGHT = 230;
    struct FinePose {
        double cx = 0;
        double cy = 0;
        double turn = 0;
        double scale = 1;
    };
    [[nodiscard]] static FinePose finePose(int frame);
    /// The ticket without what moves on it, about (cx, cy); what moves on it at a frame; and
    /// the stamp, which comes down at frame 10 and stands still from FINE_STAMPED on.
    static constexpr int FINE_STAMPED = 16;
    static void fineStill(Canvas& s, double cx, double cy);
    static void fineMoving(Canvas& s, double cx, double cy, int frame);
    static void fineStamp(Canvas& s, double cx, double cy, int frame);

    /// The order's middle.
    static constexpr double INJUNCTION_X = 512;
    static constexpr double INJUNCTION_Y = 176;
    /// How far the order has unfolded at a frame (0 to 1).
    [[nodiscard]] static double injunctionOpen(int frame);
    /// How much the order is squashed across and down at a frame, about (INJUNCTION_X, INJUNCTION_Y - 20).
    struct Squash {
        double x = 1;
        double y = 1;
    };
    [[nodiscard]] static Squash injunctionSquash(int frame);
    /// `c` squashed as the order is at that frame; the still layer and the sheet's own
    /// moving part are drawn through it.
    [[nodiscard]] static Canvas injunctionPlate(const Canvas& c, int frame);
    /// The order and the dark plate, through the squashed pen.
    static void injunctionStill(Canvas& plate);
    /// The hourglass on the order, through the squashed pen.
    static void injunctionOnSheet(Canvas& plate, int frame);
    /// The gavel over everything, through the notice's own pen.
    static void injunctionAbove(Canvas& c, int frame);
};

} // namespace zozizav
