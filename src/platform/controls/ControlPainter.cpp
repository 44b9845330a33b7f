/*
 * Records shaded vector shapes on the caller's Graphics from coordinates and colours, and keeps no
 * state between calls. The functions set a fill, draw the shape and end the fill; those that set a
 * line style also reset it, so that the next shape starts without an outline. Later strokes lie
 * over earlier ones, so the order of calls is the stacking order. Nothing here clears the
 * Graphics: a control does that before it redraws.
 */
#include "platform/controls/ControlPainter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr double DOWN = std::numbers::pi / 2;

// Only begins the fill; the caller draws the shape and ends it. `at` places the middle colour as a
// share of the height, so 0.5 gives the ratio 127.5 of 255. The colours vary along y alone, so the
// box needs no width.
void verticalGradient(Graphics& g, double y, double h, std::uint32_t top, std::uint32_t middle, std::uint32_t bottom,
                      double at = 0.55)
{
    g.beginGradientFill(GradientType::Linear, {top, middle, bottom}, {1, 1, 1}, {0, 255 * at, 255},
                        Graphics::gradientBox(h, h, DOWN, 0, y));
}

} // namespace

std::uint32_t ControlPainter::mix(std::uint32_t a, std::uint32_t b, double t)
{
    // Outside 0..1 a channel could leave 0..255 and spill into its neighbours.
    t = std::clamp(t, 0.0, 1.0);
    std::uint32_t out = 0;
    // Blends blue, green and red in turn; bits above the lowest 24 are dropped. Mixing 0x141E25
    // with 0x43606F at 0.4 gives blue 37 + 74 * 0.4 = 66.6, rounded to 67, and 0x273843 in all.
    for (int shift = 0; shift <= 16; shift += 8) {
        const double ca = double((a >> shift) & 0xFF), cb = double((b >> shift) & 0xFF);
        out |= std::uint32_t(std::lround(ca + (cb - ca) * t)) << shift;
    }
    return out;
}

void ControlPainter::plate(Graphics& g, double x, double y, double w, double h, double r, std::uint32_t light,
                           std::uint32_t mid, std::uint32_t dark, std::uint32_t ink, bool gloss)
{
    g.lineStyle(1, ink);
    verticalGradient(g, y, h, light, mid, dark, 0.5);
    g.drawRoundRect(x, y, w, h, 2 * r);
    g.endFill();
    g.lineStyle();
    // The gloss is inset by the corner radius on both sides, so it is drawn only if more than 4
    // units of width remain. A plate 20 high gets a strip of 2.8; low plates get the minimum of 2.
    if (gloss && w > 2 * r + 4 && h > 8) {
        g.beginFill(0xFFFFFF, 0.28);
        g.drawRoundRect(x + r, y + 2.5, w - 2 * r, std::max(2.0, h * 0.14), 3);
        g.endFill();
    }
}

void ControlPainter::cap(Graphics& g, double x, double y, double w, double h, const ControlStyle& style)
{
    g.lineStyle(1, style.ink);
    // The angle follows the cap's diagonal, so the light runs from the top left to the bottom
    // right.
    g.beginGradientFill(GradientType::Linear, {style.trimLight, style.trim, style.trimDark}, {1, 1, 1}, {0, 100, 255},
                        Graphics::gradientBox(w, h, std::atan2(h, w), x, y));
    g.drawRoundRect(x, y, w, h, 5);
    g.endFill();
    g.lineStyle();
    g.beginFill(0xFFFFFF, 0.45);
    g.drawRect(x + 1.5, y + 3, 1.2, h - 6);
    g.endFill();
    // Two rivets, 4.5 from either end; at the least height of 16 their centres are 7 apart.
    if (h >= 16) {
        for (double by : {y + 4.5, y + h - 4.5}) {
            g.beginFill(style.trimDark);
            g.drawCircle(x + w / 2 + 0.5, by, 1.4);
            g.endFill();
        }
    }
}

void ControlPainter::knob(Graphics& g, double cx, double cy, double r, const ControlStyle& style)
{
    g.beginFill(0x000000, 0.3);
    g.drawCircle(cx + 0.8, cy + 1.2, r + 0.5);
    g.endFill();
    g.lineStyle(1, style.ink);
    // The box's centre is at cx - 1.9r + 1.5r = cx - 0.4r, and likewise in y, which moves the
    // highlight to the upper left of the knob.
    Matrix light = Graphics::gradientBox(3 * r, 3 * r, 0, cx - 1.9 * r, cy - 1.9 * r);
    g.beginGradientFill(GradientType::Radial, {0xFFFFFF, style.trimLight, style.trim, style.trimDark}, {1, 1, 1, 1},
                        {0, 50, 150, 255}, light);
    g.drawCircle(cx, cy, r);
    g.endFill();
    g.lineStyle();
}

void ControlPainter::groove(Graphics& g, double x, double y, double w, double h, const ControlStyle& style)
{
    g.lineStyle(1, style.ink);
    // Dark above and light below, the reverse of a plate, makes the groove look sunk.
    verticalGradient(g, y, h, style.track, mix(style.track, style.trackLight, 0.4), style.trackLight, 0.6);
    g.drawRoundRect(x, y, w, h, std::min(h, w));
    g.endFill();
    g.lineStyle();
}

void ControlPainter::wellFill(Graphics& g, double x, double y, double w, double h, const ControlStyle& style)
{
    g.beginFill(style.well);
    g.drawRect(x, y, w, h);
    g.endFill();
}

void ControlPainter::wellRim(Graphics& g, double x, double y, double w, double h, const ControlStyle& style,
                             bool focused)
{
    // The upper edge casts a soft shadow into the well.
    g.beginFill(0x000000, 0.16);
    g.drawRect(x, y, w, 3);
    g.endFill();
    g.beginFill(0x000000, 0.1);
    g.drawRect(x, y, 2, h);
    g.endFill();
    g.lineStyle(1, style.ink);
    g.moveTo(x, y);
    g.lineTo(x + w, y);
    g.lineTo(x + w, y + h);
    g.lineTo(x, y + h);
    g.lineTo(x, y);
    g.lineStyle();
    // The ring is 2 wide and centred 1.5 inside the edge, so it covers 0.5 to 2.5 and leaves the
    // ink outline visible. Tiny wells have no room for it.
    if (focused && w > 4 && h > 4) {
        // Inside the rim, so that the focus changes nothing of the well's size.
        g.lineStyle(2, style.focus);
        g.moveTo(x + 1.5, y + 1.5);
        g.lineTo(x + w - 1.5, y + 1.5);
        g.lineTo(x + w - 1.5, y + h - 1.5);
        g.lineTo(x + 1.5, y + h - 1.5);
        g.lineTo(x + 1.5, y + 1.5);
        g.lineStyle();
    }
}

} // namespace platform
