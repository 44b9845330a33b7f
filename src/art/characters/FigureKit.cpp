/*
 * Draws cartoon figures out of point lists. The geometry helpers turn a few control points or
 * radii into polygons and cut them against lines or other polygons; the fill and stroke helpers
 * put those polygons on a canvas; the part methods (hand, eye, mouth and so on) chain the two,
 * laying later pieces over earlier ones. Nothing is stored between calls: what carries over is the
 * canvas's own pen, so the helpers set their line style first and switch it off before they
 * return. Coordinates have y growing downwards, so positive angles turn clockwise on screen.
 */
#include "art/characters/FigureKit.hpp"

#include "art/characters/CharacterPalette.hpp"
#include "art/kit/Colour.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zozizav {

using P = CharacterPalette;

namespace {

constexpr double RAD = std::numbers::pi / 180;
constexpr double DEG = 180 / std::numbers::pi;

// The sign tells the side: with y downwards a positive result means v points clockwise of u. For u
// = (1, 0) and v = (0, 1) it is 1, and v points down the screen.
double cross(FigureKit::Point u, FigureKit::Point v)
{
    return u.x * v.y - u.y * v.x;
}

// Shoelace sum whose sign gives the winding: positive is clockwise on screen. The unit square
// (0,0), (1,0), (1,1), (0,1) gives 1, and an empty polygon gives 0.
double signedArea(const FigureKit::Points& poly)
{
    double a = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        a += cross(poly[i], poly[(i + 1) % poly.size()]);
    }
    return a / 2;
}

} // namespace

// Each span between two neighbouring points yields `steps` samples, starting on its first point
// and stopping short of its second, which the next span supplies. A closed curve of 7 points at 5
// steps has 35 points; an open one has (n - 1) * steps + 1. The curve passes through every control
// point, because at t = 0 the formula reduces to p1.
FigureKit::Points FigureKit::smooth(const Points& points, bool closed, int steps)
{
    const int n = int(points.size());
    // Too few points to bend, so they come back as given, an empty list included.
    if (n < 3) {
        return points;
    }
    auto at = [&](int i) -> Point {
        if (closed) {
            // In C++ -1 % 7 is -1, so n is added and the remainder taken again to reach the last
            // point, 6.
            return points[std::size_t(((i % n) + n) % n)];
        }
        // An open curve has no neighbour beyond its ends, so the end point stands in for it.
        return points[std::size_t(std::clamp(i, 0, n - 1))];
    };
    Points out;
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const Point p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        for (int s = 0; s < steps; ++s) {
            const double t = double(s) / steps, t2 = t * t, t3 = t2 * t;
            out.push_back({0.5 * (2 * p1.x + (-p0.x + p2.x) * t + (2 * p0.x - 5 * p1.x + 4 * p2.x - p3.x) * t2 +
                                  (-p0.x + 3 * p1.x - 3 * p2.x + p3.x) * t3),
                           0.5 * (2 * p1.y + (-p0.y + p2.y) * t + (2 * p0.y - 5 * p1.y + 4 * p2.y - p3.y) * t2 +
                                  (-p0.y + 3 * p1.y - 3 * p2.y + p3.y) * t3)});
        }
    }
    // The last span leaves out its end point, and without this the open curve would stop short.
    if (!closed) {
        out.push_back(points.back());
    }
    return out;
}

// Two half circles of ten points each, one round b and one round a; the polygon's edges between
// them form the straight sides. The points run on in one direction, so the outline does not cross
// itself where the halves meet.
FigureKit::Points FigureKit::capsule(Point a, Point b, double ra, double rb)
{
    double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    // With a and b practically on one spot there is no direction to normalise; any unit vector
    // will do, and this one avoids dividing by zero.
    if (len < 1e-6) {
        dx = 1;
        dy = 0;
    } else {
        dx /= len;
        dy /= len;
    }
    const double nx = -dy, ny = dx;
    Points out;
    constexpr int STEPS = 9;
    for (int i = 0; i <= STEPS; ++i) {
        // From +90 to -90 degrees about the tube's axis in steps of 20, round the far end. The
        // second loop carries on from -90 to -270 round the near end.
        const double t = std::numbers::pi / 2 - std::numbers::pi * i / STEPS;
        out.push_back(
            {b.x + rb * (dx * std::cos(t) + nx * std::sin(t)), b.y + rb * (dy * std::cos(t) + ny * std::sin(t))});
    }
    for (int i = 0; i <= STEPS; ++i) {
        const double t = -std::numbers::pi / 2 - std::numbers::pi * i / STEPS;
        out.push_back(
            {a.x + ra * (dx * std::cos(t) + nx * std::sin(t)), a.y + ra * (dy * std::cos(t) + ny * std::sin(t))});
    }
    return out;
}

// The first point is not repeated at the end, so a caller that strokes the result as an open line
// has to close it, as `eye` does with its rim.
FigureKit::Points FigureKit::ellipse(Point centre, double rx, double ry, double degrees, int steps)
{
    const double cs = std::cos(degrees * RAD), sn = std::sin(degrees * RAD);
    Points out;
    for (int i = 0; i < steps; ++i) {
        const double t = 2 * std::numbers::pi * i / steps;
        const double x = rx * std::cos(t), y = ry * std::sin(t);
        out.push_back({centre.x + x * cs - y * sn, centre.y + x * sn + y * cs});
    }
    return out;
}

// Walks the edges of the subject and keeps the points whose `side` is not negative, adding a new
// point wherever an edge crosses the line. The line counts as endless: a and b only give its
// position and direction, and swapping them keeps the other half. An empty subject gives an empty
// result.
FigureKit::Points FigureKit::clipHalf(const Points& subject, Point a, Point b)
{
    const Point edge{b.x - a.x, b.y - a.y};
    auto side = [&](Point p) { return cross(edge, {p.x - a.x, p.y - a.y}); };
    Points out;
    const std::size_t n = subject.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero, and
        // pairs the first point with the last.
        const Point cur = subject[i], prev = subject[(i + n - 1) % n];
        const double dc = side(cur), dp = side(prev);
        if (dc >= 0) {
            if (dp < 0) {
                // The signed distances have opposite signs here, so the divisor cannot be zero.
                // With dp = -2 and dc = 6, t is 0.25: the crossing lies a quarter of the way from
                // prev to cur.
                const double t = dp / (dp - dc);
                out.push_back(lerp(prev, cur, t));
            }
            out.push_back(cur);
        } else if (dp >= 0) {
            const double t = dp / (dp - dc);
            out.push_back(lerp(prev, cur, t));
        }
    }
    return out;
}

// Cuts the subject by one edge of `clip` after another, each taken as an endless line, which is
// why `clip` has to be convex while the subject is simply whatever is left so far. A clip without
// points returns the subject unchanged.
FigureKit::Points FigureKit::clipConvex(const Points& subject, const Points& clip)
{
    Points out = subject;
    // `clipHalf` keeps the right-hand side, which is the inside only for a clockwise polygon; for
    // the other winding each edge is handed over reversed.
    const bool forward = signedArea(clip) > 0;
    const std::size_t n = clip.size();
    for (std::size_t i = 0; i < n && !out.empty(); ++i) {
        const Point a = clip[i], b = clip[(i + 1) % n];
        out = forward ? clipHalf(out, a, b) : clipHalf(out, b, a);
    }
    return out;
}

// t is not clamped, so values outside 0 to 1 land on the line beyond a or b.
FigureKit::Point FigureKit::lerp(Point a, Point b, double t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

FigureKit::Point FigureKit::along(Point from, double degrees, double length)
{
    return {from.x + std::cos(degrees * RAD) * length, from.y + std::sin(degrees * RAD) * length};
}

// The counterpart of `along`: going from `from` at this angle for the distance between the two
// points arrives at `to`. The result lies between -180 and 180.
double FigureKit::angleOf(Point from, Point to)
{
    return std::atan2(to.y - from.y, to.x - from.x) * DEG;
}

std::uint32_t FigureKit::flushedSkin(std::uint32_t baseSkin, double flush, double rise)
{
    // Both flush and height count. At flush 1 the crown gets 0.55, while the chin would get 1.3
    // and is held at 1.
    const double t = std::clamp(flush * (0.55 + 0.75 * rise), 0.0, 1.0);
    // The red itself stays at P::FLUSH up to a flush of 0.55, then moves to P::FURY; at 0.775 it
    // is halfway.
    const std::uint32_t red = Colour::mix(P::FLUSH, P::FURY, std::clamp((flush - 0.55) / 0.45, 0.0, 1.0));
    // At most 85 percent red, so some of the base skin still shows at full fury.
    return Colour::mix(baseSkin, red, t * 0.85);
}

// Starts no fill of its own, so the shape's earlier fill must be finished before this is called.
void FigureKit::outline(Canvas& c, const Points& points, double width)
{
    c.line(width, P::INK);
    c.polygon(points);
    c.noLine();
}

void FigureKit::shape(Canvas& c, const Points& outline, std::uint32_t colour, double ink)
{
    // Clipping can leave nothing, so callers may pass such a result straight in; the canvas is
    // then left untouched.
    if (outline.size() < 3) {
        return;
    }
    if (ink > 0) {
        c.line(ink, P::INK);
    } else {
        c.noLine();
    }
    c.fill(colour);
    c.polygon(outline);
    c.end();
    c.noLine();
}

void FigureKit::shaded(Canvas& c, const Points& outline, std::uint32_t light, std::uint32_t dark, Point from, Point to,
                       double ink)
{
    if (outline.size() < 3) {
        return;
    }
    // Shaded the way flat illustration does it, in two tones split across the light's way:
    // a gradient fill costs the renderer several times as much, and the sheets are drawn at
    // start-up. Small shapes take the lit tone only.
    double minX = outline.front().x, maxX = minX, minY = outline.front().y, maxY = minY;
    for (const Point& p : outline) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Filled without ink, because the second tone would otherwise cover the inner half of the
    // line. The outline is drawn last, over both tones.
    shape(c, outline, Colour::mix(light, dark, 0.3), 0);
    // Both sides must exceed 9 units: a shape of 12 by 8 gets one tone.
    if (maxX - minX > 9 && maxY - minY > 9) {
        const Point split = lerp(from, to, 0.62);
        const Point across{-(to.y - from.y), to.x - from.x};
        patch(c, clipHalf(outline, {split.x - across.x, split.y - across.y}, {split.x + across.x, split.y + across.y}),
              Colour::mix(light, dark, 0.75));
    }
    if (ink > 0) {
        c.line(ink, P::INK);
        c.polygon(outline);
        c.noLine();
    }
}

void FigureKit::patch(Canvas& c, const Points& outline, std::uint32_t colour, double alpha)
{
    if (outline.size() < 3) {
        return;
    }
    c.noLine();
    c.fill(colour, alpha);
    c.polygon(outline);
    c.end();
}

// The fill is started at the first usable outline rather than up front, so a list of empty
// clippings, common in `checks`, draws nothing and opens no fill.
void FigureKit::patches(Canvas& c, const std::vector<Points>& outlines, std::uint32_t colour, double alpha)
{
    bool any = false;
    for (const Points& outline : outlines) {
        if (outline.size() < 3) {
            continue;
        }
        if (!any) {
            c.noLine();
            c.fill(colour, alpha);
            any = true;
        }
        c.polygon(outline);
    }
    if (any) {
        c.end();
    }
}

void FigureKit::strokes(Canvas& c, const std::vector<Points>& lines, double width, std::uint32_t colour, double alpha)
{
    c.line(width, colour, alpha);
    for (const Points& points : lines) {
        // A line needs two points; shorter entries are passed over without disturbing the rest.
        if (points.size() >= 2) {
            c.polyline(points);
        }
    }
    c.noLine();
}

void FigureKit::stroke(Canvas& c, const Points& points, double width, std::uint32_t colour, double alpha)
{
    if (points.size() < 2) {
        return;
    }
    c.line(width, colour, alpha);
    c.polyline(points);
    c.noLine();
}

// Lays long strips across the whole region in a frame turned about `origin`, then cuts each one to
// the region, which must be convex because it serves as the clip. `spacing` divides and must be
// above zero; `band` should not exceed it, or neighbouring strips would overlap within one fill.
void FigureKit::checks(Canvas& c, const Points& region, Point origin, double spacing, double band, std::uint32_t colour,
                       double alpha, double degrees)
{
    if (region.size() < 3) {
        return;
    }
    double reach = 0;
    for (const Point& p : region) {
        reach = std::max(reach, std::hypot(p.x - origin.x, p.y - origin.y));
    }
    // Enough strips to pass the farthest corner on either side. With a reach of 25 and a spacing
    // of 10 the count is 4, so k runs from -4 to 4 and the strips start at -40 to 40.
    const int count = int(std::ceil(reach / spacing)) + 1;
    const double cs = std::cos(degrees * RAD), sn = std::sin(degrees * RAD);
    auto turn = [&](double x, double y) -> Point { return {origin.x + x * cs - y * sn, origin.y + x * sn + y * cs}; };
    // The strips' half length: longer than the reach, so their ends stay outside the region at any
    // angle.
    const double far = reach + spacing;
    // Each way's bands as one fill; where the two ways cross the cloth is darker.
    for (int dir = 0; dir < 2; ++dir) {
        std::vector<Points> bands;
        for (int k = -count; k <= count; ++k) {
            const double a = k * spacing, b = a + band;
            Points strip = dir == 0 ? Points{turn(a, -far), turn(b, -far), turn(b, far), turn(a, far)}
                                    : Points{turn(-far, a), turn(far, a), turn(far, b), turn(-far, b)};
            bands.push_back(clipConvex(strip, region));
        }
        patches(c, bands, colour, alpha);
    }
}

void FigureKit::groundShadow(Canvas& c, double cx, double cy, double rx, double ry, double alpha)
{
    c.noLine();
    // The alpha falls to 0 exactly at the ellipse's rim, so the shadow has no visible edge.
    c.radial({{P::SHADOW, alpha, 0}, {P::SHADOW, alpha * 0.7, 0.5}, {P::SHADOW, 0, 1}}, {cx, cy}, rx, ry);
    c.ellipse(cx, cy, rx, ry);
    c.end();
}

// Works in a frame with the wrist at the origin and x running along the forearm, so all positions
// are plain multiples of `size`. The order matters: the forefinger goes down before the fist,
// which hides its root, and the thumb comes last, over the creases.
void FigureKit::hand(Canvas& c, Point wrist, double degrees, Hand kind, std::uint32_t skin, double size, bool mirror)
{
    Canvas h = c.translated(wrist.x, wrist.y).rotated(degrees);
    if (mirror) {
        // Flipping y swaps the thumb's side while the fingers still point along the forearm.
        h = h.mirroredY(0);
    }
    const double s = size;
    const std::uint32_t light = Colour::lighter(skin, 0.18), dark = Colour::darker(skin, 0.22);
    const std::uint32_t crease = Colour::darker(skin, 0.45);
    auto thumb = [&](Point a, Point b) {
        shaded(h, capsule(a, b, s * 0.2, s * 0.17), light, dark, {a.x, a.y - s * 0.3}, {b.x, b.y + s * 0.3},
               DETAIL * 1.2);
    };
    if (kind == Hand::Point) {
        const Point a{s * 0.7, -s * 0.28}, b{s * 1.95, -s * 0.36};
        shaded(h, capsule(a, b, s * 0.18, s * 0.15), light, dark, {a.x, a.y - s * 0.2}, {b.x, b.y + s * 0.2},
               DETAIL * 1.2);
    }
    const Points fist = smooth({{s * 0.05, -s * 0.42},
                                {s * 0.55, -s * 0.55},
                                {s * 1.0, -s * 0.42},
                                {s * 1.08, s * 0.05},
                                {s * 0.92, s * 0.48},
                                {s * 0.45, s * 0.55},
                                {s * 0.02, s * 0.38}},
                               true, 5);
    shaded(h, fist, light, dark, {s * 0.3, -s * 0.5}, {s * 0.8, s * 0.6}, INK * 0.9);
    // The curled fingers.
    const int folds = kind == Hand::Point ? 2 : 3;
    std::vector<Points> creases;
    for (int i = 1; i <= folds; ++i) {
        // For a fist or grip the creases sit at about -0.21, 0.03 and 0.26 times the size. The
        // pointing hand's two are shifted by 0.24 to about 0.03 and 0.27, clear of the forefinger.
        const double y = -s * 0.45 + s * 0.95 * i / 4.0 + (kind == Hand::Point ? s * 0.24 : 0);
        creases.push_back({{s * 0.78, y}, {s * 1.02, y + s * 0.04}});
    }
    strokes(h, creases, DETAIL * 0.9, crease);
    if (kind == Hand::Fist) {
        // Knuckles: a ridge of four bumps along the front, lit, so that a fist is no mitten.
        for (int i = 0; i < 4; ++i) {
            const double y = -s * 0.36 + s * 0.26 * i;
            h.fill(light, 0.9);
            h.circle(s * 0.93, y, s * 0.1);
            h.end();
        }
        strokes(h, {{{s * 0.62, -s * 0.3}, {s * 0.62, s * 0.36}}}, DETAIL * 0.8, crease);
    }
    if (kind == Hand::Grip) {
        thumb({s * 0.3, -s * 0.5}, {s * 0.95, -s * 0.62});
    } else {
        thumb({s * 0.25, -s * 0.45}, {s * 0.7, -s * 0.25});
    }
}

void FigureKit::flushedFace(Canvas& c, const Points& face, std::uint32_t baseSkin, double flush, Point crown,
                            Point chin)
{
    c.noLine();
    // The middle stop is worked out rather than left to the gradient, because the flush is capped:
    // at flush 1 the weights are 0.55, 0.925 and 1, not an even climb.
    c.linear({{flushedSkin(baseSkin, flush, 0), 1, 0},
              {flushedSkin(baseSkin, flush, 0.5), 1, 0.5},
              {flushedSkin(baseSkin, flush, 1), 1, 1}},
             crown, chin);
    c.polygon(face);
    c.end();
    c.noLine();
}

void FigureKit::ear(Canvas& c, const Points& lobe, const Points& fold, std::uint32_t skin)
{
    shape(c, lobe, skin);
    stroke(c, fold, DETAIL, Colour::darker(skin, 0.35));
}

// The upper lid is a slanted line across the white. `clipHalf` splits the white along it into the
// seen part, to which pupil and glint are cut, and the covered part, which is painted in skin. A
// shut eye, or one with too little left to see, becomes a single ink line.
void FigureKit::eye(Canvas& c, const Eye& e, std::uint32_t skin)
{
    const double open = std::clamp(e.open, 0.0, 1.35);
    // Opening beyond 1 makes the eye taller instead of raising the lid: at 1.35 it is 35 percent
    // higher.
    const double ry = e.ry * std::max(1.0, open);
    const Points sclera = ellipse(e.centre, e.rx, ry, 0, 24);
    if (open < 0.1) {
        // Shut: the lash line across the lower half.
        Points lash;
        for (int i = 0; i <= 8; ++i) {
            const double t = std::numbers::pi * i / 8;
            lash.push_back({e.centre.x - e.rx * std::cos(t), e.centre.y + ry * 0.25 + ry * 0.3 * std::sin(t)});
        }
        stroke(c, lash, DETAIL * 1.5, P::INK);
        return;
    }
    // A positive `lid` must lower the inner corner, which lies right in one eye and left in the
    // other, hence the change of sign.
    const double phi = (e.inner ? e.lid : -e.lid) * RAD;
    const Point dir{std::cos(phi), std::sin(phi)};
    // The lid line passes through the top of the white at open 1, its centre at 0.5 and its bottom
    // at 0.
    const Point through{e.centre.x, e.centre.y - ry + 2 * ry * (1 - std::min(open, 1.0))};
    // The points run from left to right as long as the slant stays under 90 degrees, so the half
    // that `clipHalf` keeps is the one below the lid.
    const Point a{through.x - dir.x * 40, through.y - dir.y * 40}, b{through.x + dir.x * 40, through.y + dir.y * 40};
    const Points seen = clipHalf(sclera, a, b);
    if (seen.size() < 3) {
        stroke(c, {{e.centre.x - e.rx, e.centre.y + ry * 0.3}, {e.centre.x + e.rx, e.centre.y + ry * 0.3}},
               DETAIL * 1.5, P::INK);
        return;
    }
    patch(c, sclera, P::EYE_WHITE);
    // At lookX = 1 the pupil's centre is 0.42 of rx off and its radius 0.58, so its edge just
    // reaches the rim. The small constant lowers the resting gaze a little.
    const Point pc{e.centre.x + e.lookX * e.rx * 0.42, e.centre.y + e.lookY * ry * 0.3 + ry * 0.08};
    patch(c, clipConvex(ellipse(pc, e.rx * 0.58, ry * 0.6, 0, 18), seen), P::PUPIL);
    patch(c, clipConvex(ellipse({pc.x - e.rx * 0.2, pc.y - ry * 0.22}, e.rx * 0.18, ry * 0.16, 0, 10), seen), 0xFFFFFF,
          0.9);
    // The upper lid over what is not seen, then the rim and the lid's edge in one stroke.
    patch(c, clipHalf(sclera, b, a), Colour::darker(skin, 0.08));
    Points rim = sclera;
    rim.push_back(sclera.front());
    Points chord;
    for (const Point& p : seen) {
        // Picks the points lying on the lid line. The cross product is the distance times the
        // line's length of 80, so the tolerance is a millionth of a unit.
        if (std::abs(cross({b.x - a.x, b.y - a.y}, {p.x - a.x, p.y - a.y})) < 1e-6 * 80) {
            chord.push_back(p);
        }
    }
    std::sort(chord.begin(), chord.end(), [](Point p, Point q) { return p.x < q.x; });
    // A fully open eye may only touch the lid line at one point, and then there is no lid edge to
    // draw.
    if (chord.size() >= 2) {
        strokes(c, {rim, {chord.front(), chord.back()}}, DETAIL * 1.3, P::INK);
    } else {
        strokes(c, {rim}, DETAIL * 1.3, P::INK);
    }
}

void FigureKit::brow(Canvas& c, Point inner, Point outer, double thickness, double arch, std::uint32_t colour)
{
    double dx = outer.x - inner.x, dy = outer.y - inner.y;
    // The lower limit prevents a division by zero when both ends coincide.
    const double len = std::max(1e-6, std::hypot(dx, dy));
    dx /= len;
    dy /= len;
    Point n{-dy, dx};
    // The normal is turned to point up the screen whichever way the brow runs, so a positive
    // `arch` raises the left and the right brow alike.
    if (n.y > 0) {
        n = {-n.x, -n.y};
    }
    const Point mid = lerp(inner, outer, 0.45);
    auto off = [&](Point p, double k) -> Point { return {p.x + n.x * k, p.y + n.y * k}; };
    const Points outline =
        smooth({off(inner, thickness * 0.55), off(mid, arch + thickness * 0.6), off(outer, thickness * 0.15),
                off(outer, -thickness * 0.15), off(mid, arch - thickness * 0.4), off(inner, -thickness * 0.45)},
               true, 5);
    shape(c, outline, colour, DETAIL);
}

void FigureKit::mouth(Canvas& c, const Mouth& m, std::uint32_t lip)
{
    const double w = m.width;
    // Raises both corners for a grin and lowers them for a scowl. At width 14 and curve 1 that is
    // 2.8 units; `skew` then moves the corners in opposite directions.
    const double lift = m.curve * w * 0.2;
    const Point left{m.centre.x - w / 2, m.centre.y - lift + m.skew * w * 0.12};
    const Point right{m.centre.x + w / 2, m.centre.y - lift - m.skew * w * 0.12};
    // Nearly shut counts as shut. Bared teeth are then one pale shape with gaps drawn on it;
    // otherwise the mouth is a single line with ticks at its corners and a faint lip line below.
    if (m.open < 0.06) {
        const Point mid{m.centre.x, m.centre.y + m.curve * w * 0.1};
        if (m.teeth > 0.05) {
            const double h = w * 0.42 * m.teeth;
            const Points grit = smooth({left, {mid.x, mid.y - h * 0.55}, right, {mid.x, mid.y + h * 0.6}}, true, 6);
            shape(c, grit, P::TEETH, DETAIL);
            for (int i = 1; i < 5; ++i) {
                const double x = left.x + (right.x - left.x) * i / 5;
                stroke(c, {{x, mid.y - h * 0.45}, {x, mid.y + h * 0.5}}, DETAIL * 0.7, 0x9A8F86);
            }
            // The bite line stops 4 percent short of either corner, to stay off the outline.
            stroke(c, {lerp(left, right, 0.04), {mid.x, mid.y + h * 0.03}, lerp(left, right, 0.96)}, DETAIL * 0.8,
                   0x9A8F86);
            return;
        }
        stroke(c, smooth({left, mid, right}, false, 6), DETAIL * 1.5, P::INK);
        stroke(c, {{left.x - 1.2, left.y - 1.2 * m.curve}, {left.x + 0.6, left.y + 0.8}}, DETAIL, P::INK);
        stroke(c, {{right.x + 1.2, right.y - 1.2 * m.curve}, {right.x - 0.6, right.y + 0.8}}, DETAIL, P::INK);
        stroke(c, {{m.centre.x - w * 0.18, m.centre.y + w * 0.2}, {m.centre.x + w * 0.18, m.centre.y + w * 0.2}},
               DETAIL, Colour::darker(lip, 0.15), 0.6);
        return;
    }
    // A full shout at width 14 is 11.9 units high, with 22 percent of that above the centre and
    // the rest below, like a dropping jaw.
    const double h = m.open * w * 0.85;
    const Point top{m.centre.x, m.centre.y - h * 0.22 - lift * 0.3};
    const Point bottom{m.centre.x, m.centre.y + h * 0.78 + std::max(0.0, -m.curve) * h * 0.1};
    const Points opening = smooth({left,
                                   top,
                                   right,
                                   {m.centre.x + w * 0.28, bottom.y - h * 0.12},
                                   bottom,
                                   {m.centre.x - w * 0.28, bottom.y - h * 0.12}},
                                  true, 6);
    shape(c, opening, P::MOUTH, DETAIL * 1.3);
    const Points tongue = clipConvex(ellipse({m.centre.x + w * 0.05, bottom.y}, w * 0.3, h * 0.35), opening);
    patch(c, tongue, P::TONGUE);
    if (m.teeth > 0.05) {
        const double band = h * 0.25 * m.teeth + 1.5;
        // Drawn from right to left, so `clipHalf` keeps what lies above: the upper row. The lower
        // row further down runs left to right to keep what lies below.
        const Points teeth = clipHalf(opening, {right.x + 5, top.y + band}, {left.x - 5, top.y + band});
        shape(c, teeth, P::TEETH, DETAIL * 0.7);
        if (m.teeth > 0.6) {
            const Points lower =
                clipHalf(opening, {left.x - 5, bottom.y - band * 0.8}, {right.x + 5, bottom.y - band * 0.8});
            shape(c, lower, P::TEETH, DETAIL * 0.7);
        }
    }
    // Redraw the rim over the teeth and tongue.
    c.line(DETAIL * 1.3, P::INK);
    c.polygon(opening);
    c.noLine();
}

void FigureKit::steam(Canvas& c, Point at, double r, double phase)
{
    // Hot steam, not dust: a white jet hissing up from below, then puffs of bright white
    // with a cool, thin rim that thin out as they rise.
    const double grow = 0.7 + 0.6 * phase;
    const double alpha = 1 - 0.5 * phase;
    c.noLine();
    // The jet is invisible at its foot and strongest where it meets the puffs, which are drawn
    // after it and cover its top.
    c.linear({{0xFFFFFF, 0, 0}, {0xFFFFFF, 0.85 * alpha, 1}}, {at.x, at.y + r * 2.6}, {at.x, at.y});
    c.polygon({{at.x - r * 0.18, at.y + r * 2.6}, {at.x + r * 0.18, at.y + r * 2.6}, {at.x + r * 0.55, at.y},
               {at.x - r * 0.55, at.y}});
    c.end();
    const Point lobes[] = {{0, 0}, {-0.7, -0.45}, {0.65, -0.55}, {0.05, -0.95}};
    const double sizes[] = {1, 0.75, 0.7, 0.6};
    for (int i = 0; i < 4; ++i) {
        // The offsets grow along with the radii, so the puffs spread apart without losing their
        // overlap.
        const Point q{at.x + lobes[i].x * r * grow, at.y + lobes[i].y * r * grow};
        const double rr = r * sizes[i] * grow;
        c.line(1.0, 0x8FA3B3, 0.55 * alpha);
        c.radial({{0xFFFFFF, alpha, 0}, {P::STEAM, alpha, 0.6}, {0xD9E5EE, alpha * 0.9, 1}},
                 {q.x - rr * 0.3, q.y - rr * 0.35}, rr * 1.3, rr * 1.3);
        c.circle(q.x, q.y, rr);
        c.end();
    }
    c.noLine();
}

void FigureKit::sweat(Canvas& c, Point at, double size, double degrees)
{
    // Turning the canvas about `at` lets the drop and its highlight share one set of upright
    // coordinates.
    Canvas d = c.translated(at.x, at.y).rotated(degrees);
    const Points drop = smooth({{0, -size * 0.6},
                                {size * 0.3, 0},
                                {size * 0.34, size * 0.22},
                                {0, size * 0.46},
                                {-size * 0.34, size * 0.22},
                                {-size * 0.3, 0}},
                               true, 5);
    d.line(DETAIL, P::INK);
    d.linear({{0xFFFFFF, 1, 0}, {P::SWEAT, 1, 0.5}, {Colour::darker(P::SWEAT, 0.25), 1, 1}}, {-size * 0.3, -size * 0.4},
             {size * 0.3, size * 0.45});
    d.polygon(drop);
    d.end();
    d.noLine();
    patch(d, ellipse({-size * 0.12, size * 0.05}, size * 0.08, size * 0.15), 0xFFFFFF, 0.9);
}

void FigureKit::vein(Canvas& c, Point at, double size)
{
    for (int k = 0; k < 4; ++k) {
        const double a = (45 + 90 * k) * RAD;
        const double cx = at.x + std::cos(a) * size * 0.34, cy = at.y + std::sin(a) * size * 0.34;
        // A bracket bowing towards the centre.
        Points arc;
        for (int i = 0; i <= 6; ++i) {
            const double t = a + std::numbers::pi + (i - 3) * 0.28;
            arc.push_back({cx - std::cos(a) * size * 0.05 + std::cos(t) * -size * 0.22,
                           cy - std::sin(a) * size * 0.05 + std::sin(t) * -size * 0.22});
        }
        // The same arc twice: the wider ink line below leaves a rim of 1.1 units on either side of
        // the red one.
        stroke(c, arc, size * 0.2 + 2.2, P::INK);
        stroke(c, arc, size * 0.2, 0xE8332A);
    }
}

void FigureKit::shakeMarks(Canvas& c, Point at, double radius, double fromDegrees, double toDegrees, int count)
{
    for (int i = 0; i < count; ++i) {
        // Spreads the marks evenly with one at each end: three from 0 to 90 degrees sit at 0, 45
        // and 90. A single mark goes in the middle, which also avoids dividing by zero.
        const double a = (fromDegrees + (toDegrees - fromDegrees) * (count == 1 ? 0.5 : double(i) / (count - 1)));
        Points arc;
        for (int k = -2; k <= 2; ++k) {
            // Five points 6 degrees apart make an arc of 24 degrees; every second arc lies 3 units
            // further out.
            arc.push_back(along(at, a + k * 6, radius + (i % 2) * 3));
        }
        stroke(c, arc, DETAIL * 1.3, P::INK);
    }
}

} // namespace zozizav
