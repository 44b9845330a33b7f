/*
 * Paints the folders of level select out of shared kits and local helpers. page lays the folder,
 * its fibres, the tab, the label and the strip of tape, then the tilted photo, whose picture comes
 * from regionScene, and last the note; icon and star draw smaller pieces on their own. Later
 * shapes cover earlier ones, so the order of calls is the order of depth. Tilted pieces are drawn
 * through a rotated canvas, while their shadows go on the untilted one.
 */
#include "art/screens/LevelSelectDrawer.hpp"

#include "art/actors/FarmAnimalClips.hpp"
#include "art/board/BoardKit.hpp"
#include "art/board/BuildingDrawer.hpp"
#include "art/board/PlantDrawer.hpp"
#include "art/board/PropDrawer.hpp"
#include "art/kit/Colour.hpp"
#include "art/kit/Rng.hpp"
#include "art/screens/CardDrawer.hpp"
#include "art/screens/ScreenPalette.hpp"
#include "art/screens/SceneKit.hpp"
#include "art/screens/UiKit.hpp"

#include <cmath>
#include <numbers>
#include <vector>

namespace zozizav {

using platform::Point;
using P = ScreenPalette;

namespace {

constexpr double PI = std::numbers::pi;

// which picks the drawing inside PlantDrawer; place, size and flip are left to stand, so the
// callback needs none of them.
void tree(Canvas& c, double x, double y, double s, int which, bool flip = false)
{
    SceneKit::stand(
        c, x, y, s, [which](Canvas& k) { PlantDrawer::tree(k, which); }, flip);
}

// Builds the picture from back to front, as the other two scenes do. Positions are mostly
// fractions of w and h, but tree scales and offsets such as 26 or w - 72 are fixed, so the
// proportions shift if the size moves far from the 340 x 190 that page passes.
void forest(Canvas& c, double w, double h)
{
    SceneKit::sky(c, 0, 0, w, h * 0.6, 0x7FB6DE, 0xDDEFF2);
    SceneKit::cloud(c, w * 0.22, h * 0.16, 14);
    SceneKit::cloud(c, w * 0.74, h * 0.1, 10, 0.8);
    SceneKit::hills(c, 0, w, h * 0.42, 12, h, 0x7FA39A, 11);
    SceneKit::hills(c, 0, w, h * 0.52, 8, h, 0x5F8F5A, 12);
    // Twelve trees spread evenly, 8 units in from each side: for w = 340 they stand from 8 to 332.
    for (int i = 0; i < 12; ++i) {
        tree(c, 8 + i * (w - 16) / 11, h * 0.6, 0.55, 2);
    }
    SceneKit::hills(c, 0, w, h * 0.66, 5, h, Palette::GRASS, 13, 1);
    SceneKit::water(c, w * 0.3, h * 0.78, w * 0.45, h * 0.22 - 1, 0.3);
    tree(c, 26, h * 0.88, 1.05, 2);
    tree(c, 64, h * 0.97, 1.2, 2);
    tree(c, w - 30, h * 0.9, 1.15, 1);
    tree(c, w - 72, h * 0.99, 1.2, 2);
    tree(c, w * 0.3, h * 0.74, 0.8, 3);
    SceneKit::stand(c, w * 0.58, h * 0.78, 0.95, [](Canvas& k) { FarmAnimalClips::deerGrazing(k, 4); });
    SceneKit::tufts(c, 8, w - 8, h - 3, 6, 14);
}

void farmland(Canvas& c, double w, double h)
{
    SceneKit::sky(c, 0, 0, w, h * 0.6, 0x8CC0E4, 0xF2EED2);
    SceneKit::cloud(c, w * 0.62, h * 0.14, 15);
    SceneKit::hills(c, 0, w, h * 0.44, 7, h, 0x9DB77A, 21);
    // The two fields meet at 0.55 w, so the first one's width and the second one's start and width
    // must change together, or a gap opens.
    SceneKit::field(c, 0, w * 0.55, h * 0.52, h, Palette::SOIL, Palette::CORN_LEAF, 22);
    SceneKit::field(c, w * 0.55, w * 0.45, h * 0.52, h, 0xC9A452, Palette::STRAW_LIGHT, 23);
    c.noLine();
    // This strip, 3 high, covers the line where the fields' upper edge at 0.52 h meets the hills.
    c.fill(Palette::GRASS_DARK, 0.9);
    c.rect(0, h * 0.52 - 2, w, 3);
    c.end();
    SceneKit::stand(c, w * 0.28, h * 0.66, 1.25, [](Canvas& k) { BuildingDrawer::barn(k); });
    SceneKit::stand(c, w * 0.43, h * 0.63, 1.05, [](Canvas& k) { BuildingDrawer::silo(k); });
    SceneKit::stand(c, w * 0.74, h * 0.8, 0.9, [](Canvas& k) { PropDrawer::hayBales(k); });
    SceneKit::stand(
        c, w * 0.58, h * 0.98, 1.0, [](Canvas& k) { PropDrawer::tractor(k); }, true);
    tree(c, w * 0.9, h * 0.62, 0.8, 4);
    tree(c, w * 0.08, h * 0.6, 0.7, 1);
    // A fence along the front.
    for (double x = 6; x < w * 0.4; x += 16) {
        // A post comes every 16 units while x is below 0.4 w: nine of them for w = 340, from 6 to
        // 134.
        c.line(1.1, Palette::INK);
        c.fill(Palette::BARK_LIGHT);
        c.rect(x, h * 0.86, 3.5, 14);
        c.end();
        c.noLine();
    }
    // The rails come after the posts so that they run across their front.
    c.line(2, Palette::BARK);
    c.moveTo(4, h * 0.89);
    c.lineTo(w * 0.4, h * 0.89);
    c.moveTo(4, h * 0.95);
    c.lineTo(w * 0.4, h * 0.95);
    c.noLine();
}

void rural(Canvas& c, double w, double h)
{
    SceneKit::sky(c, 0, 0, w, h * 0.6, 0x94BFE0, 0xEDE7DA);
    SceneKit::cloud(c, w * 0.3, h * 0.12, 13, 0.85);
    SceneKit::cloud(c, w * 0.85, h * 0.2, 10, 0.8);
    SceneKit::hills(c, 0, w, h * 0.42, 8, h, 0x8FAE8C, 31);
    SceneKit::hills(c, 0, w, h * 0.56, 4, h, Palette::GRASS, 32, 1);
    // The road through the village.
    c.noLine();
    c.fill(Palette::ASPHALT);
    // The road climbs to the right and narrows a little, from 0.15 h at the left edge to 0.14 h at
    // the right.
    c.polygon({{0, h * 0.8}, {w, h * 0.76}, {w, h * 0.9}, {0, h * 0.95}});
    c.end();
    c.fill(Palette::ROAD_PAINT, 0.9);
    for (double x = 8; x < w; x += 26) {
        // Follows the middle of the road: halfway between 0.8 and 0.95 is 0.875 at x = 0, halfway
        // between 0.76 and 0.9 is 0.83 at x = w, hence the rise of 0.045 h. If the road's corners
        // move, this line must move with them.
        const double y = h * 0.875 - x / w * h * 0.045;
        c.rect(x, y, 12, 1.6);
    }
    c.end();
    SceneKit::stand(c, w * 0.12, h * 0.74, 1.0, [](Canvas& k) { BuildingDrawer::farmhouse(k); });
    SceneKit::stand(c, w * 0.33, h * 0.72, 1.1, [](Canvas& k) { BuildingDrawer::church(k); });
    SceneKit::stand(c, w * 0.54, h * 0.73, 1.0, [](Canvas& k) { BuildingDrawer::store(k); });
    SceneKit::stand(c, w * 0.74, h * 0.72, 1.0, [](Canvas& k) { BuildingDrawer::splitLevel(k); });
    SceneKit::stand(c, w * 0.92, h * 0.73, 0.9, [](Canvas& k) { BuildingDrawer::bungalow(k); });
    tree(c, w * 0.44, h * 0.74, 0.75, 1);
    tree(c, w * 0.64, h * 0.73, 0.7, 3);
    SceneKit::stand(c, w * 0.83, h * 1.02, 0.9, [](Canvas& k) { PropDrawer::mailbox(k); });
    SceneKit::tufts(c, 6, w - 6, h - 2, 5, 33);
}

// The outline runs clockwise from the tip, its left side mirroring the right about cx. It reaches
// s above cy and 0.85 s below it.
void pinePictogram(Canvas& c, double cx, double cy, double s, std::uint32_t ink)
{
    c.fill(ink);
    c.polygon({{cx, cy - s},
               {cx + s * 0.45, cy - s * 0.25},
               {cx + s * 0.2, cy - s * 0.25},
               {cx + s * 0.6, cy + s * 0.45},
               {cx + s * 0.12, cy + s * 0.45},
               {cx + s * 0.12, cy + s * 0.85},
               {cx - s * 0.12, cy + s * 0.85},
               {cx - s * 0.12, cy + s * 0.45},
               {cx - s * 0.6, cy + s * 0.45},
               {cx - s * 0.2, cy - s * 0.25},
               {cx - s * 0.45, cy - s * 0.25}});
    c.end();
}

void wheatPictogram(Canvas& c, double cx, double cy, double s, std::uint32_t ink)
{
    for (int k = -1; k <= 1; ++k) {
        const double bx = cx + k * s * 0.35, lean = k * 0.25;
        c.line(s * 0.1, ink);
        c.moveTo(cx, cy + s * 0.9);
        c.curveTo(bx, cy + s * 0.2, bx + lean * s, cy - s * 0.3);
        c.noLine();
        for (int g = 0; g < 4; ++g) {
            // The two quarters cancel out, leaving cy - 0.17 g s. The pairs of grains therefore
            // sit 0.2, 0.37, 0.54 and 0.71 s above cy, and the single top grain at 0.88 s
            // continues the same step.
            const double gy = cy - s * 0.25 - g * s * 0.17 + s * 0.25;
            c.fill(ink);
            c.ellipse(bx + lean * s * 0.8 - s * 0.09, gy - s * 0.2, s * 0.08, s * 0.14);
            c.ellipse(bx + lean * s * 0.8 + s * 0.09, gy - s * 0.2, s * 0.08, s * 0.14);
            c.end();
        }
        c.fill(ink);
        c.ellipse(bx + lean * s, cy - s * 0.88, s * 0.07, s * 0.14);
        c.end();
    }
}

// The door is a notch in the outline, open at the bottom, so what lies behind the pictogram shows
// through it and no second colour is needed.
void housePictogram(Canvas& c, double cx, double cy, double s, std::uint32_t ink)
{
    c.fill(ink);
    c.polygon({{cx, cy - s * 0.9},
               {cx + s * 0.85, cy - s * 0.05},
               {cx + s * 0.6, cy - s * 0.05},
               {cx + s * 0.6, cy + s * 0.8},
               {cx + s * 0.15, cy + s * 0.8},
               {cx + s * 0.15, cy + s * 0.3},
               {cx - s * 0.15, cy + s * 0.3},
               {cx - s * 0.15, cy + s * 0.8},
               {cx - s * 0.6, cy + s * 0.8},
               {cx - s * 0.6, cy - s * 0.05},
               {cx - s * 0.85, cy - s * 0.05}});
    c.end();
    c.fill(ink);
    // The roof's slope passes 0.55 s above cy at the chimney's left side and 0.37 s at its right.
    // The chimney goes down to 0.35 s, just inside the roof, so no gap shows between them.
    c.rect(cx + s * 0.35, cy - s * 0.8, s * 0.18, s * 0.45);
    c.end();
}

// A note stuck to the folder with the pipeline's route sketched on it.
void routeNote(Canvas& c, double x, double y, double w, double h, double degrees, std::uint32_t paper, unsigned seed)
{
    // Everything on the note goes through k, so the sheet, the sketch and the tape tilt together
    // about the sheet's centre.
    Canvas k = c.rotated(degrees, x + w / 2, y + h / 2);
    std::vector<Point> sheet{{x, y}, {x + w, y}, {x + w, y + h - 10}, {x + w - 12, y + h}, {x, y + h}};
    std::vector<Point> shadow;
    for (const Point& p : sheet) {
        // The shadow is drawn on c, which is not tilted, so it needs the corners where the
        // rotation puts them.
        shadow.push_back(k.map(p.x, p.y));
    }
    UiKit::shapeShadow(c, shadow, 3, 2, 3, 0.35);
    k.line(1, Colour::darker(paper, 0.4));
    k.linear({{Colour::lighter(paper, 0.25), 1, 0}, {paper, 1, 0.6}, {Colour::darker(paper, 0.08), 1, 1}},
             {x + w / 2, y}, {x + w / 2, y + h});
    k.polygon(sheet);
    k.end();
    k.fill(Colour::darker(paper, 0.15));
    k.polygon({{x + w, y + h - 10}, {x + w - 10, y + h - 9}, {x + w - 12, y + h}});
    k.end();
    k.noLine();
    // The route: a start flag, a dashed line winding between hills, an end flag.
    Rng rng(seed);
    std::vector<Point> route;
    for (int i = 0; i <= 28; ++i) {
        const double u = i / 28.0;
        // The 29 points follow 1.1 waves, and a random phase of up to 1 for each gives the wobble
        // of a hand-drawn line. The hills below draw from the same rng, so a change in the number
        // of draws here moves them too.
        route.push_back({x + 16 + u * (w - 40), y + h * 0.55 + std::sin(u * PI * 2.2 + rng.range(0, 1)) * h * 0.22});
    }
    for (std::size_t i = 0; i + 1 < route.size(); i += 1) {
        // Drawing only the even segments, 14 of the 28, makes the dashes.
        if (i % 2 == 0) {
            k.line(1.6, 0x2D4C8C, 0.85);
            k.moveTo(route[i].x, route[i].y);
            k.lineTo(route[i + 1].x, route[i + 1].y);
        }
    }
    k.noLine();
    for (const Point& end : {route.front(), route.back()}) {
        k.line(1.2, 0x2D4C8C);
        k.moveTo(end.x, end.y);
        k.lineTo(end.x, end.y - 14);
        k.noLine();
        k.fill(Palette::TANK);
        k.polygon({{end.x, end.y - 14}, {end.x + 9, end.y - 11}, {end.x, end.y - 8}});
        k.end();
    }
    for (int i = 0; i < 3; ++i) {
        // For w = 182 the hills are centred 30, 86 and 142 from the sheet's left edge, each then
        // shifted by up to 6 either way.
        const double hx = x + 30 + i * (w - 70) / 2 + rng.range(-6, 6);
        const double hy = y + 16 + rng.range(0, 6);
        k.line(1.1, 0x2D4C8C, 0.7);
        k.moveTo(hx - 9, hy + 6);
        k.curveTo(hx, hy - 6, hx + 9, hy + 6);
        k.noLine();
    }
    // A strip of tape holding the note.
    k.fill(0xF4F0DC, 0.75);
    k.polygon({{x + w / 2 - 22, y - 7}, {x + w / 2 + 22, y - 9}, {x + w / 2 + 24, y + 6}, {x + w / 2 - 20, y + 8}});
    k.end();
}

void tape(Canvas& c, double x, double y, double w, double h, double degrees)
{
    Canvas k = c.rotated(degrees, x + w / 2, y + h / 2);
    k.fill(0xF6F2DE, 0.72);
    // The corners are 1 unit off a true rectangle, so the piece looks cut by hand. The thin line
    // drawn next follows the same slanted upper edge.
    k.polygon({{x, y + 1}, {x + w, y}, {x + w - 1, y + h}, {x + 1, y + h + 1}});
    k.end();
    k.line(0.8, 0xC9C1A2, 0.6);
    k.moveTo(x, y + 1);
    k.lineTo(x + w, y);
    k.noLine();
}

} // namespace

// The switch has no default, so a region added to the enum draws nothing until it gets a case
// here; badge needs one as well, and page a note colour.
void LevelSelectDrawer::regionScene(Canvas& c, Region region, double w, double h)
{
    switch (region) {
    case Region::Forest:
        forest(c, w, h);
        break;
    case Region::Farmland:
        farmland(c, w, h);
        break;
    case Region::Rural:
        rural(c, w, h);
        break;
    }
}

// Stacks a shadow, a brass disc, a coloured disc 4 smaller in radius, the pictogram and a gloss.
// For the r = 20 that page uses, the inner disc has radius 16 and s is 11.6, which keeps the
// pictogram inside it. r must be above 4.
void LevelSelectDrawer::badge(Canvas& c, Region region, double cx, double cy, double r)
{
    BoardKit::softShadow(c, cx + 2, cy + 3, r + 3, r + 3, 0.45);
    const std::uint32_t ring = region == Region::Forest     ? Palette::PINE
                               : region == Region::Farmland ? Palette::BARN
                                                            : Palette::SLATE;
    c.line(1.6, P::INK);
    c.linear({{P::BRASS_LIGHT, 1, 0}, {P::BRASS, 1, 0.5}, {P::BRASS_DARK, 1, 1}}, {cx - r, cy - r}, {cx + r, cy + r});
    c.circle(cx, cy, r);
    c.end();
    c.line(1, P::INK);
    c.radial({{Colour::lighter(ring, 0.35), 1, 0}, {ring, 1, 0.6}, {Colour::darker(ring, 0.3), 1, 1}},
             {cx - r * 0.3, cy - r * 0.35}, r, r);
    c.circle(cx, cy, r - 4);
    c.end();
    c.noLine();
    const std::uint32_t ink = P::ENAMEL;
    const double s = r * 0.58;
    switch (region) {
    case Region::Forest:
        pinePictogram(c, cx, cy - s * 0.05, s, ink);
        break;
    case Region::Farmland:
        wheatPictogram(c, cx, cy, s, ink);
        break;
    case Region::Rural:
        housePictogram(c, cx, cy, s, ink);
        break;
    }
    c.fill(0xFFFFFF, 0.4);
    c.ellipse(cx - r * 0.35, cy - r * 0.55, r * 0.3, r * 0.12);
    c.end();
}

void LevelSelectDrawer::page(Canvas& c, Region region)
{
    // The folder takes 930 x 616 of the 960 x 640 page. The margin holds what sticks out past it,
    // the photo on the right and the note below.
    const double w = 930, h = PAGE_HEIGHT - 24;
    UiKit::folder(c, 0, 0, w, h, 18, 250, 30, {P::KRAFT_DARK, P::KRAFT, P::KRAFT_LIGHT}, 50, 12);
    // The seed does not depend on the region, so all three pages carry the same fibres.
    Rng rng("page fibres");
    // Angles stop at PI because another half turn gives the same slant again. Starting at 56 keeps
    // the fibres below the badge and the ruled lines.
    for (int i = 0; i < 420; ++i) {
        const double fx = rng.range(8, w - 8), fy = rng.range(56, h - 8), a = rng.range(0, PI);
        const double len = rng.range(2, 7);
        c.line(0.8, rng.next() < 0.5 ? P::KRAFT_DARK : P::KRAFT_LIGHT, rng.range(0.12, 0.3));
        c.moveTo(fx, fy);
        c.lineTo(fx + std::cos(a) * len, fy + std::sin(a) * len);
    }
    c.noLine();
    badge(c, region, 44, 26, 20);
    // Ruled lines on the tab, where a clerk would write.
    c.line(1, P::KRAFT_DARK, 0.6);
    for (double y : {16.0, 25.0}) {
        c.moveTo(76, y);
        c.lineTo(250, y);
    }
    c.noLine();
    // The heading's label and the motto's strip of tape.
    UiKit::boxShadow(c, 16, 74, 470, 34, 3, 4, 2, 0.35);
    c.line(1.2, Colour::darker(P::PAPER_SHADE, 0.35));
    c.linear({{0xFFFDF6, 1, 0}, {P::PAPER, 1, 0.5}, {P::PAPER_SHADE, 1, 1}}, {251, 74}, {251, 108});
    c.roundRect(16, 74, 470, 34, 3);
    c.end();
    c.noLine();
    c.line(1, 0xD88A7E, 0.6);
    c.moveTo(22, 103);
    c.lineTo(480, 103);
    c.noLine();
    std::vector<Point> strip{{12, 108},  {494, 106}, {488, 114}, {495, 122}, {489, 130}, {496, 138},
                             {491, 143}, {14, 145},  {8, 137},   {15, 129},  {9, 121},   {16, 114}};
    // The strip's short ends zigzag as if torn. Its upper edge lies over the label's lower edge at
    // 108, so it has to come after the label.
    UiKit::shapeShadow(c, strip, 3, 1.5, 3, 0.45);
    c.line(1.2, P::INK, 0.9);
    c.linear({{0x4F5A3A, 1, 0}, {0x3A4429, 1, 0.5}, {0x2C331F, 1, 1}}, {252, 106}, {252, 145});
    c.polygon(strip);
    c.end();
    c.noLine();
    c.fill(0xFFFFFF, 0.12);
    c.rect(16, 109, 472, 3);
    c.end();
    // The region's photo, taped at the top right.
    {
        const double px = 590, py = 30, pw = 340, ph = 190;
        Canvas k = c.rotated(2.5, px + pw / 2, py + ph / 2);
        std::vector<Point> frame;
        for (const Point& p : std::vector<Point>{
                 {px - 9, py - 9}, {px + pw + 9, py - 9}, {px + pw + 9, py + ph + 24}, {px - 9, py + ph + 24}}) {
            frame.push_back(k.map(p.x, p.y));
        }
        UiKit::shapeShadow(c, frame, 5, 3, 5, 0.45);
        k.line(1.2, Colour::darker(P::PAPER_SHADE, 0.4));
        k.linear({{0xFFFFFF, 1, 0}, {P::PAPER, 1, 0.6}, {P::PAPER_SHADE, 1, 1}}, {px, py}, {px + pw * 0.3, py + ph});
        // The paper stands out 9 on three sides and 24 at the bottom, like an instant print; the
        // 33 added to the height is 9 + 24. The corners mapped for the shadow use the same
        // numbers.
        k.rect(px - 9, py - 9, pw + 18, ph + 33);
        k.end();
        k.noLine();
        Canvas scene = k.translated(px, py);
        regionScene(scene, region, pw, ph);
        k.line(1.4, P::INK);
        // Drawn after the scene so that the ink line lies over the picture's edge.
        k.rect(px, py, pw, ph);
        k.noLine();
        // Uses c and not k, so the tape keeps its own tilt of -4 and does not turn with the photo.
        tape(c, px + pw / 2 - 30, py - 18, 60, 16, -4);
    }
    // The note with the route, at the bottom right.
    const std::uint32_t notes[] = {0xF6E27A, 0xBFE3A0, 0xF3B9B0};
    // The region's number picks the paper, so notes must keep the order of the enum, and it also
    // gives each region its own seed, 40 to 42. The sheet ends at 630, which is 14 below the
    // folder; the tilt takes its lowest corner to about 635, still inside the page's 640.
    routeNote(c, 700, 556, 182, 74, -3, notes[int(region)], 40 + unsigned(region));
}

void LevelSelectDrawer::icon(Canvas& c, Icon kind)
{
    const double w = ICON_WIDTH - 6, h = ICON_HEIGHT - 6;
    const UiKit::FolderTones tones = kind == Icon::Won    ? UiKit::FolderTones{P::KRAFT_DARK, P::KRAFT, P::KRAFT_LIGHT}
                                     : kind == Icon::Lost ? UiKit::FolderTones{P::RED_DARK, P::RED, P::RED_LIGHT}
                                                          : UiKit::FolderTones{0x2C2D29, 0x474842, 0x62635B};
    UiKit::folder(c, 0, 0, w, h, 0, 58, 10, tones, 12, 6);
    // A locked folder returns at the end of this branch, so it gets neither photo frames nor the
    // line under them.
    if (kind == Icon::Locked) {
        // A padlock where the faces would be.
        const double cx = w / 2, cy = h / 2 + 8;
        BoardKit::softShadow(c, cx + 2, cy + 14, 20, 5, 0.5);
        // The shackle is stroked twice along one path, 5.5 wide in ink and then 3 wide in light
        // metal, which leaves an ink edge of 1.25 on either side. Its legs end 2 below the body's
        // top, so the body drawn afterwards hides their ends.
        c.line(5.5, P::INK);
        c.moveTo(cx - 10, cy - 2);
        c.lineTo(cx - 10, cy - 12);
        // With y pointing down, the angles from PI to 2 * PI lead over the top, from the left leg
        // to the right one.
        c.arc(cx, cy - 12, 10, PI, 2 * PI);
        c.lineTo(cx + 10, cy - 2);
        c.line(3, Palette::PIPE_LIGHT);
        c.moveTo(cx - 10, cy - 2);
        c.lineTo(cx - 10, cy - 12);
        c.arc(cx, cy - 12, 10, PI, 2 * PI);
        c.lineTo(cx + 10, cy - 2);
        c.noLine();
        c.line(1.5, P::INK);
        c.linear({{P::BRASS_LIGHT, 1, 0}, {P::BRASS, 1, 0.5}, {P::BRASS_DARK, 1, 1}}, {cx - 15, cy - 4},
                 {cx + 15, cy + 18});
        c.roundRect(cx - 16, cy - 4, 32, 24, 4);
        c.end();
        c.fill(P::INK);
        c.circle(cx, cy + 5, 3.2);
        c.polygon({{cx - 1.6, cy + 6}, {cx + 1.6, cy + 6}, {cx + 2.4, cy + 14}, {cx - 2.4, cy + 14}});
        c.end();
        c.noLine();
        c.fill(P::BRASS_SHINE, 0.6);
        c.rect(cx - 13, cy - 1.5, 26, 2);
        c.end();
        return;
    }
    // Photo borders behind the two portrait windows.
    for (double px : {13.0, 104.0}) {
        // The places must match the portrait windows given in the header. They cover 13 to 65 and
        // 104 to 156 across and end at 88, which leaves the line at 94 clear of them.
        CardDrawer::photoFrame(c, px, 38, 52, 50, 3);
    }
    c.line(1, Colour::darker(tones.mid, 0.35), 0.6);
    c.moveTo(8, 94);
    c.lineTo(w - 8, 94);
    c.noLine();
}

void LevelSelectDrawer::star(Canvas& c, int frame)
{
    const double r = STAR_SIZE / 2.0;
    // The radius is 11.5 in a box of 26, so the points stay 1.5 off the edge. A frame other than 0
    // gives the star that is not earned.
    UiKit::star(c, r, r, r - 1.5, frame == 0);
}

} // namespace zozizav
