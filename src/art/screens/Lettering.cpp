/*
 * Draws the title word from seven letter outlines held in units of u, with the baseline at zero
 * and heights negative. word and shine both go through draw, whose letters flag picks either the
 * full stack of passes, from shadow to gloss, or the moving highlight alone. Both build the same
 * parts at the same origins, so a highlight fits a word drawn earlier with equal x, y and u. width
 * keeps its own list of advances, which must change together with the letters in draw.
 */
#include "art/screens/Lettering.hpp"

#include "art/kit/Colour.hpp"
#include "art/screens/ScreenPalette.hpp"
#include "art/screens/UiKit.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace zozizav {

using platform::Point;
using P = ScreenPalette;

namespace {

// Both are in letter units and so grow with u. width and draw share them, which keeps the measured
// width equal to the drawn one.
constexpr double STROKE = 0.34;
constexpr double GAP = 0.1;

std::vector<Point> scaled(const std::vector<Point>& pts, double u, double ox, double oy)
{
    std::vector<Point> out;
    for (const Point& p : pts) {
        out.push_back({ox + p.x * u, oy + p.y * u});
    }
    return out;
}

// A Z of w x h in letter units, its diagonal as thick as its bars.
std::vector<Point> zed(double w, double h)
{
    // off is the diagonal's horizontal width: it covers 0 to off at the lower bar and w - off to w
    // at the upper one, 0.609 for w = 1.05. Both slanted edges have the same slope, so the width
    // stays constant.
    const double s = STROKE, off = w * 0.58;
    return {{0, -h}, {w, -h}, {w, -h + s}, {off, -s}, {w, -s}, {w, 0}, {0, 0}, {0, -s}, {w - off, -h + s}, {0, -h + s}};
}

} // namespace

// Adds seven advances and the six gaps between them: 5.95 + 0.6 gives 6.55 u, or 655 at u = 100.
double Lettering::width(double u)
{
    const double advances[] = {1.05, 1.0, 0.82, STROKE, 0.82, 0.98, 0.94};
    double w = 0;
    for (double a : advances) {
        w += a;
    }
    return (w + GAP * 6) * u;
}

void Lettering::word(Canvas& c, double x, double y, double u)
{
    draw(c, x, y, u, true, -1);
}

void Lettering::shine(Canvas& c, double x, double y, double u, double at)
{
    draw(c, x, y, u, false, at);
}

// shine is read only when letters is false, which is why word can pass -1; outside 0..1 the
// highlight draws nothing.
void Lettering::draw(Canvas& c, double x, double y, double u, bool letters, double shine)
{
    const double s = STROKE;
    const double rr = 0.09; // corner rounding, in letter units
    // Each part: draws its outline at a letter's origin (ox, oy).
    using Part = std::function<void(Canvas&, double ox, double oy)>;
    // A part only lays a path: the pass that calls it sets line and fill before and calls end
    // after, so one outline serves every pass.
    auto polygonPart = [u, rr](std::vector<Point> pts) -> Part {
        return [pts = std::move(pts), u, rr](Canvas& k, double ox, double oy) {
            UiKit::roundedPath(k, scaled(pts, u, ox, oy), rr * u);
        };
    };
    // Both ellipses are centred ry above the baseline, so the outer one touches it. The ring is
    // slightly thinner at top and bottom than at the sides: 0.313 against 0.34.
    auto ringPart = [u](double cx, double rx, double ry, double t) -> Part {
        return [=](Canvas& k, double ox, double oy) {
            k.ellipse(ox + cx * u, oy - ry * u, rx * u, ry * u);
            k.ellipse(ox + cx * u, oy - ry * u, (rx - t) * u, (ry - t * 0.92) * u);
        };
    };
    auto stemPart = [u](double x0, double top, double w) -> Part {
        return [=](Canvas& k, double ox, double oy) {
            k.roundRect(ox + x0 * u, oy + top * u, w * u, -top * u, w * u * 0.45);
        };
    };
    auto dotPart = [u](double cx, double cy, double r) -> Part {
        return [=](Canvas& k, double ox, double oy) { k.circle(ox + cx * u, oy + cy * u, r * u); };
    };
    struct Letter {
        double advance;
        std::vector<Part> parts;
    };
    const std::vector<Letter> glyphs{
        {1.05, {polygonPart(zed(1.05, 1.42))}},
        {1.0, {ringPart(0.5, 0.5, 0.52, s)}},
        {0.82, {polygonPart(zed(0.82, 1.0))}},
        {s, {stemPart(0, -1, s), dotPart(s / 2, -1.32, s * 0.58)}},
        {0.82, {polygonPart(zed(0.82, 1.0))}},
        {0.98, {ringPart(0.47, 0.47, 0.52, s), stemPart(0.98 - s, -1, s)}},
        {0.94,
         {polygonPart(
             {{0, -1}, {s * 1.15, -1}, {0.47, -0.33}, {0.94 - s * 1.15, -1}, {0.94, -1}, {0.6, 0}, {0.34, 0}})}},
    };
    // Where each letter stands.
    std::vector<Point> origins;
    double ox = x;
    for (const Letter& l : glyphs) {
        origins.push_back({ox, y});
        ox += (l.advance + GAP) * u;
    }
    const double top = y - 1.45 * u, bottom = y;
    const double depth = u * 0.11;
    // Finishes a pass over the whole word before the next begins, so a letter's shadow or edge
    // cannot cover its neighbour's face.
    auto each = [&](const std::function<void(const Part&, Point)>& fn) {
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            for (const Part& part : glyphs[i].parts) {
                fn(part, origins[i]);
            }
        }
    };
    if (!letters) {
        if (shine >= 0 && shine <= 1) {
            // ox already includes the gap after the last letter, so span is 6.65 u + 2 u, and sx
            // runs from x - u to x + 7.65 u.
            const double span = ox - x + u * 2;
            const double sx = x - u + span * shine;
            const Point from{sx - u * 0.8, top}, to{sx + u * 0.8, bottom};
            // The gradient is clear outside 0.4 .. 0.6 of its way: a letter wholly outside that
            // band would draw nothing, and is left out so that the shine covers only where it is.
            auto along = [&](double px, double py) {
                // Projects a point onto the line between from and to: 0 at from, 1 at to, the same
                // scale as the gradient's stops.
                const double dx = to.x - from.x, dy = to.y - from.y;
                return ((px - from.x) * dx + (py - from.y) * dy) / (dx * dx + dy * dy);
            };
            for (std::size_t i = 0; i < glyphs.size(); ++i) {
                // The margin also takes in the dot over the stem, which reaches 1.517 u above the
                // baseline while top is at 1.45 u.
                const double margin = 0.15 * u;
                const double x0 = origins[i].x - margin, x1 = origins[i].x + glyphs[i].advance * u + margin;
                const double y0 = top - margin, y1 = bottom + margin;
                // The projection is linear, so its extremes over the letter's box lie at the
                // corners and four samples are enough.
                const double lo = std::min({along(x0, y0), along(x1, y0), along(x0, y1), along(x1, y1)});
                const double hi = std::max({along(x0, y0), along(x1, y0), along(x0, y1), along(x1, y1)});
                if (hi <= 0.4 || lo >= 0.6) {
                    continue;
                }
                for (const Part& part : glyphs[i].parts) {
                    c.linear({{0xFFFFFF, 0, 0},
                              {0xFFFFFF, 0, 0.4},
                              {0xFFFFFF, 0.75, 0.5},
                              {0xFFFFFF, 0, 0.6},
                              {0xFFFFFF, 0, 1}},
                             from, to);
                    part(c, origins[i].x, origins[i].y);
                    c.end();
                }
            }
        }
        return;
    }
    // A soft shadow on what lies behind, then the extruded edge, darker as it goes back.
    const int layers = 6;
    each([&](const Part& part, Point o) {
        c.noLine();
        for (int k = 0; k < 3; ++k) {
            c.fill(P::SHADOW, 0.12);
            part(c, o.x + depth * 1.4 + k * 2, o.y + depth * 2.2 + k * 2);
            c.end();
        }
    });
    // Runs from the farthest layer to the nearest, so each covers the one behind. At u = 100 depth
    // is 11: k = 6 is shifted by (6.6, 11), k = 1 by (1.1, 1.83).
    for (int k = layers; k >= 1; --k) {
        const double t = double(k) / layers;
        const std::uint32_t tone = Colour::mix(P::STEEL_MID, P::STEEL_DEEP, t);
        each([&](const Part& part, Point o) {
            c.line(2.4, P::INK_METAL);
            c.fill(tone);
            part(c, o.x + depth * t * 0.6, o.y + depth * t);
            c.end();
            c.noLine();
        });
    }
    // The ink outline as a union of every part, then the faces over it.
    each([&](const Part& part, Point o) {
        c.line(5, P::INK_METAL);
        c.fill(P::INK_METAL);
        part(c, o.x, o.y);
        c.end();
        c.noLine();
    });
    each([&](const Part& part, Point o) {
        c.noLine();
        // The gradient spans the word's full height and not each part's, so a small letter's top
        // starts 0.31 of the way down it.
        c.linear({{P::BRASS_LIGHT, 1, 0},
                  {P::BRASS_LIGHT, 1, 0.3},
                  {P::BRASS, 1, 0.62},
                  {0xD0781A, 1, 0.86},
                  {P::BRASS_DARK, 1, 1}},
                 {x + (ox - x) / 2, top}, {x + (ox - x) / 2, bottom});
        part(c, o.x, o.y);
        c.end();
    });
    // A gloss over the upper half of the small letters.
    each([&](const Part& part, Point o) {
        c.linear({{0xFFFFFF, 0.5, 0}, {0xFFFFFF, 0.28, 0.45}, {0xFFFFFF, 0, 0.5}, {0xFFFFFF, 0, 1}},
                 {x + (ox - x) / 2, y - u}, {x + (ox - x) / 2, y});
        part(c, o.x, o.y);
        c.end();
    });
}

} // namespace zozizav
