#pragma once
// The one animator of the sixteen gas fills: gas enters a piece through its
// entry side and runs inside the pipe (and the reservoir's tank) to the exit.
// Frame 0 is empty; the front reaches the exit edge at frame 62, where the
// pipe hands the gas on, and that last frame shows the piece full. The fill
// sits over the piece: it paints the bore and the tank's inside, then lays the
// piece's shine, badges and flanges over the gas again, so that the gas reads
// as running inside the pipe.
#include "art/board/PipeDrawer.hpp"
#include "art/kit/Canvas.hpp"

namespace zozizav {

class FillAnimator {
public:
    FillAnimator() = delete;

    static constexpr int FRAMES = 63;
    static constexpr int FULL_FRAME = 62;

    static void draw(Canvas& c, PipeDrawer::Piece piece, int entry, int exit, int frame);
};

} // namespace zozizav
