#include "art/board/MarkerDrawer.hpp"

#include "art/board/BoardKit.hpp"
#include "art/board/Palette.hpp"
#include "art/kit/Colour.hpp"

#include <cmath>
#include <numbers>

namespace zozizav {

using platform::Point;

namespace {

constexpr double PI = std::numbers::pi;

// Degrees that turn a pin pointing right to point towards `direction`.
double heading(int direction)
{
    switch (direction) {
    case 0: return 180;
    case 1: return -90;
    case 3: return 90;
    default: return 0;
    }
}

// A round head with a point, pointing right in its own frame.
void pin(Canvas& pen, int direction, std::uint32_t light, std::uint32_t mid, std::uint32_t dark)
{
    BoardKit::softShadow(pen, 2.5, 3.5, 18, 16, 0.4);
    Canvas c = pen.rotated(heading(direction));
    const double r = 13.5, cx = -4;
    c.line(2.2, Palette::INK);
    c.radial({{light, 1, 0}, {mid, 1, 0.55}, {dark, 1, 1}}, {cx - 5, -6}, r * 1.9, r * 1.9);
    c.arc(cx, 0, r, 0.62, 2 * PI - 0.62, true);
    c.lineTo(18, 0);
    c.lineTo(cx + r * std::cos(0.62), r * std::sin(0.62));
    c.end();
    c.noLine();
    c.line(1.6, 0xFFFFFF, 0.9);
    c.circle(cx, 0, r - 3.4);
    c.noLine();
    c.fill(0xFFFFFF, 0.35);
    c.ellipse(cx - 4, -6.5, 5.5, 3);
    c.end();
}

} // namespace

void MarkerDrawer::startPin(Canvas& pen, int direction)
{
    pin(pen, direction, 0x9BE27A, 0x3FA34D, 0x1E6B2C);
    // A white arrow along the way the gas goes.
    Canvas c = pen.rotated(heading(direction));
    c.line(1.2, 0x17451F);
    c.fill(0xFFFFFF);
    c.polygon({{-11, -3}, {-3, -3}, {-3, -7.5}, {5.5, 0}, {-3, 7.5}, {-3, 3}, {-11, 3}});
    c.end();
    c.noLine();
}

void MarkerDrawer::endPin(Canvas& pen, int direction)
{
    pin(pen, direction, 0xFF9A7A, 0xE0402E, 0x8E1B12);
    // A chequered flag, upright whatever the pin's heading.
    const Point at = pen.rotated(heading(direction)).map(-4, 0);
    Canvas c = pen.translated(at.x, at.y);
    c.line(1.6, Palette::INK);
    c.moveTo(-4.5, 7);
    c.lineTo(-4.5, -8);
    c.noLine();
    c.line(1, Palette::INK);
    c.fill(0xFFFFFF);
    c.rect(-4, -8, 10, 7);
    c.end();
    c.noLine();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            if ((row + col) % 2 == 0) {
                c.fill(0x1E1E1E);
                c.rect(-4 + col * 2.5, -8 + row * 7.0 / 3, 2.5, 7.0 / 3);
                c.end();
            }
        }
    }
}

void MarkerDrawer::beacon(Canvas& pen, int frame)
{
    const double t = (frame - 1) / double(BEACON_FRAMES);
    Canvas c = pen.translated(32.5, 32.5);
    // Rings spreading out and fading.
    for (int k = 0; k < 2; ++k) {
        const double u = std::fmod(t + k * 0.5, 1.0);
        const double r = 10 + 20 * u;
        // A dark under-stroke and a pale ring, so that the ring reads on the olive board.
        c.line(5.2, 0x15280F, 0.95 * std::sqrt(std::max(0.0, 1 - u)));
        c.circle(0, 6, r);
        c.line(2.2, 0xE8FFB0, 0.95 * (1 - u));
        c.circle(0, 6, r);
        c.noLine();
    }
    BoardKit::softShadow(c, 2, 12, 12, 4, 0.4);
    // A chevron bobbing down onto the spot.
    const double bob = 3 * std::sin(2 * PI * t);
    c.line(2, Palette::INK);
    c.radial({{0x9BE27A, 1, 0}, {0x3FA34D, 1, 0.6}, {0x1E6B2C, 1, 1}}, {-4, -10 + bob}, 20, 20);
    c.polygon({{-12, -16 + bob}, {0, -4 + bob}, {12, -16 + bob}, {12, -8 + bob}, {0, 4 + bob}, {-12, -8 + bob}});
    c.end();
    c.noLine();
    c.line(1.2, 0xFFFFFF, 0.6);
    c.moveTo(-9.5, -13 + bob);
    c.lineTo(0, -3.5 + bob);
    c.noLine();
}

} // namespace zozizav
