/*
 * Gives flat shapes their look: shaded and outlined faces, lines and shingles laid over
 * four-cornered surfaces, and ready-made windows and doors. Surfaces are handed over as corner
 * points already in screen position, and the functions keep no state of their own. A caller
 * normally draws a face first and then passes the same corners to courses() or shingles(), which
 * put lines on top. The line is switched off at the end of each function but door(), which does so
 * before its knob.
 */
#include "art/board/Facade.hpp"

#include "art/board/Palette.hpp"
#include "art/kit/Colour.hpp"

#include <algorithm>
#include <limits>

namespace zozizav {

using platform::Point;

namespace {
Point lerp(Point a, Point b, double t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
} // namespace

void Facade::face(Canvas& c, const std::vector<Point>& points, std::uint32_t light, std::uint32_t dark,
                  std::uint32_t ink)
{
    // The maxima start at the negated largest double, so the first point replaces all four values.
    // The list must not be empty, or the gradient would get these limits as its ends.
    double minX = std::numeric_limits<double>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (const Point& p : points) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    c.line(LINE, ink);
    // The gradient runs from the top left to the bottom right of the bounding box, whatever the
    // shape, so faces are all lit from the same side.
    c.linear({{light, 1, 0}, {Colour::mix(light, dark, 0.45), 1, 0.55}, {dark, 1, 1}}, {minX, minY}, {maxX, maxY});
    c.polygon(points);
    c.end();
    c.noLine();
}

void Facade::courses(Canvas& c, const std::vector<Point>& q, int count, std::uint32_t colour, double alpha,
                     double width)
{
    c.line(width, colour, alpha);
    for (int i = 1; i <= count; ++i) {
        // Lines run parallel to the edge from q[0] to q[1] and step towards the edge from q[3] to
        // q[2]; the caller's corner order decides their direction. The two edges are left out: a
        // count of 3 gives lines at 1/4, 1/2 and 3/4. Four corners are needed.
        const double t = double(i) / (count + 1);
        const Point a = lerp(q[0], q[3], t), b = lerp(q[1], q[2], t);
        c.moveTo(a.x, a.y);
        c.lineTo(b.x, b.y);
    }
    c.noLine();
}

void Facade::shingles(Canvas& c, const std::vector<Point>& q, int rows, int perRow, std::uint32_t colour,
                      double alpha)
{
    // One line fewer than there are rows, so the lines fall exactly on the row borders used below.
    courses(c, q, rows - 1, colour, alpha, 0.9);
    c.line(0.7, colour, alpha * 0.8);
    for (int r = 0; r < rows; ++r) {
        const double t0 = double(r) / rows, t1 = double(r + 1) / rows;
        const Point a0 = lerp(q[0], q[3], t0), b0 = lerp(q[1], q[2], t0);
        const Point a1 = lerp(q[0], q[3], t1), b1 = lerp(q[1], q[2], t1);
        for (int k = 0; k < perRow; ++k) {
            // Odd rows shift by half a shingle, so joints do not line up from row to row. With 7
            // per row the first joint is at 0.25 / 7 in even rows and 0.75 / 7 in odd ones.
            const double u = (k + (r % 2 ? 0.5 : 0.0) + 0.25) / perRow;
            if (u >= 1) {
                continue;
            }
            const Point top = lerp(a0, b0, u), bottom = lerp(a1, b1, u);
            c.moveTo(top.x, top.y);
            c.lineTo(lerp(top, bottom, 0.85).x, lerp(top, bottom, 0.85).y);
        }
    }
    c.noLine();
}

void Facade::window(Canvas& c, double x, double y, double w, double h, std::uint32_t frame, bool bars)
{
    c.line(1.1, Palette::INK);
    c.fill(frame);
    // x, y, w and h describe the glass. The frame adds 1 unit all round and the sill reaches 2.2
    // below, so leave room for them.
    c.rect(x - 1, y - 1, w + 2, h + 2);
    c.end();
    c.noLine();
    c.linear({{Palette::GLASS_LIGHT, 1, 0}, {Palette::GLASS, 1, 0.55}, {Colour::darker(Palette::GLASS, 0.35), 1, 1}},
             {x, y}, {x + w, y + h});
    c.rect(x, y, w, h);
    c.end();
    c.fill(0xFFFFFF, 0.55);
    c.polygon({{x + 0.6, y + h * 0.55}, {x + w * 0.55, y + 0.6}, {x + w * 0.8, y + 0.6}, {x + 0.6, y + h * 0.85}});
    c.end();
    if (bars) {
        c.line(0.9, frame);
        c.moveTo(x + w / 2, y);
        c.lineTo(x + w / 2, y + h);
        c.moveTo(x, y + h / 2);
        c.lineTo(x + w, y + h / 2);
        c.noLine();
    }
    // A sill.
    c.line(0.9, Palette::INK);
    c.fill(Colour::lighter(frame, 0.2));
    c.rect(x - 1.8, y + h + 0.6, w + 3.6, 1.6);
    c.end();
    c.noLine();
}

void Facade::door(Canvas& c, double x, double y, double w, double h, std::uint32_t colour, std::uint32_t frame)
{
    c.line(1.1, Palette::INK);
    c.fill(frame);
    // The frame is only 1 unit taller than the door, all of it above, so both end at y + h and
    // stand on the ground.
    c.rect(x - 1, y - 1, w + 2, h + 1);
    c.end();
    c.linear({{Colour::lighter(colour, 0.2), 1, 0}, {Colour::darker(colour, 0.25), 1, 1}}, {x, y}, {x + w, y + h});
    c.line(0.8, Colour::darker(colour, 0.45));
    c.rect(x, y, w, h);
    c.end();
    c.line(0.7, Colour::darker(colour, 0.4), 0.8);
    c.rect(x + w * 0.2, y + h * 0.12, w * 0.6, h * 0.32);
    c.rect(x + w * 0.2, y + h * 0.55, w * 0.6, h * 0.32);
    c.noLine();
    c.fill(Palette::FLANGE_LIGHT);
    c.circle(x + w * 0.8, y + h * 0.55, 0.8);
    c.end();
}

} // namespace zozizav
