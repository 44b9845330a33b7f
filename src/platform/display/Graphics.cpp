/*
 * Records drawing commands as paths and replays them through cairo, measures them and hit-tests
 * them. Every drawn segment passes through addSegment, which copies it into the open fill, the
 * open stroke or both; finishStroke and finishFill then move these into _items, whose order is the
 * drawing order. A move is only remembered in the pen, and ensureContour writes it out when
 * something is drawn from there. Readers go through forEachItem, which also covers work still in
 * progress. The cached bounds hold until changed() is called, so code that alters recorded
 * geometry must call it.
 */
#include "platform/display/Graphics.hpp"

#include "platform/display/RenderContext.hpp"

#include <cairo.h>

#include <algorithm>
#include <array>

namespace platform {

namespace {

using Op = Graphics::Segment::Op;

// Control distance of a quarter circle drawn as one cubic piece.
constexpr double KAPPA = 0.5522847498307936;
// The gradient square of the display-list convention.
constexpr double GRADIENT_HALF = 819.2;

bool finite(double v) { return std::isfinite(v); }

Graphics::Segment lineSeg(double x, double y) { return {Op::Line, {{x, y}, {}, {}}}; }

Graphics::Segment cubicSeg(Point c1, Point c2, Point to) { return {Op::Cubic, {c1, c2, to}}; }

/// Extends [lo, hi] by the extremes of one cubic coordinate on t in [0, 1].
void cubicExtremes(double p0, double p1, double p2, double p3, double& lo, double& hi)
{
    // Bernstein form of the cubic at parameter t.
    auto at = [&](double t) {
        double u = 1 - t;
        return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    };
    // The end points t = 0 and t = 1 are left out, so the caller must seed lo and hi with them, as
    // pathBounds does.
    auto take = [&](double t) {
        if (t > 0 && t < 1) {
            double v = at(t);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    };
    // Derivative / 3: a t^2 + b t + c.
    double a = -p0 + 3 * p1 - 3 * p2 + p3;
    double b = 2 * (p0 - 2 * p1 + p2);
    double c = p1 - p0;
    // With the squared term gone the derivative is linear and dividing by 2 * a would blow up. For
    // 0, 4, 4, 0: a = 0, b = -8, c = 4, so t = 0.5 and the extreme is 3, not the control value 4.
    // If b vanishes too, the coordinate has no turning point.
    if (std::abs(a) < 1e-12) {
        if (std::abs(b) > 1e-12) {
            take(-c / b);
        }
        return;
    }
    double disc = b * b - 4 * a * c;
    // No real root means the coordinate runs one way throughout, so the end points already bound
    // it.
    if (disc < 0) {
        return;
    }
    double sq = std::sqrt(disc);
    take((-b + sq) / (2 * a));
    take((-b - sq) / (2 * a));
}

/// Bounds of a path's drawn parts (a move not followed by drawing adds nothing).
Rectangle pathBounds(const std::vector<Graphics::Segment>& path)
{
    // Tracks whether l, t, r and b hold a real point yet; without it the zeros they start with
    // would pull the origin into the bounds.
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0;
    auto add = [&](Point p) {
        if (!any) {
            l = r = p.x;
            t = b = p.y;
            any = true;
        } else {
            l = std::min(l, p.x);
            r = std::max(r, p.x);
            t = std::min(t, p.y);
            b = std::max(b, p.y);
        }
    };
    Point pen;
    for (const auto& s : path) {
        switch (s.op) {
        case Op::Move:
            pen = s.p[0];
            break;
        case Op::Line:
            add(pen);
            add(s.p[0]);
            pen = s.p[0];
            break;
        case Op::Cubic: {
            add(pen);
            add(s.p[2]);
            double lo = std::min(pen.x, s.p[2].x), hi = std::max(pen.x, s.p[2].x);
            cubicExtremes(pen.x, s.p[0].x, s.p[1].x, s.p[2].x, lo, hi);
            // Each extreme is paired with a pen coordinate that is already inside the bounds, so
            // this widens x alone; the y extremes below do the same the other way round.
            add({lo, pen.y});
            add({hi, pen.y});
            lo = std::min(pen.y, s.p[2].y);
            hi = std::max(pen.y, s.p[2].y);
            cubicExtremes(pen.y, s.p[0].y, s.p[1].y, s.p[2].y, lo, hi);
            add({pen.x, lo});
            add({pen.x, hi});
            pen = s.p[2];
            break;
        }
        // Closing returns to the contour's start, which was added when its first segment was
        // drawn, so the bounds cannot grow. The pen needs no update because ensureContour writes a
        // new Move before the next contour.
        case Op::Close:
            break;
        }
    }
    if (!any) {
        return {};
    }
    return {l, t, r - l, b - t};
}

bool hasDrawing(const std::vector<Graphics::Segment>& path)
{
    return std::any_of(path.begin(), path.end(), [](const auto& s) { return s.op == Op::Line || s.op == Op::Cubic; });
}

/// Points of the path as polylines, one per contour; curves cut into straight pieces.
std::vector<std::vector<Point>> flattenPath(const std::vector<Graphics::Segment>& path)
{
    std::vector<std::vector<Point>> out;
    Point pen, start;
    // Gives the polyline being built, starting one at the pen if the path did not begin with a
    // Move.
    auto current = [&]() -> std::vector<Point>& {
        if (out.empty()) {
            out.push_back({pen});
        }
        return out.back();
    };
    for (const auto& s : path) {
        switch (s.op) {
        case Op::Move:
            pen = start = s.p[0];
            out.push_back({pen});
            break;
        case Op::Line:
            current().push_back(s.p[0]);
            pen = s.p[0];
            break;
        case Op::Cubic: {
            double len = std::hypot(s.p[0].x - pen.x, s.p[0].y - pen.y) +
                         std::hypot(s.p[1].x - s.p[0].x, s.p[1].y - s.p[0].y) +
                         std::hypot(s.p[2].x - s.p[1].x, s.p[2].y - s.p[1].y);
            // One piece for each 2 units of control polygon, within 8 to 64: a length of 100 gives
            // 50 pieces, while a length of 10 gives 5, raised to 8.
            int n = std::clamp(int(len / 2), 8, 64);
            auto& line = current();
            // Starts at 1 because the pen point is already in the polyline; at i == n, t is
            // exactly 1 and the piece ends on the curve's end point.
            for (int i = 1; i <= n; ++i) {
                double t = double(i) / n, u = 1 - t;
                double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
                line.push_back({a * pen.x + b * s.p[0].x + c * s.p[1].x + d * s.p[2].x,
                                a * pen.y + b * s.p[0].y + c * s.p[1].y + d * s.p[2].y});
            }
            pen = s.p[2];
            break;
        }
        case Op::Close:
            current().push_back(start);
            pen = start;
            break;
        }
    }
    std::erase_if(out, [](const auto& line) { return line.size() < 2; });
    return out;
}

/// Even-odd: a point is inside when a ray from it crosses the closed outlines an odd number of times.
bool insideEvenOdd(const std::vector<std::vector<Point>>& contours, Point p)
{
    bool inside = false;
    for (const auto& c : contours) {
        std::size_t n = c.size();
        // j trails i by one and starts at the last point, so the edge from last to first is tested
        // as well and an outline needs no closing point.
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Point& a = c[i];
            const Point& b = c[j];
            // One end must lie strictly below p.y and the other not, so a corner shared by two
            // edges is not counted twice. Horizontal edges never pass, which keeps b.y - a.y below
            // from being zero.
            if ((a.y > p.y) != (b.y > p.y)) {
                double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
                if (p.x < x) {
                    inside = !inside;
                }
            }
        }
    }
    return inside;
}

double distanceToSegment(Point p, Point a, Point b)
{
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // t is the projection of p on the segment, held to its ends; a segment of no length uses t =
    // 0, the distance to a. For p = (5, 3) and the segment (0, 0) to (10, 0), t = 0.5 and the
    // distance is 3.
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Builds a pattern that the caller owns and must destroy. A null transform uses the stop colours
// as recorded, which makes the result reusable between renders; otherwise the colours are fixed
// for that one transform. The fill's matrix must be invertible, which beginGradientFill ensures by
// recording a solid fill when it is not.
cairo_pattern_t* makeGradient(const Graphics::Fill& fill, const RenderContext* transform)
{
    cairo_pattern_t* p = fill.kind == Graphics::Fill::Kind::Linear
                             ? cairo_pattern_create_linear(-GRADIENT_HALF, 0, GRADIENT_HALF, 0)
                             : cairo_pattern_create_radial(0, 0, 0, 0, 0, GRADIENT_HALF);
    for (const auto& stop : fill.stops) {
        if (transform) {
            auto c = transform->transformColor(stop.color, stop.alpha);
            cairo_pattern_add_color_stop_rgba(p, stop.offset, c[0], c[1], c[2], c[3]);
        } else {
            cairo_pattern_add_color_stop_rgba(p, stop.offset, ((stop.color >> 16) & 0xFF) / 255.0,
                                              ((stop.color >> 8) & 0xFF) / 255.0, (stop.color & 0xFF) / 255.0,
                                              std::clamp(stop.alpha, 0.0, 1.0));
        }
    }
    cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
    // Cairo maps user space to pattern space: the inverse of the gradient's placement.
    Matrix inv = *fill.matrix.inverted(); // checked by the caller
    cairo_matrix_t m{inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty};
    cairo_pattern_set_matrix(p, &m);
    return p;
}

} // namespace

// The header only forward-declares cairo's types, so the deleter is defined here, where cairo.h is
// included.
void Graphics::PatternRelease::operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }

// Work in progress is dropped, not finished, so no closing line is added for an open fill. The
// fresh Line has a NaN thickness, which means no lines until lineStyle is called again.
void Graphics::clear()
{
    _items.clear();
    _filling = false;
    _fill.reset();
    _fillLines.clear();
    _line = Line{};
    _stroke.reset();
    _pen = _contourStart = Point{};
    _contourOpen = false;
    changed();
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha)
{
    // Must run before _line changes: the lines so far become an item with the old style. The
    // contour stays open, so a following segment continues the same outline in a new stroke item.
    finishStroke();
    _line = Line{};
    if (!std::isnan(thickness)) {
        // Negative and infinite thicknesses become 0, a hairline; only NaN turns lines off.
        _line = Line{std::isfinite(thickness) ? std::max(0.0, thickness) : 0.0, color & 0xFFFFFF,
                     std::clamp(finite(alpha) ? alpha : 1.0, 0.0, 1.0)};
    }
}

void Graphics::beginFill(std::uint32_t color, double alpha)
{
    Fill f;
    f.color = color & 0xFFFFFF;
    f.alpha = std::clamp(finite(alpha) ? alpha : 1.0, 0.0, 1.0);
    // The old fill must end before _fill is replaced, because finishFill may still add its closing
    // line and has to store its path.
    if (_filling) {
        finishFill();
    }
    // Has to come before _filling is set: lines drawn ahead of the fill then go straight to _items
    // and stay beneath it.
    finishStroke();
    _fill = std::make_unique<Item>(Item{true, std::move(f), {}, {}, {}, {}, false});
    _filling = true;
    _contourStart = _pen;
    // Marks the contour as not begun, so that the first segment writes a Move into the new fill's
    // path.
    _contourOpen = false;
}

void Graphics::beginGradientFill(GradientType type, const std::vector<std::uint32_t>& colors,
                                 const std::vector<double>& alphas, const std::vector<double>& ratios,
                                 const Matrix& matrix)
{
    std::size_t n = std::min({colors.size(), alphas.size(), ratios.size()});
    if (n == 0) {
        // Without a usable stop the fill is recorded as fully transparent; it is not painted as
        // such but still takes hits.
        beginFill(0, 0);
        return;
    }
    if (!matrix.inverted()) {
        // A gradient squeezed to nothing shows its first colour.
        beginFill(colors[0], alphas[0]);
        return;
    }
    // Does the bookkeeping of starting a fill; the placeholder colour goes unused once kind is
    // changed below.
    beginFill(0, 1);
    Fill& f = _fill->fill;
    f.kind = type == GradientType::Linear ? Fill::Kind::Linear : Fill::Kind::Radial;
    f.matrix = matrix;
    double last = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Using the previous ratio as the lower limit keeps the stops in ascending order: 0, 200,
        // 100 becomes 0, 200, 200. A ratio that is not finite also falls back to the previous one.
        double ratio = std::clamp(finite(ratios[i]) ? ratios[i] : 0.0, last, 255.0);
        last = ratio;
        f.stops.push_back({ratio / 255.0, colors[i] & 0xFFFFFF, std::clamp(finite(alphas[i]) ? alphas[i] : 1.0, 0.0, 1.0)});
    }
}

Matrix Graphics::gradientBox(double width, double height, double rotation, double tx, double ty)
{
    double cs = std::cos(rotation), sn = std::sin(rotation);
    double sx = width / (2 * GRADIENT_HALF), sy = height / (2 * GRADIENT_HALF);
    // The gradient square is turned first, then stretched to the box and centred on it. For width
    // 200, no rotation and tx = 0, sx = 200 / 1638.4, so x = -819.2 lands on 0 and x = 819.2 on
    // 200. A width or height of 0 gives a matrix without an inverse.
    return {cs * sx, sn * sy, -sn * sx, cs * sy, tx + width / 2, ty + height / 2};
}

void Graphics::endFill()
{
    if (_filling) {
        finishFill();
    }
}

// Moves the open stroke to where its place in the drawing order demands: lines drawn during a fill
// wait in _fillLines, others go directly to _items. A stroke without any segment is discarded.
void Graphics::finishStroke()
{
    if (!_stroke) {
        return;
    }
    if (hasDrawing(_stroke->path)) {
        (_filling ? _fillLines : _items).push_back(std::move(_stroke));
    }
    _stroke.reset();
}

void Graphics::finishFill()
{
    // The order matters here. The closing line must reach both the fill and its stroke, so the
    // contour is closed while both are open; the stroke is then finished while _filling is still
    // true, so that it lands in _fillLines. Only then is the fill stored, followed by its lines,
    // which puts them on top.
    closeContour(false);
    finishStroke();
    _filling = false;
    if (_fill && hasDrawing(_fill->path)) {
        _items.push_back(std::move(_fill));
    }
    _fill.reset();
    for (auto& line : _fillLines) {
        _items.push_back(std::move(line));
    }
    _fillLines.clear();
    changed();
}

// Ends the current outline. An explicit close writes a Close into the open paths and returns the
// pen to the start; otherwise only a fill is closed, and a plain line is left open where it
// stopped.
void Graphics::closeContour(bool explicitClose)
{
    if (!_contourOpen) {
        return;
    }
    if (explicitClose) {
        Segment close{Op::Close, {}};
        if (_filling) {
            _fill->path.push_back(close);
        }
        if (_stroke) {
            _stroke->path.push_back(close);
        }
        _pen = _contourStart;
    } else if (_filling && !(_pen == _contourStart)) {
        // Fills are closed by a straight line back to the start, stroked like the rest.
        addSegment(lineSeg(_contourStart.x, _contourStart.y));
    }
    // Cleared last, because addSegment above calls ensureContour, which would otherwise begin a
    // new contour in the middle of closing this one.
    _contourOpen = false;
}

// Writes the pending Move just before the first segment of a contour, so repeated moves leave no
// trace. An open stroke is reused, which lets several contours with one line style share a single
// item.
void Graphics::ensureContour()
{
    if (_contourOpen) {
        return;
    }
    Segment move{Op::Move, {_pen, {}, {}}};
    if (_filling) {
        _fill->path.push_back(move);
    }
    if (_line.active()) {
        if (!_stroke) {
            _stroke = std::make_unique<Item>(Item{false, {}, _line, {}, {}, {}, false});
        }
        _stroke->path.push_back(move);
    }
    _contourStart = _pen;
    _contourOpen = true;
}

void Graphics::addSegment(const Segment& s)
{
    // Starts the stroke as well when a contour begins, so the missing-stroke case below arises
    // only when the line style changed partway through an outline.
    ensureContour();
    if (_filling) {
        _fill->path.push_back(s);
    }
    if (_line.active()) {
        if (!_stroke) {
            // A new line style in the middle of an outline starts its own path at the pen.
            _stroke = std::make_unique<Item>(Item{false, {}, _line, {}, {}, {}, false});
            _stroke->path.push_back({Op::Move, {_pen, {}, {}}});
        }
        _stroke->path.push_back(s);
    }
    // A Cubic keeps its end point in p[2], a Line in p[0].
    _pen = s.op == Op::Cubic ? s.p[2] : s.p[0];
    changed();
}

void Graphics::moveTo(double x, double y)
{
    // A bad coordinate ignores the whole call: the pen stays put and the outline stays open.
    if (!finite(x) || !finite(y)) {
        return;
    }
    closeContour(false);
    _pen = _contourStart = {x, y};
}

void Graphics::lineTo(double x, double y)
{
    if (finite(x) && finite(y)) {
        addSegment(lineSeg(x, y));
    }
}

void Graphics::curveTo(double cx, double cy, double x, double y)
{
    if (!finite(cx) || !finite(cy) || !finite(x) || !finite(y)) {
        return;
    }
    Point p0 = _pen;
    // Raises the quadratic to an identical cubic by placing each control two thirds of the way
    // from an end to (cx, cy). From (0, 0) through (30, 30) to (60, 0) the controls are (20, 20)
    // and (40, 20).
    addSegment(cubicSeg({p0.x + 2.0 / 3 * (cx - p0.x), p0.y + 2.0 / 3 * (cy - p0.y)},
                        {x + 2.0 / 3 * (cx - x), y + 2.0 / 3 * (cy - y)}, {x, y}));
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y)
{
    if (!finite(c1x) || !finite(c1y) || !finite(c2x) || !finite(c2y) || !finite(x) || !finite(y)) {
        return;
    }
    addSegment(cubicSeg({c1x, c1y}, {c2x, c2y}, {x, y}));
}

// Expects at least the opening move. Any outline in progress is ended first, and the pen finishes
// on the shape's starting point, from which a later lineTo would begin a new contour.
void Graphics::closedShape(const std::vector<Segment>& segments)
{
    // segments[0] is the move to the start; the rest return to it.
    moveTo(segments[0].p[0].x, segments[0].p[0].y);
    for (std::size_t i = 1; i < segments.size(); ++i) {
        addSegment(segments[i]);
    }
    closeContour(true);
}

void Graphics::drawRect(double x, double y, double width, double height)
{
    if (!finite(x) || !finite(y) || !finite(width) || !finite(height)) {
        return;
    }
    // A negative size just runs the outline the other way round, which makes no difference to the
    // even-odd rule.
    closedShape({{Op::Move, {{x, y}, {}, {}}}, lineSeg(x + width, y), lineSeg(x + width, y + height),
                 lineSeg(x, y + height), lineSeg(x, y)});
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             double ellipseHeight)
{
    if (std::isnan(ellipseHeight)) {
        ellipseHeight = ellipseWidth;
    }
    if (!finite(x) || !finite(y) || !finite(width) || !finite(height) || !finite(ellipseWidth) ||
        !finite(ellipseHeight)) {
        return;
    }
    // Radii are held to half the side so that opposite corners cannot overlap: a 100 x 20 box with
    // 40 x 40 corners gets rx = 20 and ry = 10. Negative corner sizes become 0 and yield a plain
    // rectangle.
    double rx = std::clamp(ellipseWidth / 2, 0.0, std::abs(width) / 2);
    double ry = std::clamp(ellipseHeight / 2, 0.0, std::abs(height) / 2);
    if (rx == 0 || ry == 0) {
        drawRect(x, y, width, height);
        return;
    }
    // Normalise so that the corners go the right way round for any sign of the size.
    double l = std::min(x, x + width), t = std::min(y, y + height);
    double r = std::max(x, x + width), b = std::max(y, y + height);
    double kx = rx * KAPPA, ky = ry * KAPPA;
    closedShape({{Op::Move, {{r, t + ry}, {}, {}}},
                 lineSeg(r, b - ry),
                 cubicSeg({r, b - ry + ky}, {r - rx + kx, b}, {r - rx, b}),
                 lineSeg(l + rx, b),
                 cubicSeg({l + rx - kx, b}, {l, b - ry + ky}, {l, b - ry}),
                 lineSeg(l, t + ry),
                 cubicSeg({l, t + ry - ky}, {l + rx - kx, t}, {l + rx, t}),
                 lineSeg(r - rx, t),
                 cubicSeg({r - rx + kx, t}, {r, t + ry - ky}, {r, t + ry})});
}

void Graphics::drawCircle(double x, double y, double radius)
{
    // A radius or centre that is not finite is turned away by the checks in drawEllipse.
    drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void Graphics::drawEllipse(double x, double y, double width, double height)
{
    if (!finite(x) || !finite(y) || !finite(width) || !finite(height)) {
        return;
    }
    double rx = width / 2, ry = height / 2;
    double cx = x + rx, cy = y + ry;
    double kx = rx * KAPPA, ky = ry * KAPPA;
    // Four quarter pieces starting from the rightmost point. For a circle of radius 10 about (0,
    // 0), the first goes from (10, 0) to (0, 10) with controls near (10, 5.52) and (5.52, 10).
    closedShape({{Op::Move, {{cx + rx, cy}, {}, {}}},
                 cubicSeg({cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry}),
                 cubicSeg({cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy}),
                 cubicSeg({cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry}),
                 cubicSeg({cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy})});
}

bool Graphics::empty() const
{
    auto drawn = [](const std::unique_ptr<Item>& i) { return i && hasDrawing(i->path); };
    // Finished items are stored only if they contain drawing, so a count is enough for the lists;
    // the open fill and stroke may still be bare and need checking. A beginFill alone leaves the
    // drawing empty.
    return _items.empty() && !drawn(_fill) && !drawn(_stroke) && _fillLines.empty();
}

// Passes each item with a flag telling whether it has reached _items and so will not change again.
// Lines of an open fill are passed as unfinished until that fill ends.
template <class Fn> void Graphics::forEachItem(Fn&& fn) const
{
    // In drawing order; a fill still open counts as if it were ended now.
    for (const auto& item : _items) {
        fn(*item, true);
    }
    if (_fill) {
        fn(*_fill, false);
    }
    for (const auto& item : _fillLines) {
        fn(*item, false);
    }
    if (_stroke) {
        fn(*_stroke, false);
    }
}

Rectangle Graphics::bounds() const
{
    if (_boundsValid) {
        return _bounds;
    }
    // United by hand: a straight line along an axis has no area but still counts.
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0;
    forEachItem([&](const Item& item, bool) {
        if (!hasDrawing(item.path)) {
            return;
        }
        Rectangle box = pathBounds(item.path);
        // Widens a stroke evenly on all sides: a line from (0, 0) to (10, 0) with thickness 4
        // gives a box from (-2, -2) to (12, 2). A hairline adds nothing.
        double half = item.isFill ? 0 : item.line.thickness / 2;
        double il = box.x - half, it = box.y - half, ir = box.right() + half, ib = box.bottom() + half;
        if (!any) {
            l = il, t = it, r = ir, b = ib;
            any = true;
        } else {
            l = std::min(l, il), t = std::min(t, it), r = std::max(r, ir), b = std::max(b, ib);
        }
    });
    _bounds = any ? Rectangle{l, t, r - l, b - t} : Rectangle{};
    _boundsValid = true;
    return _bounds;
}

bool Graphics::hitTest(Point local) const
{
    // Cheap rejection before any path is flattened. The edges are included here, unlike in
    // Rectangle::contains, so that drawings without width or height are not ruled out.
    Rectangle box = bounds();
    if (!(local.x >= box.x && local.x <= box.right() && local.y >= box.y && local.y <= box.bottom())) {
        return false;
    }
    bool hit = false;
    forEachItem([&](const Item& item, bool finished) {
        // forEachItem cannot be stopped early, so once something is hit the remaining items are
        // skipped here.
        if (hit) {
            return;
        }
        // Finished items keep their polylines; those still being recorded are flattened afresh.
        std::vector<std::vector<Point>> fresh;
        // The cache can be kept for good because the path of a finished item no longer changes.
        if (finished && !item.flattened) {
            item.flat = flattenPath(item.path);
            item.flattened = true;
        }
        // Both branches are lvalues, so flat refers to the cache or to the local fresh without
        // copying; fresh must therefore be declared outside this expression.
        const auto& flat = finished ? item.flat : (fresh = flattenPath(item.path));
        if (item.isFill) {
            hit = insideEvenOdd(flat, local);
            return;
        }
        // The line spreads equally to both sides of its path, so a thickness of 6 reaches 3 units.
        double reach = std::max(item.line.thickness, 1.0) / 2;
        for (const auto& line : flat) {
            for (std::size_t i = 1; i < line.size() && !hit; ++i) {
                hit = distanceToSegment(local, line[i - 1], line[i]) <= reach;
            }
        }
    });
    return hit;
}

// Adds to cairo's current path without clearing it; in render, each fill or stroke consumes the
// path and leaves it empty for the next item.
void Graphics::appendPath(cairo_t* cr, const std::vector<Segment>& path)
{
    for (const auto& s : path) {
        switch (s.op) {
        case Op::Move:
            cairo_move_to(cr, s.p[0].x, s.p[0].y);
            break;
        case Op::Line:
            cairo_line_to(cr, s.p[0].x, s.p[0].y);
            break;
        case Op::Cubic:
            cairo_curve_to(cr, s.p[0].x, s.p[0].y, s.p[1].x, s.p[1].y, s.p[2].x, s.p[2].y);
            break;
        case Op::Close:
            cairo_close_path(cr);
            break;
        }
    }
}

bool Graphics::appendSoleFillPath(cairo_t* cr) const
{
    // An open fill or stroke rules this out even when nothing has been drawn in it. On false,
    // cairo's path is untouched; on true, only the geometry is added, and the fill rule is left to
    // the caller.
    if (_items.size() != 1 || _fill || _stroke || !_fillLines.empty() || !_items[0]->isFill) {
        return false;
    }
    appendPath(cr, _items[0]->path);
    return true;
}

void Graphics::render(const RenderContext& context) const
{
    cairo_t* cr = context.cr;
    bool identity = context.colorTransform.isIdentity();
    // A positive alpha offset can make even an alpha of 0 visible, so transparent items may be
    // skipped only when there is none.
    bool invisibleAlpha = context.colorTransform.alphaOffset <= 0;
    auto draw = [&](const Item& item) {
        if (item.isFill) {
            const Fill& f = item.fill;
            if (f.kind == Fill::Kind::Solid) {
                if (f.alpha <= 0 && invisibleAlpha) {
                    return; // fully transparent: still hit, never seen
                }
                context.setSourceColor(f.color, f.alpha);
                appendPath(cr, item.path);
                cairo_fill(cr);
                return;
            }
            appendPath(cr, item.path);
            // Without a colour transform the pattern depends on the fill alone, so it is built
            // once and kept with the item.
            if (identity) {
                if (!item.pattern) {
                    item.pattern.reset(makeGradient(f, nullptr));
                }
                cairo_set_source(cr, item.pattern.get());
                cairo_fill(cr);
            } else {
                cairo_pattern_t* p = makeGradient(f, &context);
                cairo_set_source(cr, p);
                cairo_fill(cr);
                // cairo_set_source holds its own reference, so dropping ours here releases the
                // pattern once cairo is done with it.
                cairo_pattern_destroy(p);
            }
            return;
        }
        const Line& l = item.line;
        if (l.alpha <= 0 && invisibleAlpha) {
            return;
        }
        context.setSourceColor(l.color, l.alpha);
        appendPath(cr, item.path);
        if (l.thickness > 0) {
            cairo_set_line_width(cr, l.thickness);
            cairo_stroke(cr);
        } else {
            // A hairline is one pixel on the target, whatever the scale.
            cairo_save(cr);
            // The path was already converted to device space as it was added, so resetting the
            // matrix changes only the pen width. The path is not part of the saved state, and
            // cairo_restore brings back just the matrix and line width.
            cairo_identity_matrix(cr);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    };
    // These settings apply to every item below and remain in force on the context's cairo after
    // render returns.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    forEachItem([&](const Item& item, bool) { draw(item); });
}

} // namespace platform
