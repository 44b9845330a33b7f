#include "art/actors/BombDrawer.hpp"

#include "art/actors/ActorKit.hpp"
#include "art/actors/ActorPalette.hpp"
#include "art/kit/Colour.hpp"

#include <cmath>
#include <numbers>
#include <vector>

namespace zozizav {

using K = ActorKit;
using P = ActorPalette;
using platform::Point;

namespace {

constexpr double PI = std::numbers::pi;
constexpr std::uint32_t INK = P::INK;

// The ticking bomb's middle stick stands at x 32; the timer's screen is the game's
// digit box, (21, 25) to (41, 45).
constexpr double MIDDLE_X = 32;
constexpr double MIDDLE_Y = 34;

void stick(Canvas& c, double x, double top, double bottom, double soot)
{
    const std::uint32_t red = Colour::mix(P::DYNAMITE, 0x3A2A26, soot);
    const std::uint32_t light = Colour::mix(P::DYNAMITE_LIGHT, 0x5A4A44, soot);
    const std::uint32_t dark = Colour::mix(P::DYNAMITE_DARK, 0x1A1210, soot);
    const double w = 4.8;
    c.end();
    c.line(K::LINE, INK);
    c.linear({{light, 1, 0}, {red, 1, 0.45}, {dark, 1, 1}}, {x - w, top}, {x + w, top});
    c.moveTo(x - w, bottom - 1.5);
    c.lineTo(x - w, top + 1.5);
    c.curveTo(x - w, top - 1, x, top - 1);
    c.curveTo(x + w, top - 1, x + w, top + 1.5);
    c.lineTo(x + w, bottom - 1.5);
    c.curveTo(x + w, bottom + 0.8, x, bottom + 0.8);
    c.curveTo(x - w, bottom + 0.8, x - w, bottom - 1.5);
    c.end();
    c.noLine();
    // The paper's seam and the cap.
    K::stroke(c, {{x - w * 0.4, top + 3}, {x - w * 0.4, bottom - 2}}, 0.6, light, 0.7);
    K::oval(c, x, top + 0.3, w * 0.75, 1.3, Colour::mix(0xE8D8B0, 0x4A4038, soot), Colour::mix(0xB8A070, 0x2A2420, soot),
            INK, 0.8);
}

} // namespace

void BombDrawer::bundle(Canvas& c, double cx, double cy, double soot)
{
    const double dx = cx - MIDDLE_X, dy = cy - MIDDLE_Y;
    Canvas b = c.translated(dx, dy);
    K::shadow(b, 32, 56, 22, 3.8, 0.35);
    stick(b, 16.5, 14, 55, soot);
    stick(b, 47.5, 14, 55, soot);
    stick(b, 26.5, 12, 55.5, soot);
    stick(b, 37.5, 12, 55.5, soot);
    // Tape round the bundle, above and below the timer.
    const std::uint32_t tape = Colour::mix(P::TAPE, 0x3A3634, soot);
    for (const double y : {16.0, 49.5}) {
        K::slab(b, {{11, y}, {53, y}, {53, y + 3}, {11, y + 3}}, Colour::lighter(tape, 0.25), Colour::darker(tape, 0.25),
                INK, 0.9);
    }
    // Wires from the timer to the caps.
    K::limb(b, {{20, 30}, {8.5, 24}, {12, 12.5}, {16.5, 13}}, 1.1, Colour::mix(0xD83A2A, 0x3A2A26, soot), INK, 0.5);
    K::limb(b, {{44, 30}, {55.5, 24}, {52, 12.5}, {47.5, 13}}, 1.1, Colour::mix(0x2E6AD0, 0x2A2A34, soot), INK, 0.5);
    // The timer: a slim bezel round the digit's screen.
    b.line(K::LINE, INK);
    b.linear({{0x5A626C, 1, 0}, {P::TIMER, 1, 0.5}, {0x121418, 1, 1}}, {19.2, 23.2}, {44.8, 47});
    b.roundRect(19.2, 23.2, 23.6, 23.6, 2.6);
    b.end();
    b.noLine();
    b.line(0.8, 0x000000);
    b.fill(P::SCREEN);
    b.roundRect(21, 25, 20, 20, 1.6);
    b.end();
    b.noLine();
    // A faint glass shine along the screen's top edge, clear of the digit.
    b.fill(0xFFFFFF, 0.12);
    b.moveTo(22, 26);
    b.lineTo(40, 26);
    b.lineTo(39, 27.6);
    b.lineTo(23, 27.6);
    b.end();
    // Screws.
    for (const Point s : {Point{20.1, 24.1}, Point{41.9, 24.1}, Point{20.1, 45.9}, Point{41.9, 45.9}}) {
        b.fill(0x8A9098);
        b.circle(s.x, s.y, 0.6);
        b.end();
    }
}

void BombDrawer::ticking(Canvas& c, int frame)
{
    // Ten lengths of fuse, each held 15 frames, and a three-frame flicker, so that the
    // animation cache keeps 30 pictures of the 150 frames.
    const int step = frame / 15;
    const int flicker = frame % 3;
    const double fuse = 1 - step / 10.0;
    const double shake = step >= 8 ? (flicker == 1 ? 0.9 : flicker == 2 ? -0.9 : 0) : 0;
    Canvas b = c.translated(shake, 0);
    bundle(b, MIDDLE_X, MIDDLE_Y, 0);
    // The fuse rises from the middle cap and curls; it burns down towards the cap.
    std::vector<Point> path;
    const int n = 14;
    for (int i = 0; i <= n; ++i) {
        const double u = double(i) / n;
        path.push_back({26.5 + std::sin(u * 2.6) * 5.5, 11.5 - u * 10});
    }
    const int keep = 1 + int(std::lround(fuse * (n - 1)));
    std::vector<Point> burning(path.begin(), path.begin() + keep + 1);
    K::limb(b, burning, 1.2, 0xD8C8A0, INK, 0.6);
    const Point tip = burning.back();
    // The spark.
    const double r = 3.2 + flicker * 0.7;
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * PI / 7 + flicker * 0.5;
        const double len = r * (i % 2 ? 1.0 : 0.6);
        K::stroke(b, {tip, {tip.x + std::cos(a) * len, tip.y + std::sin(a) * len}}, 0.9, i % 2 ? P::SPARK : P::SPARK_HOT);
    }
    K::oval(b, tip.x, tip.y, 1.4, 1.4, 0xFFFFFF, P::SPARK, P::SPARK_HOT, 0.6);
    // The lamp blinks faster as the fuse runs down.
    const int period = step < 4 ? 3 : step < 8 ? 2 : 1;
    const bool lit = (frame / period) % 2 == 0 || step >= 9;
    K::oval(b, 39.5, 23.2, 1.5, 1.5, lit ? 0xFF6A50 : 0x6A1A14, lit ? 0xE02A1A : 0x3A0A08, INK, 0.7);
    if (lit) {
        b.fill(0xFF8A6A, 0.35);
        b.circle(39.5, 23.2, 3.2);
        b.end();
    }
}

} // namespace zozizav
