#include "art/board/FillAnimator.hpp"

#include "art/board/BoardKit.hpp"
#include "art/board/Palette.hpp"
#include "art/kit/Rng.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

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

} // namespace

void FillAnimator::draw(Canvas& c, PipeDrawer::Piece piece, int entry, int exit, int frame)
{
    if (frame <= 0) {
        return;
    }
    const PipePath path(entry, exit);
    const double len = path.length();
    const bool full = frame >= FULL_FRAME;
    // The front stands exactly on the exit edge at the hand-over frame; the full pipe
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
    c.noLine();
    gasShading(c, path, PipeDrawer::BORE + 1);
    c.polygon(BoardKit::ribbon(path, -2, front, bore, 0.5));
    c.end();

    if (reservoir && front > PipeDrawer::TANK_START) {
        const double top = std::min(front, PipeDrawer::TANK_END);
        auto half = [](double s) { return std::max(0.0, PipeDrawer::tankProfile(s) - PipeDrawer::TANK_WALL); };
        const double widest = PipeDrawer::TANK_RADIUS - PipeDrawer::TANK_WALL;
        gasShading(c, path, widest);
        c.polygon(BoardKit::ribbon(path, PipeDrawer::TANK_START, top, half, 0.5));
        c.end();
    }

    // A shine along the gas, towards the light.
    const double shineEnd = std::min(front - 3, len - 1);
    if (shineEnd > 2) {
        c.line(1.6, Palette::GAS_GLOW, 0.55);
        c.polyline(BoardKit::offsetLine(path, 1, shineEnd, [&](double s) {
            const auto at = path.at(s);
            const double k = std::clamp(-1.8 * (at.normal.x + at.normal.y) * 0.7071, -1.0, 1.0);
            const double half = reservoir ? std::max(PipeDrawer::BORE, PipeDrawer::tankProfile(s) - PipeDrawer::TANK_WALL)
                                          : PipeDrawer::BORE;
            return k * half * 0.45;
        }));
        c.noLine();
    }

    // Bubbles drift along with the flow.
    Rng rng(0xF111u + unsigned(entry) * 13u + unsigned(exit) * 5u);
    const double span = std::min(front, len);
    for (int i = 0; i < 5; ++i) {
        const double base = rng.range(0, 65), side = rng.range(-0.6, 0.6), r = rng.range(0.8, 1.5);
        if (span < 6) {
            break;
        }
        const double s = std::fmod(base + frame * 0.9, span - 3);
        const auto at = path.at(s);
        const double half = reservoir ? std::max(PipeDrawer::BORE, PipeDrawer::tankProfile(s) - PipeDrawer::TANK_WALL)
                                      : PipeDrawer::BORE;
        const double rr = r * (half > PipeDrawer::BORE ? 1.6 : 1);
        c.fill(Palette::GAS_GLOW, 0.7);
        c.circle(at.p.x + at.normal.x * side * (half - 2), at.p.y + at.normal.y * side * (half - 2), rr);
        c.end();
    }

    // The glowing front.
    if (!full) {
        const auto tip = path.at(front);
        const auto back = path.at(std::max(-2.0, front - 8));
        c.linear({{Palette::GAS_CORE, 0, 0}, {Palette::GAS_GLOW, 0.45, 0.7}, {Palette::GAS_GLOW, 0.8, 1}}, back.p, tip.p);
        c.polygon(BoardKit::ribbon(path, std::max(-2.0, front - 8), front, [&](double s) {
            return reservoir ? std::max(PipeDrawer::BORE, PipeDrawer::tankProfile(s) - PipeDrawer::TANK_WALL)
                             : PipeDrawer::BORE;
        }, 0.5));
        c.end();
    }
}

} // namespace zozizav
