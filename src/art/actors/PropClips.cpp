/*
 * Paints a tag being sprayed on a tile, a banner rolled up or let down between two poles, and a
 * ball rolling to rest. Pictures are worked out from the frame number alone, with nothing carried
 * from one call to the next but the constant list of tag strokes, so frames can be drawn in
 * whatever order. The graffiti treats its strokes as one long line and cuts it at a length that
 * grows with the frame, while both banner pictures are built on the same poles and roll so that
 * they match.
 */
#include "art/actors/PropClips.hpp"

#include "art/actors/ActorKit.hpp"
#include "art/actors/ActorPalette.hpp"
#include "art/actors/FigureDrawer.hpp"
#include "art/kit/Colour.hpp"

#include <algorithm>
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

/// The first `length` units of a polyline.
std::vector<Point> partOf(const std::vector<Point>& line, double length)
{
    std::vector<Point> out;
    if (line.empty() || length <= 0) {
        return out;
    }
    out.push_back(line.front());
    // Takes the segments' lengths off what is left and cuts the segment where that runs out: 15
    // units of (0,0), (10,0), (10,10) end at (10,5). What is left stays above zero, so a segment
    // of no length is passed over and never becomes the divisor.
    for (std::size_t i = 1; i < line.size(); ++i) {
        const double seg = std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
        if (length <= seg) {
            out.push_back(K::lerp(line[i - 1], line[i], length / seg));
            return out;
        }
        length -= seg;
        out.push_back(line[i]);
    }
    return out;
}

double lengthOf(const std::vector<Point>& line)
{
    double l = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        l += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
    }
    return l;
}

/// A curve through points, sampled finely so that strokes can be drawn part way.
std::vector<Point> smooth(const std::vector<Point>& p)
{
    std::vector<Point> out;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        // A Catmull-Rom span from p1 to p2; at the ends a point stands in for its missing
        // neighbour, so the curve still passes through the given points. With eight samples a span
        // and the last point added below, 4 points become 25. The list must not be empty, as its
        // back is read.
        const Point p0 = p[i == 0 ? 0 : i - 1], p1 = p[i], p2 = p[i + 1], p3 = p[std::min(i + 2, p.size() - 1)];
        for (int k = 0; k < 8; ++k) {
            const double t = k / 8.0, t2 = t * t, t3 = t2 * t;
            out.push_back({0.5 * (2 * p1.x + (-p0.x + p2.x) * t + (2 * p0.x - 5 * p1.x + 4 * p2.x - p3.x) * t2 +
                                  (-p0.x + 3 * p1.x - 3 * p2.x + p3.x) * t3),
                           0.5 * (2 * p1.y + (-p0.y + p2.y) * t + (2 * p0.y - 5 * p1.y + 4 * p2.y - p3.y) * t2 +
                                  (-p0.y + 3 * p1.y - 3 * p2.y + p3.y) * t3)});
        }
    }
    out.push_back(p.back());
    return out;
}

struct Tag {
    std::vector<Point> line;
    std::uint32_t colour;
    double width;
};

// Built once, on the first call. The list order is the spraying order, and the pink bolt has to
// stay first because the drips that start at frame 8 hang under it.
const std::vector<Tag>& tags()
{
    // A bolt, a swirl and an arrow across the middle of the tile: a tag, not lettering.
    static const std::vector<Tag> t = {
        {{{22, 14}, {13, 30}, {23, 29}, {15, 45}}, P::SPRAY_PINK, 4.6},
        {smooth({{42, 29}, {45, 26}, {48, 30}, {44, 35}, {38, 30}, {42, 22}, {50, 21}, {54, 29}, {50, 38}, {41, 39}}),
         P::SPRAY_YELLOW, 3.8},
        {smooth({{11, 50}, {25, 46}, {40, 48}, {52, 45}}), P::SPRAY_CYAN, 3.4},
        {{{46, 41}, {53, 45}, {47, 50}}, P::SPRAY_CYAN, 3.4},
    };
    return t;
}

} // namespace

void PropClips::graffiti(Canvas& c, int frame)
{
    // Sprayed in order over the first 24 frames, then the paint runs a little.
    const auto& all = tags();
    double total = 0;
    for (const Tag& t : all) {
        total += lengthOf(t.line);
    }
    // The length sprayed so far with the strokes laid end to end: 1/24 of the total at frame 0,
    // half at frame 11 and the whole from frame 23 on.
    double left = total * std::min(1.0, (frame + 1) / 24.0);
    // Overspray haze behind the strokes.
    c.noLine();
    for (const Tag& t : all) {
        const auto part = partOf(t.line, left);
        K::stroke(c, part, t.width + 5, t.colour, 0.18);
        left -= lengthOf(t.line);
        if (left <= 0) {
            break;
        }
    }
    // The count starts again for a second pass. Laying the haze of the strokes first keeps a later
    // stroke's haze from veiling an earlier stroke.
    left = total * std::min(1.0, (frame + 1) / 24.0);
    for (const Tag& t : all) {
        const auto part = partOf(t.line, left);
        if (part.size() > 1) {
            K::limb(c, part, t.width, t.colour, P::SPRAY_INK, 1.3);
            K::stroke(c, partOf(part, lengthOf(part) * 0.8), 0.9, 0xFFFFFF, 0.6);
        }
        left -= lengthOf(t.line);
        if (left <= 0) {
            break;
        }
    }
    // Drips under the pink stroke, growing once it is on.
    if (frame >= 8) {
        // Runs from 0 at frame 8 to 1 at frame 29, the last one; with the fixed 2 units added
        // below, the drips end 5, 7.5 and 10 long.
        const double grow = std::min(1.0, (frame - 8) / 21.0);
        const Point drips[] = {{14.5, 31}, {21.5, 31.5}, {16, 44}};
        for (int i = 0; i < 3; ++i) {
            const double len = grow * (3 + 2.5 * i);
            const Point top = drips[i];
            K::limb(c, {top, {top.x, top.y + 2 + len}}, 1.3, P::SPRAY_PINK, P::SPRAY_INK, 0.8);
        }
    }
    // A glint on the finished tag.
    if (frame >= 24) {
        const double k = (frame - 24) / 5.0;
        K::sparkle(c, 48, 19, 2.5 + 2.5 * std::sin(PI * k), P::SPRAY_INK, 0.7);
        K::sparkle(c, 48, 19, 1.5 + 2 * std::sin(PI * k), 0xFFFFFF);
    }
}

namespace {

void poles(Canvas& c)
{
    for (const double x : {9.0, 56.0}) {
        K::shadow(c, x + 2, 60, 4, 1.5, 0.35);
        K::oval(c, x, 59.5, 3.2, 1.4, 0x8A6A40, 0x5C4023, INK, 0.9);
        K::limb(c, {{x, 59}, {x, 7}}, 2.0, P::WOOD, INK);
        K::oval(c, x, 6.5, 1.7, 1.7, 0xE8C060, 0xB08020, INK, 0.9);
    }
}

void streamer(Canvas& c, double x, double y, double side, int frame, std::uint32_t colour)
{
    std::vector<Point> top, bottom;
    for (int i = 0; i <= 5; ++i) {
        const double k = i / 5.0;
        // The wave grows with k, so the streamer stays fixed at its pole and flaps most at the
        // tip. It repeats every 8 frames, twice in the 16-frame clip, which lets the loop close
        // without a jump.
        const double wave = std::sin(frame * 2 * PI / 8 + k * 4) * 1.6 * k;
        top.push_back({x + side * k * 10, y + wave - k * 1.5});
        bottom.push_back({x + side * k * 10, y + 3.5 - k * 2.8 + wave});
    }
    // The lower edge is added backwards so that the outline runs round the strip instead of
    // crossing itself.
    std::vector<Point> shape = top;
    shape.insert(shape.end(), bottom.rbegin(), bottom.rend());
    K::slab(c, shape, Colour::lighter(colour, 0.2), Colour::darker(colour, 0.25), INK, 0.9);
}

void roll(Canvas& c, double y)
{
    c.line(K::LINE, INK);
    c.linear({{0xFFF8E6, 1, 0}, {0xEADCB8, 1, 0.55}, {0xB8A680, 1, 1}}, {32, y - 3}, {32, y + 3});
    c.roundRect(9, y - 3, 47, 6.4, 3);
    c.end();
    c.noLine();
    for (const double x : {18.0, 47.0}) {
        K::stroke(c, {{x, y - 3.4}, {x, y + 3.6}}, 1.6, P::RED);
    }
}

} // namespace

void PropClips::bannerUp(Canvas& c, int frame)
{
    poles(c);
    roll(c, 10);
    streamer(c, 9, 5.5, -1, frame, P::ORANGE);
    // Three frames ahead of the other streamer, so that the two do not flap as mirror images.
    streamer(c, 56, 5.5, 1, frame + 3, P::TEAL);
}

void PropClips::bannerDown(Canvas& c, int frame)
{
    poles(c);
    const double open = K::ease(frame / 8.0);
    // The cloth hangs 4 units at the start and 28 once open is 1.
    const double drop = 4 + 24 * open;
    const double rip = std::sin(frame * 2 * PI / 8);
    // The cloth, hanging from the bar, its lower edge (the roll) swinging a little.
    std::vector<Point> cloth{{10, 10}, {55, 10}};
    // Goes from right to left, carrying on from the top right corner. The ripple is scaled by
    // open, so the edge is straight while the banner is still rolled up.
    for (int i = 0; i <= 6; ++i) {
        const double k = 1 - i / 6.0;
        cloth.push_back({10 + 45 * k, 10 + drop + std::sin(k * PI * 2 + frame * 0.8) * 1.2 * open * (0.6 + 0.4 * rip)});
    }
    c.end();
    c.line(K::LINE, INK);
    c.linear({{0xFFF8E6, 1, 0}, {0xF1E6CC, 1, 0.5}, {0xD2C29A, 1, 1}}, {10, 10}, {55, 10 + drop});
    c.polygon(cloth);
    c.end();
    c.noLine();
    // Folds down the cloth.
    for (const double x : {21.0, 33.0, 45.0}) {
        K::stroke(c, {{x + rip * 0.6, 12}, {x - rip * 0.6, 9 + drop}}, 1.0, 0xC9B88E, 0.6);
    }
    // The painted pictures come into view as it unrolls.
    if (drop > 14) {
        Canvas paint = c;
        FigureDrawer::symbol(paint, FigureDrawer::Symbol::NoPipe, 22, 10 + drop * 0.5, 16, std::min(14.0, drop - 6));
        FigureDrawer::symbol(paint, FigureDrawer::Symbol::Tree, 43, 10 + drop * 0.5, 16, std::min(14.0, drop - 6));
    }
    K::limb(c, {{8, 10}, {57, 10}}, 1.6, P::WOOD, INK, 1.0);
    // The roll at the bottom, weighting the cloth.
    roll(c, 10 + drop + rip * 0.5 * open);
}

void PropClips::ball(Canvas& c, int frame)
{
    // Rolled in from the left, rocking to a stop.
    const double settle = 1 - std::exp(-frame / 3.0);
    const double x = 26 + 12 * settle;
    const double hop = frame < 3 ? std::sin(frame * PI / 3) * 3 : 0;
    const double rock = 0.35 * std::cos(frame * 1.2) * std::exp(-frame / 5.0);
    const double r = 5;
    const double y = 47 - hop;
    K::shadow(c, x + 1, 52, 6.5 - hop * 0.4, 1.8, 0.35);
    K::oval(c, x, y, r, r, 0xFF6A5A, 0xB8202A, INK);
    // Distance over radius is the angle a ball turns when it rolls without slipping, so the seam
    // keeps pace with x; the fading rock is added on top.
    const double spin = x / r + rock;
    c.end();
    c.line(1.8, 0xFFF4D8);
    c.moveTo(x + std::cos(spin) * r * 0.9, y + std::sin(spin) * r * 0.9);
    c.curveTo(x + std::cos(spin + 1.2) * 0.8, y + std::sin(spin + 1.2) * 0.8, x - std::cos(spin) * r * 0.9,
              y - std::sin(spin) * r * 0.9);
    c.noLine();
    c.fill(0xFFFFFF, 0.7);
    c.ellipse(x - 1.8, y - 2, 1.4, 0.9);
    c.end();
}

} // namespace zozizav
