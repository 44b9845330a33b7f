/*
 * Paints one water tile from its wet corners, a shore style and a seed. It builds the outline for
 * a single standard direction, then turns the canvas by quarter turns to bring it to the right
 * corner or side. Painting goes from the bank up through water, depth, shallows and ripples to
 * plants, and later layers rely on covering earlier ones. Geometry tests are made in the unturned
 * shape's coordinates, and things that must stand upright are mapped back to the caller's canvas.
 * Random choices come from generators started from the seed or from bits of the seed itself.
 */
#include "art/board/WaterDrawer.hpp"

#include "art/board/BoardKit.hpp"
#include "art/board/Palette.hpp"
#include "art/kit/Colour.hpp"
#include "art/kit/Rng.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <vector>

namespace zozizav {

using platform::Point;
using Poly = std::vector<Point>;

namespace {

constexpr double C = 32.5;
constexpr double PI = std::numbers::pi;
constexpr double TURN = 9; // radius of a square-cut shore's turn

void arcTo(Poly& out, double cx, double cy, double r, double a0, double a1, int n = 18)
{
    // Both ends are included, so n steps add n + 1 points.
    for (int i = 0; i <= n; ++i) {
        const double a = a0 + (a1 - a0) * i / n;
        out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
}

bool inside(const Poly& poly, Point p)
{
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point a = poly[i], b = poly[j];
        // Counts how often a ray to the right of the point crosses the outline; an odd count means
        // inside. The first test skips level edges, so the division never meets a zero height, and
        // it counts a shared vertex for one edge only.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            in = !in;
        }
    }
    return in;
}

double distance(const Poly& line, Point p)
{
    double best = 1e9;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Point a = line[i - 1], b = line[i];
        const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
        // The nearest point is held between the segment's ends, and a segment of no length is
        // treated as a point. A line of fewer than two points leaves the result at 1e9, which sets
        // no limit for the caller.
        const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
        best = std::min(best, std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy));
    }
    return best;
}

// The shore shifted `by` into the water (negative: onto the land).
Poly offset(const Poly& line, const Poly& water, double by)
{
    Poly out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The direction at a point comes from its two neighbours, or from the point and its one
        // neighbour at an end. Where both are the same point there is no direction and the point
        // is dropped, so the result can be shorter than the input.
        const Point a = line[i == 0 ? 0 : i - 1], b = line[std::min(i + 1, line.size() - 1)];
        double nx = -(b.y - a.y), ny = b.x - a.x;
        const double len = std::hypot(nx, ny);
        if (len == 0) {
            continue;
        }
        nx /= len;
        ny /= len;
        // A probe 2.5 along the normal decides which side is water, so callers need not care which
        // way the line was wound.
        if (!inside(water, {line[i].x + nx * 2.5, line[i].y + ny * 2.5})) {
            nx = -nx;
            ny = -ny;
        }
        out.push_back({line[i].x + nx * by, line[i].y + ny * by});
    }
    return out;
}

// The water outline runs past the tile where it meets an edge, which keeps the shore's loose ends
// out of the picture. An all-wet tile has no shores, and later steps must allow for that.
struct Shape {
    Poly water;
    std::vector<Poly> shores;
};

// The canonical shapes: corner pieces at the top left, straight shores along the top.
// A round shore leaves both edges square at their middles; between them its two pulls
// (0.55 each is near a quarter circle) give each piece its own fuller or tighter turn.
Shape cornerPiece(bool wetCorner, bool square, double pullTop = 0.55, double pullLeft = 0.55)
{
    Poly shore{{C, -5}};
    if (square) {
        shore.push_back({C, C - TURN});
        // The turn is centred on (23.5, 23.5) and runs from (32.5, 23.5) to (23.5, 32.5), joining
        // the straight runs on both sides.
        arcTo(shore, C - TURN, C - TURN, TURN, 0, PI / 2, 8);
    } else {
        // The inner control points lie straight below the start and straight right of the end, so
        // the curve crosses both tile edges at a right angle whatever the pulls are. A larger pull
        // swells the curve towards the tile's middle.
        const Point p0{C, 0}, p1{C, C * pullTop}, p2{C * pullLeft, C}, p3{0, C};
        for (int i = 0; i <= 20; ++i) {
            const double t = i / 20.0, u = 1 - t;
            const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
            shore.push_back({a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
        }
    }
    shore.push_back({-5, C});
    Shape s;
    s.shores.push_back(shore);
    if (wetCorner) {
        s.water = {{-5, -5}};
        s.water.insert(s.water.end(), shore.begin(), shore.end());
    } else {
        s.water = {{69, -5}, {69, 69}, {-5, 69}};
        // The shore is added backwards because the three outer corners end at the bottom left;
        // added forwards, the outline would cross itself.
        s.water.insert(s.water.end(), shore.rbegin(), shore.rend());
    }
    return s;
}

Shape straightShore(double bulgeLeft, double bulgeRight)
{
    Poly shore{{-5, C}};
    for (int i = 0; i <= 32; ++i) {
        const double x = 65.0 * i / 32, u = x / 65;
        // The squared sine is zero and level at both ends, so any bulge still leaves the tile at
        // mid-height and square to the edge. A left bulge of 9 pushes the shore down by about 4.4
        // at a quarter of the width and 1.5 at three quarters.
        const double bump = std::pow(std::sin(PI * u), 2);
        shore.push_back({x, C + bump * (bulgeLeft * (1 - u) + bulgeRight * u) * 1.3});
    }
    shore.push_back({70, C});
    Shape s;
    s.shores.push_back(shore);
    s.water = {{70, -5}, {-5, -5}};
    s.water.insert(s.water.end(), shore.begin(), shore.end());
    return s;
}

Shape pond()
{
    Poly loop;
    for (int i = 0; i < 64; ++i) {
        const double a = 2 * PI * i / 64;
        // Whole-number multiples of the angle make the wobble close without a step. The radius
        // stays below 25, so the pond keeps clear of the tile's edges.
        const double r = 22 + 1.8 * std::sin(3 * a + 1) + 1.1 * std::sin(5 * a);
        loop.push_back({C + std::cos(a) * r, C + 1 + std::sin(a) * r * 0.92});
    }
    Shape s;
    s.water = loop;
    loop.push_back(loop.front());
    // The first two points are repeated in the shore only, so that the join is drawn closed and
    // the shifted copies overlap there.
    loop.push_back(loop[1]);
    s.shores.push_back(loop);
    return s;
}

void lilyPad(Canvas& c, double x, double y, double r, bool flower)
{
    c.line(0.9, 0x1F4A24);
    c.linear({{0x8CCB4E, 1, 0}, {0x3E8E34, 1, 1}}, {x - r, y - r}, {x + r, y + r});
    c.moveTo(x, y);
    // The arc stops short of a full turn and both ends run to the centre, which cuts a notch on
    // the right-hand side.
    c.arc(x, y, r, 0.35, 2 * PI - 0.1);
    c.lineTo(x, y);
    c.end();
    c.noLine();
    if (flower) {
        for (int p = 0; p < 5; ++p) {
            const double a = p * 2 * PI / 5 - PI / 2;
            c.fill(0xF7B3CF);
            c.ellipse(x - 1 + std::cos(a) * 1.2, y - 1 + std::sin(a) * 1.2, 1.1, 1.1);
            c.end();
        }
        c.fill(0xFFE066);
        c.circle(x - 1, y - 1, 0.7);
        c.end();
    }
}

void cattail(Canvas& c, double x, double y, double h, double lean)
{
    c.line(1.6, 0x2E4A1C);
    c.moveTo(x, y);
    c.lineTo(x + lean, y - h);
    // The thinner light stroke over the wider dark one leaves a dark rim of 0.4 on both sides of
    // the stem.
    c.line(0.8, 0x7DAA45);
    c.moveTo(x, y);
    c.lineTo(x + lean, y - h);
    c.noLine();
    c.line(0.7, 0x2A1A10);
    c.fill(0x8A5A2E);
    c.ellipse(x + lean * 0.8, y - h * 0.78, 1, 2.2);
    c.end();
    c.noLine();
}

} // namespace

WaterDrawer::Style WaterDrawer::styleFor(std::string_view cls)
{
    // The short prefix also takes in "watersquare", which is all wet and so has no shore for the
    // style to shape.
    if (cls.starts_with("watersq") || cls.starts_with("waterstep")) {
        return Style::Square;
    }
    if (cls.starts_with("watercorneronly")) {
        return Style::Reeds;
    }
    if (cls == "watercrurvetopedgeleft") {
        return Style::BulgeLeft;
    }
    if (cls == "watercurvetopedgeright") {
        return Style::BulgeRight;
    }
    if (cls == "watersolidwithedge") {
        return Style::Pond;
    }
    return Style::Open;
}

void WaterDrawer::draw(Canvas& pen, unsigned wet, Style style, unsigned seed)
{
    wet &= 0xF;
    const int count = std::popcount(wet);
    Shape shape;
    int turns = 0;
    if (style == Style::Pond || count == 0) {
        shape = pond();
    } else if (count == 4) {
        shape.water = {{-5, -5}, {70, -5}, {70, 70}, {-5, 70}};
    } else if (count == 1 || count == 3) {
        const unsigned corner = count == 1 ? wet : (~wet & 0xF);
        // The bit number of the odd corner is the number of clockwise quarter turns from the top
        // left. A mask of 11 leaves corner 4 dry, which is bit 2, so the piece is turned by 180
        // degrees.
        turns = std::countr_zero(corner);
        // Each piece its own turn, so that ponds built of them are not clovers of equal lobes.
        Rng shapeRng(seed ^ 0x5A17u);
        const double pullTop = shapeRng.range(0.3, 0.95), pullLeft = shapeRng.range(0.3, 0.95);
        shape = cornerPiece(count == 1, style == Style::Square, pullTop, pullLeft);
    } else {
        // Two wet corners side by side: the straight shore, turned so that the wet pair is on top.
        for (int k = 0; k < 4; ++k) {
            // This rotates two neighbouring bits within four: for k = 3 it gives 9, the top-left
            // and bottom-left corners.
            const unsigned pair = (0x3u << k | 0x3u >> (4 - k)) & 0xF;
            if (wet == pair) {
                turns = k;
            }
        }
        shape = straightShore(style == Style::BulgeLeft ? 9 : 0, style == Style::BulgeRight ? 9 : 0);
    }
    Canvas c = pen.rotated(90.0 * turns, C, C);
    Rng rng(seed);

    // Bank under the shore, then the water over its inner half.
    for (const Poly& shore : shape.shores) {
        c.line(8, 0x3B2F1E, 0.9);
        c.polyline(shore);
        c.line(5.6, Palette::BANK);
        c.polyline(shore);
        c.line(1.2, Palette::BANK_DARK, 0.45);
        c.polyline(offset(shore, shape.water, -1.8));
        c.noLine();
    }
    // The fill must follow the bank strokes, because it hides the half of them that lies over the
    // water.
    c.fill(Palette::WATER);
    c.polygon(shape.water);
    c.end();

    // Deeper water away from the shores, never reaching the tile's edges.
    auto roomAt = [&](Point p) {
        double room = std::min({p.x, p.y, 65 - p.x, 65 - p.y});
        for (const Poly& shore : shape.shores) {
            room = std::min(room, distance(shore, p));
        }
        return room;
    };
    Point deepest{C, C};
    // Starting below zero lets the first grid point in the water win; on equal room the earlier
    // point is kept.
    double best = -1;
    for (double y = 8; y <= 57; y += 3) {
        for (double x = 8; x <= 57; x += 3) {
            if (inside(shape.water, {x, y})) {
                const double r = roomAt({x, y});
                if (r > best) {
                    best = r;
                    deepest = {x, y};
                }
            }
        }
    }
    if (best > 6) {
        // The radius is one less than the room found, so the dark spot touches neither shore nor
        // tile edge.
        c.radial({{Palette::WATER_DEEP, 0.7, 0}, {Palette::WATER_DEEP, 0, 1}}, deepest, best - 1, best - 1);
        c.circle(deepest.x, deepest.y, best - 1);
        c.end();
    }
    for (const Poly& shore : shape.shores) {
        c.line(6, Palette::WATER_SHALLOW, 0.8);
        c.polyline(offset(shore, shape.water, 4.4));
        c.line(1.2, Palette::WATER_SHINE, 0.85);
        c.polyline(offset(shore, shape.water, 1.6));
        c.noLine();
    }

    // Ripples where the water is open.
    for (int i = 0, placed = 0; i < 60 && placed < 5; ++i) {
        const Point p{rng.range(8, 57), rng.range(8, 57)};
        if (!inside(shape.water, p) || roomAt(p) < 8) {
            continue;
        }
        ++placed;
        // Ripples, grass and reeds stand the right way up however the shape is turned.
        const Point q = c.map(p.x, p.y);
        const double w = rng.range(2.5, 4.5);
        pen.line(1.1, Palette::WATER_SHINE, 0.75);
        pen.moveTo(q.x - w, q.y);
        pen.curveTo(q.x, q.y - 1.6, q.x + w, q.y);
        pen.line(0.9, Palette::WATER_SHINE, 0.5);
        pen.moveTo(q.x - w * 0.5 + 1.5, q.y + 2.4);
        pen.curveTo(q.x + 1.5, q.y + 1.4, q.x + w * 0.5 + 1.5, q.y + 2.4);
        pen.noLine();
    }

    // Life on the banks: grass on dry ground, reeds and lilies by the water.
    if (!shape.shores.empty()) {
        const Poly& shore = shape.shores.front();
        const Poly land = offset(shore, shape.water, -7.5);
        const Poly shallows = offset(shore, shape.water, 9);
        // Adding 3 to the index instead of taking it from the size avoids unsigned wrap-around
        // when the shifted line is short or empty.
        for (std::size_t i = 3; i + 3 < land.size(); i += 5) {
            const Point p = land[i];
            if (std::min({p.x, p.y, 65 - p.x, 65 - p.y}) < 6.5 || inside(shape.water, p)) {
                continue;
            }
            const Point q = c.map(p.x, p.y);
            BoardKit::tuft(pen, q.x, q.y + 2, rng.range(4, 6), Palette::GRASS_DARK, Palette::GRASS_LIGHT, rng);
        }
        const bool reedy = style == Style::Reeds || style == Style::Pond;
        if (reedy) {
            int reeds = 0;
            // The step is at least 1, so the remainder below is defined and the loop moves on. A
            // round corner's shore has 23 points, giving a step of 5 and a start between 3 and 7.
            const std::size_t step = std::max<std::size_t>(1, shore.size() / 4);
            for (std::size_t i = shore.size() / 6 + (seed >> 8) % step; i < shore.size() && reeds < 2; i += step) {
                const Point p = shore[i];
                if (std::min({p.x, p.y, 65 - p.x, 65 - p.y}) < 8) {
                    continue;
                }
                const Point q = c.map(p.x, p.y);
                cattail(pen, q.x - 2, q.y + 2, rng.range(9, 12), rng.range(-2, 1));
                cattail(pen, q.x + 1.5, q.y + 3, rng.range(7, 10), rng.range(0, 2.5));
                ++reeds;
            }
        }
        int pads = 0;
        const int wantPads = reedy ? 2 : (seed % 3 == 0 ? 1 : 0);
        // The start comes from the seed, and the walk then wraps round the line for at most one
        // lap.
        const std::size_t firstPad = shallows.empty() ? 0 : (seed >> 4) % std::max<std::size_t>(1, shallows.size());
        for (std::size_t k = 0; k < shallows.size() && pads < wantPads; k += 7) {
            const std::size_t i = (firstPad + k) % shallows.size();
            const Point p = shallows[i];
            if (std::min({p.x, p.y, 65 - p.x, 65 - p.y}) < 9 || !inside(shape.water, p)) {
                continue;
            }
            lilyPad(c, p.x, p.y, rng.range(2.8, 3.8), pads == 0 && seed % 2 == 0);
            ++pads;
        }
    } else if (seed % 2 == 0) {
        lilyPad(c, 22, 40, 3.4, true);
        lilyPad(c, 27, 43, 2.6, false);
    }
}

} // namespace zozizav
