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

void softBlob(Canvas& c, double cx, double cy, double rx, double ry, std::uint32_t colour, double alpha)
{
    c.noLine();
    c.radial({{colour, alpha, 0}, {colour, alpha * 0.8, 0.5}, {colour, alpha * 0.3, 0.8}, {colour, 0, 1}}, {cx, cy},
             rx, ry);
    c.ellipse(cx, cy, rx, ry);
    c.end();
}

} // namespace

void SkyDrawer::cloud(Canvas& c, int frame)
{
    const double t = 2 * PI * frame / CLOUD_FRAMES;
    const double cx = 90, cy = 58;
    // A soft, see-through cloud with no outline: a grey-blue underside, then billows of
    // white that swell in turn over the loop, brightest towards the top left.
    softBlob(c, cx + 4, cy + 14, 80, 26, P::CLOUD_SHADE, 0.34);
    struct Billow {
        double x, y, r, phase;
    };
    constexpr Billow BILLOWS[] = {{-52, 6, 26, 0.0}, {-28, -6, 32, 1.3}, {2, -14, 38, 2.6}, {34, -4, 32, 3.9},
                                  {58, 8, 24, 5.1},  {-10, 10, 34, 0.7}, {24, 12, 30, 4.4}};
    for (const Billow& b : BILLOWS) {
        const double swell = 1 + 0.07 * std::sin(t + b.phase);
        softBlob(c, cx + b.x, cy + b.y + 1.5 * std::sin(t + b.phase * 0.7), b.r * swell, b.r * 0.82 * swell, P::CLOUD,
                 0.5);
    }
    softBlob(c, cx - 14, cy - 14, 34, 20, 0xFFFFFF, 0.42);
}

} // namespace zozizav
