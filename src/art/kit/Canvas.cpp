/*
 * Maps path points through the pen's matrix before handing them to the recorder, which therefore
 * needs to know nothing of turns or mirrors. The methods that derive a pen go through with(),
 * which leaves the original pen as it was. Shapes are built from moveTo(), lineTo() and cubicTo(),
 * while gradients carry the matrix in their box. Derived pens share one recorder, so a line style
 * or fill set through one holds for the others.
 */
#include "art/kit/Canvas.hpp"

#include <cmath>
#include <numbers>

namespace zozizav {

using platform::Matrix;
using platform::Point;

namespace {
// Half the side of the recorder's gradient square.
constexpr double GRADIENT_HALF = 819.2;
} // namespace

Canvas::Canvas(platform::Graphics& graphics, const Matrix& transform) : _g(&graphics), _m(transform) {}

Canvas Canvas::with(const Matrix& local) const
{
    // Local first, then the pen's own matrix: swapped, a turn inside an already moved pen would
    // swing the move round as well.
    return Canvas(*_g, local.concat(_m));
}

Canvas Canvas::translated(double x, double y) const
{
    return with(Matrix::translation(x, y));
}

Canvas Canvas::rotated(double degrees, double cx, double cy) const
{
    const double a = degrees * std::numbers::pi / 180;
    // Quarter turns exactly, so that turned pieces land on whole pixels.
    double cs = std::cos(a), sn = std::sin(a);
    if (std::abs(cs) < 1e-12) {
        cs = 0;
    }
    if (std::abs(sn) < 1e-12) {
        sn = 0;
    }
    const Matrix turn{cs, sn, -sn, cs, 0, 0};
    return with(Matrix::translation(-cx, -cy).concat(turn).concat(Matrix::translation(cx, cy)));
}

Canvas Canvas::mirroredX(double axis) const
{
    // Sends x to 2 * axis - x: about axis 32.5, 10 lands on 55.
    return with(Matrix{-1, 0, 0, 1, 2 * axis, 0});
}

Canvas Canvas::mirroredY(double axis) const
{
    return with(Matrix{1, 0, 0, -1, 0, 2 * axis});
}

Canvas Canvas::scaled(double sx, double sy, double cx, double cy) const
{
    // The offset keeps (cx, cy) fixed: with sx 2 and cx 10 it is -10, and 2 * 10 - 10 is 10 again.
    return with(Matrix{sx, 0, 0, sy, cx - sx * cx, cy - sy * cy});
}

Point Canvas::map(double x, double y) const
{
    return _m.transformPoint({x, y});
}

void Canvas::line(double thickness, std::uint32_t colour, double alpha) const
{
    _g->lineStyle(thickness, colour, alpha);
}

void Canvas::noLine() const
{
    _g->lineStyle();
}

void Canvas::fill(std::uint32_t colour, double alpha) const
{
    _g->beginFill(colour, alpha);
}

void Canvas::gradient(platform::GradientType type, const std::vector<Stop>& stops, const Matrix& box) const
{
    std::vector<std::uint32_t> colours;
    std::vector<double> alphas;
    std::vector<double> ratios;
    for (const Stop& s : stops) {
        colours.push_back(s.colour);
        alphas.push_back(s.alpha);
        ratios.push_back(std::clamp(s.at, 0.0, 1.0) * 255);
    }
    _g->beginGradientFill(type, colours, alphas, ratios, box.concat(_m));
}

void Canvas::linear(std::initializer_list<Stop> stops, Point from, Point to) const
{
    linear(std::vector<Stop>(stops), from, to);
}

void Canvas::linear(const std::vector<Stop>& stops, Point from, Point to) const
{
    const double dx = to.x - from.x, dy = to.y - from.y;
    // The pattern runs from -819.2 to 819.2 along its x axis. From (0, 0) to (100, 0), `a` is
    // about 0.061 and the midpoint 50, so the two ends land on 0 and 100.
    const double a = dx / (2 * GRADIENT_HALF), b = dy / (2 * GRADIENT_HALF);
    // Across the gradient nothing changes, so that axis keeps unit scale: squeezed with the
    // other one, a narrow band far from the origin maps to pattern coordinates too large for
    // the rasteriser's fixed point, and the fill vanishes.
    const double length = std::hypot(dx, dy);
    // With both points equal there is no direction to follow; 0 avoids the division.
    const double across = length > 0 ? 1 / length : 0;
    const Matrix box{a, b, -dy * across, dx * across, (from.x + to.x) / 2, (from.y + to.y) / 2};
    gradient(platform::GradientType::Linear, stops, box);
}

void Canvas::radial(std::initializer_list<Stop> stops, Point centre, double rx, double ry) const
{
    radial(std::vector<Stop>(stops), centre, rx, ry);
}

void Canvas::radial(const std::vector<Stop>& stops, Point centre, double rx, double ry) const
{
    const Matrix box{rx / GRADIENT_HALF, 0, 0, ry / GRADIENT_HALF, centre.x, centre.y};
    gradient(platform::GradientType::Radial, stops, box);
}

void Canvas::end() const
{
    _g->endFill();
}

void Canvas::moveTo(double x, double y) const
{
    const Point p = map(x, y);
    _g->moveTo(p.x, p.y);
}

void Canvas::lineTo(double x, double y) const
{
    const Point p = map(x, y);
    _g->lineTo(p.x, p.y);
}

void Canvas::curveTo(double cx, double cy, double x, double y) const
{
    const Point c = map(cx, cy), p = map(x, y);
    _g->curveTo(c.x, c.y, p.x, p.y);
}

void Canvas::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) const
{
    const Point c1 = map(c1x, c1y), c2 = map(c2x, c2y), p = map(x, y);
    _g->cubicCurveTo(c1.x, c1.y, c2.x, c2.y, p.x, p.y);
}

void Canvas::arc(double cx, double cy, double r, double a0, double a1, bool move) const
{
    const double sx = cx + r * std::cos(a0), sy = cy + r * std::sin(a0);
    if (move) {
        moveTo(sx, sy);
    } else {
        lineTo(sx, sy);
    }
    // One cubic for each quarter turn begun, and at least one. The 1e-9 absorbs rounding, so a
    // full circle takes 4 pieces and not 5.
    const int pieces = std::max(1, int(std::ceil(std::abs(a1 - a0) / (std::numbers::pi / 2) - 1e-9)));
    const double step = (a1 - a0) / pieces;
    // The handle length, as a share of the radius, that fits a cubic to an arc of `step`; a
    // quarter turn gives 0.5523. A backward sweep makes it negative, which turns the handles round
    // with it.
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    double a = a0;
    for (int i = 0; i < pieces; ++i) {
        const double b = a + step;
        const double x0 = cx + r * std::cos(a), y0 = cy + r * std::sin(a);
        const double x1 = cx + r * std::cos(b), y1 = cy + r * std::sin(b);
        cubicTo(x0 - k * r * std::sin(a), y0 + k * r * std::cos(a), x1 + k * r * std::sin(b),
                y1 - k * r * std::cos(b), x1, y1);
        a = b;
    }
}

void Canvas::polygon(const std::vector<Point>& points) const
{
    if (points.empty()) {
        return;
    }
    moveTo(points.front().x, points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i) {
        lineTo(points[i].x, points[i].y);
    }
    // Drawn back to the start explicitly, so the outline is whole under a line style without a
    // fill too.
    lineTo(points.front().x, points.front().y);
}

void Canvas::polyline(const std::vector<Point>& points) const
{
    if (points.empty()) {
        return;
    }
    moveTo(points.front().x, points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i) {
        lineTo(points[i].x, points[i].y);
    }
}

void Canvas::rect(double x, double y, double w, double h) const
{
    polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

void Canvas::roundRect(double x, double y, double w, double h, double r) const
{
    // A radius over half the shorter side would make the corner arcs cross; 40 x 10 allows 5 at
    // most.
    r = std::min({r, w / 2, h / 2});
    constexpr double q = std::numbers::pi / 2;
    // Each later arc() draws the straight side leading to it. The top side has no arc after it and
    // is left to the closing of the fill.
    arc(x + w - r, y + r, r, -q, 0, true);
    arc(x + w - r, y + h - r, r, 0, q);
    arc(x + r, y + h - r, r, q, 2 * q);
    arc(x + r, y + r, r, 2 * q, 3 * q);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry) const
{
    // The quarter-turn handle length that arc() works out, here as a constant.
    constexpr double k = 0.5522847498;
    moveTo(cx + rx, cy);
    cubicTo(cx + rx, cy + k * ry, cx + k * rx, cy + ry, cx, cy + ry);
    cubicTo(cx - k * rx, cy + ry, cx - rx, cy + k * ry, cx - rx, cy);
    cubicTo(cx - rx, cy - k * ry, cx - k * rx, cy - ry, cx, cy - ry);
    cubicTo(cx + k * rx, cy - ry, cx + rx, cy - k * ry, cx + rx, cy);
}

} // namespace zozizav
