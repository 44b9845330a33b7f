#pragma once
// The strokes the two characters share: smooth outlines through a few
// control points, tubes for limbs, patterns cut to a shape, hands, eyes,
// brows, mouths, and the marks of temper (steam, sweat, a throbbing vein,
// shake lines). Everything is outlined in ink the way the board's art is.
#include "art/kit/Canvas.hpp"

#include <cstdint>
#include <vector>

namespace zozizav {

class FigureKit {
public:
    FigureKit() = delete;

    using Point = platform::Point;
    using Points = std::vector<Point>;

    /// The outline weight of a silhouette and of the lines inside it.
    static constexpr double INK = 2.2;
    static constexpr double DETAIL = 1.3;

    // --- geometry ---
    /// A smooth curve through `points` (Catmull-Rom), flattened into a polyline.
    [[nodiscard]] static Points smooth(const Points& points, bool closed, int steps = 6);
    /// A rounded tube from a (radius ra) to b (radius rb), as a convex polygon.
    [[nodiscard]] static Points capsule(Point a, Point b, double ra, double rb);
    [[nodiscard]] static Points ellipse(Point centre, double rx, double ry, double degrees = 0, int steps = 28);
    /// `subject` cut to the convex polygon `clip` (either winding).
    [[nodiscard]] static Points clipConvex(const Points& subject, const Points& clip);
    /// The part of `subject` on the right-hand side of the directed line a -> b as seen on
    /// screen: below a line drawn from left to right, above one drawn from right to left.
    [[nodiscard]] static Points clipHalf(const Points& subject, Point a, Point b);
    [[nodiscard]] static Point lerp(Point a, Point b, double t);
    [[nodiscard]] static Point along(Point from, double degrees, double length);
    /// The direction from `from` to `to` in degrees (0: to the right, clockwise).
    [[nodiscard]] static double angleOf(Point from, Point to);

    // --- colour ---
    /// `baseSkin` reddened by temper: `flush` 0 calm .. 1 furious; anger climbs from the
    /// chin, `rise` 0 at the crown, 1 at the chin.
    [[nodiscard]] static std::uint32_t flushedSkin(std::uint32_t baseSkin, double flush, double rise);

    // --- filled shapes ---
    /// A solid shape with an ink outline (no outline when `ink` is 0).
    static void shape(Canvas& c, const Points& outline, std::uint32_t colour, double ink = INK);
    /// A shape shaded from `light` towards `from` to `dark` towards `to`, in two flat tones
    /// split across that way (shapes under 10 units take the light tone only), with an ink
    /// outline.
    static void shaded(Canvas& c, const Points& outline, std::uint32_t light, std::uint32_t dark, Point from, Point to,
                       double ink = INK);
    /// An ink outline around a shape filled before (shapes with patterns on them are filled
    /// bare and outlined once the patterns are on).
    static void outline(Canvas& c, const Points& points, double width = INK);
    /// A flat patch without outline (shading and highlights inside a shape).
    static void patch(Canvas& c, const Points& outline, std::uint32_t colour, double alpha = 1);
    /// Several patches that do not overlap, as one fill (far cheaper to draw than one each).
    static void patches(Canvas& c, const std::vector<Points>& outlines, std::uint32_t colour, double alpha = 1);
    /// An open stroke.
    static void stroke(Canvas& c, const Points& points, double width, std::uint32_t colour, double alpha = 1);
    /// Several open strokes of one style, drawn as one.
    static void strokes(Canvas& c, const std::vector<Points>& lines, double width, std::uint32_t colour,
                        double alpha = 1);
    /// Two crossing sets of bands cut to the convex `region`: a check cloth.
    static void checks(Canvas& c, const Points& region, Point origin, double spacing, double band, std::uint32_t colour,
                       double alpha, double degrees = 0);
    /// A soft shadow on the ground, fading to its rim.
    static void groundShadow(Canvas& c, double cx, double cy, double rx, double ry, double alpha = 0.35);

    // --- parts ---
    /// A fist, a fist with the forefinger out, a hand gripping something (thumb over it).
    enum class Hand { Fist, Point, Grip };
    /// A hand at the end of a forearm pointing along `degrees` (0: to the right, clockwise),
    /// `size` the width of the palm; `mirror` draws the thumb on the other side.
    static void hand(Canvas& c, Point wrist, double degrees, Hand kind, std::uint32_t skin, double size,
                     bool mirror = false);

    /// A face filled with `baseSkin` flushed by `flush`, the flush deepening from `crown`
    /// down to `chin`; no outline.
    static void flushedFace(Canvas& c, const Points& face, std::uint32_t baseSkin, double flush, Point crown,
                            Point chin);
    /// An ear: the lobe in `skin` with an ink outline, its fold a darker line.
    static void ear(Canvas& c, const Points& lobe, const Points& fold, std::uint32_t skin);

    struct Eye {
        Point centre;
        double rx = 5;
        double ry = 6.5;
        double open = 1;  // 1 open, 0 shut, above 1 staring
        double lookX = 0; // -1 .. 1
        double lookY = 0;
        double lid = 0;     // slant of the upper lid in degrees, positive: the inner corner lower
        bool inner = false; // the inner corner lies to the right (true) or to the left
    };
    static void eye(Canvas& c, const Eye& e, std::uint32_t skin);

    /// A brow from its inner to its outer end, `thickness` at its widest, bent by `arch`
    /// (positive: up).
    static void brow(Canvas& c, Point inner, Point outer, double thickness, double arch, std::uint32_t colour);

    struct Mouth {
        Point centre;
        double width = 14;
        double open = 0;  // 0 shut .. 1 a full shout
        double curve = 0; // +1 a grin, -1 a scowl
        double teeth = 0; // 0 none .. 1 clenched teeth bared
        double skew = 0;  // one corner pulled up (positive: the right corner)
    };
    static void mouth(Canvas& c, const Mouth& m, std::uint32_t lip);

    /// A puff of steam of radius r; `phase` 0..1 grows and thins it as it rises.
    static void steam(Canvas& c, Point at, double r, double phase);
    /// A drop of sweat hanging at `at`, `size` tall.
    static void sweat(Canvas& c, Point at, double size, double degrees = 0);
    /// The four-cornered throbbing vein of a cartoon temper, `size` across.
    static void vein(Canvas& c, Point at, double size);
    /// Short arcs around a point that shakes.
    static void shakeMarks(Canvas& c, Point at, double radius, double fromDegrees, double toDegrees, int count);
};

} // namespace zozizav
