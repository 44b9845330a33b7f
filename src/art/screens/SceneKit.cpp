/*
 * Draws pieces of landscape, fire and smoke straight onto a Canvas and keeps nothing between
 * calls. Movement comes from the caller, who passes a new phase, life time, wing position or angle
 * for each frame. Pieces with random detail seed their own generator on each call, so the same
 * seed gives the same shapes and nothing flickers between frames. Pieces that stroke lines
 * themselves switch the line off afterwards, so the next fill gets no stray outline.
 */
#include "art/screens/SceneKit.hpp"

#include "art/actors/ActorKit.hpp"
#include "art/board/BoardKit.hpp"
#include "art/board/Palette.hpp"
#include "art/kit/Colour.hpp"
#include "art/kit/Rng.hpp"
#include "art/screens/UiKit.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zozizav {

namespace {
constexpr double PI = std::numbers::pi;
} // namespace

void SceneKit::sky(Canvas& c, double x, double y, double w, double h, std::uint32_t top, std::uint32_t bottom)
{
    c.noLine();
    c.linear({{top, 1, 0}, {Colour::mix(top, bottom, 0.6), 1, 0.55}, {bottom, 1, 1}}, {x + w / 2, y},
             {x + w / 2, y + h});
    c.rect(x, y, w, h);
    c.end();
}

void SceneKit::hills(Canvas& c, double x, double w, double crest, double swell, double bottom, std::uint32_t colour,
                     unsigned seed, double ink)
{
    Rng rng(seed);
    std::vector<Point> top;
    // One half wave for each 90 units of width and at least two: a width of 300 gives 3.
    const int bumps = std::max(2, int(w / 90));
    const double p1 = rng.range(0, 2 * PI), p2 = rng.range(0, 2 * PI);
    for (int i = 0; i <= 48; ++i) {
        const double u = double(i) / 48;
        // The weights add up to 1, so the crest stays within swell of its middle height. The 2.3
        // keeps the second wave out of step with the first, which makes the hills uneven.
        const double yy =
            crest - swell * (0.6 * std::sin(u * bumps * PI + p1) + 0.4 * std::sin(u * bumps * 2.3 * PI + p2));
        top.push_back({x + u * w, yy});
    }
    // The copy gets the two bottom corners for the fill, while top stays an open line for the
    // highlight along the crest.
    std::vector<Point> shape = top;
    shape.push_back({x + w, bottom});
    shape.push_back({x, bottom});
    if (ink > 0) {
        c.line(ink, Palette::INK, 0.8);
    }
    c.linear({{Colour::lighter(colour, 0.12), 1, 0}, {colour, 1, 0.35}, {Colour::darker(colour, 0.18), 1, 1}},
             {x + w / 2, crest - swell}, {x + w / 2, bottom});
    c.polygon(shape);
    c.end();
    c.noLine();
    c.line(1.5, Colour::lighter(colour, 0.3), 0.5);
    c.polyline(top);
    c.noLine();
}

void SceneKit::field(Canvas& c, double x, double w, double top, double bottom, std::uint32_t soil, std::uint32_t crop,
                     unsigned seed)
{
    c.noLine();
    c.linear({{Colour::lighter(soil, 0.1), 1, 0}, {soil, 1, 1}}, {x + w / 2, top}, {x + w / 2, bottom});
    c.rect(x, top, w, bottom - top);
    c.end();
    Rng rng(seed);
    const double vanish = x + w * rng.range(0.35, 0.65);
    // The width has to be at least 16, because the spacing below divides by this count.
    const int rows = int(w / 16);
    // Each row runs from near the vanishing point down to the bottom, cut to the field's sides.
    auto row = [&](double x0, double y0, double x1, double y1) {
        double t0 = 0, t1 = 1;
        const double dx = x1 - x0;
        // A nearly upright row has no usable dx to divide by, so it is either kept whole or
        // dropped.
        if (std::abs(dx) > 1e-9) {
            // Where the row crosses the two sides, as fractions of its length. In a field from 0
            // to 100, a row from 50 to 150 gives -0.5 and 0.5, so it is drawn from 0 to 0.5 and
            // ends at 100.
            const double ta = (x - x0) / dx, tb = (x + w - x0) / dx;
            t0 = std::max(t0, std::min(ta, tb));
            t1 = std::min(t1, std::max(ta, tb));
        } else if (x0 < x || x0 > x + w) {
            return;
        }
        // The stretch between the sides is empty: the row passes the field by.
        if (t1 <= t0) {
            return;
        }
        c.moveTo(x0 + dx * t0, y0 + (y1 - y0) * t0);
        c.lineTo(x0 + dx * t1, y0 + (y1 - y0) * t1);
    };
    // Rows start well outside both sides at the bottom, since the slanting ones enter the field
    // higher up and fill its upper corners.
    for (int k = -rows; k <= 2 * rows; ++k) {
        const double bx = x + k * (w / rows) * 1.6;
        // The top end keeps 12 hundredths of the distance from the vanishing point: 100 away at
        // the bottom becomes 12 at the top.
        const double tx = vanish + (bx - vanish) * 0.12;
        c.line(std::max(1.0, (bottom - top) / 14), crop, 0.85);
        row(tx, top + 1, bx, bottom);
        c.line(1, Colour::lighter(crop, 0.35), 0.5);
        row(tx - 0.5, top + 1, bx - 1.5, bottom);
    }
    c.noLine();
}

void SceneKit::water(Canvas& c, double x, double y, double w, double h, double phase)
{
    c.noLine();
    c.linear({{Palette::WATER_SHALLOW, 1, 0}, {Palette::WATER, 1, 0.4}, {Palette::WATER_DEEP, 1, 1}}, {x + w / 2, y},
             {x + w / 2, y + h});
    c.rect(x, y, w, h);
    c.end();
    c.fill(Palette::BANK, 0.9);
    c.rect(x, y - 1.5, w, 2.5);
    c.end();
    // A fixed seed gives each call the same ripples, so between frames just the phase moves them.
    Rng rng("ripples");
    for (int i = 0; i < int(w * h / 500) + 3; ++i) {
        // Each ripple drifts at its own speed and wraps round at the right side. fmod keeps the
        // sign of its input, so a phase of zero or more keeps the ripple within the box.
        const double rx = x + std::fmod(rng.range(0, w) + phase * rng.range(6, 14), w);
        const double ry = y + 4 + rng.range(0, h - 6);
        // Ripples lower in the box count as nearer and grow longer, from about half their length
        // at the top to one and a half at the bottom.
        const double len = rng.range(6, 16) * (0.5 + (ry - y) / h);
        c.line(1.1, Palette::WATER_SHINE, rng.range(0.45, 0.85));
        c.moveTo(std::max(x + 1, rx - len / 2), ry);
        c.lineTo(std::min(x + w - 1, rx + len / 2), ry);
    }
    c.noLine();
}

void SceneKit::cloud(Canvas& c, double cx, double cy, double r, double alpha)
{
    c.noLine();
    // The grey underside goes first, so that the white lobes cover its upper part.
    c.fill(0x8FA6B8, 0.25 * alpha);
    c.ellipse(cx + 2, cy + r * 0.35, r * 1.7, r * 0.45);
    c.end();
    // Each lobe is its centre's x and y and its radius, in units of r.
    const double lobes[][3] = {{-1.0, 0.1, 0.55}, {-0.35, -0.25, 0.75}, {0.45, -0.1, 0.65}, {1.05, 0.15, 0.45}};
    for (const auto& l : lobes) {
        c.radial({{0xFFFFFF, alpha, 0}, {0xF4F8FB, alpha, 0.6}, {0xD5E1EA, alpha, 1}},
                 {cx + l[0] * r - r * 0.1, cy + l[1] * r - r * 0.2}, l[2] * r * 1.3, l[2] * r * 1.3);
        c.circle(cx + l[0] * r, cy + l[1] * r, l[2] * r);
        c.end();
    }
    // A flat bar across the lobes joins them into one body and fills the gaps between them.
    c.fill(0xFFFFFF, alpha);
    c.roundRect(cx - r * 1.3, cy - r * 0.1, r * 2.6, r * 0.5, r * 0.25);
    c.end();
}

void SceneKit::pipeline(Canvas& c, double x0, double x1, double y, double r, double span)
{
    BoardKit::softShadow(c, (x0 + x1) / 2, y + r + 1, (x1 - x0) / 2 + 4, r * 0.5, 0.3);
    c.line(1.4, Palette::INK_METAL);
    c.linear({{Palette::PIPE_DARK, 1, 0},
              {Palette::PIPE_LIGHT, 1, 0.28},
              {Palette::PIPE_MID, 1, 0.55},
              {Palette::PIPE_DARK, 1, 1}},
             {(x0 + x1) / 2, y - r}, {(x0 + x1) / 2, y + r});
    c.rect(x0, y - r, x1 - x0, 2 * r);
    c.end();
    c.noLine();
    c.fill(Palette::PIPE_SHINE, 0.7);
    c.rect(x0, y - r * 0.55, x1 - x0, std::max(0.8, r * 0.18));
    c.end();
    // The first flange stands half a span in: from 0 to 300 with span 100 they come at 50, 150 and
    // 250. The span must be above zero, or the loop would not end.
    for (double fx = x0 + span / 2; fx < x1; fx += span) {
        c.line(1.2, Palette::INK_METAL);
        c.linear({{Palette::FLANGE_LIGHT, 1, 0}, {Palette::FLANGE, 1, 0.5}, {Palette::FLANGE_DARK, 1, 1}},
                 {fx - r * 0.4, y - r * 1.3}, {fx + r * 0.4, y + r * 1.3});
        c.roundRect(fx - r * 0.35, y - r * 1.3, r * 0.7, r * 2.6, r * 0.2);
        c.end();
        c.noLine();
    }
}

void SceneKit::smoke(Canvas& c, double cx, double cy, double r, double t, std::uint32_t tone)
{
    // Opacity falls from 0.75 to nothing over the life of the puff; the last faint trace is not
    // drawn.
    const double a = 0.75 * (1 - t);
    if (a <= 0.01) {
        return;
    }
    ActorKit::puff(c, cx, cy, r, 7, t * 3, Colour::lighter(tone, 0.35), Colour::darker(tone, 0.2),
                   Colour::darker(tone, 0.5), a, 1, a);
}

void SceneKit::blast(Canvas& c, double cx, double cy, double r, double t, unsigned seed)
{
    Rng rng(seed);
    // The burst reaches its full radius after a third of its life, starting from 0.35 of it.
    const double grow = std::min(1.0, t * 3);
    const double rr = r * (0.35 + 0.65 * grow);
    if (t < 0.75) {
        // Heat runs from 1 down to 0 at t = 0.75. The square roots below hold the fire bright for
        // longer: at heat 0.25 the opacity is still half.
        const double heat = 1 - t / 0.75;
        c.noLine();
        c.radial({{0xFFF6C8, 0.7 * heat, 0}, {0xFFB030, 0.4 * heat, 0.5}, {0xFF6010, 0, 1}}, {cx, cy}, rr * 1.8,
                 rr * 1.8);
        c.circle(cx, cy, rr * 1.8);
        c.end();
        ActorKit::puff(c, cx, cy, rr, 9, seed * 0.1 + t, 0xFFE27A, 0xE8541C, 0x6E1E0A, 0.95 * std::sqrt(heat));
        ActorKit::puff(c, cx, cy - rr * 0.1, rr * 0.55, 7, seed * 0.2 - t, 0xFFFBE6, 0xFFB02E, 0xB05010,
                       std::sqrt(heat), 0.8, 0.5);
    }
    // Smoke rolls up as the fire dies; sparks fly out.
    for (int k = 0; k < 3; ++k) {
        // The three puffs start at t = 0.25, 0.35 and 0.45 and age at the same rate, so at t = 1
        // the last has reached just 0.73 and has not faded out.
        const double st = std::clamp((t - 0.25 - k * 0.1) / 0.75, 0.0, 1.0);
        if (st > 0) {
            smoke(c, cx + (k - 1) * r * 0.45, cy - r * 0.3 - st * r * 1.2, r * (0.45 + st * 0.5), st, 0x6E6A66);
        }
    }
    for (int k = 0; k < 10; ++k) {
        // Angle and spread come from the seed, so a spark keeps its direction from frame to frame
        // while its distance grows with t.
        const double a = rng.range(0, 2 * PI), d = rr * (0.8 + t * 1.6) * rng.range(0.8, 1.3);
        if (t < 0.6) {
            ActorKit::sparkle(c, cx + std::cos(a) * d, cy + std::sin(a) * d - t * 10, 2.5 * (1 - t), 0xFFE58A,
                              1 - t / 0.6);
        }
    }
}

void SceneKit::stand(Canvas& c, double x, double y, double scale, const std::function<void(Canvas&)>& draw, bool flip)
{
    // Puts the cell's point (32.5, 60) on (x, y): at scale 2 the origin moves 65 left and 120 up.
    // Mirrored, x runs backwards, so the origin moves right instead.
    Canvas k = c.translated(x - 32.5 * scale * (flip ? -1 : 1), y - 60 * scale).scaled(flip ? -scale : scale, scale);
    draw(k);
}

void SceneKit::bird(Canvas& c, double cx, double cy, double w, double flap, std::uint32_t colour)
{
    // The wing tips move by up to 0.3 of the span, above the body at flap 1 and below it at -1;
    // the body stays at (cx, cy).
    const double h = w * 0.3 * flap;
    c.line(std::max(1.2, w / 9), colour);
    c.moveTo(cx - w / 2, cy - h);
    c.curveTo(cx - w / 4, cy - h - w * 0.12, cx, cy);
    c.curveTo(cx + w / 4, cy - h - w * 0.12, cx + w / 2, cy - h);
    c.noLine();
}

void SceneKit::tufts(Canvas& c, double x0, double x1, double y, double height, unsigned seed)
{
    Rng rng(seed);
    for (double x = x0; x < x1; x += rng.range(9, 22)) {
        BoardKit::tuft(c, x, y + rng.range(-2, 2), height * rng.range(0.7, 1.2), Palette::GRASS_DARK,
                       Palette::GRASS_LIGHT, rng);
    }
}

void SceneKit::windmillTower(Canvas& c, double x, double base, double s)
{
    const double top = base - 114 * s;
    BoardKit::softShadow(c, x + 10 * s, base, 34 * s, 6 * s, 0.4);
    c.line(1.6, Palette::INK);
    c.linear({{Palette::WOOD_GREY, 1, 0}, {Palette::WOOD_GREY_DARK, 1, 1}}, {x - 20 * s, top}, {x + 20 * s, base});
    // The point at top + 16 * s cuts a notch from below, which leaves two splayed legs.
    c.polygon({{x - 5 * s, top},
               {x + 5 * s, top},
               {x + 22 * s, base},
               {x + 15 * s, base},
               {x, top + 16 * s},
               {x - 15 * s, base},
               {x - 22 * s, base}});
    c.end();
    c.noLine();
    c.line(std::max(1.0, 1.6 * s), Palette::WOOD_GREY_DARK);
    for (int k = 1; k < 5; ++k) {
        // Half the width grows from 5 at the top to 22 at the base, as the outer edges of the legs
        // do, so the crosspieces end on them.
        const double y = top + (base - top) * k / 5, half = (5 + 17 * k / 5.0) * s;
        c.moveTo(x - half, y);
        c.lineTo(x + half, y);
        if (k < 4) {
            const double y2 = top + (base - top) * (k + 1) / 5, half2 = (5 + 17 * (k + 1) / 5.0) * s;
            c.moveTo(x - half, y);
            c.lineTo(x + half2, y2);
        }
    }
    c.noLine();
    // The tail vane.
    const double hy = top - 6 * s;
    c.line(1.3, Palette::INK);
    c.fill(Palette::BARN);
    c.polygon({{x + 4 * s, hy - 2 * s}, {x + 40 * s, hy - 12 * s}, {x + 44 * s, hy + 8 * s}, {x + 4 * s, hy + 4 * s}});
    c.end();
    c.noLine();
}

void SceneKit::windmillWheel(Canvas& c, double x, double base, double s, double angle)
{
    // The hub lies 120 * s above the base, level with the tail vane that windmillTower draws. Both
    // need the same x, base and s to fit together.
    const double cx = x - 2 * s, cy = base - 120 * s, r = 38 * s;
    for (int k = 0; k < 12; ++k) {
        const double a = angle + k * PI / 6;
        const double ca = std::cos(a), sa = std::sin(a);
        c.line(1.2, Palette::INK);
        // Blades 0, 3, 6 and 9 take the barn colour, so the wheel looks the same after each
        // quarter turn, and a loop has to cover whole quarter turns.
        c.fill(k % 3 ? 0xE9E4D6 : Palette::BARN_LIGHT);
        // (ca, sa) points along the blade and (-sa, ca) across it; the blade widens from 3.5 * s
        // near the hub to 8 * s at the rim.
        c.polygon({{cx + ca * 8 * s - sa * 2 * s, cy + sa * 8 * s + ca * 2 * s},
                   {cx + ca * r - sa * 6.5 * s, cy + sa * r + ca * 6.5 * s},
                   {cx + ca * r + sa * 1.5 * s, cy + sa * r - ca * 1.5 * s},
                   {cx + ca * 8 * s + sa * 1.5 * s, cy + sa * 8 * s - ca * 1.5 * s}});
        c.end();
        c.noLine();
    }
    c.line(std::max(1.0, 2 * s), Palette::WOOD_GREY_DARK);
    c.circle(cx, cy, r - 10 * s);
    c.noLine();
    UiKit::rivet(c, cx, cy, std::max(2.0, 5 * s));
}

} // namespace zozizav
