#include "art/board/FillAnimator.hpp"

#include "art/board/BoardKit.hpp"
#include "art/board/Palette.hpp"
#include "art/kit/Rng.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace zozizav {

using platform::Point;

namespace {

constexpr double C = PipePath::HALF;

void gasShading(Canvas& c, const PipePath& path, double half)
{
    const std::vector<Canvas::Stop> stops{{Palette::GAS_EDGE, 1, 0},  {Palette::GAS, 1, 0.28},
                                          {Palette::GAS_CORE, 1, 0.5}, {Palette::GAS, 1, 0.72},
                                          {Palette::GAS_EDGE, 1, 1}};
    if (path.isBend()) {
        const Point a = PipePath::midpoint(path.from()), b = PipePath::midpoint(path.to());
        const Point corner{(path.from() % 2 == 0) ? a.x : b.x, (path.from() % 2 == 1) ? a.y : b.y};
        const double outer = C + half, in = (C - half) / outer, span = 1 - in;
        std::vector<Canvas::Stop> radial;
        for (const auto& s : stops) {
            radial.push_back({s.colour, s.alpha, in + span * s.at});
        }
        c.radial(radial, corner, outer, outer);
    } else {
        const auto s = path.at(0);
        c.linear(stops, {s.p.x + s.normal.x * half, s.p.y + s.normal.y * half},
                 {s.p.x - s.normal.x * half, s.p.y - s.normal.y * half});
    }
}

// The outline of the gas from s0 to its front at s1, the front rounded into a cap `cap`
// long whose rim bubbles with the frame.
std::vector<Point> cappedGas(const PipePath& path, double s0, double s1, const std::function<double(double)>& half,
                             double cap, int frame)
{
    const double sb = std::max(s0, s1 - cap);
    std::vector<Point> out;
    for (double s = s0; s < sb; s += 1) {
        const auto at = path.at(s);
        const double h = half(s);
        out.push_back({at.p.x + at.normal.x * h, at.p.y + at.normal.y * h});
    }
    const double h = half(sb);
    constexpr int N = 18;
    for (int i = 0; i <= N; ++i) {
        const double t = std::numbers::pi * i / N;
        const double bubble = 1 + 0.16 * std::sin(5 * t + frame * 1.3) + 0.08 * std::sin(9 * t - frame * 0.9);
        const auto at = path.at(sb + (s1 - sb) * std::sin(t) * bubble);
        const double lateral = h * std::cos(t);
        out.push_back({at.p.x + at.normal.x * lateral, at.p.y + at.normal.y * lateral});
    }
    for (double s = sb - 1; s >= s0; s -= 1) {
        const auto at = path.at(s);
        const double hh = half(s);
        out.push_back({at.p.x - at.normal.x * hh, at.p.y - at.normal.y * hh});
    }
    return out;
}

// Bubbles boiling on the rim of a front at s1, `h` to each side.
void frontBubbles(Canvas& c, const PipePath& path, double s1, double h, double cap, int frame)
{
    for (int i = 0; i < 4; ++i) {
        const double t = std::numbers::pi * (i + 0.5) / 4;
        const double r = (0.5 + 1.1 * std::abs(std::sin(frame * 0.55 + i * 1.9))) * std::max(1.0, h / 6.5);
        const auto at = path.at(s1 - cap + cap * std::sin(t) - r * 0.4);
        const double lateral = h * std::cos(t) * 0.85;
        c.fill(Palette::GAS_GLOW, 0.8);
        c.circle(at.p.x + at.normal.x * lateral, at.p.y + at.normal.y * lateral, r);
        c.end();
    }
}

} // namespace

void FillAnimator::draw(Canvas& c, PipeDrawer::Piece piece, int entry, int exit, int frame)
{
    if (frame <= 0) {
        return;
    }
    const PipePath path(entry, exit);
    const double len = path.length();
    const bool full = frame >= FULL_FRAME;
    // The front's tip stands exactly on the exit edge at the hand-over frame; the full pipe
    // overruns the edge so that its last pixels are solid.
    const double front = full ? len + 2 : len * frame / double(FULL_FRAME);
    const bool reservoir = PipeDrawer::isReservoir(piece);

    // The gas swells and thins in waves that travel with the flow; at the tile's edges it
    // keeps the bore's width so that it meets the gas of the next piece.
    auto bore = [&](double s) {
        const double u = std::clamp(s / len, 0.0, 1.0);
        return PipeDrawer::BORE - 0.4 + 1.3 * std::sin(std::numbers::pi * u) *
                                            std::sin(2 * std::numbers::pi * (2.5 * u - frame / 16.0));
    };
    const double boreCap = full ? 0 : PipeDrawer::BORE * 1.1;
    c.noLine();
    gasShading(c, path, PipeDrawer::BORE + 1);
    c.polygon(cappedGas(path, -2, front, bore, boreCap, frame));
    c.end();

    const double widest = PipeDrawer::TANK_RADIUS - PipeDrawer::TANK_WALL;
    auto tankHalf = [](double s) { return std::max(0.0, PipeDrawer::tankProfile(s) - PipeDrawer::TANK_WALL); };
    const bool inTank = reservoir && front > PipeDrawer::TANK_START;
    const bool tankFull = front >= PipeDrawer::TANK_END;
    if (inTank) {
        const double top = std::min(front, PipeDrawer::TANK_END);
        gasShading(c, path, widest);
        c.polygon(cappedGas(path, PipeDrawer::TANK_START, top, tankHalf, tankFull ? 0 : widest * 0.6, frame));
        c.end();
    }

    // A shine along the gas, towards the light.
    const double shineEnd = std::min(front - 4, len - 1);
    if (shineEnd > 2) {
        c.line(1.4, Palette::GAS_GLOW, 0.45);
        c.polyline(BoardKit::offsetLine(path, 1, shineEnd, [&](double s) {
            const auto at = path.at(s);
            const double k = std::clamp(-1.8 * (at.normal.x + at.normal.y) * 0.7071, -1.0, 1.0);
            const double half = reservoir ? std::max(PipeDrawer::BORE, tankHalf(s)) : PipeDrawer::BORE;
            return k * half * 0.4;
        }));
        c.noLine();
    }

    // Bubbles drift along with the flow.
    Rng rng(0xF111u + unsigned(entry) * 13u + unsigned(exit) * 5u);
    const double span = std::min(front - 3, len);
    for (int i = 0; i < 5; ++i) {
        const double base = rng.range(0, 65), side = rng.range(-0.6, 0.6), r = rng.range(0.8, 1.5);
        if (span < 6) {
            break;
        }
        const double s = std::fmod(base + frame * 0.9, span - 3);
        const auto at = path.at(s);
        const double half = reservoir ? std::max(PipeDrawer::BORE, tankHalf(s)) : PipeDrawer::BORE;
        const double rr = r * (half > PipeDrawer::BORE ? 1.6 : 1);
        c.fill(Palette::GAS_GLOW, 0.6);
        c.circle(at.p.x + at.normal.x * side * (half - 2), at.p.y + at.normal.y * side * (half - 2), rr);
        c.end();
    }

    // The glowing, boiling front.
    if (!full) {
        const bool tankFront = inTank && !tankFull;
        const double h = tankFront ? widest : PipeDrawer::BORE;
        const double cap = tankFront ? widest * 0.6 : boreCap;
        const auto tip = path.at(front);
        const auto back = path.at(std::max(-2.0, front - 9));
        c.linear({{Palette::GAS_CORE, 0, 0}, {Palette::GAS_GLOW, 0.35, 0.65}, {Palette::GAS_GLOW, 0.75, 1}}, back.p,
                 tip.p);
        c.polygon(cappedGas(path, std::max(tankFront ? PipeDrawer::TANK_START : -2.0, front - 9), front,
                            tankFront ? std::function<double(double)>(tankHalf) : std::function<double(double)>(bore),
                            cap, frame));
        c.end();
        frontBubbles(c, path, front, h, cap, frame);
    }

    // The gas runs inside the pipe: the steel's shine, the tank's badges and the flanges lie over it.
    PipeDrawer::fittings(c, piece);
}

} // namespace zozizav
