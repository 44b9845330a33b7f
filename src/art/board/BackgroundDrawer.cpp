/*
 * Paints the ground around the board and keeps the pictures for reuse: one meadow with the framed
 * plot, and for each region a picture of what stands in the side margins. The still pictures are
 * painted on first request and again if they have been disposed of. The animated backdrop puts the
 * same meadow bitmap under a vector layer that is redrawn for each frame with nodding flowers and
 * butterflies. Scattered details come from generators with fixed seeds, so the order of the
 * drawing calls decides both what covers what and where the random details fall.
 */
#include "art/board/BackgroundDrawer.hpp"

#include "art/board/BoardKit.hpp"
#include "art/board/Palette.hpp"
#include "art/board/PlantDrawer.hpp"
#include "art/board/PropDrawer.hpp"
#include "art/kit/Colour.hpp"
#include "art/kit/DrawnClip.hpp"
#include "art/kit/Rng.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Shape.hpp"

#include <cmath>
#include <functional>
#include <numbers>

namespace zozizav {

using platform::Point;

namespace {

constexpr double PI = std::numbers::pi;
// The board's plot in the static picture's coordinates (the screen's, 16 higher).
constexpr double PLOT_X0 = 155, PLOT_X1 = 870, PLOT_Y0 = 120 - BackgroundDrawer::STATIC_Y, PLOT_Y1 = 770 - 16;
constexpr double FRAME = 8;

// True for x below 143 or above 882, which is clear of the plot, its frame and 4 units more. It
// looks at x alone, so the strip above the plot counts as outside the gutter.
bool inGutter(double x)
{
    return x < PLOT_X0 - FRAME - 4 || x > PLOT_X1 + FRAME + 4;
}

void flower(Canvas& c, double x, double y, double r, std::uint32_t petal)
{
    // Five petals 72 degrees apart, the first pointing up. They reach 1.8 r from the centre, so r
    // is not the flower's full radius; the heart goes on last to cover where they meet.
    for (int p = 0; p < 5; ++p) {
        const double a = p * 2 * PI / 5 - PI / 2;
        c.fill(petal);
        c.circle(x + std::cos(a) * r, y + std::sin(a) * r, r * 0.8);
        c.end();
    }
    c.fill(0xF2B630);
    c.circle(x, y, r * 0.6);
    c.end();
}

void stone(Canvas& c, double x, double y, double r)
{
    BoardKit::softShadow(c, x + 2, y + r * 0.6, r * 1.3, r * 0.5, 0.35);
    c.line(1.3, Palette::INK);
    // The light spot sits up and to the left of the middle, the side from which the frame,
    // pumpkins and posts are lit too.
    c.radial({{0xD7D3C8, 1, 0}, {0xA29C8E, 1, 0.55}, {0x6E685C, 1, 1}}, {x - r * 0.4, y - r * 0.5}, r * 1.6, r * 1.3);
    c.moveTo(x - r, y + r * 0.4);
    c.cubicTo(x - r * 1.05, y - r * 0.5, x - r * 0.3, y - r * 0.9, x + r * 0.2, y - r * 0.8);
    c.cubicTo(x + r * 0.9, y - r * 0.7, x + r * 1.1, y, x + r, y + r * 0.45);
    c.end();
    c.noLine();
}

void fence(Canvas& c, double x, double y0, double y1)
{
    // Solid rails: dark wood with a lit edge, not two lines that read as a tube.
    for (const double dy : {10.0, 26.0}) {
        // Three strokes on top of one another, wide ink, narrower bark and a thin light line, give
        // an outlined rail with a lit left edge.
        c.line(4.6, Palette::INK);
        c.moveTo(x - 6, y0 + dy);
        c.lineTo(x - 6, y1 + dy);
        c.line(3, Palette::BARK);
        c.moveTo(x - 6, y0 + dy);
        c.lineTo(x - 6, y1 + dy);
        c.line(0.9, Palette::BARK_LIGHT, 0.9);
        c.moveTo(x - 6.8, y0 + dy);
        c.lineTo(x - 6.8, y1 + dy);
    }
    c.noLine();
    // The end is included, so a fence from 230 to 288 gets two posts, one at each end.
    for (double y = y0; y <= y1; y += 58) {
        BoardKit::softShadow(c, x + 3, y + 36, 7, 3, 0.35);
        c.line(1.3, Palette::INK);
        // Solid posts: flat wood with a shaded side, so that none reads as a hollow outline.
        c.fill(Palette::BARK);
        c.polygon({{x - 3.5, y + 36}, {x - 3.5, y + 2}, {x, y - 1}, {x + 3.5, y + 2}, {x + 3.5, y + 36}});
        c.end();
        c.noLine();
        c.fill(Palette::BARK_DARK);
        c.polygon({{x + 0.8, y + 35.4}, {x + 0.8, y + 0.6}, {x + 2.9, y + 2.2}, {x + 2.9, y + 35.4}});
        c.end();
        c.line(1, Palette::BARK_LIGHT, 0.8);
        c.moveTo(x - 2.2, y + 3);
        c.lineTo(x - 2.2, y + 34);
        c.noLine();
    }
}

void meadow(Canvas& c)
{
    // One sequence feeds the patches, wood grain, tufts and flowers below. Adding, dropping or
    // moving a draw shifts the random details that come after it.
    Rng rng("meadow");
    c.noLine();
    // Warm greens, kin to the board's olive checker, so that the two do not clash.
    c.linear({{0x9AA653, 1, 0}, {0x818F43, 1, 0.45}, {0x626F33, 1, 1}}, {0, 80}, {0, 752});
    c.rect(0, 0, 1024, 752);
    c.end();
    // Mown stripes, faint.
    for (int k = -8; k < 24; ++k) {
        const double x = k * 70.0;
        c.fill(k % 2 ? 0xFFFFFF : 0x000000, 0.035);
        c.polygon({{x, 0}, {x + 70, 0}, {x + 70 - 400, 752}, {x - 400, 752}});
        c.end();
    }
    // Soft patches of lighter and darker grass.
    for (int i = 0; i < 40; ++i) {
        double x = rng.range(0, 1024);
        const double y = rng.range(90, 752), r = rng.range(25, 60);
        // A patch that would land on the plot is moved to the margin on its own side, so none is
        // lost: x = 400 is drawn again between 0 and 140.
        if (!inGutter(x)) {
            x = x < 512 ? rng.range(0, 140) : rng.range(885, 1024);
        }
        const std::uint32_t tone = i % 2 ? Palette::GRASS_LIGHT : Palette::GRASS_DARK;
        // Fades to nothing at the rim, so the patch shows no edge.
        c.radial({{tone, 0.28, 0}, {tone, 0, 1}}, {x, y}, r, r * 0.65);
        c.ellipse(x, y, r, r * 0.65);
        c.end();
    }
    // Calm, slightly darker ground where the farmer and the boss stand.
    BoardKit::softShadow(c, 78, 700, 82, 60, 0.16);
    BoardKit::softShadow(c, 948, 700, 82, 60, 0.16);

    // The plot: a soft shadow, the soil, and a timber frame with iron corners.
    c.line(18, Palette::SHADOW, 0.18);
    c.rect(PLOT_X0 - FRAME + 4, PLOT_Y0 - FRAME + 6, PLOT_X1 - PLOT_X0 + 2 * FRAME, PLOT_Y1 - PLOT_Y0 + 2 * FRAME);
    c.line(9, Palette::SHADOW, 0.2);
    c.rect(PLOT_X0 - FRAME + 3, PLOT_Y0 - FRAME + 4, PLOT_X1 - PLOT_X0 + 2 * FRAME, PLOT_Y1 - PLOT_Y0 + 2 * FRAME);
    c.noLine();
    c.fill(0x717240);
    c.rect(PLOT_X0, PLOT_Y0, PLOT_X1 - PLOT_X0, PLOT_Y1 - PLOT_Y0);
    c.end();
    const double fx0 = PLOT_X0 - FRAME, fy0 = PLOT_Y0 - FRAME, fx1 = PLOT_X1 + FRAME, fy1 = PLOT_Y1 + FRAME;
    c.line(1.6, Palette::INK);
    c.linear({{0xB98A5A, 1, 0}, {0x8C6239, 1, 0.5}, {0x5E3E22, 1, 1}}, {fx0, fy0}, {fx0 + 40, fy0 + 40});
    c.rect(fx0, fy0, fx1 - fx0, fy1 - fy0);
    // Part of the same shape as the outer rectangle, so that the timber is the 8-unit band between
    // the two; as a fill of its own it would hide the soil.
    c.rect(PLOT_X0, PLOT_Y0, PLOT_X1 - PLOT_X0, PLOT_Y1 - PLOT_Y0);
    c.end();
    c.line(0.8, 0x4A2E18, 0.55);
    // The step is random as well, so the number of grain marks, and with it the number of draws
    // taken from the sequence, depends on the seed.
    for (double x = fx0 + 20; x < fx1 - 20; x += rng.range(30, 70)) {
        c.moveTo(x, fy0 + 2.5);
        c.lineTo(x + rng.range(12, 30), fy0 + 2.5 + rng.range(-1, 1));
        c.moveTo(x + 10, fy1 - 3);
        c.lineTo(x + rng.range(20, 40), fy1 - 3 + rng.range(-1, 1));
    }
    for (double y = fy0 + 20; y < fy1 - 20; y += rng.range(30, 70)) {
        c.moveTo(fx0 + 2.5, y);
        c.lineTo(fx0 + 2.5 + rng.range(-1, 1), y + rng.range(12, 30));
        c.moveTo(fx1 - 3, y + 8);
        c.lineTo(fx1 - 3 + rng.range(-1, 1), y + rng.range(20, 40));
    }
    // A light line along the left and top edges only, to match light from the upper left.
    c.line(1, 0xE2B989, 0.6);
    c.moveTo(fx0 + 1.5, fy1 - 1.5);
    c.lineTo(fx0 + 1.5, fy0 + 1.5);
    c.lineTo(fx1 - 1.5, fy0 + 1.5);
    c.noLine();
    // The points are the upper left corners of the 14-unit plates, hence the 14 taken off at the
    // right and bottom. The plates are wider than the 8-unit frame and reach 6 units over the
    // plot's corners.
    for (const Point corner : {Point{fx0, fy0}, Point{fx1 - 14, fy0}, Point{fx0, fy1 - 14}, Point{fx1 - 14, fy1 - 14}}) {
        c.line(1.2, Palette::INK);
        c.linear({{0x9AA3AA, 1, 0}, {0x5B636A, 1, 1}}, corner, {corner.x + 14, corner.y + 14});
        c.rect(corner.x, corner.y, 14, 14);
        c.end();
        c.noLine();
        c.fill(0x2B2F33);
        c.circle(corner.x + 4, corner.y + 4, 1.3);
        c.circle(corner.x + 10, corner.y + 10, 1.3);
        c.end();
    }

    // Grass tufts and wildflowers all over the meadow.
    for (int i = 0; i < 900; ++i) {
        const double x = rng.range(0, 1024), y = rng.range(92, 752);
        // Drops tufts that would grow on the plot but keeps those in the strip above it, where
        // inGutter is false as well. Unlike the patches they are not moved, so fewer than 900 are
        // drawn.
        if (!inGutter(x) && y > PLOT_Y0 - FRAME - 4) {
            continue;
        }
        BoardKit::tuft(c, x, y, rng.range(4, 8), Palette::GRASS_DARK, Palette::GRASS_LIGHT, rng);
    }
    const std::uint32_t petals[] = {0xFFFFFF, 0xF7D75A, 0xC59BE8, 0xF59AC3};
    for (int cluster = 0; cluster < 18; ++cluster) {
        double x = rng.range(0, 1024);
        if (!inGutter(x)) {
            x = x < 512 ? rng.range(8, 138) : rng.range(890, 1016);
        }
        const double y = rng.range(150, 740);
        // The colours take turns by cluster; with 18 clusters white and yellow come up five times
        // and the other two four times.
        const std::uint32_t petal = petals[cluster % 4];
        for (int k = 0; k < 5; ++k) {
            flower(c, x + rng.range(-12, 12), y + rng.range(-8, 8), rng.range(1.3, 2), petal);
        }
    }
    // The HUD bar casts a shadow just below its edge (the bar itself covers the meadow above).
    c.linear({{0x000000, 0.4, 0}, {0x000000, 0, 1}}, {0, 86}, {0, 118});
    c.rect(0, 86, 1024, 32);
    c.end();
}

void place(Canvas& c, double x, double y, double scale, const std::function<void(Canvas&)>& draw)
{
    // The shift comes first and is not scaled, so x and y are where the drawing's own origin
    // lands: at (-4, 86) and scale 1.7 its point (10, 10) falls on (13, 103).
    Canvas at = c.translated(x, y).scaled(scale, scale);
    draw(at);
}

void log(Canvas& c, double x, double y, double length)
{
    // x is the left end and y the axis of the log, so it covers 8 units above and below y.
    const double r = 8;
    BoardKit::softShadow(c, x + length / 2 + 3, y + r, length * 0.62, 5, 0.45);
    c.line(1.5, Palette::INK);
    c.linear({{Palette::BARK_LIGHT, 1, 0}, {Palette::BARK, 1, 0.45}, {Palette::BARK_DARK, 1, 1}}, {0, y - r},
             {0, y + r});
    c.moveTo(x, y - r);
    c.lineTo(x + length, y - r);
    c.lineTo(x + length, y + r);
    c.lineTo(x, y + r);
    c.cubicTo(x - r * 0.6, y + r, x - r * 0.6, y - r, x, y - r);
    c.end();
    // The cut end with its rings.
    c.radial({{0xE2C49A, 1, 0}, {0xC9A27A, 1, 0.7}, {0x9C7650, 1, 1}}, {x + length, y}, r * 0.6, r);
    c.ellipse(x + length, y, r * 0.6, r);
    c.end();
    c.noLine();
    c.line(0.7, Palette::BARK_DARK, 0.7);
    c.ellipse(x + length, y, r * 0.35, r * 0.6);
    c.ellipse(x + length, y, r * 0.15, r * 0.25);
    c.line(0.9, Palette::BARK_DARK, 0.8);
    for (int k = 0; k < 3; ++k) {
        const double gy = y - r * 0.5 + k * r * 0.5;
        c.moveTo(x + 4 + k * 5, gy);
        c.cubicTo(x + length * 0.4, gy - 1, x + length * 0.7, gy + 1, x + length - 6, gy);
    }
    c.noLine();
    // Moss along the top and a sprig growing out of it.
    c.fill(Palette::LEAF, 0.85);
    c.ellipse(x + length * 0.3, y - r + 1, length * 0.2, 3);
    c.fill(Palette::LEAF_LIGHT, 0.7);
    c.ellipse(x + length * 0.27, y - r, length * 0.1, 1.4);
    c.end();
}

void mushrooms(Canvas& c, double x, double y)
{
    for (int k = 0; k < 3; ++k) {
        // Puts the caps at x, x + 6 and x + 3; the middle one of the loop is smaller and 3 lower,
        // and the last is painted in front, between the other two.
        const double mx = x + k * 6 - (k == 2 ? 9 : 0), my = y + (k == 1 ? 3 : 0), r = k == 1 ? 3 : 4;
        c.fill(0xF1E6CC);
        c.rect(mx - 1, my - 1, 2, 5);
        c.end();
        c.line(0.9, Palette::INK);
        c.fill(0xC8402C);
        c.moveTo(mx - r, my);
        c.curveTo(mx - r, my - r * 1.3, mx + r, my - r * 1.3);
        c.lineTo(mx + r, my);
        c.lineTo(mx - r, my);
        c.end();
        c.noLine();
        c.fill(0xFFFFFF);
        c.circle(mx - r * 0.35, my - r * 0.55, 0.7);
        c.circle(mx + r * 0.4, my - r * 0.45, 0.6);
        c.end();
    }
}

void fern(Canvas& c, double x, double y, double size, Rng& rng)
{
    for (int f = 0; f < 5; ++f) {
        // Fans the fronds half a radian apart around straight up, with a small random turn each.
        // The generator is the caller's, so a fern takes five draws from the sequence shared with
        // what is drawn after it.
        const double a = -PI / 2 + (f - 2) * 0.5 + rng.range(-0.1, 0.1);
        const double tx = x + std::cos(a) * size, ty = y + std::sin(a) * size * 0.8;
        c.line(2.2, Palette::PINE_DARK);
        c.moveTo(x, y);
        c.curveTo(x + (tx - x) * 0.5, y + (ty - y) * 0.7 - 3, tx, ty);
        c.line(1.1, Palette::LEAF_LIGHT, 0.8);
        c.moveTo(x, y);
        c.curveTo(x + (tx - x) * 0.5, y + (ty - y) * 0.7 - 3, tx, ty);
        for (int l = 1; l < 5; ++l) {
            const double t = l / 5.0, lx = x + (tx - x) * t, ly = y + (ty - y) * t;
            c.line(1.2, Palette::LEAF, 0.9);
            c.moveTo(lx, ly);
            // The leaflets shorten towards the tip, from 2.4 units sideways at the first to 0.6 at
            // the fourth.
            c.lineTo(lx - 3 * (1 - t), ly - 2);
            c.moveTo(lx, ly);
            c.lineTo(lx + 3 * (1 - t), ly - 2);
        }
    }
    c.noLine();
}

void sunflower(Canvas& c, double x, double y, double h)
{
    c.line(2, Palette::CORN_LEAF_DARK);
    c.moveTo(x, y);
    c.lineTo(x + 1, y - h);
    c.noLine();
    c.fill(Palette::CORN_LEAF);
    c.ellipse(x - 4, y - h * 0.45, 4, 1.8);
    c.ellipse(x + 4, y - h * 0.6, 4, 1.8);
    c.end();
    for (int p = 0; p < 10; ++p) {
        // The head is centred on x + 1, the top of the slightly leaning stem, and y is the foot of
        // the plant.
        const double a = p * 2 * PI / 10;
        c.fill(p % 2 ? 0xF2B630 : 0xF7CF3E);
        c.ellipse(x + 1 + std::cos(a) * 4.2, y - h + std::sin(a) * 4.2, 2.4, 2.4);
        c.end();
    }
    c.fill(0x5A3A1A);
    c.circle(x + 1, y - h, 2.8);
    c.end();
}

void pumpkin(Canvas& c, double x, double y, double r)
{
    BoardKit::softShadow(c, x + 1, y + r * 0.7, r * 1.3, r * 0.45, 0.4);
    c.line(1.1, Palette::INK);
    c.radial({{0xF6A64A, 1, 0}, {0xE07A22, 1, 0.6}, {0xA24E12, 1, 1}}, {x - r * 0.3, y - r * 0.4}, r * 1.4, r * 1.2);
    c.ellipse(x, y, r * 1.2, r);
    c.end();
    c.noLine();
    c.line(0.8, 0xA24E12, 0.8);
    // The ribs bow outwards from the middle, which makes the flat ellipse look round.
    c.moveTo(x - r * 0.4, y - r * 0.9);
    c.curveTo(x - r * 0.6, y, x - r * 0.4, y + r * 0.9);
    c.moveTo(x + r * 0.4, y - r * 0.9);
    c.curveTo(x + r * 0.6, y, x + r * 0.4, y + r * 0.9);
    c.line(1.6, Palette::CORN_LEAF_DARK);
    c.moveTo(x, y - r);
    c.lineTo(x + 1.5, y - r - 3);
    c.noLine();
}

// A white picket fence seen from the front, running from x0 to x1 with its foot at y.
void picketFence(Canvas& c, double x0, double x1, double y)
{
    BoardKit::softShadow(c, (x0 + x1) / 2 + 3, y + 2, (x1 - x0) / 2 + 4, 3, 0.35);
    for (const double dy : {-8.0, -19.0}) {
        c.line(1.1, Palette::INK);
        c.fill(0xE9E4D6);
        c.rect(x0, y + dy - 1.5, x1 - x0, 3);
        c.end();
        c.noLine();
    }
    // Pickets are 6.5 wide and 10 apart, and the limit keeps a last one from standing far past the
    // rails: from 0 to 140 there are 14, the last beginning at 132. They come after the rails and
    // so stand in front of them.
    for (double x = x0 + 2; x <= x1 - 6; x += 10) {
        c.line(1.2, Palette::INK);
        // The gradient is set anew at each picket's own x; a single one over the whole fence would
        // shade it as one flat board.
        c.linear({{0xFFFFFF, 1, 0}, {0xF1EDE2, 1, 0.6}, {0xC9C2B0, 1, 1}}, {x, 0}, {x + 6.5, 0});
        c.polygon({{x, y}, {x, y - 25}, {x + 3.25, y - 29}, {x + 6.5, y - 25}, {x + 6.5, y}});
        c.end();
        c.noLine();
    }
}

void lamp(Canvas& c, double x, double y)
{
    BoardKit::softShadow(c, x + 3, y + 1, 8, 2.5, 0.4);
    c.line(1.2, Palette::INK_METAL);
    c.fill(0x3A4048);
    c.rect(x - 1.6, y - 46, 3.2, 46);
    c.rect(x - 4, y - 3, 8, 3);
    c.end();
    c.fill(0x2C3036);
    c.polygon({{x - 6, y - 48}, {x + 6, y - 48}, {x + 3, y - 56}, {x - 3, y - 56}});
    c.end();
    c.noLine();
    // The glass lies inside the dark housing, so it has to be painted after it.
    c.fill(0xFFE9A8);
    c.rect(x - 3.5, y - 55, 7, 6);
    c.end();
}

void flowerBed(Canvas& c, double x, double y, double w, Rng& rng)
{
    c.line(1.1, Palette::INK);
    c.fill(Palette::SOIL);
    c.ellipse(x + w / 2, y, w / 2, 7);
    c.end();
    c.noLine();
    const std::uint32_t colours[] = {0xE8433A, 0xF7D75A, 0xF59AC3, 0xFFFFFF};
    // x is the bed's left end and y its middle line. The flowers stand 5 apart and stop short of
    // both tips, where the ellipse is too thin to hold them.
    for (double fx = x + 5; fx < x + w - 4; fx += 5) {
        const double fy = y + rng.range(-3, 3);
        c.line(1.2, Palette::LEAF_DARK);
        c.moveTo(fx, fy + 2);
        c.lineTo(fx, fy - 3);
        c.noLine();
        // The number passed must match the length of the colour list, as it bounds the index.
        c.fill(colours[rng.below(4)]);
        c.ellipse(fx, fy - 4, 1.8, 2.2);
        c.end();
    }
}

// A garden path of gravel and flagstones winding down from y0 to y1 about x.
void gardenPath(Canvas& c, double x, double y0, double y1, Rng& rng)
{
    std::vector<Point> left, right;
    // Both edges follow one sine and stay 24 apart. Rows are 6 apart, so a path whose length is no
    // multiple of 6 ends a little before y1; 424 to 490 comes out even.
    for (double y = y0; y <= y1; y += 6) {
        const double cx = x + 6 * std::sin((y - y0) / 40);
        left.push_back({cx - 12, y});
        right.push_back({cx + 12, y});
    }
    std::vector<Point> band = left;
    // The right edge is added from the bottom up, so that the outline closes round the path
    // without crossing.
    band.insert(band.end(), right.rbegin(), right.rend());
    c.line(1.2, Palette::INK, 0.6);
    c.fill(0xCDBE9E);
    c.polygon(band);
    c.end();
    c.noLine();
    for (double y = y0 + 6; y < y1 - 6; y += 13) {
        // Must be the same sine as for the edges above, or the flagstones would drift off the
        // gravel where the path bends.
        const double cx = x + 6 * std::sin((y - y0) / 40);
        for (const double side : {-1.0, 1.0}) {
            const double sx = cx + side * 5 + rng.range(-1, 1), w = rng.range(4.5, 6), h = rng.range(4, 5.5);
            c.fill(Palette::SHADOW, 0.25);
            c.ellipse(sx + 0.8, y + 1.2, w, h);
            c.end();
            c.line(0.9, Palette::INK, 0.7);
            c.fill(rng.next() < 0.5 ? 0xA29C8E : 0xB7B0A0);
            c.ellipse(sx, y, w, h);
            c.end();
            c.noLine();
        }
    }
}

// What stands in the side meadows of each region. It keeps clear of what the play
// screen shows there: the farmer's gauge (left, y 325 to 415 here) and the boss's
// budget (right, y 370 to 415), and the farmer and the boss themselves below y 490.
void dressing(Canvas& c, BackgroundDrawer::Region region)
{
    using R = BackgroundDrawer::Region;
    // Each region has its own seed, so changing the random details of one leaves the others as
    // they were. Within a region the ferns, beds and path share the sequence in the order of the
    // calls, and things further down the picture mostly come later so that they overlap those
    // behind.
    Rng rng(region == R::Forest ? "forest margin" : region == R::Farmland ? "farm margin" : "town margin");
    switch (region) {
    case R::Forest:
        place(c, -4, 86, 1.7, [](Canvas& k) { PlantDrawer::tree(k, 1); });
        place(c, 912, 80, 1.75, [](Canvas& k) { PlantDrawer::tree(k, 3); });
        place(c, 58, 166, 1.3, [](Canvas& k) { PlantDrawer::tree(k, 2); });
        place(c, 880, 196, 1.25, [](Canvas& k) { PlantDrawer::tree(k, 2); });
        place(c, -20, 232, 1.15, [](Canvas& k) { PlantDrawer::tree(k, 2); });
        place(c, 70, 252, 1.0, [](Canvas& k) { PlantDrawer::bush(k, 3); });
        place(c, 955, 248, 1.25, [](Canvas& k) { PlantDrawer::tree(k, 1); });
        fern(c, 132, 268, 16, rng);
        fern(c, 890, 330, 17, rng);
        log(c, 22, 440, 66);
        log(c, 918, 446, 60);
        place(c, 104, 468, 1.5, [](Canvas& k) { mushrooms(k, 0, 0); });
        place(c, 900, 474, 1.4, [](Canvas& k) { mushrooms(k, 0, 0); });
        fern(c, 10, 478, 16, rng);
        stone(c, 128, 440, 6);
        stone(c, 1008, 474, 6);
        break;
    case R::Farmland:
        place(c, -6, 86, 1.6, [](Canvas& k) { PlantDrawer::tree(k, 4); });
        place(c, 918, 84, 1.6, [](Canvas& k) { PlantDrawer::tree(k, 1); });
        fence(c, 16, 230, 288);
        fence(c, 1010, 230, 288);
        place(c, 40, 184, 1.2, [](Canvas& k) { PropDrawer::hayBales(k); });
        place(c, 880, 196, 1.1, [](Canvas& k) { PropDrawer::hayBales(k); });
        for (int k = 0; k < 3; ++k) {
            sunflower(c, 40 + k * 11, 308 - (k % 2) * 4, 26 + k * 3);
            sunflower(c, 950 + k * 12, 352 - (k % 2) * 5, 24 + k * 4);
        }
        pumpkin(c, 116, 300, 7);
        pumpkin(c, 908, 340, 6.5);
        // The end of a field on each side: two tiles of corn joined, soft where it ends.
        for (int i = 0; i < 2; ++i) {
            // Marks the side on which a tile meets its partner, so the two join there and stay
            // soft at their outer ends. The step of 58.5 is the 65-unit tile at scale 0.9, which
            // makes them touch without a gap.
            const unsigned same = i == 0 ? 4u : 1u;
            place(c, 22 + i * 58.5, 424, 0.9, [i, same](Canvas& p) { PlantDrawer::corn(p, 1 + i, same); });
            place(c, 890 + i * 58.5, 424, 0.9, [i, same](Canvas& p) { PlantDrawer::corn(p, 3 - i, same); });
        }
        break;
    case R::Town:
        place(c, -6, 84, 1.55, [](Canvas& k) { PlantDrawer::tree(k, 3); });
        place(c, 915, 86, 1.55, [](Canvas& k) { PlantDrawer::tree(k, 4); });
        picketFence(c, 0, 140, 236);
        picketFence(c, 884, 1024, 236);
        for (int k = 0; k < 2; ++k) {
            place(c, k * 62 - 2, 262, 1, [](Canvas& p) { PlantDrawer::bush(p, 4); });
            place(c, 884 + k * 62, 262, 1, [](Canvas& p) { PlantDrawer::bush(p, 4); });
        }
        // The second bed is shorter, lower and painted later, so it stands in front of the first
        // like a step.
        flowerBed(c, 898, 330, 110, rng);
        flowerBed(c, 906, 346, 92, rng);
        flowerBed(c, 8, 444, 104, rng);
        flowerBed(c, 16, 460, 86, rng);
        lamp(c, 134, 476);
        lamp(c, 892, 476);
        place(c, 920, 428, 0.8, [](Canvas& k) { PropDrawer::mailbox(k); });
        gardenPath(c, 1000, 424, 490, rng);
        break;
    }
}

} // namespace

std::shared_ptr<platform::BitmapData> BackgroundDrawer::margins(Region region)
{
    // One slot for each region, indexed by the enum's value, so the values have to stay within 0
    // to 2.
    static std::shared_ptr<platform::BitmapData> pictures[3];
    auto& picture = pictures[std::size_t(region)];
    // Callers share the picture that is kept here. Disposing of it affects whoever still shows it,
    // and the next request paints a new one.
    if (!picture || picture->isDisposed()) {
        picture = DrawnClip::paint(WIDTH, HEIGHT, [region](Canvas& c, int) { dressing(c, region); });
    }
    return picture;
}

namespace {

// The animated backdrop: the shared picture, and live butterflies and flowers over it.
class MeadowClip final : public platform::MovieClip {
public:
    MeadowClip() : platform::MovieClip(BackgroundDrawer::ANIMATED_FRAMES)
    {
        auto picture = std::make_shared<platform::Bitmap>(BackgroundDrawer::staticPicture());
        // Moves the picture by the difference between the two origins, so it lies in the clip
        // where it lies on the screen. The canvas in drawFrame uses the same shift and must be
        // changed with it.
        picture->setY(BackgroundDrawer::STATIC_Y - BackgroundDrawer::ANIMATED_Y);
        addChild(picture);
        _life = std::make_shared<platform::Shape>();
        addChild(_life);
        // Has to come after _life is made, since drawFrame draws into it. The base constructor
        // could not have done this, as virtual calls made there do not reach this class.
        redrawFrame();
    }

protected:
    void drawFrame(int frame) override
    {
        auto& g = _life->graphics();
        g.clear();
        Canvas c(g, platform::Matrix::translation(0, BackgroundDrawer::STATIC_Y - BackgroundDrawer::ANIMATED_Y));
        // Frames count from 1 here, so t runs from 0 to just under 1. The movements below go
        // through whole cycles as t does, and the last frame leads back into the first.
        const double t = (frame - 1) / double(BackgroundDrawer::ANIMATED_FRAMES);
        // Flowers nodding in the breeze.
        const Point stems[] = {{40, 300}, {120, 560}, {905, 310}, {990, 560}, {60, 620}, {960, 640}};
        for (int i = 0; i < 6; ++i) {
            // The foot stays put while the tip swings up to 3.5 units to each side; the different
            // phases keep the flowers from nodding together.
            const double sway = 3.5 * std::sin(2 * PI * t + i * 1.7);
            const Point base = stems[i];
            c.line(2.6, Palette::INK);
            c.moveTo(base.x, base.y);
            c.curveTo(base.x + sway * 0.3, base.y - 12, base.x + sway, base.y - 22);
            c.line(1.3, Palette::LEAF);
            c.moveTo(base.x, base.y);
            c.curveTo(base.x + sway * 0.3, base.y - 12, base.x + sway, base.y - 22);
            c.noLine();
            flower(c, base.x + sway, base.y - 23, 2.6, i % 2 ? 0xF59AC3 : 0xFFFFFF);
        }
        // Two butterflies on looping flights through the side meadows.
        for (int b = 0; b < 2; ++b) {
            // Sideways once and up and down twice in a loop draws a lying figure of eight. For the
            // first butterfly, around (75, 420), t = 1/8 gives about (103, 445).
            const double a = 2 * PI * t + b * PI;
            const double x = (b ? 950 : 75) + 40 * std::sin(a) * (b ? -1 : 1);
            const double y = (b ? 330 : 420) + 25 * std::sin(2 * a);
            // Six whole cycles in a loop, so the wingbeat joins up at the seam; the absolute value
            // closes the wings twice a cycle. The fixed parts added to the widths below leave a
            // thin sliver when they are closed.
            const double flap = std::abs(std::cos(2 * PI * t * 6 + b));
            const std::uint32_t wing = b ? 0xF2A93B : 0x8FB8F0;
            for (const double side : {-1.0, 1.0}) {
                c.line(1, Palette::INK);
                c.fill(wing);
                c.ellipse(x + side * 3.5 * flap, y - 2, 3.8 * flap + 0.6, 3.2);
                c.ellipse(x + side * 2.6 * flap, y + 2.5, 2.6 * flap + 0.5, 2.2);
                c.end();
            }
            c.fill(Palette::INK);
            c.ellipse(x, y, 0.9, 3.4);
            c.end();
            c.noLine();
        }
    }

private:
    std::shared_ptr<platform::Shape> _life;
};

} // namespace

std::shared_ptr<platform::BitmapData> BackgroundDrawer::staticPicture()
{
    static std::shared_ptr<platform::BitmapData> picture;
    // The still resource and the animated clips both come here, so the costly meadow is painted
    // once and shared as long as it is not disposed of.
    if (!picture || picture->isDisposed()) {
        picture = DrawnClip::paint(WIDTH, HEIGHT, [](Canvas& c, int) { meadow(c); });
    }
    return picture;
}

ArtResource BackgroundDrawer::staticResource()
{
    return ArtResource::bitmap("backgroundStaticpng", [] { return staticPicture(); });
}

ArtResource BackgroundDrawer::animatedResource()
{
    // Each run of the maker gives a new clip with its own layer of flowers and butterflies, while
    // the bitmap under it stays the shared one.
    return ArtResource::clip("mainbackground", [] { return std::make_shared<MeadowClip>(); });
}

} // namespace zozizav
