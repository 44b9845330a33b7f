#include "art/actors/SkyDrawer.hpp"

#include "art/actors/ActorKit.hpp"
#include "art/actors/ActorPalette.hpp"

#include <cmath>
#include <numbers>
#include <vector>

namespace zozizav {

using K = ActorKit;
using P = ActorPalette;
using platform::Point;

namespace {

constexpr double PI = std::numbers::pi;

/// The scalloped outline of a cloud, its billows swelling in turn over the loop (t 0..1).
std::vector<Point> outline(double cx, double cy, double rx, double ry, double t, double seed)
{
    std::vector<Point> pts;
    const int lobes = 12;
    for (int i = 0; i < lobes; ++i) {
        const double a = 2 * PI * i / lobes;
        const double swell = 0.08 * std::sin(2 * PI * t + i * 1.9 + seed);
        // A flatter underside.
        const double flat = std::sin(a) > 0 ? 0.72 : 1.0;
        pts.push_back({cx + std::cos(a) * rx * (1 + swell), cy + std::sin(a) * ry * flat * (1 + swell)});
    }
    return pts;
}

} // namespace

void SkyDrawer::cloud(Canvas& c, int frame)
{
    const double t = double(frame) / CLOUD_FRAMES;
    const double cx = 90, cy = 58;
    c.end();
    c.line(2.0, P::CLOUD_INK, 0.9);
    c.radial({{P::CLOUD, 0.92, 0}, {P::CLOUD, 0.9, 0.45}, {P::CLOUD_SHADE, 0.9, 1}}, {cx - 25, cy - 25}, 120, 80);
    K::puffPath(c, outline(cx, cy, 78, 44, t, 0), 0.5);
    c.end();
    c.noLine();
    // Billows inside, lit from the top left, and a shaded underside.
    c.fill(0xFFFFFF, 0.75);
    K::puffPath(c, outline(cx - 16, cy - 12, 40, 22, t, 2), 0.45);
    c.end();
    c.line(1.0, P::CLOUD_INK, 0.35);
    c.arc(cx + 30, cy - 6, 16, PI * 1.05, PI * 1.7 + 0.1 * std::sin(2 * PI * t), true);
    c.arc(cx - 38, cy + 4, 13, PI * 1.1, PI * 1.75 + 0.1 * std::cos(2 * PI * t), true);
    c.noLine();
    c.fill(P::CLOUD_SHADE, 0.7);
    c.moveTo(cx - 58, cy + 18);
    c.curveTo(cx, cy + 34 + 2 * std::sin(2 * PI * t), cx + 58, cy + 18);
    c.curveTo(cx, cy + 26, cx - 58, cy + 18);
    c.end();
}

} // namespace zozizav
