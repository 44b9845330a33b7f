#pragma once
// Random numbers, distances and directions. Every random operation draws from
// the host's one uniform source (platform::services().random), so tests script
// the draws.
#include "platform/display/Geometry.hpp"

namespace zozizav {

class MathUtils {
public:
    MathUtils() = delete;

    /// floor(r * n): 0 to n - 1 (0 for n <= 1 as well, since r < 1).
    [[nodiscard]] static int random(int n);
    /// random(n) if random(2) is 0, otherwise -random(n); the sign is drawn first.
    [[nodiscard]] static int randomPlusOrMinus(int n);
    /// True when random(2) is 0.
    [[nodiscard]] static bool fiftyFifty();
    /// True when floor(r * 100) < p: never for p <= 0, always for p >= 100.
    [[nodiscard]] static bool percentChance(int p);

    [[nodiscard]] static double pointDistance(double x1, double y1, double x2, double y2);
    /// A step of `length` from point 1 towards point 2; (-length, 0) for equal points.
    [[nodiscard]] static platform::Point pointsToVector(double x1, double y1, double x2, double y2,
                                                        double length);
    /// Direction from point 2 to point 1 in degrees, 0 to under 360, y growing downwards
    /// (0: point 1 is to the right, 90: below). Exact for points in one row or column.
    [[nodiscard]] static double pointsToDegree(double x1, double y1, double x2, double y2);

    /// One uniform draw, 0 <= r < 1.
    [[nodiscard]] static double draw();
};

} // namespace zozizav
