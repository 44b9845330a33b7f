#pragma once
// The pieces of the little landscapes that the region photos, the radio
// pictures and the title are made of: skies, rolling hills, fields, water,
// clouds, a stretch of pipeline across the land, smoke and fire; and a way to
// stand any of the board's and the actors' drawings (made for a 65 x 65 cell)
// in a scene at a scale.
#include "art/kit/Canvas.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace zozizav {

class SceneKit {
public:
    SceneKit() = delete;

    using Point = platform::Point;

    /// A sky from `top` to `bottom` colour over the box.
    static void sky(Canvas& c, double x, double y, double w, double h, std::uint32_t top, std::uint32_t bottom);
    /// A range of hills: its crest waves about `crest` by `swell`, filled down to `bottom`,
    /// lit along the crest.
    static void hills(Canvas& c, double x, double w, double crest, double swell, double bottom, std::uint32_t colour,
                      unsigned seed, double ink = 0);
    /// A field of crop rows between `top` and `bottom`, rows converging towards the horizon.
    static void field(Canvas& c, double x, double w, double top, double bottom, std::uint32_t soil, std::uint32_t crop,
                      unsigned seed);
    /// Still water over the box with a lit shore line and ripples; `phase` moves the ripples.
    static void water(Canvas& c, double x, double y, double w, double h, double phase = 0);
    static void cloud(Canvas& c, double cx, double cy, double r, double alpha = 0.9);
    /// A pipeline laid along the ground from (x0, y) to (x1, y), `r` thick, with flanges every
    /// `span`.
    static void pipeline(Canvas& c, double x0, double x1, double y, double r, double span);
    /// A puff of smoke, grey and soft, `t` 0..1 through its life.
    static void smoke(Canvas& c, double cx, double cy, double r, double t, std::uint32_t tone = 0x8C8F91);
    /// A burst of fire of radius r: `t` 0..1 from flash to embers.
    static void blast(Canvas& c, double cx, double cy, double r, double t, unsigned seed);
    /// Draws a 65 x 65 drawing standing at (x, y) — the foot of its cell's middle, (32.5, 60),
    /// goes there — scaled by `scale`, mirrored when `flip`.
    static void stand(Canvas& c, double x, double y, double scale, const std::function<void(Canvas&)>& draw,
                      bool flip = false);
    /// A little bird in flight (a gull-wing stroke) of span `w`, wings at `flap` -1..1.
    static void bird(Canvas& c, double cx, double cy, double w, double flap, std::uint32_t colour = 0x2A231F);
    /// Grass tufts along a line.
    static void tufts(Canvas& c, double x0, double x1, double y, double height, unsigned seed);
    /// A farm windmill's lattice tower standing on (x, base), `s` its scale (1: 115 tall), and
    /// its wheel turned by `angle` radians.
    static void windmillTower(Canvas& c, double x, double base, double s);
    static void windmillWheel(Canvas& c, double x, double base, double s, double angle);
};

} // namespace zozizav
