/*
 * Paints the props and backdrops around the two characters as vector shapes on a canvas: the
 * threat gauge and its needle, the speech bubble growing and popping, the cash bundle and the
 * portrait windows. Each picture is built back to front, so the order of the calls decides what
 * covers what. Nothing is kept between calls; an animated prop works out its shape from the frame
 * number alone. The bubble's two animations share one outline and one set of highlights, scaled
 * about different points.
 */
#include "art/characters/CharacterProps.hpp"

#include "art/characters/CharacterPalette.hpp"
#include "art/characters/FigureKit.hpp"
#include "art/kit/Colour.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zozizav {

using P = CharacterPalette;
using K = FigureKit;
using Point = platform::Point;
using Points = FigureKit::Points;

namespace {

constexpr double PI = std::numbers::pi;
constexpr double RAD = PI / 180;

// Angles run clockwise on screen because y grows downwards: 0 is right, 90 down, 180 left, and -90
// or 270 up.
Point onCircle(Point centre, double degrees, double r)
{
    return {centre.x + std::cos(degrees * RAD) * r, centre.y + std::sin(degrees * RAD) * r};
}

// Both ends are included, so there are steps + 1 points: 180 to 360 in 36 steps gives 37 points, 5
// degrees apart, from the left over the top to the right. steps must be above zero.
Points arcPoints(Point centre, double r, double fromDegrees, double toDegrees, int steps = 24)
{
    Points out;
    for (int i = 0; i <= steps; ++i) {
        out.push_back(onCircle(centre, fromDegrees + (toDegrees - fromDegrees) * i / steps, r));
    }
    return out;
}

// A rounded square-ish outline: |x/a|^n + |y/b|^n = 1.
Point squirclePoint(Point centre, double a, double b, double n, double degrees)
{
    const double cs = std::cos(degrees * RAD), sn = std::sin(degrees * RAD);
    // Raising the cosine and sine to 2/n makes the n-th powers add up to 1 again. The sign is put
    // back afterwards, since a negative base with a fractional power gives NaN. With n = 4 at 45
    // degrees, 0.707 becomes 0.841, which pushes the corner outwards; with n = 2 it is a plain
    // ellipse. The degrees are therefore a parameter and not, in general, the angle seen from the
    // centre.
    auto f = [n](double v) { return (v < 0 ? -1 : 1) * std::pow(std::abs(v), 2 / n); };
    return {centre.x + a * f(cs), centre.y + b * f(sn)};
}

Points squircle(Point centre, double a, double b, double n, int steps = 64)
{
    Points out;
    // Stops one step short of 360, which would repeat the first point.
    for (int i = 0; i < steps; ++i) {
        out.push_back(squirclePoint(centre, a, b, n, 360.0 * i / steps));
    }
    return out;
}

// The point given as about stays where it is, and the rest move towards or away from it.
Points scaledAbout(const Points& points, Point about, double sx, double sy)
{
    Points out = points;
    for (Point& p : out) {
        p = {about.x + (p.x - about.x) * sx, about.y + (p.y - about.y) * sy};
    }
    return out;
}

void outline(Canvas& c, const Points& pts, double width = K::INK)
{
    // No fill is begun here, so this inks just the edge and can go over finished detail without
    // hiding it.
    c.line(width, P::INK);
    c.polygon(pts);
    c.noLine();
}

// --- the bubble ---

constexpr Point BUBBLE_CENTRE{76, 85};
// With the centre at (76, 85) the body spans x 1.5 to 150.5 and y 4 to 166; only the tail, with
// its tip at y 189, reaches lower.
constexpr double BUBBLE_A = 74.5;
constexpr double BUBBLE_B = 81;
constexpr double BUBBLE_N = 4;
constexpr Point TAIL_TIP{3.5, 189};

// The body with its tail, which points down to the speaker on the left.
Points bubbleOutline()
{
    Points out;
    // Parameters of squirclePoint between which the body opens for the tail. They put its roots at
    // about (25.8, 161.5) and (10.3, 149.3), on the lower left.
    const double tailFrom = 117, tailTo = 141;
    for (int i = 0; i < 72; ++i) {
        const double d = 5.0 * i;
        // Drops the body points at 120 to 140 degrees, whose place the tail takes.
        if (d > tailFrom && d < tailTo) {
            continue;
        }
        out.push_back(squirclePoint(BUBBLE_CENTRE, BUBBLE_A, BUBBLE_B, BUBBLE_N, d));
        // True for one step only, d = 115, the last before the gap. The tail goes in there, from
        // its root at 117 by way of the tip to its root at 141, so the outline keeps running one
        // way round and goes on at 145 without crossing itself.
        if (d <= tailFrom && d + 5 > tailFrom) {
            const Point a = squirclePoint(BUBBLE_CENTRE, BUBBLE_A, BUBBLE_B, BUBBLE_N, tailFrom);
            const Point b = squirclePoint(BUBBLE_CENTRE, BUBBLE_A, BUBBLE_B, BUBBLE_N, tailTo);
            const Points tail = K::smooth({a, {a.x - 9, a.y + 10}, TAIL_TIP, {b.x - 2, b.y + 9}, b}, false, 5);
            out.insert(out.end(), tail.begin(), tail.end());
        }
    }
    return out;
}

void drawBubble(Canvas& c, const Points& shape, double alpha = 1)
{
    // The gradient is stretched over the bounds of the shape as given, so a half-grown bubble
    // still shows the full run from light to shade.
    double top = 1e9, bottom = -1e9, left = 1e9, right = -1e9;
    for (const Point& p : shape) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
    }
    c.line(2.6, P::INK, alpha);
    c.linear({{0xFFFFFF, alpha, 0}, {P::BUBBLE, alpha, 0.55}, {P::BUBBLE_SHADE, alpha, 1}}, {(left + right) / 2, top},
             {(left + right) / 2, bottom});
    c.polygon(shape);
    c.end();
    c.noLine();
}

// Light along the top and shade along the bottom, alike on both sides: the boss's bubble is
// this one mirrored.
void bubbleShine(Canvas& c, Point centre, double sx, double sy, double alpha = 1)
{
    auto along = [&](double inset, std::initializer_list<double> degrees) {
        Points pts;
        for (const double d : degrees) {
            // The points are set on the full-size body, drawn in by the inset, and only then
            // scaled. centre, sx and sy must be those used for the outline, or the shine slides
            // off the bubble.
            pts.push_back(squirclePoint(BUBBLE_CENTRE, BUBBLE_A - inset, BUBBLE_B - inset, BUBBLE_N, d));
        }
        return K::smooth(scaledAbout(pts, centre, sx, sy), false, 4);
    };
    // Strokes thin with the smaller scale: at 0.44 by 0.4 the upper one is 1.28 wide instead of
    // 3.2.
    const double k = std::min(sx, sy);
    K::stroke(c, along(7, {218, 238, 258, 282, 302, 322}), 3.2 * k, 0xFFFFFF, 0.9 * alpha);
    K::stroke(c, along(6, {40, 60, 80, 100}), 2.4 * k, P::BUBBLE_SHADE, 0.9 * alpha);
}

// A little round bubble, for the bits of a popped one.
void droplet(Canvas& c, Point at, double r)
{
    if (r < 0.6) {
        return;
    }
    c.line(1.4, P::INK);
    // The light's centre is set up and to the left by 0.3 of the radius, in keeping with the light
    // on the board.
    c.radial({{0xFFFFFF, 1, 0}, {P::BUBBLE, 1, 0.5}, {P::BUBBLE_SHADE, 1, 1}}, {at.x - r * 0.3, at.y - r * 0.3},
             r * 1.3, r * 1.3);
    c.ellipse(at.x, at.y, r, r * 0.92);
    c.end();
    c.noLine();
}

} // namespace

void CharacterProps::gauge(Canvas& c)
{
    const Point pivot{GAUGE_PIVOT_X, GAUGE_PIVOT_Y};
    // The pipe it sits on and its valve wheel.
    K::shaded(c, {{38, 10}, {48, 10}, {48, 36}, {38, 36}}, P::METAL, P::METAL_DARK, {38, 10}, {48, 12});
    K::shaded(c, K::ellipse({43, 31}, 9, 3.2), P::METAL, P::METAL_DARK, {34, 28}, {52, 34}, K::DETAIL);
    c.line(K::DETAIL, P::INK);
    c.linear({{0xF0705A, 1, 0}, {0xB8302A, 1, 1}}, {30, 4}, {56, 16});
    c.polygon(K::ellipse({43, 10}, 14, 5.2));
    c.polygon(K::ellipse({43, 10}, 9.5, 2.9));
    c.end();
    // Each stroke runs right across the wheel, so three make six spokes. The 10 by 3.3 reach
    // flattens them to suit a wheel seen from the side.
    for (const double a : {0.0, 60.0, 120.0}) {
        const Point u = onCircle({0, 0}, a, 1);
        K::stroke(c, {{43 + u.x * 10, 10 + u.y * 3.3}, {43 - u.x * 10, 10 - u.y * 3.3}}, 1.8, 0xB8302A);
    }
    K::shape(c, K::ellipse({43, 10}, 3, 1.6), 0xE9C877, 1);

    // The case: a half-round dial on a mounting plate.
    Points body = arcPoints(pivot, 42, 180, 360, 36);
    // The arc ended on the right, so these points go on from the right, along the bottom and back
    // up on the left to close the case.
    for (const Point& p : K::smooth({{85, 72}, {83, 82}, {77, 85}, {9, 85}, {3, 82}, {1, 72}}, false, 3)) {
        body.push_back(p);
    }
    // Filled with a line width of 0: the edge is inked at the very end, over the face and the
    // zones.
    K::shaded(c, body, P::GAUGE_RIM_LIGHT, P::GAUGE_RIM, {10, 32}, {80, 86}, 0);
    Points face = arcPoints(pivot, 36.5, 180, 360, 36);
    face.push_back({79.5, 77});
    face.push_back({6.5, 77});
    K::shaded(c, face, 0xFFFFFF, P::GAUGE_FACE, {20, 36}, {66, 78}, K::DETAIL);
    // Temper zones from calm to fury, under the needle's sweep.
    K::stroke(c, arcPoints(pivot, 28.5, -142, -38, 30), 9.5, P::INK);
    const std::array<std::uint32_t, 5> zones{P::ZONE_CALM, 0xB4CF3C, P::ZONE_WARN, P::ZONE_HOT, P::ZONE_FURY};
    // Five zones of 20.6 degrees cover -141 to -38. They are 7 wide on an ink band of 9.5, which
    // leaves 1.25 of ink showing along each side.
    for (int k = 0; k < 5; ++k) {
        K::stroke(c, arcPoints(pivot, 28.5, -141 + k * 20.6, -141 + (k + 1) * 20.6, 8), 7, zones[std::size_t(k)]);
    }
    // Eleven ticks, 9 degrees apart, from -135 to -45, with k = 5 straight up. Even ones are
    // longer and thicker. They are drawn after the zones, from radius 32 or 33.5 out to 36.
    for (int k = 0; k <= 10; ++k) {
        const double a = -135 + 9 * k;
        const bool major = k % 2 == 0;
        K::stroke(c, {onCircle(pivot, a, major ? 32 : 33.5), onCircle(pivot, a, 36)}, major ? 1.8 : 1, P::INK);
    }
    // A cool drop at the calm end and a flame at the hot end.
    K::shape(c, K::smooth({{14, 57}, {17, 62}, {15.5, 65}, {12.5, 65}, {11, 62}}, true, 3), P::SWEAT, 1);
    K::shape(c, K::smooth({{71, 56}, {75, 61}, {74, 65}, {70.5, 66}, {67.5, 63}, {69.5, 60}}, true, 3), P::ZONE_FURY,
             1);
    // Glass glint, rivets, the hub the needle turns on.
    K::stroke(c, arcPoints(pivot, 33, -168, -128, 8), 3, 0xFFFFFF, 0.55);
    for (const double x : {12.0, 74.0}) {
        K::shape(c, K::ellipse({x, 81}, 2.4, 2.4), P::GAUGE_RIM_LIGHT, 1);
    }
    K::shaded(c, K::ellipse(pivot, 6, 6), P::GAUGE_RIM_LIGHT, P::GAUGE_RIM, {38, 67}, {49, 78}, K::DETAIL);
    outline(c, body);
}

void CharacterProps::needle(Canvas& c)
{
    // Drawn pointing straight up, so any turn has to be applied where the needle is shown. The hub
    // is painted last, over the pointer.
    const Points pointer = {{4, 1.2}, {5.8, 27}, {5.4, 39}, {2.6, 39}, {2.2, 27}};
    c.line(1.1, P::INK);
    c.linear({{0xF2674F, 1, 0}, {P::NEEDLE, 1, 0.5}, {0x7E1A14, 1, 1}}, {2, 2}, {6, 38});
    c.polygon(pointer);
    c.end();
    c.noLine();
    K::stroke(c, {{4.3, 5}, {4.9, 26}}, 0.8, 0xFFFFFF, 0.55);
    c.line(1, P::INK);
    c.radial({{0xFFF3C2, 1, 0}, {P::BRASS, 1, 0.5}, {P::GAUGE_RIM, 1, 1}}, {3, 32}, 4.5, 4.5);
    c.circle(NEEDLE_PIVOT_X, NEEDLE_PIVOT_Y, 3.3);
    c.end();
    c.noLine();
}

void CharacterProps::bubble(Canvas& c, int frame)
{
    // Blown out from the tail with a wobble; never past its full size, which fills the frame.
    static constexpr std::array<Point, BUBBLE_FRAMES> growth{{{0.1, 0.1},
                                                              {0.24, 0.21},
                                                              {0.44, 0.4},
                                                              {0.68, 0.63},
                                                              {0.9, 0.85},
                                                              {1, 0.95},
                                                              {0.96, 1},
                                                              {1, 0.97},
                                                              {0.985, 1},
                                                              {1, 1}}};
    // Frames count from 1, and numbers out of range show the nearest end. The table needs an entry
    // for each of BUBBLE_FRAMES: a missing one would be zero and shrink the bubble to a point.
    const Point s = growth[std::size_t(std::clamp(frame, 1, BUBBLE_FRAMES) - 1)];
    // Scaling about the tail's tip keeps it fixed at the speaker while the body swells up and
    // away. In frame 4, at 0.68 by 0.63, the body's centre is at about (52.8, 123.5) on its way to
    // (76, 85).
    drawBubble(c, scaledAbout(bubbleOutline(), TAIL_TIP, s.x, s.y));
    // Leaves out the shine in the first two frames, at widths 0.1 and 0.24, where the bubble is
    // too small to carry it.
    if (s.x > 0.3) {
        bubbleShine(c, TAIL_TIP, s.x, s.y);
    }
}

void CharacterProps::bubblePop(Canvas& c, int frame)
{
    // Frames 1 and 2 squash the whole bubble, 3 and 4 show the burst, and from 4 up to the last
    // but one the bits fly. With POP_FRAMES above 4 the last frame draws nothing, so the clip ends
    // on an empty picture.
    frame = std::clamp(frame, 1, POP_FRAMES);
    const Point centre = BUBBLE_CENTRE;
    if (frame <= 2) {
        // Swelling and wobbling just before it goes.
        const double sx = frame == 1 ? 0.97 : 0.99, sy = frame == 1 ? 0.93 : 0.84;
        // Scaled about the body's centre and not the tail's tip, so the tail is pulled in with the
        // rest.
        drawBubble(c, scaledAbout(bubbleOutline(), centre, sx, sy));
        bubbleShine(c, centre, sx, sy);
        return;
    }
    if (frame <= 4) {
        // The burst.
        const double outer = frame == 3 ? 1 : 0.72, inner = frame == 3 ? 0.62 : 0.42;
        Points star;
        // Twelve tips alternate with twelve notches, 15 degrees apart, and every other notch is
        // cut deeper by 0.85 to look ragged. In frame 3 the tips reach 1 and the notches 0.62 and
        // 0.527; in frame 4 it is 0.72, 0.42 and 0.357.
        for (int i = 0; i < 24; ++i) {
            const double r = i % 2 == 0 ? outer : inner * (i % 4 == 1 ? 1 : 0.85);
            star.push_back(squirclePoint(centre, (BUBBLE_A - 6) * r, (BUBBLE_B - 6) * r, 2.4, i * 15.0 + 7));
        }
        c.line(2.4, P::INK);
        c.radial({{0xFFFFFF, 1, 0}, {P::BUBBLE, 1, 0.6}, {P::BUBBLE_SHADE, 1, 1}}, centre, BUBBLE_A * outer,
                 BUBBLE_B * outer);
        c.polygon(star);
        c.end();
        c.noLine();
        K::patch(c, K::ellipse(centre, 14 * outer, 16 * outer), 0xFFFFFF, 0.8);
    }
    // Bits flying out and fading away.
    if (frame >= 4 && frame < POP_FRAMES) {
        // Reaches 1 in the last frame that draws bits. The condition above holds only when
        // POP_FRAMES is at least 5, so the divisor is never zero.
        const double t = (frame - 3) / double(POP_FRAMES - 4);
        for (int i = 0; i < 9; ++i) {
            const double a = i * 40.0 + 12;
            const Point at =
                squirclePoint(centre, (BUBBLE_A - 10) * (0.62 + 0.33 * t), (BUBBLE_B - 10) * (0.62 + 0.33 * t), 2.2, a);
            // The bits vanish by shrinking, not by opacity: by t = 1 the large ones go down to
            // 3.15 and the small to about 2.3, while they move out from 0.62 to 0.95 of the inset
            // body.
            droplet(c, at, (i % 3 == 0 ? 9 : 6.5) * (1.1 - 0.75 * t));
        }
        if (frame <= 5) {
            // The snap of it.
            for (int i = 0; i < 8; ++i) {
                const double a = i * 45.0 + 30;
                // The dashes keep a length of 0.16 of the bubble's size and start further out as t
                // grows.
                const double r0 = 0.5 + 0.25 * t, r1 = r0 + 0.16;
                K::stroke(c,
                          {squirclePoint(centre, BUBBLE_A * r0, BUBBLE_B * r0, 2, a),
                           squirclePoint(centre, BUBBLE_A * r1, BUBBLE_B * r1, 2, a)},
                          2.6, P::INK);
            }
        }
    }
}

void CharacterProps::cashBundle(Canvas& c)
{
    // The three faces share their corners, and the closing outline repeats the outer six. Move a
    // corner in all of them together, or gaps open between the faces.
    const Points top = {{4.5, 1.2}, {27, 1.2}, {24.5, 7.5}, {1.2, 7.5}};
    const Points front = {{1.2, 7.5}, {24.5, 7.5}, {24.5, 15.8}, {1.2, 15.8}};
    const Points side = {{24.5, 7.5}, {27, 1.2}, {27, 9.5}, {24.5, 15.8}};
    K::shaded(c, front, P::NOTE, P::NOTE_DARK, {1, 7}, {1, 16}, K::DETAIL);
    for (int i = 1; i < 4; ++i) {
        const double y = 7.5 + i * 2.1;
        K::stroke(c, {{2, y}, {24, y}}, 0.8, P::NOTE_LIGHT, 0.9);
    }
    K::shaded(c, side, P::NOTE, P::NOTE_DARK, {24, 2}, {27, 15}, K::DETAIL);
    K::shaded(c, top, P::NOTE_LIGHT, P::NOTE, {3, 1}, {25, 8}, K::DETAIL);
    // The note's printed oval and border, the paper band round the bundle.
    K::stroke(c, {{5.5, 2.4}, {25, 2.4}, {23.3, 6.4}, {3.2, 6.4}, {5.5, 2.4}}, 0.7, P::NOTE_DARK, 0.8);
    K::shape(c, K::ellipse({14.2, 4.4}, 3.2, 1.6), P::NOTE, 0.8);
    // The band's lower edge on the top face, x 10 to 14.6 at y 7.5, is where its strip down the
    // front begins, so the paper seems to fold over the edge.
    K::shape(c, {{11.2, 1.2}, {15.8, 1.2}, {14.6, 7.5}, {10, 7.5}}, P::NOTE_BAND, 0.9);
    K::shape(c, {{10, 7.5}, {14.6, 7.5}, {14.6, 15.8}, {10, 15.8}}, Colour::darker(P::NOTE_BAND, 0.1), 0.9);
    outline(c, {{4.5, 1.2}, {27, 1.2}, {27, 9.5}, {24.5, 15.8}, {1.2, 15.8}, {1.2, 7.5}}, 1.6);
}

void CharacterProps::portrait(Canvas& c, double width, double height, bool field)
{
    const Point centre{width / 2, height / 2};
    // Drawn in by 1.5 on each side so that the closing outline, 1.2 to either side of this edge,
    // stays inside the frame.
    const Points window = squircle(centre, width / 2 - 1.5, height / 2 - 1.5, 3.4);
    const std::uint32_t light = field ? 0xFFF1C4 : P::SKY_LIGHT;
    const std::uint32_t mid = field ? P::FIELD : P::SKY;
    const std::uint32_t deep = field ? P::FIELD_DARK : 0x6FA9D6;
    c.line(K::INK, P::INK);
    c.radial({{light, 1, 0}, {mid, 1, 0.6}, {deep, 1, 1}}, {centre.x, height * 0.35}, width * 0.75, height * 0.8);
    c.polygon(window);
    c.end();
    c.noLine();
    // Rays from low behind the head.
    const Point source{width * 0.5, height * 0.72};
    // Stepping by two leaves a gap as wide as each ray: six rays of 15 degrees, from 180 to 195 up
    // to 330 to 345, all in the upper half.
    for (int i = 0; i < 12; i += 2) {
        const double a0 = 180 + i * 15.0, a1 = a0 + 15;
        const Points ray = {source, onCircle(source, a0, width), onCircle(source, a1, width)};
        // Rays are as long as the window is wide and can run past it, so they are cut to the
        // window, which is convex as the clipping asks.
        K::patch(c, K::clipConvex(ray, window), 0xFFFFFF, 0.22);
    }
    // The ground under the horizon: a green hill for the boss, rows of wheat for the farmer.
    const Points hill = K::smooth({{-10, height * 0.8},
                                   {width * 0.3, height * 0.7},
                                   {width * 0.7, height * 0.74},
                                   {width + 10, height * 0.66},
                                   {width + 10, height + 10},
                                   {-10, height + 10}},
                                  false, 6);
    // The hill reaches 10 beyond the sides and the bottom, so after the cut its ends follow the
    // window's curve.
    const Points ground = K::clipConvex(hill, window);
    K::patch(c, ground, field ? 0xC99A3A : 0x7FB04A);
    for (int i = 0; i < 4; ++i) {
        // Rows at 0.80, 0.86, 0.92 and 0.98 of the height, each a strip 1 thick that rises by 3
        // from left to right.
        const double y = height * (0.8 + i * 0.06);
        const Points row = {{0, y}, {width, y - 3}, {width, y - 2}, {0, y + 1}};
        K::patch(c, K::clipConvex(row, window), field ? P::STRAW_HAT_DARK : 0x5C8E38, 0.6);
    }
    K::stroke(c, squircle(centre, width / 2 - 4.5, height / 2 - 4.5, 3.4, 64), 1.4, 0xFFFFFF, 0.45);
    // Inked last because the rays and the ground run right up to the edge and cover the inner half
    // of the first line.
    outline(c, window, 2.4);
}

} // namespace zozizav
