/*
 * Draws shadows and grass straight onto a canvas, and computes outlines along a pipe path for
 * callers to paint. The drawing helpers end any open fill and leave the line style off.
 */
#include "art/board/BoardKit.hpp"

#include "art/board/Palette.hpp"

#include <cmath>

namespace zozizav {

using platform::Point;

void BoardKit::softShadow(Canvas& c, double cx, double cy, double rx, double ry, double alpha)
{
    c.noLine();
    // The gradient shares the ellipse's centre and radii, so it reaches zero exactly at the rim
    // and no hard edge shows.
    c.radial({{Palette::SHADOW, alpha, 0}, {Palette::SHADOW, alpha * 0.75, 0.45}, {Palette::SHADOW, 0, 1}},
             {cx, cy}, rx, ry);
    c.ellipse(cx, cy, rx, ry);
    c.end();
}

void BoardKit::strokeShadow(Canvas& c, const std::vector<Point>& points, double width, double alpha)
{
    c.end();
    // The widest, faintest stroke goes first and the narrower ones darken its middle. At alpha 0.3
    // they are 0.075, 0.09 and 0.135, about 0.27 where all three overlap.
    const double widths[] = {width + 5, width + 2.5, width};
    const double shares[] = {0.25, 0.3, 0.45};
    for (int i = 0; i < 3; ++i) {
        c.line(widths[i], Palette::SHADOW, alpha * shares[i]);
        c.polyline(points);
    }
    c.noLine();
}

void BoardKit::tuft(Canvas& c, double x, double y, double height, std::uint32_t dark, std::uint32_t light, Rng& rng)
{
    c.end();
    const int blades = 3 + rng.below(3);
    for (int i = 0; i < blades; ++i) {
        // Blades fan out evenly around upright: three lean by -0.45, 0 and 0.45 radians, each
        // jittered by up to 0.2.
        const double lean = (i - (blades - 1) / 2.0) * 0.45 + rng.range(-0.2, 0.2);
        const double h = height * rng.range(0.7, 1.05);
        const double tipX = x + std::sin(lean) * h, tipY = y - std::cos(lean) * h;
        c.line(1.1, i % 2 ? light : dark, 1);
        c.moveTo(x + (i - blades / 2.0) * 0.8, y);
        c.curveTo(x + std::sin(lean) * h * 0.3, y - h * 0.6, tipX, tipY);
    }
    c.noLine();
}

std::vector<Point> BoardKit::ribbon(const PipePath& path, double s0, double s1,
                                    const std::function<double(double)>& halfWidth, double step)
{
    const auto samples = path.samples(s0, s1, step);
    std::vector<Point> out;
    out.reserve(samples.size() * 2);
    for (const auto& s : samples) {
        const double w = halfWidth(s.s);
        out.push_back({s.p.x + s.normal.x * w, s.p.y + s.normal.y * w});
    }
    // Walking back along the other side makes one outline that does not cross itself. halfWidth is
    // called twice per sample, so it must return the same value both times.
    for (auto it = samples.rbegin(); it != samples.rend(); ++it) {
        const double w = halfWidth(it->s);
        out.push_back({it->p.x - it->normal.x * w, it->p.y - it->normal.y * w});
    }
    return out;
}

std::vector<Point> BoardKit::offsetLine(const PipePath& path, double s0, double s1,
                                        const std::function<double(double)>& offset, double step)
{
    std::vector<Point> out;
    for (const auto& s : path.samples(s0, s1, step)) {
        // A negative offset shifts to the side opposite the normal.
        const double o = offset(s.s);
        out.push_back({s.p.x + s.normal.x * o, s.p.y + s.normal.y * o});
    }
    return out;
}

} // namespace zozizav
