#pragma once
// The centreline of a pipe piece on its 65 x 65 tile, from the middle of one
// side to the middle of another: a straight line across, or a quarter circle
// about the corner the two sides share. Pieces, their builds, cracks and the
// gas fills all follow it, so the gas runs exactly inside the drawn pipe.
//
// Sides are numbered as on the board: left 0, top 1, right 2, bottom 3.
#include "platform/display/Geometry.hpp"

#include <vector>

namespace zozizav {

class PipePath {
public:
    static constexpr double TILE = 65;
    static constexpr double HALF = 32.5;

    struct Sample {
        platform::Point p;
        platform::Point tangent; // unit, pointing from the first side to the second
        platform::Point normal;  // unit, the tangent turned a quarter anticlockwise on screen
        double s;                // distance along the path from the first side
    };

    /// From side `from` to side `to` (different sides).
    PipePath(int from, int to);

    [[nodiscard]] int from() const { return _from; }
    [[nodiscard]] int to() const { return _to; }
    [[nodiscard]] bool isBend() const { return _bend; }
    [[nodiscard]] double length() const { return _length; }
    /// The point at distance s (beyond either end it carries straight on out of the tile).
    [[nodiscard]] Sample at(double s) const;
    /// Samples from s0 to s1 about `step` apart, both ends included.
    [[nodiscard]] std::vector<Sample> samples(double s0, double s1, double step = 1) const;

    /// The middle of a side.
    [[nodiscard]] static platform::Point midpoint(int side);
    /// Unit vector pointing from that side into the tile.
    [[nodiscard]] static platform::Point inward(int side);

private:
    int _from;
    int _to;
    bool _bend;
    platform::Point _corner; // the bend's centre
    double _a0 = 0;          // start angle of the bend
    double _sweep = 0;       // signed sweep of the bend (a quarter turn)
    double _length;
};

} // namespace zozizav
