/*
 * Paints rural props onto the caller's canvas in fixed tile coordinates, with y growing downwards.
 * Each drawing lays its ground shadow first and then works from back to front, because later
 * shapes cover earlier ones and hide the joints between parts. The stroke is canvas state shared
 * by the steps, so each prop ends with noLine() to keep its outline out of the next drawing.
 * Scattered straw comes from one generator per prop, so adding or reordering a random draw changes
 * the details drawn after it.
 */
#include "art/board/PropDrawer.hpp"

#include "art/board/BoardKit.hpp"
#include "art/board/Palette.hpp"
#include "art/board/PlantDrawer.hpp"
#include "art/kit/Colour.hpp"
#include "art/kit/Rng.hpp"

#include <cmath>
#include <numbers>
#include <vector>

namespace zozizav {

using platform::Point;

namespace {

constexpr std::uint32_t INK = Palette::INK;

// A spiral of straw on a bale's face.
void spiral(Canvas& c, double cx, double cy, double r, std::uint32_t colour)
{
    // Three full turns in steps of 0.25 radians give 76 points, with the radius growing in
    // proportion to the angle. The last point, at a = 18.75, lies at about 0.995 r, so the curve
    // never passes r.
    std::vector<Point> line;
    for (double a = 0; a < 6 * std::numbers::pi; a += 0.25) {
        const double rr = r * a / (6 * std::numbers::pi);
        line.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    c.line(0.9, colour, 0.85);
    c.polyline(line);
    c.noLine();
}

// Draws one round bale on its side from the centre of its near face, its radius and its depth. It
// takes 28 values from rng, so two bales sharing a generator get different straw.
void bale(Canvas& c, double fx, double fy, double r, double depth, Rng& rng)
{
    const double bx = fx + 0.6 * depth, by = fy - 0.42 * depth;
    // (nx, ny) is the unit vector across the bale's axis; adding or subtracting r times it gives
    // the points where the straight sides touch the end circles. For depth 14 the axis is (8.4,
    // -5.88), len about 10.25 and the vector about (0.57, 0.82). Depth must not be 0, since len
    // would then be 0 too.
    const double len = std::hypot(bx - fx, by - fy);
    const double nx = -(by - fy) / len, ny = (bx - fx) / len;
    // The round body: back end, then the band between the two ends.
    c.line(1.4, INK);
    c.fill(Palette::STRAW_DARK);
    c.circle(bx, by, r);
    c.end();
    c.linear({{Palette::STRAW_LIGHT, 1, 0}, {Palette::STRAW, 1, 0.5}, {Palette::STRAW_DARK, 1, 1}},
             {fx + nx * r, fy + ny * r}, {fx - nx * r, fy - ny * r});
    c.polygon({{fx + nx * r, fy + ny * r}, {bx + nx * r, by + ny * r}, {bx - nx * r, by - ny * r},
               {fx - nx * r, fy - ny * r}});
    c.end();
    c.line(1.4, INK);
    c.moveTo(fx + nx * r, fy + ny * r);
    c.lineTo(bx + nx * r, by + ny * r);
    c.moveTo(fx - nx * r, fy - ny * r);
    c.lineTo(bx - nx * r, by - ny * r);
    // Straw strokes along the body and a net band.
    c.line(0.7, Palette::STRAW_DARK, 0.8);
    for (int i = 0; i < 14; ++i) {
        // u places the stroke across the body and t0 along it. Staying within 0.9 of the radius
        // keeps it off the outline, and the largest start, 0.6, plus the stroke's 0.3 ends at 0.9,
        // short of the far end.
        const double u = rng.range(-0.9, 0.9), t0 = rng.range(0.05, 0.6);
        const double px = fx + nx * r * u + (bx - fx) * t0, py = fy + ny * r * u + (by - fy) * t0;
        c.moveTo(px, py);
        c.lineTo(px + (bx - fx) * 0.3, py + (by - fy) * 0.3);
    }
    c.line(0.8, 0xE8E1CF, 0.8);
    const double mx = (fx + bx) / 2, my = (fy + by) / 2;
    c.moveTo(mx + nx * r, my + ny * r);
    c.lineTo(mx - nx * r, my - ny * r);
    c.noLine();
    // The face towards us.
    c.line(1.4, INK);
    c.radial({{Palette::STRAW_LIGHT, 1, 0}, {Palette::STRAW, 1, 0.6}, {Palette::STRAW_DARK, 1, 1}},
             {fx - r * 0.3, fy - r * 0.3}, r * 1.3, r * 1.3);
    // The face comes after the body because it has to cover the near end of the band and any straw
    // strokes that start beneath it.
    c.circle(fx, fy, r);
    c.end();
    c.noLine();
    // The radius is cut by 1.5 so the spiral stays clear of the ink outline around the face.
    spiral(c, fx, fy, r - 1.5, Palette::STRAW_DARK);
}

} // namespace

void PropDrawer::mailbox(Canvas& c)
{
    BoardKit::softShadow(c, 36, 58, 13, 3.5, 0.42);
    // The post, with grain.
    c.line(1.4, INK);
    c.linear({{Palette::BARK_LIGHT, 1, 0}, {Palette::BARK, 1, 0.6}, {Palette::BARK_DARK, 1, 1}}, {30, 0}, {35, 0});
    // The post starts at y 36, one unit above the box's bottom edge at 37, so the box drawn later
    // overlaps its top. Moving one without the other can open a gap.
    c.rect(30.5, 36, 4.5, 23);
    c.end();
    c.line(0.6, Palette::BARK_DARK, 0.8);
    c.moveTo(32, 39);
    c.lineTo(32.3, 57);
    c.moveTo(33.8, 41);
    c.curveTo(33.2, 48, 33.9, 56);
    c.noLine();
    Rng rng("mailbox");
    BoardKit::tuft(c, 29.5, 59.5, 5, Palette::GRASS_DARK, Palette::GRASS_LIGHT, rng);
    BoardKit::tuft(c, 36.5, 59.8, 4.5, Palette::GRASS_DARK, Palette::GRASS_LIGHT, rng);

    // The box's side: a half-round top over straight walls, shaded as a cylinder.
    const double x0 = 21, x1 = 45, top = 25, bottom = 37;
    c.line(1.4, INK);
    // Both gradient points share the same x, so the colour changes only with height, which is what
    // makes the flat side read as a cylinder.
    c.linear({{0xDDE6EC, 1, 0}, {0x9FB0BC, 1, 0.35}, {0x6C7E8B, 1, 0.8}, {0x4E5D68, 1, 1}}, {0, top}, {0, bottom});
    c.roundRect(x0, top, x1 - x0, bottom - top, 5.5);
    c.end();
    c.line(0.8, 0xFFFFFF, 0.7);
    c.moveTo(x0 + 5, top + 2.2);
    c.lineTo(x1 - 3, top + 2.2);
    c.line(0.7, 0x4E5D68, 0.7);
    for (const double x : {28.0, 35.0}) {
        c.moveTo(x, top + 0.8);
        c.lineTo(x, bottom - 0.8);
    }
    c.noLine();
    // Its door end, towards the left.
    c.line(1.3, INK);
    c.fill(0x7F919E);
    // The door end spans x 19.5 to 24.5: it juts 1.5 beyond the box and covers its rounded left
    // corners.
    c.polygon({{x0 - 1.5, bottom}, {x0 - 1.5, top + 5.5}, {x0 + 1, top}, {x0 + 3.5, top + 5.5}, {x0 + 3.5, bottom}});
    c.end();
    c.noLine();
    c.fill(INK);
    c.rect(x0 - 3, 30, 2, 1.6);
    c.end();
    // The raised red flag.
    c.line(1.1, INK);
    c.fill(0xD0302A);
    c.polygon({{40, 30}, {40.4, 16}, {47.5, 17}, {47, 21.5}, {41.6, 21.2}, {41.2, 30}});
    c.end();
    c.fill(INK);
    // The pivot disc sits over the foot of the flag's staff and hides its square end.
    c.circle(40.6, 30, 1);
    c.end();
    c.noLine();
}

void PropDrawer::hayBales(Canvas& c)
{
    BoardKit::softShadow(c, 36, 56, 27, 7, 0.42);
    Rng rng("hay bales");
    // The rear bale goes first. The front one's body reaches to about x 40 and overlaps the rear
    // face, which begins at x 29, so swapping the calls would put the far bale in front.
    bale(c, 40, 36, 11, 14, rng);
    bale(c, 20, 45, 12, 13, rng);
    // Loose straw on the ground.
    c.line(0.9, Palette::STRAW_DARK);
    for (int i = 0; i < 9; ++i) {
        const double x = rng.range(8, 56), y = rng.range(55, 60);
        c.moveTo(x, y);
        c.lineTo(x + rng.range(-3, 3), y - rng.range(0.5, 2));
    }
    c.noLine();
}

void PropDrawer::tractor(Canvas& c)
{
    BoardKit::softShadow(c, 34, 59, 27, 4.5, 0.45);
    const std::uint32_t body = 0xC8352A, bodyDark = 0x7E1B14, bodyLight = 0xEE6B55;
    // Exhaust stack.
    c.line(1.2, INK);
    c.fill(0x3A3A3A);
    // The pipe runs down to y 36, just past the hood's top at 35, so the hood painted later hides
    // its lower end.
    c.rect(20, 24, 2.6, 12);
    c.rect(19.3, 22.5, 4, 2);
    c.end();
    // Cab: roof, pillars and glass.
    c.fill(0xBFE0F5, 0.55);
    c.rect(33, 20, 16, 16);
    c.end();
    c.fill(0xFFFFFF, 0.5);
    c.polygon({{34, 32}, {43, 21}, {46, 21}, {34, 35}});
    c.end();
    c.line(1.2, INK);
    c.fill(0x262626);
    c.rect(32, 19.5, 2, 17);
    c.rect(48, 19.5, 2, 17);
    c.end();
    c.line(0.9, INK);
    c.fill(0x262626);
    c.circle(38, 33, 2.2);
    c.end();
    c.line(1.2, INK);
    c.linear({{bodyLight, 1, 0}, {body, 1, 0.5}, {bodyDark, 1, 1}}, {0, 16}, {0, 20});
    c.roundRect(30, 16, 22, 4, 1.2);
    c.end();
    // Hood and grille.
    c.line(1.4, INK);
    c.linear({{bodyLight, 1, 0}, {body, 1, 0.45}, {bodyDark, 1, 1}}, {0, 35}, {0, 48});
    c.polygon({{8, 47}, {8, 39}, {11, 35}, {36, 35}, {36, 47}});
    c.end();
    c.line(1.1, INK);
    c.fill(0x2B2B2B);
    c.rect(8, 38.5, 3.2, 8.5);
    c.end();
    c.line(0.6, 0x8A8A8A);
    // Gives five bars, at y 40, 41.7, 43.4, 45.1 and 46.8, all inside the grille, which ends at
    // 47.
    for (double y = 40; y < 47; y += 1.7) {
        c.moveTo(8.3, y);
        c.lineTo(11, y);
    }
    c.line(0.8, bodyLight, 0.9);
    c.moveTo(12, 36.5);
    c.lineTo(35, 36.5);
    c.line(0.8, bodyDark);
    c.moveTo(14, 41);
    c.lineTo(30, 41);
    c.noLine();
    c.line(0.9, INK);
    c.fill(0xFFE58A);
    c.circle(11.5, 37.8, 1.4);
    c.end();
    c.noLine();

    // Paints a wheel from the outside in: tyre, treads, rim, hub. The radial highlights are
    // shifted up and to the left by 0.3 of the radius, so both wheels appear lit from the same
    // side.
    auto wheel = [&](double cx, double cy, double r, double rim) {
        c.line(1.4, INK);
        c.radial({{0x4A4A4A, 1, 0}, {0x2A2A2A, 1, 0.7}, {0x111111, 1, 1}}, {cx - r * 0.3, cy - r * 0.3}, r * 1.3,
                 r * 1.3);
        c.circle(cx, cy, r);
        c.end();
        c.line(1.4, 0x111111);
        // The tread count follows the radius, 17 for the big wheel and 9 for the small one. Each
        // tread runs from 1.6 inside the tyre's edge to 0.6 outside it, turned 0.15 radians on the
        // way, which gives the slant.
        const int treads = int(r * 1.4);
        for (int i = 0; i < treads; ++i) {
            const double a = i * 2 * std::numbers::pi / treads;
            c.moveTo(cx + std::cos(a) * (r - 1.6), cy + std::sin(a) * (r - 1.6));
            c.lineTo(cx + std::cos(a + 0.15) * (r + 0.6), cy + std::sin(a + 0.15) * (r + 0.6));
        }
        c.line(1, INK);
        c.radial({{0xFFF0A0, 1, 0}, {0xF2C230, 1, 0.6}, {0xB38314, 1, 1}}, {cx - rim * 0.3, cy - rim * 0.3}, rim * 1.4,
                 rim * 1.4);
        c.circle(cx, cy, rim);
        c.end();
        c.fill(0x6B5210);
        c.circle(cx, cy, rim * 0.35);
        c.end();
        c.noLine();
    };
    // The centres and radii belong together: the tyres end at y 58.8 and 58.5, so both wheels
    // stand on practically the same ground.
    wheel(15, 52, 6.8, 3.4);
    wheel(44, 46, 12.5, 6.5);
    // The fender over the big wheel.
    std::vector<Point> fender;
    for (int i = 0; i <= 14; ++i) {
        // Angles from pi to 2 pi trace the upper half of the circle, as y grows downwards. The
        // radius of 14.5 is 2 more than the tyre's.
        const double a = std::numbers::pi + std::numbers::pi * i / 14;
        fender.push_back({44 + std::cos(a) * 14.5, 46 + std::sin(a) * 14.5});
    }
    // The same arc is stroked twice: 4.4 wide in ink, then 2.4 in body colour, leaving an ink
    // border of 1 on each side.
    c.line(4.4, INK);
    c.polyline(fender);
    c.line(2.4, body);
    c.polyline(fender);
    c.noLine();
}

void PropDrawer::treeSwing(Canvas& c)
{
    BoardKit::softShadow(c, 30, 58, 22, 6, 0.42);
    BoardKit::softShadow(c, 47, 60, 8, 2.5, 0.35);
    // Trunk and the long branch that holds the swing.
    c.line(1.4, INK);
    c.linear({{Palette::BARK_LIGHT, 1, 0}, {Palette::BARK, 1, 0.5}, {Palette::BARK_DARK, 1, 1}}, {16, 0}, {28, 0});
    // Trunk and branch are one outline, so no ink line crosses the fork.
    c.polygon({{14, 60}, {18, 55}, {19.5, 30}, {24, 26}, {52, 21}, {53, 24}, {27, 31}, {25, 55}, {30, 60}});
    c.end();
    c.noLine();
    c.line(0.7, Palette::BARK_DARK, 0.7);
    c.moveTo(21, 56);
    c.curveTo(21.5, 44, 21.3, 32);
    c.moveTo(30, 26.5);
    c.lineTo(48, 23);
    c.noLine();
    const PlantDrawer::Clump clumps[] = {{14, 20, 9}, {26, 14, 11}, {37, 13, 9}, {18, 8, 7.5}, {30, 4.5, 6}, {22, 24, 7}};
    // The crown is painted over the wood to cover the fork. The count is passed by hand and must
    // match the array above.
    PlantDrawer::crown(c, clumps, 6, Palette::LEAF_LIGHT, Palette::LEAF, Palette::LEAF_DARK, 0x5E1A);
    // Rope and tyre.
    c.line(2.2, INK);
    // The rope starts inside the branch and ends at y 41.5, below the tyre's top at 40.8, so the
    // tyre drawn afterwards covers its end.
    c.moveTo(46, 23);
    c.lineTo(46.5, 41.5);
    c.line(1, 0xD8C39A);
    c.moveTo(46, 23);
    c.lineTo(46.5, 41.5);
    c.noLine();
    c.line(1.4, INK);
    c.radial({{0x5A5A5A, 1, 0}, {0x2B2B2B, 1, 0.6}, {0x141414, 1, 1}}, {44.5, 45.5}, 9, 9);
    c.ellipse(46.5, 48, 6.5, 7.2);
    c.ellipse(46.8, 48.3, 3.1, 3.8);
    c.end();
    c.line(0.9, 0x7A7A7A, 0.8);
    c.moveTo(41.5, 45);
    c.curveTo(42.5, 42, 45.5, 41.5);
    c.noLine();
}

} // namespace zozizav
