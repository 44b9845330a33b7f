/*
 * Paints the pieces of the HUD as vector shapes: the steel bar with its fittings, a small pointer
 * triangle, the pause button in two states, the pieces of a cursor and the frames of an idling
 * truck. The helpers in the unnamed namespace each make one part of the bar, and bar() calls them
 * after the body is down. Later shapes cover earlier ones, so the order of the calls is the
 * stacking order. Nothing is kept here between calls; what the steps share is the canvas, so an
 * outline that is switched on has to be switched off again before the next plain fill.
 */
#include "art/screens/HudDrawer.hpp"

#include "art/board/BoardKit.hpp"
#include "art/kit/Rng.hpp"
#include "art/screens/ScreenPalette.hpp"
#include "art/screens/UiKit.hpp"

#include <cmath>
#include <numbers>
#include <vector>

namespace zozizav {

using platform::Point;
using P = ScreenPalette;

namespace {

constexpr double PI = std::numbers::pi;

// The bar's outline: a straight top, and a lower edge that drops into the strip
// under the selectable row and again under the truck bay and the pause button.
std::vector<Point> barOutline()
{
    // The points run clockwise on screen from the top left corner. The lower edge lies at 116 from
    // x 1024 to 904, at 114 from 896 to 600, at 131 from 598 to 304 and at 110 from 300 to 0. The
    // small gaps in x, 8, 2 and 4 units, turn each step into a slope.
    return {{0, 0},     {1024, 0},  {1024, 116}, {904, 116}, {896, 114},
            {600, 114}, {598, 131}, {304, 131},  {300, 110}, {0, 110}};
}

// Works from the back to the front: shadow, pipe, rim, spokes, shine, hub. The parts scale with r
// only in their outer reach; rim width, spoke width and hub are fixed, so a much smaller r would
// close the gaps between the spokes.
void valveWheel(Canvas& c, double cx, double cy, double r)
{
    BoardKit::softShadow(c, cx + 3, cy + 4, r + 4, r + 4, 0.45);
    // Stub of pipe behind the wheel, running off the left edge.
    c.line(1.6, P::INK_METAL);
    c.linear({{Palette::PIPE_LIGHT, 1, 0}, {Palette::PIPE_MID, 1, 0.5}, {Palette::PIPE_DARK, 1, 1}}, {cx / 2, cy - 12},
             {cx / 2, cy + 12});
    // Starting at -4 keeps the pipe's left outline off the picture. The width cx + 4 then ends it
    // at the wheel's centre: for cx = 27 it is 31 wide and runs from -4 to 27, where the hub
    // covers its end.
    c.rect(-4, cy - 11, cx + 4, 22);
    c.end();
    c.noLine();
    c.fill(0xFFFFFF, 0.35);
    c.rect(-4, cy - 8, cx + 4, 2.5);
    c.end();
    // Rim, spokes and hub.
    c.line(1.6, P::INK_METAL);
    c.linear({{Palette::TANK_LIGHT, 1, 0}, {Palette::TANK, 1, 0.5}, {Palette::TANK_DARK, 1, 1}}, {cx - r, cy - r},
             {cx + r, cy + r});
    c.circle(cx, cy, r);
    // Both circles belong to one fill, so the inner one cuts the hole: for r = 21 the rim is the
    // ring between radius 16 and 21.
    c.circle(cx, cy, r - 5);
    c.end();
    for (int k = 0; k < 4; ++k) {
        // The angles are 45, 135, 225 and 315 degrees, which makes the spokes a diagonal cross.
        const double a = PI / 4 + k * PI / 2;
        const double ca = std::cos(a), sa = std::sin(a);
        c.linear({{Palette::TANK_LIGHT, 1, 0}, {Palette::TANK_DARK, 1, 1}}, {cx - r, cy - r}, {cx + r, cy + r});
        // (ca, sa) points along the spoke and (-sa, ca) across it. For r = 21 the spoke runs from
        // 4 to 16.5 units out, half a unit into the rim so that no gap shows, and narrows from 5.2
        // to 4.4 wide.
        c.polygon({{cx + ca * 4 - sa * 2.6, cy + sa * 4 + ca * 2.6},
                   {cx + ca * (r - 4.5) - sa * 2.2, cy + sa * (r - 4.5) + ca * 2.2},
                   {cx + ca * (r - 4.5) + sa * 2.2, cy + sa * (r - 4.5) - ca * 2.2},
                   {cx + ca * 4 + sa * 2.6, cy + sa * 4 - ca * 2.6}});
        c.end();
    }
    c.noLine();
    c.line(1.2, 0xFFFFFF, 0.5);
    // With y running down, 189 to 279 degrees is the upper left of the rim. The radius, 18.6 for r
    // = 21, lies close to the middle of the ring.
    c.arc(cx, cy, r - 2.4, PI * 1.05, PI * 1.55, true);
    c.noLine();
    UiKit::rivet(c, cx, cy, 5.5);
}

// Draws two arrows 14 units apart with their left side at x. Each is 22 long with a notch 13 deep,
// so the first tip, at x + 22, stops 5 units short of the second notch, at x + 27. The pair takes
// up 36 units in width.
void chevron(Canvas& c, double x, double cy)
{
    // The queue moves right into the selectable row.
    for (int k = 0; k < 2; ++k) {
        const double ox = x + k * 14;
        const std::vector<Point> arrow{{ox, cy - 15},     {ox + 9, cy - 15}, {ox + 22, cy},
                                       {ox + 9, cy + 15}, {ox, cy + 15},     {ox + 13, cy}};
        UiKit::shapeShadow(c, arrow, 2, 1.5, 2.5, 0.45);
        c.line(1.4, P::INK_METAL);
        c.linear({{P::BRASS_LIGHT, 1, 0}, {P::BRASS, 1, 0.5}, {P::BRASS_DARK, 1, 1}}, {ox, cy - 15}, {ox + 8, cy + 15});
        UiKit::roundedPath(c, arrow, 2);
        c.end();
        c.noLine();
        c.line(1, P::BRASS_SHINE, 0.7);
        c.moveTo(ox + 3, cy - 13.4);
        c.lineTo(ox + 9, cy - 13.4);
        c.lineTo(ox + 19, cy - 1.5);
        c.noLine();
    }
}

// Shades only the left and top sides, as if lit from the upper left. The line is 2 wide and drawn
// 1 unit in, so it lies just inside the edge. bar() calls this before the window's trim, which
// then covers the seam.
void innerShade(Canvas& c, const HudDrawer::Window& w)
{
    // The hole's rim throws a thin shadow on what lies beneath it.
    c.line(2, P::SHADOW, 0.4);
    c.moveTo(w.x + 1, w.y + w.h - 4);
    c.lineTo(w.x + 1, w.y + 1);
    c.lineTo(w.x + w.w - 4, w.y + 1);
    c.noLine();
}

// Paints the scene from far to near, with all offsets taken from the bay's top left corner. Each
// layer reaches a little below the start of the next one, so moving one layer means checking the
// overlap with its neighbours.
void truckBay(Canvas& c)
{
    const auto& b = HudDrawer::TRUCK_BAY;
    // Outdoors: sky, far hills, a verge and the road the truck parks on.
    c.noLine();
    c.linear({{0x8FC2E2, 1, 0}, {0xCFE6F0, 1, 0.75}, {0xEDEFD8, 1, 1}}, {b.x + b.w / 2, b.y},
             {b.x + b.w / 2, b.y + 70});
    c.roundRect(b.x, b.y, b.w, b.h, 6);
    c.end();
    c.fill(0xFFFFFF, 0.7);
    c.ellipse(b.x + 60, b.y + 22, 18, 5);
    c.ellipse(b.x + 74, b.y + 19, 11, 5);
    c.ellipse(b.x + 190, b.y + 30, 15, 4);
    c.end();
    c.fill(0x9DB98A);
    c.moveTo(b.x, b.y + 62);
    c.curveTo(b.x + 50, b.y + 40, b.x + 110, b.y + 58);
    c.curveTo(b.x + 170, b.y + 44, b.x + b.w, b.y + 56);
    c.lineTo(b.x + b.w, b.y + 80);
    c.lineTo(b.x, b.y + 80);
    c.end();
    c.fill(Palette::GRASS);
    c.moveTo(b.x, b.y + 72);
    c.curveTo(b.x + 90, b.y + 64, b.x + b.w, b.y + 70);
    c.lineTo(b.x + b.w, b.y + 86);
    c.lineTo(b.x, b.y + 86);
    c.end();
    Rng rng("truck bay verge");
    for (int i = 0; i < 16; ++i) {
        // The tufts stand 16 units apart, each shifted by up to 3. Their roots, at 85, lie one
        // unit below the road's top edge at 84, so the road has to be painted after them to hide
        // the roots.
        BoardKit::tuft(c, b.x + 6 + i * 16 + rng.range(-3, 3), b.y + 85, rng.range(4, 7), Palette::GRASS_DARK,
                       Palette::GRASS_LIGHT, rng);
    }
    c.fill(Palette::ASPHALT);
    // The road takes whatever height is left below 84, so the bay has to be taller than that; the
    // paint dashes need it to reach about 94.
    c.rect(b.x, b.y + 84, b.w, b.h - 84);
    c.end();
    c.fill(Palette::ASPHALT_LIGHT);
    c.rect(b.x, b.y + 84, b.w, 1.5);
    c.end();
    c.fill(Palette::ROAD_PAINT, 0.85);
    // Dashes of 12 every 26 units leave gaps of 14. They are collected into one fill, which is
    // closed after the loop.
    for (double x = b.x + 8; x < b.x + b.w; x += 26) {
        c.rect(x, b.y + 92, 12, 1.8);
    }
    c.end();
    // A tipping chute at the back of the bay, where the truck's load goes.
    c.line(1.4, P::INK_METAL);
    c.linear({{P::STEEL_LIGHT, 1, 0}, {P::STEEL, 1, 1}}, {b.x + 8, b.y + 39}, {b.x + 50, b.y + 39});
    // The hopper narrows from 44 units at the top to 32 at the bottom. Its legs start at that
    // lower edge, 48, and are 36 high, so they stand on the road's edge at 84.
    c.polygon({{b.x + 6, b.y + 30}, {b.x + 50, b.y + 30}, {b.x + 44, b.y + 48}, {b.x + 12, b.y + 48}});
    c.end();
    c.fill(P::STEEL_DARK);
    c.rect(b.x + 14, b.y + 48, 4, 36);
    c.rect(b.x + 38, b.y + 48, 4, 36);
    c.end();
    c.noLine();
    c.fill(Palette::PIPE_LIGHT, 0.6);
    c.rect(b.x + 9, b.y + 31.5, 38, 2);
    c.end();
    // Hazard stripes along the chute's lip.
    for (int k = 0; k < 5; ++k) {
        // Even stripes are yellow and odd ones dark, so the row begins and ends in yellow. The
        // step equals the stripe's width, 7, so they touch without a gap, and the lower corners
        // sit 2 units to the left for the slant. The colour changes each time, so every stripe is
        // a fill of its own.
        c.fill(k % 2 ? P::INK_METAL : 0xF2C230);
        const double x = b.x + 10 + k * 7;
        c.polygon({{x, b.y + 38}, {x + 7, b.y + 38}, {x + 5, b.y + 43}, {x - 2, b.y + 43}});
        c.end();
    }
    // The bay's own inner shadow.
    c.line(4, P::SHADOW, 0.3);
    c.moveTo(b.x + 2, b.y + b.h - 3);
    c.lineTo(b.x + 2, b.y + 2);
    c.lineTo(b.x + b.w - 3, b.y + 2);
    c.noLine();
    // The bezel comes last because the hills and the road run square up to the bay's sides and
    // would otherwise cover it.
    UiKit::bezel(c, b.x, b.y, b.w, b.h, 6, 3);
}

// Paints the recess behind the pause button; the button itself is drawn separately by
// pauseButton().
void pauseSocket(Canvas& c)
{
    const auto& s = HudDrawer::PAUSE_SOCKET;
    c.line(1.4, P::INK_METAL);
    // Radii of 0.7 of each side put the middle of an edge at about 0.71 of the gradient and the
    // corners at about 1.01, so the deepest tone is reached just at the corners.
    c.radial({{P::STEEL_DARK, 1, 0}, {P::STEEL_DEEP, 1, 1}}, {s.x + s.w / 2, s.y + s.h / 2}, s.w * 0.7, s.h * 0.7);
    c.roundRect(s.x, s.y, s.w, s.h, 12);
    c.end();
    c.noLine();
    c.line(3, P::SHADOW, 0.45);
    c.moveTo(s.x + 3, s.y + s.h - 10);
    c.lineTo(s.x + 3, s.y + 10);
    c.curveTo(s.x + 3, s.y + 3, s.x + 10, s.y + 3);
    c.lineTo(s.x + s.w - 10, s.y + 3);
    c.noLine();
    UiKit::bezel(c, s.x, s.y, s.w, s.h, 12, 2.5);
}

void captionPlate(Canvas& c)
{
    const auto& p = HudDrawer::CAPTION_PLATE;
    UiKit::boxShadow(c, p.x, p.y, p.w, p.h, 4, 3, 1.5, 0.45);
    UiKit::plate(c, p.x, p.y, p.w, p.h, 4, P::ENAMEL, P::ENAMEL_SHADE, P::INK_METAL, 1.4);
}

// Lays the strip's dark floor and its top shadow first, then the brass around them. The brass is
// one outer shape with two holes, and the bar between the window and the strip is simply the brass
// left between the holes, as thick as the gap from w.y + w.h to s.y.
void selectableFrame(Canvas& c)
{
    // One brass frame around the selectable row and the strip of the HUD's line below it,
    // with a bar between them.
    const auto& w = HudDrawer::SELECTABLE_WINDOW;
    const auto& s = HudDrawer::SPEECH_STRIP;
    c.noLine();
    c.linear({{P::STEEL_DEEP, 1, 0}, {P::STEEL_DARK, 1, 1}}, {s.x + s.w / 2, s.y}, {s.x + s.w / 2, s.y + s.h});
    c.roundRect(s.x, s.y, s.w, s.h, 5);
    c.end();
    c.line(2, P::SHADOW, 0.5);
    c.moveTo(s.x + 3, s.y + 1.5);
    c.lineTo(s.x + s.w - 3, s.y + 1.5);
    c.noLine();
    const double bottom = s.y + s.h;
    c.line(1.4, P::INK_METAL);
    c.linear({{P::BRASS_LIGHT, 1, 0}, {P::BRASS, 1, 0.45}, {P::BRASS_DARK, 1, 1}}, {w.x - 3, w.y - 3},
             {w.x + w.w * 0.25, bottom + 3});
    // The frame starts 3 units above the window, so the height needs 6 more than bottom - w.y to
    // end 3 units below the strip. The holes that follow use radius 3, like the window cut in
    // bar(), and radius 5, like the strip's floor; a different radius would show at the corners.
    c.roundRect(w.x - 3, w.y - 3, w.w + 6, bottom - w.y + 6, 8);
    c.roundRect(w.x, w.y, w.w, w.h, 3);
    c.roundRect(s.x, s.y, s.w, s.h, 5);
    c.end();
    c.noLine();
    c.line(1, P::BRASS_SHINE, 0.75);
    c.moveTo(w.x + 5, w.y - 1.7);
    c.lineTo(w.x + w.w - 5, w.y - 1.7);
    c.noLine();
}

// The gradients run across the pipe, not along it, which makes it look round. The flanges hang at
// fixed distances from the two ends, so the pipe has to be long enough to keep them apart.
void feedPipe(Canvas& c, double x, double top, double bottom)
{
    // A pipe feeding the machine from above, at the right end of the bar.
    c.line(1.6, P::INK_METAL);
    c.linear({{Palette::PIPE_LIGHT, 1, 0}, {Palette::PIPE_MID, 1, 0.45}, {Palette::PIPE_DARK, 1, 1}}, {x - 9, 0},
             {x + 9, 0});
    // The extra 4 units at the top push the upper outline out of the picture when top is 0. With
    // top 0 and bottom 106 the pipe is 110 high, from -4 to 106.
    c.rect(x - 9, top - 4, 18, bottom - top + 4);
    c.end();
    c.linear({{Palette::FLANGE_LIGHT, 1, 0}, {Palette::FLANGE, 1, 0.5}, {Palette::FLANGE_DARK, 1, 1}}, {x - 12, 0},
             {x + 12, 0});
    c.roundRect(x - 12, bottom - 10, 24, 9, 2);
    c.roundRect(x - 12, top + 16, 24, 9, 2);
    c.end();
    c.noLine();
    c.fill(0xFFFFFF, 0.45);
    // The shine ends at bottom - 10, exactly where the lower flange begins: for 0 and 106 it runs
    // from -4 to 96.
    c.rect(x - 6, top - 4, 2.5, bottom - top - 6);
    c.end();
}

} // namespace

// Builds the bar in layers: shadow, steel body, streaks, rails, then the trims and fittings, and
// last the rivets and the screw. Everything after the body relies on the two windows having been
// left open by it.
void HudDrawer::bar(Canvas& c)
{
    const auto outline = barOutline();
    // The same two windows are given to the shadow and cut from the body below. A window added or
    // moved in one place has to change in the other as well.
    const std::vector<UiKit::Box> windows{
        {PREVIEW_WINDOW.x, PREVIEW_WINDOW.y, PREVIEW_WINDOW.w, PREVIEW_WINDOW.h},
        {SELECTABLE_WINDOW.x, SELECTABLE_WINDOW.y, SELECTABLE_WINDOW.w, SELECTABLE_WINDOW.h}};
    UiKit::shapeShadow(c, outline, 4, 0, 4, 0.5, windows);

    // The steel body, with the two windows cut out of the same fill.
    c.line(2, P::INK_METAL);
    c.linear({{P::STEEL_MID, 1, 0}, {P::STEEL, 1, 0.35}, {P::STEEL_DARK, 1, 1}}, {0, 0}, {0, 130});
    UiKit::roundedPath(c, outline, 6);
    // The windows have to join the path before end(); closed as shapes of their own they would be
    // filled instead of cut out.
    for (const Window& w : {PREVIEW_WINDOW, SELECTABLE_WINDOW}) {
        c.roundRect(w.x, w.y, w.w, w.h, 3);
    }
    c.end();
    c.noLine();

    // Brushed metal: faint streaks, denser near the top where the light falls.
    Rng rng("hud bar streaks");
    for (int i = 0; i < 70; ++i) {
        // These three draws happen in the order written, followed by one for the opacity. Adding
        // or swapping a draw shifts the values that all later streaks get.
        const double y = rng.range(4, 26), x = rng.range(0, 1000), len = rng.range(30, 140);
        const bool inWindow = y > 28;
        if (inWindow) {
            continue;
        }
        c.line(1, 0xFFFFFF, rng.range(0.03, 0.08));
        c.moveTo(x, y);
        c.lineTo(x + len, y);
    }
    c.noLine();
    // Lit top rim and a brass rail along the lower edge.
    c.line(1.5, P::STEEL_SHINE, 0.6);
    c.moveTo(4, 2.2);
    c.lineTo(1020, 2.2);
    c.noLine();
    // Each rail runs 4 units above the lower edge of its part of the outline: 106 over 110 on the
    // left, 112 over 116 on the right. The thin bright pass below repeats the same spans 0.7
    // higher, which makes the flat line look rounded.
    c.line(3, P::BRASS_DARK);
    c.moveTo(4, 106);
    c.lineTo(296, 106);
    c.moveTo(902, 112);
    c.lineTo(1020, 112);
    c.noLine();
    c.line(1.2, P::BRASS_LIGHT, 0.9);
    c.moveTo(4, 105.3);
    c.lineTo(296, 105.3);
    c.moveTo(902, 111.3);
    c.lineTo(1020, 111.3);
    c.noLine();

    innerShade(c, PREVIEW_WINDOW);
    UiKit::bezel(c, PREVIEW_WINDOW.x, PREVIEW_WINDOW.y, PREVIEW_WINDOW.w, PREVIEW_WINDOW.h, 3, 3);
    innerShade(c, SELECTABLE_WINDOW);
    selectableFrame(c);
    truckBay(c);
    pauseSocket(c);
    captionPlate(c);
    chevron(c, 268, 68);
    valveWheel(c, 27, 62, 21);
    feedPipe(c, 1006, 0, 106);

    // Rivets along the top and bottom rails, clear of the windows.
    for (double x = 20; x < 1010; x += 41) {
        const bool overBay = x > TRUCK_BAY.x - 8 && x < TRUCK_BAY.x + TRUCK_BAY.w + 8;
        const bool overPause = x > 904 && x < 1000;
        if (!overBay && !overPause && (x > 55 || x < 8)) {
            UiKit::rivet(c, x, 14, 2.6);
        }
    }
    // Two columns of three, close to the ends of the stretch between 600 and 896 in the outline.
    for (double x : {600.0, 890.0}) {
        UiKit::rivet(c, x, 60, 2.6);
        UiKit::rivet(c, x, 22, 2.6);
        UiKit::rivet(c, x, 98, 2.6);
    }
    // This is the tip of the second chevron, 268 + 14 + 22 = 304, so the screw has to move along
    // with the chevron call.
    UiKit::screw(c, 304, 68, 3.2, 30);
}

void HudDrawer::triangle(Canvas& c)
{
    const std::vector<Point> tri{{1.5, 1.5}, {10.5, 8.5}, {1.5, 15.5}};
    c.line(1.3, P::INK);
    c.linear({{P::STAR_LIGHT, 1, 0}, {Palette::SPARK_HOT, 1, 0.55}, {Palette::TANK_DARK, 1, 1}}, {1, 1}, {10, 16});
    UiKit::roundedPath(c, tri, 2);
    c.end();
    c.noLine();
    c.fill(0xFFFFFF, 0.6);
    c.polygon({{3.4, 4.4}, {6.6, 6.8}, {3.4, 8.6}});
    c.end();
}

// Both states have the same size, so one picture can replace the other in place. Pressed moves the
// button down by 2, drops the shadow and the shine, and uses darker tones. Its bottom edge goes
// from h - 5 to h - 3, still inside the picture.
void HudDrawer::pauseButton(Canvas& c, bool pressed)
{
    const double w = PAUSE_WIDTH, h = PAUSE_HEIGHT;
    const double sink = pressed ? 2 : 0;
    const double bw = w - 4, bh = h - 6;
    const double x = 2, y = 1 + sink;
    // Gives the button's outline moved inwards by inset, with the corner cut shrinking as it goes:
    // 10 for the rim, 8.6 for the face at 3.5. This keeps the brass nearly even, 3.5 wide along
    // the sides and about 4 across the corners.
    auto octagon = [&](double inset) {
        const double k = 10 - inset * 0.4;
        return std::vector<Point>{{x + inset + k, y + inset},           {x + bw - inset - k, y + inset},
                                  {x + bw - inset, y + inset + k},      {x + bw - inset, y + bh - inset - k},
                                  {x + bw - inset - k, y + bh - inset}, {x + inset + k, y + bh - inset},
                                  {x + inset, y + bh - inset - k},      {x + inset, y + inset + k}};
    };
    if (!pressed) {
        UiKit::shapeShadow(c, octagon(0), 2, 1.5, 3.5, 0.55);
    }
    // Brass rim, then the steel face.
    c.line(1.5, P::INK_METAL);
    c.linear({{P::BRASS_LIGHT, 1, 0}, {P::BRASS, 1, 0.5}, {P::BRASS_DARK, 1, 1}}, {x, y}, {x + bw * 0.4, y + bh});
    UiKit::roundedPath(c, octagon(0), 3);
    c.end();
    const std::uint32_t top = pressed ? P::STEEL : P::STEEL_LIGHT;
    const std::uint32_t bottom = pressed ? P::STEEL_DEEP : P::STEEL_DARK;
    c.line(1, P::INK_METAL);
    c.linear({{top, 1, 0}, {bottom, 1, 1}}, {0, y + 3}, {0, y + bh - 3});
    UiKit::roundedPath(c, octagon(3.5), 2.5);
    c.end();
    c.noLine();
    if (!pressed) {
        c.line(1.2, P::STEEL_SHINE, 0.7);
        c.moveTo(x + 13, y + 5.5);
        c.lineTo(x + bw - 13, y + 5.5);
        c.noLine();
    }
    // The pause mark: two rounded bars.
    const double cx = x + bw / 2, cy = y + bh / 2;
    // The bars cover cx - 9 to cx - 3 and cx + 3 to cx + 9, so the gap between them equals their
    // width of 6 and the mark is centred. The outline is switched off at the end of each pass, or
    // the second bar's shadow would get one too.
    for (double bx : {cx - 9.0, cx + 3.0}) {
        c.fill(P::SHADOW, 0.5);
        c.roundRect(bx + 1, cy - 11 + 1.5, 6, 22, 2);
        c.end();
        c.line(1.3, P::INK_METAL);
        c.linear({{pressed ? P::ENAMEL_SHADE : P::PAPER, 1, 0}, {pressed ? 0xA99C7E : P::ENAMEL_SHADE, 1, 1}},
                 {0, cy - 11}, {0, cy + 11});
        c.roundRect(bx, cy - 11, 6, 22, 2);
        c.end();
        c.noLine();
    }
}

// Only the top left corner and the top edge are drawn as such; the other corners and sides are the
// same drawings, mirrored or turned. A change to either lambda therefore shows on all its sides,
// and the shadows fall towards the inside of the cursor everywhere.
void HudDrawer::cursor(Canvas& c, CursorPiece piece)
{
    const double s = CURSOR_CORNER, t = CURSOR_THICKNESS;
    auto corner = [&](Canvas& k) {
        const std::vector<Point> bracket{{0, 0}, {s, 0}, {s, t}, {t, t}, {t, s}, {0, s}};
        k.fill(P::SHADOW, 0.35);
        k.polygon({{2, 2}, {s, 2}, {s, t + 1.5}, {t + 1.5, t + 1.5}, {t + 1.5, s}, {2, s}});
        k.end();
        k.line(1.3, P::INK);
        k.linear({{P::FOCUS_LIGHT, 1, 0}, {P::FOCUS, 1, 0.45}, {P::FOCUS_HOT, 1, 1}}, {0, 0}, {s, s});
        UiKit::roundedPath(k, bracket, 1.8);
        k.end();
        k.noLine();
        k.fill(0xFFFFFF, 0.7);
        k.circle(2.6, 2.6, 1.2);
        k.end();
    };
    auto edge = [&](Canvas& k) {
        // A strip of uniform cross-section, so that stretching leaves it unchanged.
        const double e = CURSOR_EDGE, th = t - 2;
        k.noLine();
        k.linear({{P::FOCUS_LIGHT, 1, 0}, {P::FOCUS, 1, 0.5}, {P::FOCUS_HOT, 1, 1}}, {0, 0}, {0, th});
        k.rect(0, 0, e, th);
        k.end();
        k.fill(P::INK, 0.95);
        k.rect(0, 0, e, 1);
        k.rect(0, th - 1, e, 1);
        k.end();
        k.fill(P::SHADOW, 0.3);
        k.rect(0, th, e, 1.5);
        k.end();
    };
    switch (piece) {
    case CursorPiece::TopLeft:
        corner(c);
        break;
    case CursorPiece::TopRight: {
        // Mirroring about half the corner's size swaps 0 and s, so the piece stays within the same
        // square.
        Canvas k = c.mirroredX(s / 2);
        corner(k);
        break;
    }
    case CursorPiece::BottomLeft: {
        Canvas k = c.mirroredY(s / 2);
        corner(k);
        break;
    }
    case CursorPiece::BottomRight: {
        Canvas k = c.mirroredX(s / 2).mirroredY(s / 2);
        corner(k);
        break;
    }
    case CursorPiece::Top:
        edge(c);
        break;
    case CursorPiece::Bottom: {
        // Mirrored about t / 2, the strip moves from 0 to t - 2 over to 2 to t, and its shadow
        // ends up above it, between 0.5 and 2.
        Canvas k = c.mirroredY(t / 2);
        edge(k);
        break;
    }
    case CursorPiece::Left: {
        // This matrix swaps x and y, so the strip runs downwards with its outer side at x = 0.
        Canvas k = c.with(platform::Matrix{0, 1, 1, 0, 0, 0});
        edge(k);
        break;
    }
    case CursorPiece::Right: {
        // Sends (x, y) to (t - y, x): the strip runs downwards with its outer side at x = t. The
        // shift by t brings the turned piece back to positive x.
        Canvas k = c.with(platform::Matrix{0, 1, -1, 0, t, 0});
        edge(k);
        break;
    }
    case CursorPiece::Middle:
        c.noLine();
        // The opacity falls to zero exactly at the circle's radius, so the glow has no visible
        // rim.
        c.radial({{P::FOCUS_LIGHT, 0.35, 0}, {P::FOCUS, 0.18, 0.6}, {P::FOCUS, 0, 1}}, {8, 8}, 8, 8);
        c.circle(8, 8, 8);
        c.end();
        break;
    }
}

// Draws the truck from the side, facing right. The body, cab, stack and mudguards move with bob,
// while the gauge, the wheels and the ground shadow stay still. With an odd TRUCK_FRAMES the last
// and the first frame would both have no bob, and the shake would pause at each repeat.
void HudDrawer::truck(Canvas& c, int frame)
{
    const double bob = frame % 2 ? 0.6 : 0; // the idling engine shakes the body
    const std::uint32_t YELLOW_LIGHT = 0xFFD65C, YELLOW = 0xF0A91E, YELLOW_DARK = 0xB06F0C;
    const double groundY = 88;

    BoardKit::softShadow(c, 92, groundY - 1, 88, 5, 0.45);

    // Chassis beam and bumper.
    c.line(1.4, P::INK_METAL);
    c.fill(P::STEEL_DARK);
    c.roundRect(6, 60 + bob, 170, 8, 2);
    c.end();
    c.linear({{P::STEEL_SHINE, 1, 0}, {P::STEEL_MID, 1, 1}}, {174, 62}, {174, 70});
    c.roundRect(170, 62 + bob, 9, 9, 2);
    c.end();
    c.noLine();

    // The tipper body: ribbed sides, a tailgate, the load gauge bolted on its upper left.
    const double by = 5 + bob;
    c.line(1.6, P::INK);
    c.linear({{YELLOW_LIGHT, 1, 0}, {YELLOW, 1, 0.5}, {YELLOW_DARK, 1, 1}}, {58, by}, {58, by + 56});
    // The body's floor, by + 55, is the same height as the top of the chassis beam, 60 + bob, so
    // the two meet in every frame.
    c.polygon({{1, by}, {116, by}, {112, by + 55}, {8, by + 55}});
    c.end();
    c.noLine();
    for (int k = 0; k < 5; ++k) {
        const double x = 20 + k * 21;
        c.fill(YELLOW_DARK, 0.85);
        c.rect(x, by + 24, 4, 30);
        c.end();
        c.fill(YELLOW_LIGHT, 0.8);
        c.rect(x - 1.5, by + 24, 1.5, 30);
        c.end();
    }
    c.line(1.2, P::INK, 0.9);
    c.moveTo(3, by + 23);
    c.lineTo(115, by + 23);
    c.noLine();
    c.fill(YELLOW_DARK);
    c.rect(1, by + 46, 112, 4);
    c.end();
    c.fill(0xFFFFFF, 0.35);
    c.rect(4, by + 1.6, 110, 2);
    c.end();
    // The load gauge: seven empty slots on a dark display.
    c.line(1.4, P::INK_METAL);
    c.linear({{P::BRASS_LIGHT, 1, 0}, {P::BRASS_DARK, 1, 1}}, {3, 0}, {3, 23});
    c.roundRect(3, 0.5, 63, 22.5, 3);
    c.end();
    c.fill(P::STEEL_DEEP);
    c.roundRect(5, 2, 59, 19.5, 2);
    c.end();
    c.noLine();
    for (int k = 0; k < 7; ++k) {
        c.line(0.8, P::STEEL_MID, 0.9);
        c.fill(P::STEEL_DARK);
        // The slots take no bob, so they have the same place in all frames. Slot k starts at 6.5 +
        // 8k; the last runs from 54.5 to 62, inside the display that ends at 64.
        c.rect(6.5 + 8 * k, 3, 7.5, 17);
        c.end();
        c.noLine();
    }

    // Exhaust stack behind the cab, puffing.
    c.line(1.3, P::INK_METAL);
    c.linear({{P::STEEL_SHINE, 1, 0}, {P::STEEL_MID, 1, 1}}, {117, 0}, {123, 0});
    c.rect(117, 11 + bob, 5, 49);
    c.end();
    c.noLine();
    for (int k = 0; k < 3; ++k) {
        // t is a puff's age from 0 up to 1, with the three puffs a third apart: frame 0 gives 0,
        // 1/3 and 2/3, with radii 2, 3.3 and 4.7. Age drives the drift to the back and up, the
        // growth and the fading. Since t wraps after TRUCK_FRAMES frames, the smoke loops without
        // a jump.
        const double t = std::fmod(double(frame) / TRUCK_FRAMES + k / 3.0, 1.0);
        const double r = 2 + t * 4;
        c.fill(0x9AA3A8, 0.55 * (1 - t));
        c.circle(120 - t * 12, 9 - t * 9 + bob, r);
        c.end();
    }

    // The cab.
    c.line(1.6, P::INK_METAL);
    c.linear({{P::STEEL_LIGHT, 1, 0}, {P::STEEL, 1, 0.6}, {P::STEEL_DARK, 1, 1}}, {124, 16}, {124, 66});
    c.moveTo(125, 66 + bob);
    c.lineTo(125, 22 + bob);
    c.curveTo(125, 16 + bob, 131, 16 + bob);
    c.lineTo(152, 16 + bob);
    c.curveTo(158, 16 + bob, 161, 22 + bob);
    c.lineTo(170, 40 + bob);
    c.curveTo(176, 42 + bob, 176, 50 + bob);
    c.lineTo(176, 66 + bob);
    c.end();
    // The outline is switched off only after the glass, so the window gets the same dark edge as
    // the cab.
    c.fill(Palette::GLASS);
    c.moveTo(132, 40 + bob);
    c.lineTo(132, 24 + bob);
    c.curveTo(132, 21 + bob, 135, 21 + bob);
    c.lineTo(151, 21 + bob);
    c.curveTo(154, 21 + bob, 156, 24 + bob);
    c.lineTo(164, 40 + bob);
    c.end();
    c.noLine();
    c.fill(Palette::GLASS_LIGHT, 0.85);
    c.polygon({{137, 23 + bob}, {144, 23 + bob}, {138, 38 + bob}, {134, 38 + bob}});
    c.end();
    c.line(1.2, P::INK_METAL, 0.8);
    c.moveTo(140, 42 + bob);
    c.lineTo(140, 64 + bob);
    c.moveTo(143, 46 + bob);
    c.lineTo(149, 46 + bob);
    c.noLine();
    c.fill(0xFFFFFF, 0.35);
    c.rect(127, 18.5 + bob, 24, 1.8);
    c.end();
    // Grille and headlight.
    c.line(1, P::INK_METAL);
    c.fill(P::STEEL_DEEP);
    c.roundRect(166, 47 + bob, 9, 13, 2);
    c.end();
    c.radial({{0xFFFBE0, 1, 0}, {0xFFD65C, 1, 1}}, {170, 44 + bob}, 3.5, 3.5);
    c.circle(171, 44 + bob, 2.8);
    c.end();
    c.noLine();
    c.fill(P::STEEL_MID);
    for (int k = 0; k < 3; ++k) {
        c.rect(167.5, 49.5 + k * 3.5 + bob, 6, 1.3);
    }
    c.end();

    // Wheels: twin rear axles and the front axle, with mudguards.
    for (double wx : {34.0, 72.0, 150.0}) {
        c.line(1.4, P::INK_METAL);
        c.fill(P::STEEL_DARK);
        c.moveTo(wx - 16, 62 + bob);
        c.curveTo(wx - 16, 50 + bob, wx, 50 + bob);
        c.curveTo(wx + 16, 50 + bob, wx + 16, 62 + bob);
        c.end();
        c.fill(0x24272A);
        c.circle(wx, 75, 13);
        c.end();
        c.radial({{P::BRASS_LIGHT, 1, 0}, {P::BRASS, 1, 0.5}, {P::BRASS_DARK, 1, 1}}, {wx - 2, 73}, 7, 7);
        c.circle(wx, 75, 6);
        c.end();
        c.noLine();
        c.line(1, 0x4B5257, 0.9);
        c.arc(wx, 75, 10, PI * 1.1, PI * 1.6, true);
        c.noLine();
        for (int k = 0; k < 5; ++k) {
            // Five studs, 72 degrees apart, with a fixed turn of 0.3. The frame plays no part in
            // the angle, so the wheels stand still while the engine idles.
            const double a = k * 2 * PI / 5 + 0.3;
            c.fill(P::BRASS_DARK);
            c.circle(wx + std::cos(a) * 3.6, 75 + std::sin(a) * 3.6, 0.9);
            c.end();
        }
    }
}

} // namespace zozizav
