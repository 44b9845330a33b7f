#pragma once
// The clips of the cow, the sheep and the deer, as poses of the hoofed rig
// over frames (from 0): grazing and walking loops, the cow's and the sheep's
// frights, their deaths and the flies over the dead, the deer's run.
#include "art/kit/Canvas.hpp"

namespace zozizav {

class FarmAnimalClips {
public:
    FarmAnimalClips() = delete;

    static void cowGrazing(Canvas& c, int frame);      // 24, loops
    static void cowWalking(Canvas& c, int frame);      // 12, loops
    static void cowAgitated(Canvas& c, int frame);     // 20: a startled jump and a moo
    static void cowPanic(Canvas& c, int frame);        // 30: bucking, dizzy, keels over dead
    static void cowFlies(Canvas& c, int frame);        // 16, loops: dead, flies circling
    static void cowKeelsOver(Canvas& c, int frame);    // 16: stunned, then over onto its back
    static void sheepStanding(Canvas& c, int frame);   // 16, loops
    static void sheepMoving(Canvas& c, int frame);     // 12, loops
    static void sheepAgitated(Canvas& c, int frame);   // 16: two stiff-legged jumps
    static void sheepFlies(Canvas& c, int frame);      // 16, loops
    static void deerGrazing(Canvas& c, int frame);     // 24, loops
    static void deerRun(Canvas& c, int frame);         // 8, loops

    /// Flies buzzing in loops about (cx, cy) at `frame` of a 16-frame cycle.
    static void flies(Canvas& c, double cx, double cy, int frame);
};

} // namespace zozizav
