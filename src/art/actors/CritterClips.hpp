#pragma once
// The small animals, each drawn for its own clips (frames from 0): the
// albino bunny and the fish, facing left as the animals do; the bird flying
// (seen from the front, so it reads the same whichever way it crosses the
// board) and roosting on the ground.
#include "art/kit/Canvas.hpp"

namespace zozizav {

class CritterClips {
public:
    CritterClips() = delete;

    static void bunnyRoam(Canvas& c, int frame);   // 16, loops: sniffing, ears twitching
    static void bunnyHop(Canvas& c, int frame);    // 8, loops
    static void fishSwim(Canvas& c, int frame);    // 16, loops
    static void fishDie(Canvas& c, int frame);     // 20: flops, turns belly up, floats
    static void birdFlap(Canvas& c, int frame);    // 8, loops
    static void birdRoost(Canvas& c, int frame);   // 24, loops: pecking, looking about
};

} // namespace zozizav
