/*
 * Turns a few points or measurements into outlined, shaded shapes. The filled shapes share one
 * order of calls: end whatever figure is open, set the line and the fill, trace the path, end it,
 * then drop the line so that it does not leak into the next shape. Pens are passed by value, yet a
 * helper's copy sets the style that the caller's path then uses, so copies act on one drawing. The
 * geometry helpers, joint, puffOutline, ease and ramp, only compute and draw nothing.
 */
#include "art/actors/ActorKit.hpp"

#include "art/board/BoardKit.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zozizav {

using platform::Point;

namespace {

// Corners of an upright rectangle, least x and y first; shade measures its gradient from them.
struct Box {
    double x0, y0, x1, y1;
};

// The start values are inside out, so the first point replaces all four. An empty list returns
// them unchanged, and shade then holds its radii at 1.
Box boxOf(const std::vector<Point>& points)
{
    Box b{1e9, 1e9, -1e9, -1e9};
    for (const Point& p : points) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

void shade(Canvas c, const Box& b, std::uint32_t light, std::uint32_t dark, double alpha)
{
    const double w = b.x1 - b.x0, h = b.y1 - b.y0;
    // The light sits up and left of the middle and stays flat for a quarter of the radius. A 40 x
    // 20 box at the origin gets its centre at (12, 5.6) and radii of 38 and 19, which brings the
    // far corner to full dark. The floor of 1 keeps a flat shape from having a zero radius.
    c.radial({{light, alpha, 0}, {light, alpha, 0.25}, {dark, alpha, 1}}, {b.x0 + w * 0.3, b.y0 + h * 0.28},
             std::max(1.0, w * 0.95), std::max(1.0, h * 0.95));
}

} // namespace

// A closed Catmull-Rom spline written as cubic Béziers, so the curve passes through each point.
// Fewer than three points draw nothing.
void ActorKit::smoothPath(Canvas c, const std::vector<Point>& p)
{
    const std::size_t n = p.size();
    if (n < 3) {
        return;
    }
    c.moveTo(p[0].x, p[0].y);
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before taking 1 keeps the unsigned index from wrapping below zero when i is 0.
        const Point& p0 = p[(i + n - 1) % n];
        const Point& p1 = p[i];
        const Point& p2 = p[(i + 1) % n];
        const Point& p3 = p[(i + 2) % n];
        // Each control point lies a sixth of the way along the line between its point's two
        // neighbours. For the square (0,0), (6,0), (6,6), (0,6) the first side gets controls
        // (1,-1) and (5,-1), so it bows outside the points.
        c.cubicTo(p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                  p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
}

void ActorKit::blob(Canvas c, const std::vector<Point>& points, std::uint32_t light, std::uint32_t dark,
                    std::uint32_t ink, double line, double alpha)
{
    c.end();
    c.line(line, ink, alpha);
    shade(c, boxOf(points), light, dark, alpha);
    smoothPath(c, points);
    c.end();
    c.noLine();
}

void ActorKit::slab(Canvas c, const std::vector<Point>& points, std::uint32_t light, std::uint32_t dark,
                    std::uint32_t ink, double line, double alpha)
{
    c.end();
    c.line(line, ink, alpha);
    shade(c, boxOf(points), light, dark, alpha);
    c.polygon(points);
    c.end();
    c.noLine();
}

void ActorKit::oval(Canvas c, double cx, double cy, double rx, double ry, std::uint32_t light, std::uint32_t dark,
                    std::uint32_t ink, double line, double alpha)
{
    c.end();
    c.line(line, ink, alpha);
    shade(c, {cx - rx, cy - ry, cx + rx, cy + ry}, light, dark, alpha);
    c.ellipse(cx, cy, rx, ry);
    c.end();
    c.noLine();
}

void ActorKit::limb(Canvas c, const std::vector<Point>& points, double width, std::uint32_t colour,
                    std::uint32_t ink, double line)
{
    // The ink goes down first and wider, and the colour covers its middle: a width of 8 with a
    // line of 1.2 lays 10.4 of ink and leaves 1.2 showing on each side.
    stroke(c, points, width + 2 * line, ink);
    stroke(c, points, width, colour);
}

void ActorKit::stroke(Canvas c, const std::vector<Point>& points, double width, std::uint32_t colour,
                      double alpha)
{
    c.end();
    c.line(width, colour, alpha);
    if (points.size() == 1) {
        // A dot: a stroke of no length draws nothing, so nudge it.
        c.moveTo(points[0].x, points[0].y);
        c.lineTo(points[0].x + 0.01, points[0].y);
    } else {
        c.polyline(points);
    }
    c.noLine();
}

// Solves the triangle of the two bones by the law of cosines. With both bones 5, root (0,0), tip
// (0,8) and bend 1, the foot is 4 along and the height 3, giving (-3, 4).
Point ActorKit::joint(Point root, Point tip, double a, double b, double bend)
{
    const double dx = tip.x - root.x, dy = tip.y - root.y;
    // The floor avoids dividing by zero when root and tip coincide.
    const double d = std::max(1e-6, std::hypot(dx, dy));
    const double reach = std::min(d, a + b - 1e-6);
    // Distance along root-to-tip to the foot of the joint, and the joint's height over it.
    const double along = (a * a - b * b + reach * reach) / (2 * reach);
    // With unequal bones and a very near tip the difference turns negative; taking 0 puts the
    // joint on the line instead of yielding NaN.
    const double up = std::sqrt(std::max(0.0, a * a - along * along));
    const double ux = dx / d, uy = dy / d;
    // The right of the direction (ux, uy) on screen (y down) is (-uy, ux).
    return {root.x + ux * along - uy * up * bend, root.y + uy * along + ux * up * bend};
}

std::vector<Point> ActorKit::puffOutline(double cx, double cy, double rx, double ry, int lobes, double bump,
                                         double phase)
{
    std::vector<Point> out;
    for (int i = 0; i < lobes; ++i) {
        // One point per lobe, in order round the centre, as puffPath needs. The variation comes
        // from i and phase alone, so equal arguments give the same puff in every frame.
        const double a = phase + 2 * std::numbers::pi * i / lobes;
        // Vary the lobes a little so that the puff is not a regular flower.
        const double k = 1 - bump * (0.5 + 0.5 * std::sin(i * 2.3 + phase * 1.7));
        out.push_back({cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k});
    }
    return out;
}

void ActorKit::puffPath(Canvas c, const std::vector<Point>& p, double bulge)
{
    const std::size_t n = p.size();
    if (n < 3) {
        return;
    }
    Point centre{0, 0};
    for (const Point& q : p) {
        centre.x += q.x / double(n);
        centre.y += q.y / double(n);
    }
    c.moveTo(p[0].x, p[0].y);
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = p[i];
        const Point& b = p[(i + 1) % n];
        const Point mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
        const double ox = mid.x - centre.x, oy = mid.y - centre.y;
        const double ol = std::max(1e-6, std::hypot(ox, oy));
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        // The control is pushed away from the centre in proportion to the gap. Points 10 apart
        // with a bulge of 0.55 move it 5.5 out, and the arc peaks at half that, 2.75.
        const Point ctl{mid.x + ox / ol * len * bulge, mid.y + oy / ol * len * bulge};
        c.curveTo(ctl.x, ctl.y, b.x, b.y);
    }
}

void ActorKit::puff(Canvas c, double cx, double cy, double r, int lobes, double phase, std::uint32_t light,
                    std::uint32_t dark, std::uint32_t ink, double alpha, double line, double inkAlpha)
{
    c.end();
    c.line(line, ink, inkAlpha);
    c.radial({{light, alpha, 0}, {light, alpha, 0.3}, {dark, alpha, 1}}, {cx - r * 0.35, cy - r * 0.4}, r * 1.5,
             r * 1.5);
    puffPath(c, puffOutline(cx, cy, r, r, lobes, 0.12, phase), 0.55);
    c.end();
    c.noLine();
}

void ActorKit::shadow(Canvas c, double cx, double cy, double rx, double ry, double alpha)
{
    BoardKit::softShadow(c, cx, cy, rx, ry, alpha);
}

void ActorKit::sparkle(Canvas c, double cx, double cy, double r, std::uint32_t colour, double alpha)
{
    c.end();
    c.noLine();
    c.fill(colour, alpha);
    // The control points hug the centre, which pinches the sides inwards: for r 10 they lie 2.2
    // from each axis.
    const double w = r * 0.22;
    c.moveTo(cx, cy - r);
    c.curveTo(cx + w, cy - w, cx + r, cy);
    c.curveTo(cx + w, cy + w, cx, cy + r);
    c.curveTo(cx - w, cy + w, cx - r, cy);
    c.curveTo(cx - w, cy - w, cx, cy - r);
    c.end();
}

double ActorKit::ease(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Stays at 1 once t has passed b. Halfway across gives 0.5 and a quarter gives about 0.16. a and b
// must differ, and a greater than b makes a ramp that falls as t grows.
double ActorKit::ramp(double t, double a, double b)
{
    return ease((t - a) / (b - a));
}

} // namespace zozizav
