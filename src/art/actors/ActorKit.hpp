#pragma once
// Strokes that every actor, animal and effect drawer shares: smooth closed
// blobs through a few points, outlined and shaded; round-capped limbs with an
// ink edge; two-bone joints for knees and elbows; scalloped puffs for smoke,
// gas and clouds; and the soft shadow under whatever stands on the ground.
// Pens are taken by value, so that a turned pen can be handed straight in.
#include "art/kit/Canvas.hpp"

#include <cstdint>
#include <vector>

namespace zozizav {

class ActorKit {
public:
    ActorKit() = delete;

    using Point = platform::Point;

    /// The outline weight of actors (a little finer than buildings: actors are smaller).
    static constexpr double LINE = 1.2;

    /// The path of a smooth closed curve through `points` (no style is set).
    static void smoothPath(Canvas c, const std::vector<Point>& points);
    /// A smooth closed blob through `points`, shaded from `light` (top left) to `dark`
    /// (bottom right) and outlined in `ink`.
    static void blob(Canvas c, const std::vector<Point>& points, std::uint32_t light, std::uint32_t dark,
                     std::uint32_t ink, double line = LINE, double alpha = 1);
    /// A polygon with straight sides, shaded and outlined like a blob.
    static void slab(Canvas c, const std::vector<Point>& points, std::uint32_t light, std::uint32_t dark,
                     std::uint32_t ink, double line = LINE, double alpha = 1);
    /// An ellipse shaded and outlined like a blob.
    static void oval(Canvas c, double cx, double cy, double rx, double ry, std::uint32_t light,
                     std::uint32_t dark, std::uint32_t ink, double line = LINE, double alpha = 1);
    /// A round-capped band through `points`, `width` wide, edged in `ink`.
    static void limb(Canvas c, const std::vector<Point>& points, double width, std::uint32_t colour,
                     std::uint32_t ink, double line = LINE);
    /// A plain round-capped stroke (no edge).
    static void stroke(Canvas c, const std::vector<Point>& points, double width, std::uint32_t colour,
                       double alpha = 1);
    /// The middle joint of a two-bone limb from `root` to `tip` with bones a and b; `bend`
    /// +1 puts the joint to the right of the root-to-tip direction, -1 to the left. A tip out
    /// of reach straightens the limb towards it.
    [[nodiscard]] static Point joint(Point root, Point tip, double a, double b, double bend);
    /// The scalloped outline of a puff about (cx, cy): `lobes` bulges of depth `bump` on a
    /// radius r (rx, ry), turned by `phase` radians.
    [[nodiscard]] static std::vector<Point> puffOutline(double cx, double cy, double rx, double ry, int lobes,
                                                        double bump, double phase);
    /// A closed path through the scalloped points, each lobe a bulging arc.
    static void puffPath(Canvas c, const std::vector<Point>& outline, double bulge);
    /// A puff filled with a radial shade from `light` at its top left to `dark`, outlined.
    static void puff(Canvas c, double cx, double cy, double r, int lobes, double phase, std::uint32_t light,
                     std::uint32_t dark, std::uint32_t ink, double alpha = 1, double line = LINE,
                     double inkAlpha = 1);
    /// The soft ground shadow under a figure or an animal.
    static void shadow(Canvas c, double cx, double cy, double rx, double ry, double alpha = 0.32);
    /// A four-pointed sparkle.
    static void sparkle(Canvas c, double cx, double cy, double r, std::uint32_t colour, double alpha = 1);

    [[nodiscard]] static Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
    /// Smooth 0..1 ease of t in 0..1 (clamped).
    [[nodiscard]] static double ease(double t);
    /// 0 outside [a, b], rising to 1 across it.
    [[nodiscard]] static double ramp(double t, double a, double b);
};

} // namespace zozizav
