#include "art/actors/GasDrawer.hpp"

#include "art/actors/ActorKit.hpp"
#include "art/actors/ActorPalette.hpp"

#include <cmath>
#include <numbers>
#include <vector>

namespace zozizav {

using K = ActorKit;
using P = ActorPalette;
using platform::Point;

namespace {

constexpr double PI = std::numbers::pi;

/// A soft, see-through ball of gas with no outline: bright in the middle, fading to nothing
/// at its rim, so that overlapping balls melt into one cloud.
void softGas(Canvas& c, double cx, double cy, double r, double alpha)
{
    if (r <= 0.2 || alpha <= 0.005) {
        return;
    }
    c.noLine();
    c.radial({{P::GAS_CORE, alpha, 0}, {P::GAS, alpha * 0.7, 0.45}, {P::GAS, alpha * 0.25, 0.78}, {P::GAS, 0, 1}},
             {cx, cy}, r, r);
    c.circle(cx, cy, r);
    c.end();
}

} // namespace

void GasDrawer::leak(Canvas& c, int frame)
{
    const double u = double(frame) / (LEAK_FRAMES - 1);
    const double cx = 50, cy = 52;
    const double grow = std::pow(u, 0.7);
    const double r = 10 + 30 * grow;
    const double t = frame * 0.06;
    // The cloud: a low haze, then slowly rolling lumps of gas that never line up.
    softGas(c, cx, cy + 2, r * 1.05, 0.4 + 0.12 * grow);
    const int lumps = 4 + int(grow * 3);
    for (int i = 0; i < lumps; ++i) {
        const double a = t * 0.5 + i * 2 * PI / lumps + 0.4 * std::sin(i * 2.3);
        const double d = r * (0.35 + 0.12 * std::sin(t + i));
        softGas(c, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.7, r * (0.5 + 0.08 * std::sin(i * 1.7 + t)), 0.36);
    }
    softGas(c, cx, cy - 2, r * 0.45, 0.55);
    // Wisps rising off the top, swaying and fading as they go.
    for (int i = 0; i < 5; ++i) {
        const double k = std::fmod(frame * 0.018 + i * 0.2, 1.0);
        const double x = cx + (i - 2) * r * 0.22 + std::sin(k * 5 + i * 1.3) * 4;
        const double y = cy - r * 0.4 - k * (14 + 16 * grow);
        softGas(c, x, y, (3 + 4 * grow) * (0.7 + 0.6 * k), (0.42 * (1 - k)) * (0.4 + 0.6 * grow));
    }
    // The jet hissing out of the crack, flickering: bright, tapered, no outline.
    const double flick = std::sin(frame * 1.9) * 1.2;
    const double len = 10 + 8 * grow;
    c.noLine();
    c.linear({{P::GAS_GLOW, 0.95, 0}, {P::GAS_CORE, 0.55, 0.6}, {P::GAS_CORE, 0, 1}}, {cx, cy},
             {cx + len * 0.5, cy - len});
    c.moveTo(cx - 1.5, cy + 1);
    c.curveTo(cx + 2 + flick, cy - len * 0.6, cx + len * 0.45 + flick, cy - len);
    c.lineTo(cx + len * 0.75 + flick, cy - len * 0.8);
    c.curveTo(cx + 4, cy - len * 0.3, cx + 1.5, cy + 1.2);
    c.lineTo(cx - 1.5, cy + 1);
    c.end();
}

void GasDrawer::dissipate(Canvas& c, int frame)
{
    const double u = double(frame) / (DISSIPATE_FRAMES - 1);
    const double cx = 40, cy = 40;
    const double burst = K::ease(u * 2.2);
    const double alpha = 0.6 - 0.3 * u;
    // A puff that bursts and breaks into wisps drifting off and up.
    softGas(c, cx, cy - u * 4, 12 + 12 * burst - 6 * u, alpha);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * PI / 5 - PI / 2 + 0.3;
        const double d = 6 + 24 * K::ease(u);
        softGas(c, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.8 - u * 8, 9 - 3 * u, alpha * 0.8);
    }
}

} // namespace zozizav
