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

/// A see-through gas puff with a darker rim and a curl inside.
void gasPuff(Canvas& c, double cx, double cy, double r, double phase, double alpha, int lobes = 9)
{
    K::puff(c, cx, cy, r, lobes, phase, P::GAS_CORE, P::GAS, P::GAS_INK, alpha, 1.4, std::min(1.0, alpha * 1.6));
    if (r > 7) {
        c.end();
        c.line(1.0, P::GAS_EDGE, alpha * 1.2);
        c.arc(cx + r * 0.1, cy + r * 0.05, r * 0.42, phase, phase + 3.6, true);
        c.noLine();
    }
}

} // namespace

void GasDrawer::leak(Canvas& c, int frame)
{
    const double u = double(frame) / (LEAK_FRAMES - 1);
    const double cx = 50, cy = 50;
    const double grow = std::pow(u, 0.7);
    const double r = 9 + 33 * grow;
    const double phase = frame * 0.045;
    // Outer cloud, then billows round it that roll slowly, then the bright middle.
    gasPuff(c, cx, cy, r, phase, 0.42 + 0.1 * grow, 11);
    const int billows = 3 + int(grow * 3);
    for (int i = 0; i < billows; ++i) {
        const double a = phase * 0.6 + i * 2 * PI / billows;
        const double d = r * 0.55;
        gasPuff(c, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.85, r * 0.38, -phase + i, 0.32, 7);
    }
    gasPuff(c, cx, cy - 1, r * 0.45, -phase * 1.5, 0.45, 8);
    // The jet hissing out of the crack, flickering.
    const double flick = std::sin(frame * 1.9) * 1.2;
    const double len = 10 + 8 * grow;
    c.end();
    c.line(1.0, P::GAS_INK, 0.85);
    c.linear({{P::GAS_GLOW, 0.9, 0}, {P::GAS_CORE, 0.5, 1}}, {cx, cy}, {cx + len * 0.5, cy - len});
    c.moveTo(cx - 1.5, cy + 1);
    c.curveTo(cx + 2 + flick, cy - len * 0.6, cx + len * 0.45 + flick, cy - len);
    c.lineTo(cx + len * 0.75 + flick, cy - len * 0.8);
    c.curveTo(cx + 4, cy - len * 0.3, cx + 1.5, cy + 1.2);
    c.lineTo(cx - 1.5, cy + 1);
    c.end();
    c.noLine();
    // Wisps breaking off at the rim.
    for (int i = 0; i < 4; ++i) {
        const double k = std::fmod(frame * 0.02 + i * 0.25, 1.0);
        const double a = i * 1.7 + 0.5;
        const double d = r * (0.85 + 0.3 * k);
        gasPuff(c, cx + std::cos(a) * d, cy + std::sin(a) * d - k * 4, 2.5 + 2 * grow, i + frame * 0.1, 0.45 * (1 - k) + 0.15,
                6);
    }
}

void GasDrawer::dissipate(Canvas& c, int frame)
{
    const double u = double(frame) / (DISSIPATE_FRAMES - 1);
    const double cx = 40, cy = 40;
    const double burst = K::ease(u * 2.2);
    const double alpha = 0.62 - 0.27 * u;
    // A puff that bursts and breaks into wisps drifting off and up.
    gasPuff(c, cx, cy - u * 4, 10 + 12 * burst - 6 * u, frame * 0.1, alpha, 9);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * PI / 5 - PI / 2 + 0.3;
        const double d = 6 + 24 * K::ease(u);
        const double r = 7 - 2.5 * u;
        gasPuff(c, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.8 - u * 8, r, i + frame * 0.15, alpha * 0.9, 7);
    }
}

} // namespace zozizav
