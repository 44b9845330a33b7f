#pragma once
// The repair of a broken pipe, over whichever piece lies on the tile: a tool
// box, a wrench ratcheting at the middle of the tile with welding sparks, and
// a ring that fills as the work goes on; the game clears the crack at frame 95
// and lays the new pipe at the last frame, when the ring closes with a
// sparkle. 100 frames in a 65 x 65 cell at the tile's corner.
#include "art/kit/Canvas.hpp"

namespace zozizav {

class RepairDrawer {
public:
    RepairDrawer() = delete;

    static constexpr int FRAMES = 100;

    static void pipefix(Canvas& c, int frame);
};

} // namespace zozizav
