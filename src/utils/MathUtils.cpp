/*
 * Supplies random draws and plane geometry. The whole-number, sign and chance helpers all build on
 * random, which takes one draw per call.
 */
#include "utils/MathUtils.hpp"

#include "platform/system/Services.hpp"

#include <cmath>
#include <numbers>

namespace zozizav {

namespace {
// One constant, so that a straight row or column gives exactly 0, 90, 180 or 270,
// which the board's side lookup compares exactly.
const double RAD_TO_DEG = 180.0 / std::numbers::pi;
} // namespace

double MathUtils::draw() { return platform::services().random->next(); }

int MathUtils::random(int n) { return static_cast<int>(std::floor(draw() * n)); }

// Takes two draws. Zero comes up under either sign, so for n = 3 it has a chance of 1/3, and -2,
// -1, 1 and 2 have 1/6 each.
int MathUtils::randomPlusOrMinus(int n)
{
    if (random(2) == 0) {
        return random(n);
    }
    return -random(n);
}

bool MathUtils::fiftyFifty() { return random(2) == 0; }

bool MathUtils::percentChance(int p) { return random(100) < p; }

double MathUtils::pointDistance(double x1, double y1, double x2, double y2)
{
    double dx = x2 - x1;
    double dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

platform::Point MathUtils::pointsToVector(double x1, double y1, double x2, double y2, double length)
{
    // The angle runs from point 2 to point 1; the minus signs below turn the step round towards
    // point 2.
    double a = std::atan2(y1 - y2, x1 - x2);
    return {-length * std::cos(a), -length * std::sin(a)};
}

double MathUtils::pointsToDegree(double x1, double y1, double x2, double y2)
{
    double degrees = std::atan2(y1 - y2, x1 - x2) * RAD_TO_DEG;
    while (degrees > 359) {
        degrees -= 360;
    }
    // atan2 gives -180 to 180 degrees, so directions above point 2 arrive negative: -90 becomes
    // 270.
    while (degrees < 0) {
        degrees += 360;
    }
    return degrees;
}

} // namespace zozizav
