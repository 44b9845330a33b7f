/*
 * Builds road tiles by stacking bands along a PipePath, from the widest and darkest at the bottom
 * to the paint or ruts on top. Positions are given as a distance s along the path and an offset
 * along its normal, so the same code serves straights and bends. The bands run past both ends of
 * the path and their wobble fades out there, while loose details keep away from the tile's edges,
 * so that neighbouring tiles join without a visible seam. One generator feeds all the scatter, so
 * the order of the calls shapes the result.
 */
#include "art/board/RoadDrawer.hpp"

#include "art/board/BoardKit.hpp"
#include "art/board/Palette.hpp"
#include "art/board/PipePath.hpp"
#include "art/kit/Rng.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace zozizav {

using platform::Point;

namespace {

// A band whose two sides have widths of their own.
std::vector<Point> band(const PipePath& path, double s0, double s1, const std::function<double(double)>& left,
                        const std::function<double(double)>& right)
{
    // Walks out along the left side and back along the right, so the points form one closed
    // outline that doesn't cross itself between the sides. The width functions also receive s
    // values below 0 or beyond the path's length when the caller overruns the ends.
    std::vector<Point> out;
    const auto samples = path.samples(s0, s1, 1);
    for (const auto& s : samples) {
        out.push_back({s.p.x + s.normal.x * left(s.s), s.p.y + s.normal.y * left(s.s)});
    }
    for (auto it = samples.rbegin(); it != samples.rend(); ++it) {
        out.push_back({it->p.x - it->normal.x * right(it->s), it->p.y - it->normal.y * right(it->s)});
    }
    return out;
}

// A wobble of the verge that is nothing at both tile edges, so neighbours meet.
std::function<double(double)> verge(const PipePath& path, double width, double amount, double phase)
{
    const double len = path.length();
    return [=](double s) {
        // Clamping holds the width steady on the overrun, where the second sine is zero. With
        // width 20, amount 1.3 and phase 0.7, the middle (u = 0.5) gives about 19.16. The lambda
        // copies its values, so it doesn't depend on the path staying alive.
        const double u = std::clamp(s / len, 0.0, 1.0);
        return width + amount * std::sin(2 * std::numbers::pi * 3 * u + phase) * std::sin(std::numbers::pi * u);
    };
}

// Distance from a point to the nearest side of the 65-unit tile, negative once the point is
// outside.
double edgeRoom(Point p)
{
    return std::min({p.x, p.y, 65 - p.x, 65 - p.y});
}

// Grass tufts along both verges, clear of the tile's edges.
void vergeTufts(Canvas& c, const PipePath& path, double width, Rng& rng)
{
    for (double s = 6; s < path.length() - 4; s += rng.range(7, 11)) {
        const auto at = path.at(s);
        for (const double side : {1.0, -1.0}) {
            const double d = width + rng.range(1.5, 3.5);
            const Point p{at.p.x + at.normal.x * d * side, at.p.y + at.normal.y * d * side};
            // The edge test comes first, so a rejected spot doesn't use up the 0.75 chance draw;
            // changing the order would shift the tufts that follow.
            if (edgeRoom(p) > 6 && rng.next() < 0.75) {
                BoardKit::tuft(c, p.x, p.y + 1.5, rng.range(3.5, 5.5), Palette::GRASS_DARK, Palette::GRASS_LIGHT, rng);
            }
        }
    }
}

void speckles(Canvas& c, const PipePath& path, double width, std::uint32_t light, std::uint32_t dark, int count,
              Rng& rng)
{
    for (int i = 0; i < count; ++i) {
        const auto at = path.at(rng.range(0, path.length()));
        const double d = rng.range(-width, width);
        const Point p{at.p.x + at.normal.x * d, at.p.y + at.normal.y * d};
        // Dots near an edge are dropped rather than moved, so count is an upper limit. The margin
        // of 2.5 exceeds the largest radius, 0.8, so no dot is cut off at a seam.
        if (edgeRoom(p) < 2.5) {
            continue;
        }
        c.fill(i % 2 ? light : dark, 0.8);
        c.circle(p.x, p.y, rng.range(0.4, 0.8));
        c.end();
    }
}

} // namespace

void RoadDrawer::road(Canvas& c, int from, int to, unsigned seed)
{
    const PipePath path(from, to);
    const double len = path.length();
    Rng rng(seed);
    // Different phases keep the two verges from mirroring each other.
    const auto left = verge(path, 20, 1.3, 0.7), right = verge(path, 20, 1.3, 2.1);
    c.noLine();
    c.fill(0x3B3428);
    c.polygon(band(path, -4, len + 4, [&](double s) { return left(s) + 1.3; }, [&](double s) { return right(s) + 1.3; }));
    c.end();
    c.fill(Palette::KERB);
    c.polygon(band(path, -4, len + 4, left, right));
    c.end();
    // Scattered over the full width before the asphalt goes down, so only the dots on the
    // shoulders stay visible.
    speckles(c, path, 19.5, 0xCFC8B8, 0x7E776A, 40, rng);
    c.fill(Palette::ASPHALT_DARK);
    c.polygon(BoardKit::ribbon(path, -4, len + 4, [](double) { return 16.8; }));
    c.end();
    c.fill(Palette::ASPHALT);
    c.polygon(BoardKit::ribbon(path, -4, len + 4, [](double) { return 15.8; }));
    c.end();
    speckles(c, path, 15, Palette::ASPHALT_LIGHT, 0x3F4246, 70, rng);
    // A worn patch, patched.
    const auto patch = path.at(len * rng.range(0.3, 0.7));
    c.fill(Palette::ASPHALT_DARK, 0.7);
    // Centred 7 to one side and at most 3.5 in radius, the patch fits between the centre line and
    // the edge line at 13.6.
    c.ellipse(patch.p.x + patch.normal.x * 7, patch.p.y + patch.normal.y * 7, 3.5, 2.2);
    c.end();
    // Edge lines and the dashed centre line: whole dashes within the tile, half a gap at each end.
    c.line(1.2, 0xEDEBE4, 0.9);
    c.polyline(BoardKit::offsetLine(path, -2, len + 2, [](double) { return 13.6; }));
    c.polyline(BoardKit::offsetLine(path, -2, len + 2, [](double) { return -13.6; }));
    // Rounding to whole dashes lets the pattern end evenly. A length of 65 gives 5 dashes with a
    // period of 13; the first starts at 2.86 and the last stops 2.86 short of the end, so two such
    // tiles meet in a gap of 5.72, the same as between dashes.
    const int dashes = std::max(2, int(std::lround(len / 13)));
    const double period = len / dashes;
    c.line(2, Palette::ROAD_PAINT);
    for (int i = 0; i < dashes; ++i) {
        const double s0 = period * (i + 0.22), s1 = period * (i + 0.78);
        std::vector<Point> dash;
        for (const auto& s : path.samples(s0, s1, 1.5)) {
            dash.push_back(s.p);
        }
        c.polyline(dash);
    }
    c.noLine();
    vergeTufts(c, path, 21.5, rng);
}

void RoadDrawer::dirtRoad(Canvas& c, int from, int to, unsigned seed)
{
    const PipePath path(from, to);
    const double len = path.length();
    Rng rng(seed);
    const auto left = verge(path, 15.5, 1.6, 1.3), right = verge(path, 15.5, 1.6, 3.9);
    c.noLine();
    c.fill(0x4A3622);
    c.polygon(band(path, -4, len + 4, [&](double s) { return left(s) + 1.3; }, [&](double s) { return right(s) + 1.3; }));
    c.end();
    c.fill(Palette::DIRT);
    c.polygon(band(path, -4, len + 4, left, right));
    c.end();
    speckles(c, path, 14, Palette::DIRT_LIGHT, Palette::DIRT_DARK, 60, rng);
    // Two ruts, each with a lit ridge on its inner side, and grass on the crown.
    for (const double side : {7.5, -7.5}) {
        c.line(4.4, Palette::DIRT_DARK, 0.85);
        c.polyline(BoardKit::offsetLine(path, -3, len + 3, [side](double) { return side; }));
        c.line(1.1, Palette::DIRT_LIGHT, 0.9);
        // The ridge lies at 4.65 from the centre, just inside the rut, whose 4.4 stroke covers 5.3
        // to 9.7.
        c.polyline(BoardKit::offsetLine(path, -3, len + 3, [side](double) { return side * 0.62; }));
    }
    c.noLine();
    for (double s = 5; s < len - 5; s += rng.range(6, 10)) {
        const auto at = path.at(s);
        const Point p{at.p.x + at.normal.x * rng.range(-1.5, 1.5), at.p.y + at.normal.y * rng.range(-1.5, 1.5)};
        if (edgeRoom(p) > 5) {
            BoardKit::tuft(c, p.x, p.y + 1.5, rng.range(3, 4.5), 0x5E7A2E, 0x9AB85A, rng);
        }
    }
    for (int i = 0; i < 6; ++i) {
        const auto at = path.at(rng.range(3, len - 3));
        // The dirt is never narrower than 13.9 to a side, so stones centred within 13 stay on it.
        const double d = rng.range(-13, 13);
        const Point p{at.p.x + at.normal.x * d, at.p.y + at.normal.y * d};
        if (edgeRoom(p) < 4) {
            continue;
        }
        c.line(0.7, 0x4A3622);
        c.fill(i % 2 ? 0xB8AFA0 : 0x8E8577);
        c.ellipse(p.x, p.y, rng.range(1, 1.7), rng.range(0.8, 1.2));
        c.end();
        c.noLine();
    }
    // Tufts start at least 18.5 from the centre, just beyond the dark rim's widest reach of 18.4.
    vergeTufts(c, path, 17, rng);
}

} // namespace zozizav
