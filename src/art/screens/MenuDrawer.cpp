/*
 * Draws the metal furniture of the menus: the pause panel, the two kinds of button and the preload
 * bar. Small helpers paint one part each, and the public methods place them at offsets from the
 * sizes declared in MenuDrawer. Parts are laid from back to front, with the flanges last so that
 * they cover the ends of the pipe bodies. Nothing is kept between calls: a button's look depends
 * on pressed, the bar's on frame.
 */
#include "art/screens/MenuDrawer.hpp"

#include "art/board/BoardKit.hpp"
#include "art/kit/Rng.hpp"
#include "art/screens/ScreenPalette.hpp"
#include "art/screens/UiKit.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zozizav {

using platform::Point;
using P = ScreenPalette;

namespace {

constexpr double PI = std::numbers::pi;

// The shades of one body. Callers fill them by position, so the order light, mid, dark must stay.
struct Tones {
    std::uint32_t light, mid, dark;
};

/// A round body lit from above: a bright band high up, dark underneath.
void cylinder(Canvas& c, double x, double y, double w, double h, const Tones& t, double r)
{
    c.line(1.6, P::INK_METAL);
    // mid appears twice so that the light band stays narrow around 0.22 and the dark is kept for
    // the lower edge.
    c.linear({{t.mid, 1, 0}, {t.light, 1, 0.22}, {t.mid, 1, 0.5}, {t.dark, 1, 1}}, {x + w / 2, y}, {x + w / 2, y + h});
    c.roundRect(x, y, w, h, r);
    c.end();
    c.noLine();
}

/// A flange standing across a horizontal pipe at x, with bolt heads.
void flange(Canvas& c, double x, double y, double w, double h)
{
    c.line(1.5, P::INK_METAL);
    c.linear({{P::BRASS_LIGHT, 1, 0}, {P::BRASS, 1, 0.4}, {P::BRASS_DARK, 1, 1}}, {x, y}, {x + w, y + h});
    c.roundRect(x, y, w, h, 3);
    c.end();
    c.noLine();
    c.fill(P::BRASS_SHINE, 0.7);
    c.rect(x + 1.8, y + 3, 1.5, h - 6);
    c.end();
    // The bolt heads sit 6 in from each end, so h has to stay well above 12 or they would run
    // together.
    for (double by : {y + 6, y + h - 6}) {
        c.fill(P::BRASS_DARK);
        c.circle(x + w / 2, by, 1.8);
        c.end();
        c.fill(P::BRASS_SHINE, 0.8);
        c.circle(x + w / 2 - 0.5, by - 0.5, 0.7);
        c.end();
    }
}

/// A vertical run of pipe with brackets, from y0 to y1 at x.
void verticalPipe(Canvas& c, double x, double y0, double y1, double r)
{
    c.line(1.6, P::INK_METAL);
    // Unlike cylinder, the shading runs across the width, from x - r to x + r, and lights the left
    // side.
    c.linear({{Palette::PIPE_DARK, 1, 0},
              {Palette::PIPE_LIGHT, 1, 0.3},
              {Palette::PIPE_MID, 1, 0.55},
              {Palette::PIPE_DARK, 1, 1}},
             {x - r, (y0 + y1) / 2}, {x + r, (y0 + y1) / 2});
    c.rect(x - r, y0, 2 * r, y1 - y0);
    c.end();
    c.noLine();
    c.fill(0xFFFFFF, 0.4);
    c.rect(x - r * 0.45, y0 + 2, 2, y1 - y0 - 4);
    c.end();
}

// y is the collar's middle. It is 10 high and stands out 4 beyond the pipe on both sides, so it is
// 30 wide for r = 11.
void collar(Canvas& c, double x, double y, double r)
{
    c.line(1.5, P::INK_METAL);
    c.linear({{P::BRASS_LIGHT, 1, 0}, {P::BRASS, 1, 0.45}, {P::BRASS_DARK, 1, 1}}, {x - r - 4, y}, {x + r + 4, y});
    c.roundRect(x - r - 4, y - 5, 2 * r + 8, 10, 3);
    c.end();
    c.noLine();
    c.fill(P::BRASS_SHINE, 0.7);
    c.rect(x - r - 2, y - 3.4, 2 * r + 4, 1.4);
    c.end();
}

// The insets from the rim are fixed numbers: 4 for the face, 6 to 10 for the ticks. They fit the
// radii of 19 and 20 used here and would crowd a much smaller dial.
void gauge(Canvas& c, double cx, double cy, double r)
{
    BoardKit::softShadow(c, cx + 2, cy + 4, r + 5, r + 4, 0.5);
    c.line(1.6, P::INK_METAL);
    c.linear({{P::BRASS_LIGHT, 1, 0}, {P::BRASS, 1, 0.5}, {P::BRASS_DARK, 1, 1}}, {cx - r, cy - r}, {cx + r, cy + r});
    c.circle(cx, cy, r);
    c.end();
    c.line(1, P::INK_METAL);
    c.radial({{0xFFFFFF, 1, 0}, {P::ENAMEL, 1, 0.7}, {P::ENAMEL_SHADE, 1, 1}}, {cx - 4, cy - 5}, r, r);
    c.circle(cx, cy, r - 4);
    c.end();
    c.noLine();
    // Scale: ticks over the upper arc, the last stretch red.
    c.line(2.2, Palette::TANK, 0.9);
    // With y pointing down, 1.5 PI is straight up. The red stretch ends at 2.15 PI, where the last
    // tick stands.
    c.arc(cx, cy, r - 7.5, PI * 1.75, PI * 2.15, true);
    c.noLine();
    for (int k = 0; k <= 8; ++k) {
        // Nine ticks go from 0.85 PI to 2.15 PI, since 8 x 0.1625 is 1.3; k = 4 points straight
        // up. Even ticks are longer and thicker.
        const double a = PI * (0.85 + k * 0.1625);
        const double r0 = r - (k % 2 ? 8 : 10), r1 = r - 6;
        c.line(k % 2 ? 0.8 : 1.3, P::INK_METAL);
        c.moveTo(cx + std::cos(a) * r0, cy + std::sin(a) * r0);
        c.lineTo(cx + std::cos(a) * r1, cy + std::sin(a) * r1);
    }
    c.noLine();
    // The needle rests at the bottom of the scale: the game is paused.
    const double a = PI * 0.93;
    // 0.93 PI is 0.08 PI past the first tick, about half a step of the scale.
    c.line(2, Palette::TANK_DARK);
    c.moveTo(cx, cy);
    c.lineTo(cx + std::cos(a) * (r - 8), cy + std::sin(a) * (r - 8));
    c.noLine();
    UiKit::rivet(c, cx, cy, 2.6);
    c.fill(0xFFFFFF, 0.55);
    c.ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.28, r * 0.12);
    c.end();
}

void cornerPlate(Canvas& c, double x, double y, int sx, int sy)
{
    // sx and sy are 1 or -1 and mirror the plate, so one outline serves all four corners. The
    // gradient is mirrored with it, which keeps the light end at the outer corner.
    Canvas k = c.translated(x, y).scaled(sx, sy);
    const std::vector<Point> plate{{0, 0}, {34, 0}, {34, 9}, {9, 9}, {9, 34}, {0, 34}};
    k.line(1.4, P::INK_METAL);
    k.linear({{P::BRASS_LIGHT, 1, 0}, {P::BRASS, 1, 0.5}, {P::BRASS_DARK, 1, 1}}, {0, 0}, {34, 34});
    UiKit::roundedPath(k, plate, 3);
    k.end();
    k.noLine();
    // Only the rivets' places go through the mirrored canvas; they are drawn on c, so they are not
    // mirrored themselves.
    const Point a = k.map(4.5, 4.5), b = k.map(26, 4.5), d = k.map(4.5, 26);
    for (const Point& p : {a, b, d}) {
        UiKit::rivet(c, p.x, p.y, 2.2);
    }
}

} // namespace

void MenuDrawer::pausePanel(Canvas& c)
{
    const double w = PANEL_WIDTH, h = PANEL_HEIGHT;
    // The cabinet stops 14 below the panel's top and 12 above its bottom, so the side pipes, which
    // run from 0 to h, stick out at both ends.
    const double top = 14, bottom = h - 12;
    UiKit::boxShadow(c, 8, top, w - 16, bottom - top, 20, 10, 6, 0.55);
    // The body: a steel cabinet with a brass rim.
    UiKit::plate(c, 8, top, w - 16, bottom - top, 20, P::STEEL_MID, P::STEEL_DARK, P::INK_METAL, 2);
    c.line(2.5, P::BRASS, 0.9);
    c.roundRect(14, top + 6, w - 28, bottom - top - 12, 15);
    c.noLine();
    c.line(1, P::INK_METAL, 0.8);
    // This line lies 1.5 outside the brass one and its radius is larger by the same 1.5, so the
    // two stay parallel around the corners.
    c.roundRect(12.5, top + 4.5, w - 25, bottom - top - 9, 16.5);
    c.noLine();
    // The recess the buttons sit in.
    const double rx = 84, ry = 46, rw = w - 168, rh = 380;
    c.line(1.4, P::INK_METAL);
    c.linear({{P::STEEL_DEEP, 1, 0}, {P::STEEL_DARK, 1, 1}}, {rx + rw / 2, ry}, {rx + rw / 2, ry + rh});
    c.roundRect(rx, ry, rw, rh, 12);
    c.end();
    c.noLine();
    // A dark stroke inside the left and upper edges and a light one under the lower edge make the
    // recess look sunk.
    c.line(4, P::SHADOW, 0.4);
    c.moveTo(rx + 3, ry + rh - 12);
    c.lineTo(rx + 3, ry + 12);
    c.curveTo(rx + 3, ry + 3, rx + 12, ry + 3);
    c.lineTo(rx + rw - 12, ry + 3);
    c.noLine();
    c.line(1.2, P::STEEL_LIGHT, 0.5);
    c.moveTo(rx + 12, ry + rh + 1.5);
    c.lineTo(rx + rw - 12, ry + rh + 1.5);
    c.noLine();
    // Slots between the rows of buttons, as on a switch cabinet.
    for (int row = 0; row < 4; ++row) {
        // The rows are taken to start at 55, 130, 205 and 280. Each slot lies 9.5 below the lower
        // end of its row's backer, so it moves with BACKER_HEIGHT.
        const double y = 55 + 75 * row + BACKER_HEIGHT + 9.5;
        c.fill(P::SHADOW, 0.5);
        c.roundRect(rx + 24, y, rw - 48, 2.5, 1.2);
        c.end();
        c.fill(P::STEEL_LIGHT, 0.35);
        c.rect(rx + 26, y + 2.6, rw - 52, 1);
        c.end();
    }
    // Pipes down both sides, running through the cabinet's top and bottom.
    for (double x : {46.0, w - 46}) {
        verticalPipe(c, x, 0, h, 11);
        collar(c, x, top + 2, 11);
        collar(c, x, bottom - 2, 11);
        collar(c, x, h / 2, 11);
    }
    // A handwheel on the left pipe, a small gauge on the right one.
    {
        const double cx = 46, cy = h / 2 - 70, r = 17;
        BoardKit::softShadow(c, cx + 3, cy + 4, r + 3, r + 3, 0.45);
        c.line(1.5, P::INK_METAL);
        c.linear({{Palette::TANK_LIGHT, 1, 0}, {Palette::TANK, 1, 0.5}, {Palette::TANK_DARK, 1, 1}}, {cx - r, cy - r},
                 {cx + r, cy + r});
        c.circle(cx, cy, r);
        c.circle(cx, cy, r - 4.5);
        for (int k = 0; k < 3; ++k) {
            // The spokes point to 90, 210 and 330 degrees, and (-sa, ca) is the direction across
            // one. Each ends at r - 4, half a unit inside the rim, whose inner edge is at r - 4.5,
            // so no gap shows where they join.
            const double a = PI / 2 + k * 2 * PI / 3;
            const double ca = std::cos(a), sa = std::sin(a);
            c.polygon({{cx + ca * 3 - sa * 2.2, cy + sa * 3 + ca * 2.2},
                       {cx + ca * (r - 4) - sa * 2, cy + sa * (r - 4) + ca * 2},
                       {cx + ca * (r - 4) + sa * 2, cy + sa * (r - 4) - ca * 2},
                       {cx + ca * 3 + sa * 2.2, cy + sa * 3 - ca * 2.2}});
        }
        c.end();
        c.noLine();
        UiKit::rivet(c, cx, cy, 4.5);
    }
    gauge(c, w - 46, h / 2 + 70, 19);
    // The header: a pressure gauge standing at rest, between two brass corner plates.
    gauge(c, w / 2, 26, 20);
    cornerPlate(c, 18, top + 8, 1, 1);
    cornerPlate(c, w - 18, top + 8, -1, 1);
    cornerPlate(c, 18, bottom - 8, 1, -1);
    cornerPlate(c, w - 18, bottom - 8, -1, -1);
    for (double x : {120.0, w - 120}) {
        // Each screw of a pair gets its own angle, so the slots do not line up.
        UiKit::screw(c, x, top + 16, 3.4, x < w / 2 ? 25 : -40);
        UiKit::screw(c, x, bottom - 12, 3.4, x < w / 2 ? 70 : 10);
    }
}

void MenuDrawer::backer(Canvas& c, bool pressed)
{
    const double w = BACKER_WIDTH, h = BACKER_HEIGHT;
    // Pressing lowers the body by 2 and the flanges by half as much, and leaves out the shadow
    // beneath.
    const double sink = pressed ? 2 : 0;
    const double fw = 13, bodyY = 9 + sink, bodyH = h - 19;
    if (!pressed) {
        UiKit::boxShadow(c, 4, bodyY, w - 8, bodyH, 8, 5, 4, 0.5);
    }
    const Tones face =
        pressed ? Tones{P::STEEL_DARK, 0x18242C, P::STEEL_DEEP} : Tones{P::STEEL_MID, P::STEEL, P::STEEL_DEEP};
    // The body starts at 10 while the left flange covers 1 to 14, and the right side mirrors this,
    // so 4 units at each end are hidden under the flanges.
    cylinder(c, fw - 3, bodyY, w - 2 * fw + 6, bodyH, face, 6);
    // A thin brass seam along the pipe, and the pressed look's inner shadow.
    c.line(1, P::BRASS, pressed ? 0.5 : 0.8);
    c.moveTo(fw + 4, bodyY + bodyH - 4.5);
    c.lineTo(w - fw - 4, bodyY + bodyH - 4.5);
    c.noLine();
    if (pressed) {
        c.line(3, P::SHADOW, 0.45);
        c.moveTo(fw, bodyY + 2.5);
        c.lineTo(w - fw, bodyY + 2.5);
        c.noLine();
    }
    flange(c, 1, 2 + sink * 0.5, fw, h - 5);
    flange(c, w - fw - 1, 2 + sink * 0.5, fw, h - 5);
}

// Built like backer but with flanges 10 wide. Pressing swaps the green for dark steel and the
// gloss stripe for an inner shadow.
void MenuDrawer::mainButton(Canvas& c, bool pressed)
{
    const double w = MAIN_WIDTH, h = MAIN_HEIGHT;
    const double sink = pressed ? 2 : 0;
    const double fw = 10, bodyY = 7 + sink, bodyH = h - 15;
    if (!pressed) {
        UiKit::boxShadow(c, 3, bodyY, w - 6, bodyH, 8, 5, 4, 0.55);
    }
    const Tones face = pressed ? Tones{0x2A3F4A, P::STEEL_DARK, P::STEEL_DEEP}
                               : Tones{0x5FAE5A, 0x2F7A3A, 0x1A4A24}; // the gas line's green enamel
    cylinder(c, fw - 3, bodyY, w - 2 * fw + 6, bodyH, face, 6);
    if (!pressed) {
        c.fill(0xFFFFFF, 0.3);
        c.roundRect(fw + 2, bodyY + 3, w - 2 * fw - 4, 3, 1.5);
        c.end();
    } else {
        c.line(3, P::SHADOW, 0.5);
        c.moveTo(fw, bodyY + 2.5);
        c.lineTo(w - fw, bodyY + 2.5);
        c.noLine();
    }
    flange(c, 1, 1 + sink * 0.5, fw, h - 4);
    flange(c, w - fw - 1, 1 + sink * 0.5, fw, h - 4);
}

void MenuDrawer::preloadBar(Canvas& c, int frame)
{
    const double w = BAR_WIDTH, h = BAR_HEIGHT;
    // Frames count from 1: frame 1 gives 0, an empty glass, and frame BAR_FRAMES gives 1. The
    // clamp holds frame 0 at empty and a frame past the end at full, and the cast keeps the
    // division from being done in integers.
    const double p = std::clamp(double(frame - 1) / (BAR_FRAMES - 1), 0.0, 1.0);
    const double fw = 14;
    UiKit::boxShadow(c, 4, 6, w - 8, h - 10, 6, 4, 3, 0.45);
    cylinder(c, fw - 3, 5, w - 2 * fw + 6, h - 10, {Palette::PIPE_LIGHT, Palette::PIPE_MID, Palette::PIPE_DARK}, 5);
    // The sight glass along the pipe, and the gas filling it from the left.
    const double gx = fw + 6, gy = 10, gw = w - 2 * fw - 12, gh = h - 20;
    c.line(1.2, P::INK_METAL);
    c.fill(0x16242B);
    c.roundRect(gx, gy, gw, gh, gh / 2);
    c.end();
    c.noLine();
    if (p > 0) {
        const double front = gx + gw * p;
        c.linear({{P::GAS_CORE, 1, 0}, {P::GAS, 1, 0.45}, {P::GAS_EDGE, 1, 1}}, {gx + gw / 2, gy},
                 {gx + gw / 2, gy + gh});
        c.moveTo(gx + gh / 2, gy);
        c.lineTo(front - 3, gy);
        c.curveTo(front + 2, gy + gh / 2, front - 3, gy + gh);
        c.lineTo(gx + gh / 2, gy + gh);
        // Closes the gas on the left with a half circle of radius gh / 2, the same rounding as the
        // glass. It goes from the bottom round the left side back to the top.
        c.arc(gx + gh / 2, gy + gh / 2, gh / 2, PI / 2, PI * 1.5);
        c.end();
        // Bubbles riding in the gas.
        Rng rng("preload bubbles");
        for (int k = 0; k < 14; ++k) {
            // The shift is between 1.02 and 2.04 units times frame, and fmod brings a bubble that
            // passes the right end back in at the left. The test below skips bubbles beyond the
            // front, so none shows in the empty part of the glass.
            const double bx = gx + 4 + std::fmod(rng.range(0, gw) + frame * 1.7 * rng.range(0.6, 1.2), gw);
            if (bx < front - 4) {
                c.fill(P::GAS_GLOW, 0.75);
                c.circle(bx, gy + rng.range(2.5, gh - 2.5), rng.range(0.7, 1.5));
                c.end();
            }
        }
        c.fill(P::GAS_GLOW, 0.6);
        // In the first frames the front is close to the glass's left end; max keeps the glow's
        // centre at least 4 inside it.
        c.ellipse(std::max(gx + 4, front - 4), gy + gh / 2, 2.2, gh / 2 - 1.5);
        c.end();
    }
    // The reflection comes after the gas because it belongs to the glass in front, and it spans
    // the full length whatever the progress.
    c.fill(0xFFFFFF, 0.35);
    c.roundRect(gx + 4, gy + 1.2, gw - 8, 2, 1);
    c.end();
    flange(c, 1, 1, fw, h - 2);
    flange(c, w - fw - 1, 1, fw, h - 2);
}

} // namespace zozizav
