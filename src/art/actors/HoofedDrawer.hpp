#pragma once
// The one drawer of the farm's four-legged animals: the cow, the sheep and
// the deer share a rig (a body, four two-jointed legs, a neck and a head, a
// tail), seen from the side and facing left; the game mirrors them when they
// walk right. Each stands on the ground line of a 65 x 65 cell centred on its
// tile. A pose can roll the whole animal over, for the dead.
#include "art/kit/Canvas.hpp"

#include <array>

namespace zozizav {

class HoofedDrawer {
public:
    HoofedDrawer() = delete;

    using Point = platform::Point;

    enum class Species { Cow, Sheep, Deer };
    enum class Eyes { Open, Wide, Closed, Dead, Dizzy };

    /// The ground line of the cell.
    static constexpr double GROUND = 50;

    struct Foot {
        double dx = 0;   // along the ground from under its hip (negative: forward)
        double lift = 0; // off the ground
    };

    struct Pose {
        /// Near front, far front, near hind, far hind.
        std::array<Foot, 4> feet{};
        bool stiffLegs = false; // legs held straight (a startled jump, the dead)
        double bob = 0;         // the body raised
        double pitch = 0;       // the body turned (degrees, positive lifts the head end)
        double graze = 0;       // 0 head up, 1 head at the grass
        double headTurn = 0;    // extra turn of the head (degrees)
        double headLift = 0;    // the head raised above its place
        double jaw = 0;         // 0 shut, 1 wide open
        double chew = 0;        // a sideways chewing shift of the muzzle, -1..1
        Eyes eyes = Eyes::Open;
        double ear = 0;         // an ear flick, 0..1
        double tail = 0;        // tail swing, -1..1
        double roll = 0;        // the whole animal rolled over (degrees; 180 on its back)
        double shadow = 1;
    };

    static void draw(Canvas& c, Species species, const Pose& pose);

    /// A walking pose at t (0..1 over one stride).
    [[nodiscard]] static Pose walk(Species species, double t);
    /// A bounding run at t (0..1 over one bound).
    [[nodiscard]] static Pose gallop(double t);
    /// Lying on its back, legs up, still.
    [[nodiscard]] static Pose dead();
};

} // namespace zozizav
