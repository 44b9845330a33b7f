/*
 * Turns a distance along a pipe's centreline into a point, a direction and a normal. The
 * constructor settles the shape once, as a straight line or a quarter circle, and at() then works
 * from those stored values; samples() is a run of calls to at(). Side numbers outside 0 to 3 throw
 * std::logic_error.
 */
#include "art/board/PipePath.hpp"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace zozizav {

using platform::Point;

Point PipePath::midpoint(int side)
{
    switch (side) {
    case 0: return {0, HALF};
    case 1: return {HALF, 0};
    case 2: return {TILE, HALF};
    case 3: return {HALF, TILE};
    default: throw std::logic_error("PipePath: no side " + std::to_string(side));
    }
}

Point PipePath::inward(int side)
{
    switch (side) {
    case 0: return {1, 0};
    case 1: return {0, 1};
    case 2: return {-1, 0};
    case 3: return {0, -1};
    default: throw std::logic_error("PipePath: no side " + std::to_string(side));
    }
}

// Opposite sides share parity and neighbouring sides differ, so an odd sum means a bend.
PipePath::PipePath(int from, int to) : _from(from), _to(to), _bend((from + to) % 2 == 1)
{
    if (from == to || from < 0 || to < 0 || from > 3 || to > 3) {
        throw std::logic_error("PipePath: sides must differ");
    }
    if (!_bend) {
        _length = TILE;
        return;
    }
    const Point a = midpoint(from), b = midpoint(to);
    // The shared corner takes the x of whichever point lies on a vertical side, and the y of the other.
    _corner = {(from % 2 == 0) ? a.x : b.x, (from % 2 == 1) ? a.y : b.y};
    _a0 = std::atan2(a.y - _corner.y, a.x - _corner.x);
    const double a1 = std::atan2(b.y - _corner.y, b.x - _corner.x);
    // remainder picks the short way round. From right to bottom the angles are -90 and 180
    // degrees, and the raw difference of 270 becomes -90, a quarter turn inside the tile.
    _sweep = std::remainder(a1 - _a0, 2 * std::numbers::pi);
    _length = HALF * std::abs(_sweep);
}

PipePath::Sample PipePath::at(double s) const
{
    Sample out;
    out.s = s;
    if (!_bend || s < 0 || s > _length) {
        // Straight pieces, and bends carried on past their ends along the end tangents.
        Point start, dir;
        double along;
        if (!_bend) {
            start = midpoint(_from);
            dir = inward(_from);
            along = s;
        } else if (s < 0) {
            start = midpoint(_from);
            dir = inward(_from);
            along = s;
        } else {
            start = midpoint(_to);
            dir = {-inward(_to).x, -inward(_to).y};
            along = s - _length;
        }
        out.p = {start.x + dir.x * along, start.y + dir.y * along};
        out.tangent = dir;
    } else {
        const double a = _a0 + _sweep * (s / _length);
        out.p = {_corner.x + HALF * std::cos(a), _corner.y + HALF * std::sin(a)};
        // With a negative sweep the angle falls as s grows, so the tangent is flipped to keep
        // pointing towards the second side.
        const double sign = _sweep > 0 ? 1 : -1;
        out.tangent = {-std::sin(a) * sign, std::cos(a) * sign};
    }
    out.normal = {out.tangent.y, -out.tangent.x};
    return out;
}

std::vector<PipePath::Sample> PipePath::samples(double s0, double s1, double step) const
{
    std::vector<Sample> out;
    // Rounding up keeps the spacing at or below step: 51.05 at step 1 gives n = 52, so 53 samples.
    // The minimum of 1 avoids dividing by zero when s0 equals s1.
    const int n = std::max(1, int(std::ceil((s1 - s0) / step)));
    out.reserve(std::size_t(n) + 1);
    for (int i = 0; i <= n; ++i) {
        out.push_back(at(s0 + (s1 - s0) * i / n));
    }
    return out;
}

} // namespace zozizav
