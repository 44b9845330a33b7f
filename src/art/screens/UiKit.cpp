/*
 * Paints panels, metal fittings, stars and folders on a Canvas. A shape is made in a fixed order:
 * line and fill are set, the path is added, end() finishes the fill, and noLine() drops the stroke
 * before the next shape. Depth comes from painting order: shadows first, then bodies, then lit
 * edges. No state is kept between calls; star() and folder() are put together from shapeShadow(),
 * roundedPath() and the functions that compute their outlines.
 */
#include "art/screens/UiKit.hpp"

#include "art/kit/Colour.hpp"
#include "art/screens/ScreenPalette.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zozizav {

using platform::Point;
using P = ScreenPalette;

// Stacks boxes of growing size, so that their overlap is darkest in the middle. With the default
// spread of 6 there are six boxes, grown by -2, -1, 0, 1, 2 and 3.
void UiKit::boxShadow(Canvas& c, double x, double y, double w, double h, double r, double spread, double drop,
                      double alpha)
{
    c.noLine();
    const int layers = std::max(3, int(spread));
    // Opacities of stacked layers multiply, so each takes the root that lets all of them together
    // reach alpha. For 0.35 over six layers this is 1 - 0.65^(1/6), about 0.07.
    const double each = 1 - std::pow(1 - alpha, 1.0 / layers);
    for (int i = 0; i < layers; ++i) {
        const double g = spread * (i + 1) / layers - spread / 2;
        c.fill(P::SHADOW, each);
        c.roundRect(x + drop - g, y + drop - g, w + 2 * g, h + 2 * g, std::max(0.0, r + g));
        c.end();
    }
}

void UiKit::shapeShadow(Canvas& c, const std::vector<Point>& outline, double spread, double dx, double dy, double alpha,
                        const std::vector<Box>& holes)
{
    c.noLine();
    // Shifted copies around the drop: their sum is a shadow with a soft rim.
    const int rings = 2, around = 8;
    // One copy in the middle and eight on each of two rings make 17, so an alpha of 0.35 leaves
    // about 0.025 for each.
    const int copies = 1 + rings * around;
    const double each = 1 - std::pow(1 - alpha, 1.0 / copies);
    auto copy = [&](double ox, double oy) {
        std::vector<Point> moved;
        moved.reserve(outline.size());
        for (const Point& p : outline) {
            moved.push_back({p.x + ox, p.y + oy});
        }
        c.fill(P::SHADOW, each);
        c.polygon(moved);
        // The holes are added at their own place, not shifted with the copy, so that they line up
        // in all the layers.
        for (const Box& b : holes) {
            c.rect(b.x, b.y, b.w, b.h);
        }
        c.end();
    };
    copy(dx, dy);
    for (int ring = 1; ring <= rings; ++ring) {
        const double d = spread * ring / rings;
        for (int k = 0; k < around; ++k) {
            // The half step per ring turns the first ring by 22.5 degrees and the second by 45, so
            // the copies of one stand between those of the other.
            const double a = (k + 0.5 * ring) * 2 * std::numbers::pi / around;
            copy(dx + std::cos(a) * d, dy + std::sin(a) * d);
        }
    }
}

void UiKit::plate(Canvas& c, double x, double y, double w, double h, double r, std::uint32_t top, std::uint32_t bottom,
                  std::uint32_t ink, double outline)
{
    c.line(outline, ink);
    c.linear({{top, 1, 0}, {Colour::mix(top, bottom, 0.55), 1, 0.55}, {bottom, 1, 1}}, {x + w / 2, y},
             {x + w / 2, y + h});
    c.roundRect(x, y, w, h, r);
    c.end();
    c.noLine();
    // Half of the outline falls inside the plate, so the rim lines start 1 further in: 1.8 from
    // the edge for an outline of 1.6.
    const double inset = outline / 2 + 1;
    c.line(1.2, Colour::lighter(top, 0.45), 0.8);
    c.moveTo(x + std::max(r, 3.0), y + inset);
    c.lineTo(x + w - std::max(r, 3.0), y + inset);
    c.line(1.2, Colour::darker(bottom, 0.35), 0.7);
    c.moveTo(x + std::max(r, 3.0), y + h - inset);
    c.lineTo(x + w - std::max(r, 3.0), y + h - inset);
    c.noLine();
}

void UiKit::bezel(Canvas& c, double x, double y, double w, double h, double r, double width)
{
    c.line(1.4, P::INK_METAL);
    c.linear({{P::BRASS_LIGHT, 1, 0}, {P::BRASS, 1, 0.45}, {P::BRASS_DARK, 1, 1}}, {x - width, y - width},
             {x + w * 0.25, y + h + width});
    c.roundRect(x - width, y - width, w + 2 * width, h + 2 * width, r + width);
    c.roundRect(x, y, w, h, r);
    c.end();
    // A lit edge along the top of the ring and a glint at its top-left corner.
    c.noLine();
    c.line(1, P::BRASS_SHINE, 0.75);
    c.moveTo(x + r, y - width + 1.3);
    c.lineTo(x + w - r, y - width + 1.3);
    c.noLine();
}

void UiKit::rivet(Canvas& c, double x, double y, double r)
{
    c.fill(P::SHADOW, 0.35);
    c.circle(x + 0.8, y + 1.1, r + 0.6);
    c.end();
    c.line(1, P::INK_METAL);
    // The highlight's centre is shifted by about 0.53 r to the upper left, so the farthest rim is
    // 1.53 r away; a radius of 1.6 r therefore spans the whole head.
    c.radial({{P::BRASS_SHINE, 1, 0}, {P::BRASS_LIGHT, 1, 0.3}, {P::BRASS, 1, 0.65}, {P::BRASS_DARK, 1, 1}},
             {x - r * 0.35, y - r * 0.4}, r * 1.6, r * 1.6);
    c.circle(x, y, r);
    c.end();
    c.noLine();
}

void UiKit::screw(Canvas& c, double x, double y, double r, double degrees)
{
    rivet(c, x, y, r);
    const double a = degrees * std::numbers::pi / 180;
    const double dx = std::cos(a) * r * 0.7, dy = std::sin(a) * r * 0.7;
    c.line(std::max(1.0, r * 0.35), P::BRASS_DARK);
    c.moveTo(x - dx, y - dy);
    c.lineTo(x + dx, y + dy);
    c.noLine();
}

// Cuts each corner at two points, one on either edge, and joins them with a curve that has the
// corner itself as control point. Fewer than three points add nothing to the path. Neighbouring
// points must differ, because the length of each edge is a divisor.
void UiKit::roundedPath(Canvas& c, const std::vector<Point>& points, double radius)
{
    const std::size_t n = points.size();
    if (n < 3) {
        return;
    }
    auto cornerPoints = [&](std::size_t i) {
        const Point& p = points[i];
        const Point& a = points[(i + n - 1) % n];
        const Point& b = points[(i + 1) % n];
        const double la = std::hypot(a.x - p.x, a.y - p.y), lb = std::hypot(b.x - p.x, b.y - p.y);
        // At most half of an edge goes to each of its two corners, so their cuts cannot cross: a
        // radius of 9 on an edge of 10 shrinks to 5.
        const double r = std::min({radius, la / 2, lb / 2});
        const Point in{p.x + (a.x - p.x) / la * r, p.y + (a.y - p.y) / la * r};
        const Point out{p.x + (b.x - p.x) / lb * r, p.y + (b.y - p.y) / lb * r};
        return std::pair{in, out};
    };
    // The path starts where corner 0 ends; k then runs up to n, which wraps to corner 0, so its
    // curve comes last and closes the outline.
    const auto first = cornerPoints(0);
    c.moveTo(first.second.x, first.second.y);
    for (std::size_t k = 1; k <= n; ++k) {
        const std::size_t i = k % n;
        const auto [in, out] = cornerPoints(i);
        c.lineTo(in.x, in.y);
        c.curveTo(points[i].x, points[i].y, out.x, out.y);
    }
}

std::vector<Point> UiKit::starPoints(double cx, double cy, double outer, double inner, int tips, double degrees)
{
    std::vector<Point> out;
    for (int i = 0; i < tips * 2; ++i) {
        const double a = (degrees - 90 + i * 180.0 / tips) * std::numbers::pi / 180;
        const double r = i % 2 ? inner : outer;
        out.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    return out;
}

void UiKit::star(Canvas& c, double cx, double cy, double r, bool lit)
{
    const auto pts = starPoints(cx, cy, r, r * 0.47);
    const std::uint32_t light = lit ? P::STAR_LIGHT : P::STAR_OFF_LIGHT;
    const std::uint32_t mid = lit ? P::STAR : P::STAR_OFF;
    const std::uint32_t dark = lit ? P::STAR_DARK : Colour::darker(P::STAR_OFF, 0.3);
    std::vector<Point> shadow;
    for (const Point& p : pts) {
        shadow.push_back(p);
    }
    shapeShadow(c, shadow, r * 0.08, r * 0.05, r * 0.09, lit ? 0.35 : 0.2);
    c.line(std::max(1.2, r * 0.075), lit ? P::INK : Colour::darker(P::STAR_OFF, 0.55));
    c.radial({{light, 1, 0}, {mid, 1, 0.6}, {dark, 1, 1}}, {cx - r * 0.25, cy - r * 0.3}, r * 1.3, r * 1.3);
    roundedPath(c, pts, r * 0.09);
    c.end();
    c.noLine();
    // Facets: each tip lit on its upper-left half and shaded on the other.
    for (int i = 0; i < 5; ++i) {
        const Point tip = pts[std::size_t(2 * i)];
        const Point left = pts[std::size_t((2 * i + 9) % 10)];
        const Point right = pts[std::size_t(2 * i + 1)];
        const double a = std::atan2(tip.y - cy, tip.x - cx);
        // True for tips that point within 90 degrees of the upper left, here the first and the
        // last. Those get a white facet towards the left notch, the other three a dark one towards
        // the right.
        const bool litSide = std::cos(a + std::numbers::pi * 0.75) > 0;
        c.fill(litSide ? 0xFFFFFF : dark, lit ? (litSide ? 0.28 : 0.22) : (litSide ? 0.2 : 0.18));
        c.polygon({{cx, cy}, tip, litSide ? left : right});
        c.end();
    }
    if (lit) {
        c.fill(0xFFFFFF, 0.8);
        c.ellipse(cx - r * 0.28, cy - r * 0.3, r * 0.12, r * 0.07);
        c.end();
    } else {
        // An empty star reads as a hollow: a darker centre.
        c.fill(Colour::darker(P::STAR_OFF, 0.4), 0.25);
        c.polygon(starPoints(cx, cy + r * 0.04, r * 0.5, r * 0.24));
        c.end();
    }
}

std::vector<Point> UiKit::folderOutline(double x, double y, double w, double h, double tabX, double tabW, double tabH)
{
    const double slant = std::min(10.0, tabH * 0.6);
    return {{x, y + tabH},
            {x + tabX, y + tabH},
            {x + tabX + slant, y},
            {x + tabX + tabW - slant, y},
            {x + tabX + tabW, y + tabH},
            {x + w, y + tabH},
            {x + w, y + h},
            {x, y + h}};
}

void UiKit::folder(Canvas& c, double x, double y, double w, double h, double tabX, double tabW, double tabH,
                   const FolderTones& tones, double front, double radius, const std::vector<Box>& holes)
{
    const auto back = folderOutline(x, y, w, h, tabX, tabW, tabH);
    shapeShadow(c, back, 6, 4, 6, 0.4, holes);
    auto cut = [&] {
        for (const Box& b : holes) {
            c.rect(b.x, b.y, b.w, b.h);
        }
    };
    // The back cover with its tab.
    c.line(1.8, P::INK);
    c.linear({{tones.mid, 1, 0}, {tones.dark, 1, 1}}, {x + w / 2, y}, {x + w / 2, y + tabH * 3});
    roundedPath(c, back, radius);
    cut();
    c.end();
    c.noLine();
    // A sheet of paper standing out of the folder, where the front leaves room to see it.
    const double sheetTop = y + tabH + 4;
    // With less than 12 of free height no sheet is drawn. Otherwise its lower edge lies at y +
    // front + 6, tucked under the front cover: with tabH 20 and front 40 it runs from 24 to 46
    // below y. The sheet is not cut, so a hole reaching above that edge shows paper.
    if (front - tabH >= 12) {
        c.line(1, Colour::darker(P::PAPER_SHADE, 0.3));
        c.linear({{P::PAPER, 1, 0}, {P::PAPER_SHADE, 1, 1}}, {x + w / 2, sheetTop}, {x + w / 2, sheetTop + 60});
        c.roundRect(x + 12, sheetTop, w - 30, front - (sheetTop - y) + 6, 3);
        c.end();
        c.noLine();
    }
    // The front cover, lit along its top edge.
    const double top = y + front;
    c.fill(P::SHADOW, 0.25);
    c.roundRect(x + 1, top - 2, w - 2, 5, 2);
    c.end();
    c.line(1.8, P::INK);
    c.linear({{tones.light, 1, 0}, {tones.mid, 1, 0.18}, {Colour::mix(tones.mid, tones.dark, 0.35), 1, 1}}, {x, top},
             {x + w * 0.2, y + h});
    roundedPath(c, {{x, top}, {x + w, top}, {x + w, y + h}, {x, y + h}}, radius);
    cut();
    c.end();
    c.noLine();
    c.line(1.2, Colour::lighter(tones.light, 0.4), 0.8);
    c.moveTo(x + radius, top + 2);
    c.lineTo(x + w - radius, top + 2);
    c.noLine();
}

} // namespace zozizav
