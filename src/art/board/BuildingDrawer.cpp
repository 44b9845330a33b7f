/*
 * Paints farm and town buildings as layers of flat shapes on a Canvas. Nothing sorts by depth, so
 * whatever is drawn later covers what came before: a building starts with its ground shadow, goes
 * on roughly from hidden surfaces to near ones and ends with small details. Coordinates are tile
 * units with y growing downward; P() places a point that has depth, while front-face details use
 * plain x and y. The two barns share gambrel(), and the box-shaped houses share the House record
 * with its wall and roof helpers. The Canvas keeps its line setting between calls, so the order of
 * line, shape and noLine matters.
 */
#include "art/board/BuildingDrawer.hpp"

#include "art/board/BoardKit.hpp"
#include "art/board/Facade.hpp"
#include "art/board/Palette.hpp"
#include "art/kit/Colour.hpp"
#include "art/kit/Rng.hpp"

#include <cmath>
#include <numbers>
#include <vector>

namespace zozizav {

using platform::Point;

namespace {

constexpr std::uint32_t INK = Palette::INK;

// Front walls are built from plain {x, y} corners while side walls and roofs start from P(x, y,
// 0), so depth 0 has to land on the plain point or the surfaces would part along the front edge.
Point P(double x, double y, double z)
{
    return Facade::at(x, y, z);
}

// Points round an ellipse from angle a0 to a1 (radians, clockwise on screen).
std::vector<Point> arcPoints(double cx, double cy, double rx, double ry, double a0, double a1, int n = 16)
{
    std::vector<Point> out;
    for (int i = 0; i <= n; ++i) {
        // Both ends are included, which gives n + 1 points, and n must be at least 1 because it is
        // the divisor. Going from pi to 2 pi traces the upper half from left to right: with n = 2
        // the points are left, top and right.
        const double a = a0 + (a1 - a0) * i / n;
        out.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return out;
}

// Leaves the line switched off, so a caller that wants its next shape outlined has to call line()
// again afterwards.
void stroke(Canvas& c, const std::vector<Point>& points, double width, std::uint32_t colour, double alpha = 1)
{
    c.line(width, colour, alpha);
    c.polyline(points);
    c.noLine();
}

// Vertical boards over a front face whose top edge is `top(x)`.
template <class Top>
void boards(Canvas& c, double x0, double x1, double y1, double spacing, Top top, std::uint32_t colour, double alpha)
{
    c.line(0.8, colour, alpha);
    // The first seam lies one spacing in from the left edge and the loop stops half a unit short
    // of the right one, so no seam doubles the wall's outline. For the barn, 9 to 41 with spacing
    // 2.7 gives eleven seams, the last at 38.7. The spacing must be positive or the loop would not
    // end.
    for (double x = x0 + spacing; x < x1 - 0.5; x += spacing) {
        c.moveTo(x, top(x) + 1);
        c.lineTo(x, y1 - 0.8);
    }
    c.noLine();
}

// The barns fill this by position and the five colours share one type, so reordering the fields
// would still compile but paint the wrong parts. The ruined flag changes geometry as well as
// colour: the lean, the holes, the missing boards, the sagging door, the loft and the weeds.
struct BarnLook {
    std::uint32_t wall, wallDark, roof, roofDark, trim;
    bool ruined;
};

// The gambrel barn; a ruined one is grey, gap-toothed, holed and leaning.
void gambrel(Canvas& pen, const BarnLook& look)
{
    // The wall runs from x0 to x1 and from the eaves at y0 down to the ground at y1; xm is the
    // ridge and d the depth. The door, loft and missing-board coordinates further down are fixed
    // numbers that do not follow these, so resizing the barn means moving them by hand.
    const double x0 = 9, x1 = 41, xm = 25, y0 = 36, y1 = 59, d = 24;
    BoardKit::softShadow(pen, 39, 57, 28, 8, 0.4);
    // The turn is about the middle of the wall's foot, so the barn leans without leaving its
    // place. The shadow and the weeds go through pen instead of c and stay level with the ground.
    Canvas c = look.ruined ? pen.rotated(-2.5, 25, 59) : pen;
    // Height of the front wall's top edge at x, in four straight pieces: steep, shallow, shallow,
    // steep. It must agree with the corners of the front polygon, or the board seams would stick
    // out or stop short. At x = 11 it gives 36 - 9 * 2 / 4 = 31.5, and at the ridge, x = 25, it
    // gives 20.
    auto gable = [&](double x) {
        if (x < x0 + 4) {
            return y0 - 9 * (x - x0) / 4;
        }
        if (x < xm) {
            return y0 - 9 - 7 * (x - x0 - 4) / (xm - x0 - 4);
        }
        if (x < x1 - 4) {
            return y0 - 16 + 7 * (x - xm) / (x1 - 4 - xm);
        }
        return y0 - 9 + 9 * (x - x1 + 4) / 4;
    };

    // Back roof, side wall, the two right roof planes, then the front.
    Facade::face(c, {P(x0 + 3, y0 - 9, 0), P(xm, y0 - 16, 0), P(xm, y0 - 16, d + 2), P(x0 + 3, y0 - 9, d + 2)},
                 look.roofDark, Colour::darker(look.roofDark, 0.3), INK);
    // The corner order sets the direction of the lines that courses() draws. Here the first edge
    // runs down the wall, so the seven lines are upright planks, one every 3 units of the 24-unit
    // depth. sideWall() lists its corners the other way round and gets level siding.
    const std::vector<Point> side{P(x1, y0, 0), P(x1, y1, 0), P(x1, y1, d), P(x1, y0, d)};
    Facade::face(c, side, look.wallDark, Colour::darker(look.wallDark, 0.25), INK);
    Facade::courses(c, side, 7, Colour::darker(look.wallDark, 0.45), 0.7);
    c.fill(Colour::darker(look.wallDark, 0.45));
    c.polygon({P(x1, y0 + 7, 9), P(x1, y0 + 13, 9), P(x1, y0 + 13, 14), P(x1, y0 + 7, 14)});
    c.end();
    // Both roof planes start with their lower edge and run along the depth, so the shingle rows
    // lie level and climb towards the ridge. The eave hangs 1.5 units out past the wall and 1
    // below its top, and the roof goes 2 units beyond the back.
    const std::vector<Point> lower{P(x1 + 1.5, y0 + 1, 0), P(x1 + 1.5, y0 + 1, d + 2), P(x1 - 4, y0 - 9, d + 2),
                                   P(x1 - 4, y0 - 9, 0)};
    const std::vector<Point> upper{P(x1 - 4, y0 - 9, 0), P(x1 - 4, y0 - 9, d + 2), P(xm, y0 - 16, d + 2),
                                   P(xm, y0 - 16, 0)};
    Facade::face(c, lower, look.roof, look.roofDark, INK);
    Facade::shingles(c, lower, 3, 7, Colour::darker(look.roofDark, 0.4), 0.8);
    // The upper plane is the shallower of the two and gets the lighter pair of colours, which
    // makes the bend in the roof readable.
    Facade::face(c, upper, Colour::lighter(look.roof, 0.15), look.roof, INK);
    Facade::shingles(c, upper, 3, 7, Colour::darker(look.roofDark, 0.35), 0.7);
    if (look.ruined) {
        // Holes through the roof, rafters showing.
        c.line(1, INK);
        c.fill(0x241C16);
        c.polygon({P(x1 - 2, y0 - 6, 9), P(x1 - 1, y0 - 3, 16), P(x1 - 4, y0 - 9, 17), P(x1 - 5.5, y0 - 10, 11)});
        c.polygon({P(xm + 5, y0 - 13.5, 4), P(xm + 7, y0 - 12, 8), P(xm + 2, y0 - 15, 9)});
        c.end();
        stroke(c, {P(x1 - 4.5, y0 - 8.5, 13.5), P(x1 - 0.5, y0 - 2.5, 13.5)}, 1.1, look.roofDark);
    }
    // Ridge cap.
    stroke(c, {P(xm, y0 - 16, 0), P(xm, y0 - 16, d + 2)}, 1.6, Colour::lighter(look.roof, 0.35));

    // These corners must match gable(). The front comes after the roof planes, so its outline
    // closes off their near ends.
    std::vector<Point> front{{x0, y1}, {x0, y0}, {x0 + 4, y0 - 9}, {xm, y0 - 16}, {x1 - 4, y0 - 9}, {x1, y0}, {x1, y1}};
    Facade::face(c, front, look.wall, Colour::darker(look.wall, 0.2), INK);
    boards(c, x0, x1, y1, 2.7, gable, Colour::darker(look.wall, 0.35), 0.55);
    if (look.ruined) {
        // Missing boards.
        c.fill(0x1E1712);
        c.rect(13.2, 38, 1.8, 10);
        c.rect(36.4, 34, 1.6, 8);
        c.end();
    }

    // White trim along the gambrel and the corners.
    stroke(c, {{x0 - 1, y0 + 1}, {x0 + 4, y0 - 9.5}, {xm, y0 - 17}, {x1 - 4, y0 - 9.5}, {x1 + 1, y0 + 1}}, 2.4, INK);
    stroke(c, {{x0 - 1, y0 + 1}, {x0 + 4, y0 - 9.5}, {xm, y0 - 17}, {x1 - 4, y0 - 9.5}, {x1 + 1, y0 + 1}}, 1.1,
           look.trim);
    stroke(c, {{x0 + 0.8, y0 + 1}, {x0 + 0.8, y1 - 0.5}}, 1.3, look.trim, 0.9);
    stroke(c, {{x1 - 0.8, y0 + 1}, {x1 - 0.8, y1 - 0.5}}, 1.3, look.trim, 0.9);

    // The big doors with their cross braces, and the hay loft.
    Canvas door = look.ruined ? c.rotated(4, 17, 44) : c;
    door.line(1.2, INK);
    door.fill(Colour::darker(look.wall, 0.28));
    door.rect(17, 44, 16, 15);
    door.end();
    // Two leaves, each 8 units wide, fill the 16-unit doorway from 17 to 33. stroke() switches the
    // line off, so it is set again before the border is drawn.
    for (const double dx : {17.0, 25.0}) {
        stroke(door, {{dx + 0.8, 44.8}, {dx + 7.2, 58.2}}, 1.1, look.trim);
        stroke(door, {{dx + 7.2, 44.8}, {dx + 0.8, 58.2}}, 1.1, look.trim);
        door.line(1.1, look.trim);
        door.rect(dx + 0.6, 44.6, 6.8, 13.8);
        door.noLine();
    }
    // This ink line stays on for the frame and the dark opening, and for the straw in the sound
    // barn, so all three are outlined.
    c.line(1.1, INK);
    c.fill(look.trim);
    c.rect(21.5, 25.5, 7, 7.5);
    c.end();
    c.fill(0x2A1A10);
    c.rect(22.7, 26.7, 4.6, 5.1);
    c.end();
    if (look.ruined) {
        c.line(0.8, look.trim);
        c.polyline({{22.7, 26.7}, {25, 29.5}, {23.5, 31.8}});
        c.noLine();
    } else {
        c.fill(Palette::STRAW);
        c.polygon({{22.7, 31.8}, {23.5, 29.8}, {24.6, 31}, {25.6, 29.3}, {26.6, 30.9}, {27.3, 31.8}});
        c.end();
    }
    if (look.ruined) {
        Rng rng("ghostbarn weeds");
        // The tufts stand at 59.5, just below the wall's foot at 59, and are drawn last so that
        // they overlap it. The one at 46 grows beyond the front wall, which ends at 41.
        for (const double x : {11.0, 15.5, 35.0, 39.5, 46.0}) {
            BoardKit::tuft(pen, x, 59.5, 5, Palette::GRASS_DARK, Palette::GRASS_LIGHT, rng);
        }
    }
}

// A side-gabled box: right side wall with its gable, front wall, then the roof's front plane.
struct House {
    // x0 to x1 is the front wall's width, y0 the eave line and y1 the ground, so y0 is the smaller
    // number. The ridge lies rise units above y0, halfway back at depth / 2.
    double x0, x1, y0, y1, depth, rise;
    std::uint32_t wall, wallDark, roof, roofDark;
    // Turns on the level siding lines in sideWall() and frontWall(). The stable leaves it off and
    // adds upright planks after each wall.
    bool siding;
};

void sideWall(Canvas& c, const House& h)
{
    const std::vector<Point> side{P(h.x1, h.y0, 0), P(h.x1, h.y0, h.depth), P(h.x1, h.y1, h.depth), P(h.x1, h.y1, 0)};
    Facade::face(c, side, h.wallDark, Colour::darker(h.wallDark, 0.22), INK);
    if (h.siding) {
        // One siding line for every 3 units of height, rounded down. The farmhouse wall is 59 - 35
        // = 24 high and gets 8 lines, which split it into 9 bands of about 2.7.
        Facade::courses(c, side, int((h.y1 - h.y0) / 3), Colour::darker(h.wallDark, 0.3), 0.6, 0.7);
    }
    // The gable is a separate triangle on top of the wall, with its peak at half the depth so that
    // it meets the ridge that roof() draws. A hipped roof has no such triangle, which is why the
    // bungalow does not use this helper.
    Facade::face(c, {P(h.x1, h.y0, 0), P(h.x1, h.y0 - h.rise, h.depth / 2), P(h.x1, h.y0, h.depth)}, h.wallDark,
                 Colour::darker(h.wallDark, 0.18), INK);
}

void frontWall(Canvas& c, const House& h)
{
    const std::vector<Point> front{{h.x0, h.y0}, {h.x1, h.y0}, {h.x1, h.y1}, {h.x0, h.y1}};
    Facade::face(c, front, h.wall, Colour::darker(h.wall, 0.12), INK);
    if (h.siding) {
        Facade::courses(c, front, int((h.y1 - h.y0) / 3), Colour::darker(h.wall, 0.22), 0.55, 0.7);
    }
}

// Draws the near slope only, from the eave up to the ridge at half depth. Call it after both
// walls: the plane hangs 2.5 units past each end and 1.5 below the eave line, and covers the tops
// of the walls.
void roof(Canvas& c, const House& h, int rows)
{
    // The eave edge comes first, so the shingle rows run level along the house.
    const std::vector<Point> plane{P(h.x0 - 2.5, h.y0 + 1.5, 0), P(h.x1 + 2.5, h.y0 + 1.5, 0),
                                   P(h.x1 + 2.5, h.y0 - h.rise, h.depth / 2), P(h.x0 - 2.5, h.y0 - h.rise, h.depth / 2)};
    Facade::face(c, plane, Colour::lighter(h.roof, 0.1), h.roofDark, INK);
    Facade::shingles(c, plane, rows, 9, Colour::darker(h.roofDark, 0.35), 0.75);
    stroke(c, {P(h.x0 - 2.5, h.y0 - h.rise, h.depth / 2), P(h.x1 + 2.5, h.y0 - h.rise, h.depth / 2)}, 1.4,
           Colour::lighter(h.roof, 0.4));
    stroke(c, {P(h.x0 - 2.5, h.y0 + 1.5, 0), P(h.x1 + 2.5, h.y0 + 1.5, 0)}, 1, Colour::lighter(h.roof, 0.3), 0.8);
}

// Takes the same rectangle that is given to Facade::window(). The window frame reaches 1 unit
// outside that rectangle and the shutters begin 1.2 outside it, so they stand just clear of the
// frame. They are 2.2 wide and half a unit taller than the glass at top and bottom.
void shutters(Canvas& c, double x, double y, double w, double h, std::uint32_t colour)
{
    c.line(0.9, INK);
    c.fill(colour);
    c.rect(x - 3.4, y - 0.5, 2.2, h + 1);
    c.rect(x + w + 1.2, y - 0.5, 2.2, h + 1);
    c.end();
    c.noLine();
}

// Both heights are measured on the tile, with top smaller than bottom. Draw it after the roof, so
// that its foot stands on the slope.
void chimney(Canvas& c, double x, double top, double bottom)
{
    Facade::face(c, {{x, top}, {x + 4, top}, {x + 4, bottom}, {x, bottom}}, 0xB5553A, 0x7E3322, INK);
    Facade::face(c, {{x + 4, top}, P(x + 4, top, 3), P(x + 4, bottom, 3), {x + 4, bottom}}, 0x7E3322, 0x5E2418, INK);
    c.line(0.6, 0x5E2418, 0.8);
    // Mortar lines go on the front only. The farmhouse chimney, from 12 to 22, gets four of them,
    // at 14.2, 16.4, 18.6 and 20.8.
    for (double y = top + 2.2; y < bottom; y += 2.2) {
        c.moveTo(x, y);
        c.lineTo(x + 4, y);
    }
    c.noLine();
    // The cap comes last because it overhangs the stack by 0.8 on both sides and hides the top
    // edges.
    Facade::face(c, {{x - 0.8, top - 1.4}, {x + 4.8, top - 1.4}, P(x + 4.8, top - 1.4, 3), P(x - 0.8, top - 1.4, 3)},
                 0x9A9A94, 0x6B6B66, INK);
}

} // namespace

void BuildingDrawer::barn(Canvas& c)
{
    gambrel(c, {Palette::BARN, Palette::BARN_DARK, Palette::SLATE, Palette::SLATE_DARK, Palette::TRIM, false});
}

void BuildingDrawer::ghostBarn(Canvas& c)
{
    gambrel(c, {Palette::WOOD_GREY, Palette::WOOD_GREY_DARK, 0x6B655E, 0x48433D, 0xC9C2B4, true});
}

void BuildingDrawer::stable(Canvas& c)
{
    const House h{6, 46, 39, 59, 18, 13, 0x9A6440, 0x6B4329, 0x8C999D, 0x5C686C, false};
    BoardKit::softShadow(c, 37, 57, 30, 8, 0.4);
    sideWall(c, h);
    // Upright planks, because the first edge of this quad runs down the wall. They must precede
    // frontWall(), like the side wall itself.
    Facade::courses(c, {P(h.x1, h.y0, 0), P(h.x1, h.y1, 0), P(h.x1, h.y1, h.depth), P(h.x1, h.y0, h.depth)}, 6,
                    0x432A18, 0.6);
    frontWall(c, h);
    // The eave is level, so the top edge is the same for every x.
    boards(c, h.x0, h.x1, h.y1, 2.6, [&](double) { return h.y0; }, 0x5B3820, 0.55);
    for (const double x : {10.0, 29.0}) {
        c.line(1.2, INK);
        c.fill(0x74492C);
        c.rect(x, 45, 9, 14);
        c.end();
        stroke(c, {{x + 0.6, 45.6}, {x + 8.4, 58.4}}, 1.1, Palette::TRIM, 0.9);
        c.line(1.1, Palette::TRIM, 0.9);
        c.rect(x + 0.6, 45.6, 7.8, 12.8);
        c.noLine();
        stroke(c, {{x - 1, 44.2}, {x + 10, 44.2}}, 1.2, 0x3A3A3A);
    }
    Facade::window(c, 21.5, 46, 4.5, 4, Palette::TRIM, false);
    Facade::window(c, 41, 46, 3.2, 4, Palette::TRIM, false);

    // Corners go up the left end first, unlike in roof(), so the lines below run from eave to
    // ridge as the seams of a metal roof.
    const std::vector<Point> plane{P(h.x0 - 2.5, h.y0 + 1.5, 0), P(h.x0 - 2.5, h.y0 - h.rise, h.depth / 2),
                                   P(h.x1 + 2.5, h.y0 - h.rise, h.depth / 2), P(h.x1 + 2.5, h.y0 + 1.5, 0)};
    Facade::face(c, plane, 0xB4C0C3, 0x66767B, INK);
    Facade::courses(c, plane, 13, 0x4C585C, 0.75);
    c.line(0.6, 0xE4ECEE, 0.5);
    for (int i = 1; i <= 13; ++i) {
        // A pale line just to the right of each dark seam makes it look raised. The seams lie at i
        // / 14 of the width; the extra 0.012 of a 45-unit roof is about half a unit.
        const double t = i / 14.0 + 0.012;
        const Point a{plane[0].x + (plane[3].x - plane[0].x) * t, plane[0].y + (plane[3].y - plane[0].y) * t};
        const Point b{plane[1].x + (plane[2].x - plane[1].x) * t, plane[1].y + (plane[2].y - plane[1].y) * t};
        c.moveTo(a.x, a.y);
        c.lineTo(b.x, b.y);
    }
    c.noLine();
    stroke(c, {plane[1], plane[2]}, 1.5, 0xDDE6E8);

    // A cupola with a weathervane on the ridge.
    const Point base = P(26, h.y0 - h.rise, h.depth / 2);
    Facade::face(c, {{base.x - 3.5, base.y - 5.5}, {base.x + 3.5, base.y - 5.5}, {base.x + 3.5, base.y + 1},
                     {base.x - 3.5, base.y + 1}},
                 Palette::TRIM, Palette::CREAM_SHADE, INK);
    c.line(0.7, INK, 0.8);
    for (double y = base.y - 4.3; y < base.y; y += 1.3) {
        c.moveTo(base.x - 2.3, y);
        c.lineTo(base.x + 2.3, y);
    }
    c.noLine();
    Facade::face(c, {{base.x - 5, base.y - 5.2}, {base.x, base.y - 10}, {base.x + 5, base.y - 5.2}}, 0x8C999D,
                 0x5C686C, INK);
    stroke(c, {{base.x, base.y - 10}, {base.x, base.y - 15}}, 0.9, INK);
    c.line(0.9, INK);
    c.fill(0x3B3B3B);
    // An arrow pointing right: a shaft 0.8 thick, then a head whose tip lies level with the
    // shaft's middle.
    c.polygon({{base.x - 3.5, base.y - 13.6}, {base.x + 2.5, base.y - 13.6}, {base.x + 2.5, base.y - 14.8},
               {base.x + 4.5, base.y - 13.2}, {base.x + 2.5, base.y - 11.6}, {base.x + 2.5, base.y - 12.8},
               {base.x - 3.5, base.y - 12.8}});
    c.end();
    c.noLine();
}

void BuildingDrawer::farmhouse(Canvas& c)
{
    const House h{8, 44, 35, 59, 17, 14, Palette::CREAM, Palette::CREAM_SHADE, Palette::TILE, Palette::TILE_DARK, true};
    BoardKit::softShadow(c, 35, 57, 29, 8, 0.4);
    sideWall(c, h);
    // Only the x of the projected point is used, to find the screen position 7 units back along
    // the side wall. The window itself is drawn square on.
    Facade::window(c, P(h.x1, 0, 7).x + 0.4, 46, 2.6, 5, Palette::TRIM, false);
    frontWall(c, h);
    for (const double x : {12.5, 35.0}) {
        shutters(c, x, 38.5, 5, 5.5, 0x3E6B4A);
        Facade::window(c, x, 38.5, 5, 5.5, Palette::TRIM);
    }
    shutters(c, 12.5, 48.5, 5, 5.5, 0x3E6B4A);
    Facade::window(c, 12.5, 48.5, 5, 5.5, Palette::TRIM);
    // This window goes without shutters. The left one would start at x = 31.6, while the porch
    // post reaches 32.1.
    Facade::window(c, 35, 48.5, 5, 5.5, Palette::TRIM);
    Facade::window(c, 24, 38.5, 4.5, 5.5, Palette::TRIM);
    Facade::door(c, 23.5, 48, 5.5, 11, 0x3E6B4A, Palette::TRIM);
    // The porch roof on two posts, and its step.
    stroke(c, {{21.2, 47.5}, {21.2, 58.5}}, 1.6, INK);
    stroke(c, {{31.3, 47.5}, {31.3, 58.5}}, 1.6, INK);
    stroke(c, {{21.2, 47.5}, {21.2, 58.5}}, 0.7, Palette::TRIM);
    stroke(c, {{31.3, 47.5}, {31.3, 58.5}}, 0.7, Palette::TRIM);
    Facade::face(c, {{19.5, 47.8}, {33, 47.8}, {34.5, 44.8}, {18, 44.8}}, Palette::TILE_LIGHT, Palette::TILE_DARK, INK);
    Facade::face(c, {{20, 58.2}, {32.5, 58.2}, {32.5, 60}, {20, 60}}, 0xB9B1A3, 0x8E877B, INK);
    // The main roof has to follow the walls and the chimney has to follow the roof, since each
    // overlaps the one before.
    roof(c, h, 4);
    chimney(c, 34, 12, 22);
}

void BuildingDrawer::silo(Canvas& c)
{
    BoardKit::softShadow(c, 36, 57, 26, 7, 0.4);
    // A lean-to feed shed behind the silo.
    const double sx0 = 33, sx1 = 56, sy0 = 45, sy1 = 59, sd = 9;
    // The far top corner is 3 units higher than the near one, because the shed roof climbs towards
    // the back.
    Facade::face(c, {P(sx1, sy0, 0), P(sx1, sy1, 0), P(sx1, sy1, sd), P(sx1, sy0 - 3, sd)}, Palette::BARN_DARK,
                 Colour::darker(Palette::BARN_DARK, 0.3), INK);
    Facade::face(c, {{sx0, sy0}, {sx1, sy0}, {sx1, sy1}, {sx0, sy1}}, Palette::BARN, Palette::BARN_DARK, INK);
    boards(c, sx0, sx1, sy1, 2.6, [&](double) { return sy0; }, Palette::BARN_DARK, 0.6);
    c.line(1, INK);
    c.fill(0x2A1A10);
    c.rect(46, 50, 6, 9);
    c.end();
    c.noLine();
    const std::vector<Point> shedRoof{P(sx0 - 1, sy0 + 1, 0), P(sx1 + 1.5, sy0 + 1, 0), P(sx1 + 1.5, sy0 - 4, sd + 1),
                                      P(sx0 - 1, sy0 - 4, sd + 1)};
    Facade::face(c, shedRoof, Palette::SLATE_LIGHT, Palette::SLATE, INK);
    // The roof's corners are passed in another order, so that the first edge runs from front to
    // back and the seams follow the slope.
    Facade::courses(c, {shedRoof[0], shedRoof[3], shedRoof[2], shedRoof[1]}, 8, Palette::SLATE_DARK, 0.6);

    // The silo: a banded stave cylinder under a metal dome.
    const double cx = 24, r = 11.5, top = 18, bottom = 58, ry = 3.4;
    // The silo's left edge is at 12.5 and its right edge at 35.5, so it hides the first 2.5 units
    // of the shed, which starts at 33. The polygon's flat top edge is covered later by the dome,
    // which is 0.6 wider on each side.
    std::vector<Point> body{{cx - r, top}};
    for (const Point& p : arcPoints(cx, bottom, r, ry, std::numbers::pi, 0, 20)) {
        body.push_back({p.x, 2 * bottom - p.y});
    }
    body.push_back({cx + r, top});
    c.line(Facade::LINE, INK);
    // Both gradient ends have the same y, so the shade changes only across the width and the wall
    // looks round. The brightest stop, at 0.28, falls left of the middle, towards the light.
    c.linear({{0xA9A08E, 1, 0}, {0xF2EBDC, 1, 0.28}, {0xD6CCB8, 1, 0.55}, {0x8E8572, 1, 1}}, {cx - r, 0}, {cx + r, 0});
    c.polygon(body);
    c.end();
    c.noLine();
    for (double y = top + 6; y < bottom - 1; y += 6.5) {
        auto hoop = arcPoints(cx, y, r, ry, std::numbers::pi, 0, 16);
        for (Point& p : hoop) {
            p.y = 2 * y - p.y;
        }
        stroke(c, hoop, 1.1, 0x5D5546, 0.75);
        // The points of the dark band are reused one unit lower for a thin pale line, the light
        // catching below the hoop.
        for (Point& p : hoop) {
            p.y += 1;
        }
        stroke(c, hoop, 0.6, 0xFFFFFF, 0.35);
    }
    // The ladder.
    stroke(c, {{cx - 7.5, top + 3}, {cx - 7.5, bottom - 1}}, 0.9, 0x3F3F3F);
    stroke(c, {{cx - 4.5, top + 3}, {cx - 4.5, bottom - 0.5}}, 0.9, 0x3F3F3F);
    c.line(0.7, 0x3F3F3F);
    for (double y = top + 5; y < bottom - 1; y += 2.6) {
        c.moveTo(cx - 7.5, y);
        c.lineTo(cx - 4.5, y + 0.3);
    }
    c.noLine();
    // Dome.
    std::vector<Point> dome = arcPoints(cx, top, r + 0.6, 13, std::numbers::pi, 2 * std::numbers::pi, 24);
    for (const Point& p : arcPoints(cx, top, r + 0.6, ry, 0, std::numbers::pi, 12)) {
        dome.push_back(p);
    }
    c.line(Facade::LINE, INK);
    c.radial({{0xF4F8FA, 1, 0}, {0xB9C3CB, 1, 0.45}, {0x6E7A84, 1, 1}}, {cx - 4, top - 9}, 18, 16);
    c.polygon(dome);
    c.end();
    c.line(0.6, 0x56616A, 0.6);
    // Five ribs fan out from one point near the top. The cosine spreads their feet across the rim:
    // the third has cosine 0 and falls straight down, the others bend to either side.
    for (int i = 1; i < 6; ++i) {
        const double a = std::numbers::pi + std::numbers::pi * i / 6;
        c.moveTo(cx, top - 12.5);
        c.curveTo(cx + (r + 0.6) * std::cos(a) * 0.8, top + 13 * std::sin(a) * 0.55, cx + (r + 0.6) * std::cos(a),
                  top + ry * 0.9);
    }
    c.noLine();
    c.fill(0x56616A);
    c.circle(cx, top - 12.6, 1.3);
    c.end();
    // A chute to the shed.
    stroke(c, {{cx + r - 1, top + 3}, {cx + r + 6, top + 10}, {cx + r + 11, 41}}, 3.2, INK);
    stroke(c, {{cx + r - 1, top + 3}, {cx + r + 6, top + 10}, {cx + r + 11, 41}}, 1.6, 0xA4AEB5);
}

void BuildingDrawer::bungalow(Canvas& c)
{
    const House h{7, 47, 42, 59, 15, 11, Palette::PAINT_BLUE, Colour::darker(Palette::PAINT_BLUE, 0.2),
                  Palette::SHINGLE, Palette::SHINGLE_DARK, true};
    BoardKit::softShadow(c, 35, 57, 30, 8, 0.4);
    // Repeats the rectangle from sideWall() without the gable triangle, which would stand behind a
    // hipped roof.
    const std::vector<Point> side{P(h.x1, h.y0, 0), P(h.x1, h.y0, h.depth), P(h.x1, h.y1, h.depth), P(h.x1, h.y1, 0)};
    Facade::face(c, side, h.wallDark, Colour::darker(h.wallDark, 0.22), INK);
    Facade::courses(c, side, 5, Colour::darker(h.wallDark, 0.3), 0.6, 0.7);
    frontWall(c, h);
    for (const double x : {11.0, 34.0}) {
        Facade::window(c, x, 46, 9, 5.5, Palette::TRIM);
        c.line(0.9, INK);
        c.fill(0x7A5030);
        // The box is drawn after the window and covers most of its sill, which lies between 52.1
        // and 53.7. The flowers come after the box and sit on its upper edge, with yellow at both
        // ends.
        c.rect(x - 0.5, 52.6, 10, 2);
        c.end();
        c.noLine();
        for (int k = 0; k < 5; ++k) {
            c.fill(k % 2 ? 0xE75A7C : 0xF6D04D);
            c.circle(x + 1 + k * 2, 52.2, 1.1);
            c.end();
        }
    }
    Facade::door(c, 24.5, 46.5, 5.5, 12.5, 0xB8342A, Palette::TRIM);
    // A hipped roof: the right hip, then the front slope.
    const Point ridgeL = P(h.x0 + 9, h.y0 - h.rise, h.depth / 2), ridgeR = P(h.x1 - 9, h.y0 - h.rise, h.depth / 2);
    const std::vector<Point> hip{P(h.x1 + 2.5, h.y0 + 1.5, 0), P(h.x1 + 2.5, h.y0 + 1.5, h.depth), ridgeR};
    Facade::face(c, hip, Palette::SHINGLE_DARK, Colour::darker(Palette::SHINGLE_DARK, 0.25), INK);
    const std::vector<Point> front{P(h.x0 - 2.5, h.y0 + 1.5, 0), P(h.x1 + 2.5, h.y0 + 1.5, 0), ridgeR, ridgeL};
    Facade::face(c, front, Colour::lighter(Palette::SHINGLE, 0.15), Palette::SHINGLE_DARK, INK);
    // The upper edge is shorter than the lower one, so the joints between shingles lean inwards as
    // they climb.
    Facade::shingles(c, {front[0], front[1], ridgeR, ridgeL}, 4, 10, Colour::darker(Palette::SHINGLE_DARK, 0.3), 0.7);
    stroke(c, {ridgeL, ridgeR}, 1.4, Colour::lighter(Palette::SHINGLE, 0.4));
    // Placed from the projected ridge, so it moves with the roof: 5 units above the ridge's end
    // and 3 below it.
    chimney(c, ridgeR.x - 8, ridgeR.y - 5, ridgeR.y + 3);
}

void BuildingDrawer::church(Canvas& c)
{
    const double x0 = 13, x1 = 41, xm = 27, y0 = 41, y1 = 59, apex = 29, d = 22;
    BoardKit::softShadow(c, 38, 57, 27, 8, 0.4);
    const std::vector<Point> side{P(x1, y0, 0), P(x1, y1, 0), P(x1, y1, d), P(x1, y0, d)};
    Facade::face(c, side, Palette::CREAM_SHADE, Colour::darker(Palette::CREAM_SHADE, 0.2), INK);
    for (const double z : {7.0, 15.0}) {
        const Point w = P(x1, 45, z);
        c.line(0.9, INK);
        c.fill(0x5B6FB5);
        // The right edge is raised by 1.7, so the window slants with the wall as it recedes.
        c.polygon({{w.x, w.y}, {w.x + 2.4, w.y - 1.7}, {w.x + 2.4, w.y + 6.3}, {w.x, w.y + 8}});
        c.end();
        c.noLine();
    }
    Facade::face(c, {P(x0 - 1.5, y0 + 1, 0), P(xm, apex - 1, 0), P(xm, apex - 1, d + 1), P(x0 - 1.5, y0 + 1, d + 1)},
                 Palette::SLATE_DARK, Colour::darker(Palette::SLATE_DARK, 0.3), INK);
    const std::vector<Point> roofPlane{P(x1 + 1.5, y0 + 1, 0), P(x1 + 1.5, y0 + 1, d + 1), P(xm, apex - 1, d + 1),
                                       P(xm, apex - 1, 0)};
    Facade::face(c, roofPlane, Palette::SLATE_LIGHT, Palette::SLATE, INK);
    Facade::shingles(c, roofPlane, 4, 8, Palette::SLATE_DARK, 0.7);

    // The steeple rises from behind the front gable.
    const double tx0 = 23.5, tx1 = 30.5, tTop = 17;
    Facade::face(c, {{tx1, tTop}, P(tx1, tTop, 5), P(tx1, apex + 2, 5), {tx1, apex + 2}}, Palette::CREAM_SHADE,
                 Colour::darker(Palette::CREAM_SHADE, 0.25), INK);
    // The tower goes down to y = 31, past the gable's peak at 29. The front wall and its ink edge
    // are drawn later and cover the tower's foot.
    Facade::face(c, {{tx0, tTop}, {tx1, tTop}, {tx1, apex + 2}, {tx0, apex + 2}}, 0xFFFFFF, Palette::CREAM, INK);
    c.line(0.9, INK);
    c.fill(0x2B2B35);
    c.polygon({{25.3, 26}, {25.3, 21.5}, {27, 19.6}, {28.7, 21.5}, {28.7, 26}});
    c.end();
    c.fill(0xE1A62C);
    c.polygon({{26, 24.8}, {26.3, 22.6}, {27, 21.9}, {27.7, 22.6}, {28, 24.8}});
    c.end();
    c.noLine();
    Facade::face(c, {{tx1 + 1, tTop}, {27, 5.5}, P(tx1 + 1, tTop, 5.5)}, Palette::SLATE, Palette::SLATE_DARK, INK);
    Facade::face(c, {{tx0 - 1, tTop}, {27, 5.5}, {tx1 + 1, tTop}}, Palette::SLATE_LIGHT, Palette::SLATE, INK);
    // Both bars of the cross are drawn in ink before either is drawn in gold. Finishing one bar at
    // a time would leave the second bar's ink cutting across the first one's gold.
    stroke(c, {{27, 6}, {27, 0.8}}, 2.6, INK);
    stroke(c, {{24.8, 2.6}, {29.2, 2.6}}, 2.6, INK);
    stroke(c, {{27, 6}, {27, 0.8}}, 1, 0xF8D978);
    stroke(c, {{24.8, 2.6}, {29.2, 2.6}}, 1, 0xF8D978);

    const std::vector<Point> front{{x0, y1}, {x0, y0}, {xm, apex}, {x1, y0}, {x1, y1}};
    Facade::face(c, front, 0xFFFFFF, Palette::CREAM, INK);
    // The seams follow the two slopes of the gable. At x = 18.6 the top edge is 41 - 12 * 5.6 / 14
    // = 36.2. The slopes must match the corners of the front polygon.
    boards(c, x0, x1, y1, 2.8, [&](double x) { return x < xm ? y0 - (y0 - apex) * (x - x0) / (xm - x0)
                                                             : apex + (y0 - apex) * (x - xm) / (x1 - xm); },
           Palette::CREAM_SHADE, 0.6);
    stroke(c, {{x0 - 1.5, y0 + 1}, {xm, apex - 1}, {x1 + 1.5, y0 + 1}}, 1.8, INK);
    // Arched door, tall windows and a round window.
    auto arched = [&](double x, double y, double w, double h, std::uint32_t top, std::uint32_t bottom) {
        std::vector<Point> shape{{x, y + h}, {x, y + w / 2}};
        for (const Point& p : arcPoints(x + w / 2, y + w / 2, w / 2, w / 2, std::numbers::pi, 2 * std::numbers::pi, 10)) {
            shape.push_back(p);
        }
        shape.push_back({x + w, y + h});
        c.line(1, INK);
        c.linear({{top, 1, 0}, {bottom, 1, 1}}, {x, y}, {x, y + h});
        c.polygon(shape);
        c.end();
        c.noLine();
    };
    arched(23, 48, 8, 11, 0xD0463A, 0x8A2A22);
    stroke(c, {{27, 48.4}, {27, 59}}, 0.8, 0x5E1A14);
    arched(16, 45, 3.4, 9, 0x8FB4F0, 0x6A3FA3);
    arched(34.6, 45, 3.4, 9, 0x8FB4F0, 0x6A3FA3);
    c.line(1, INK);
    c.radial({{0xFFE38A, 1, 0}, {0xD65A5A, 1, 0.6}, {0x5B4FB5, 1, 1}}, {27, 37}, 3, 3);
    c.circle(27, 37, 2.6);
    c.end();
    c.noLine();
    c.line(1.2, INK);
    c.fill(0xB9B1A3);
    c.rect(21.5, 58.6, 11, 1.6);
    c.end();
    c.noLine();
}

void BuildingDrawer::store(Canvas& c)
{
    const double x0 = 8, x1 = 50, y0 = 38, y1 = 59, d = 13;
    BoardKit::softShadow(c, 36, 58, 30, 7, 0.4);
    // The side wall's top is at 32, well below the false front at 25 and 20.5, so the front hides
    // most of the low roof behind it.
    const std::vector<Point> side{P(x1, y0 - 6, 0), P(x1, y0 - 6, d), P(x1, y1, d), P(x1, y1, 0)};
    Facade::face(c, side, 0xA9773F, 0x7D552B, INK);
    Facade::courses(c, side, 8, 0x5E3E1E, 0.55, 0.7);
    Facade::face(c, {P(x1, y0 - 6, 0), P(x1, y0 - 6, d), P(x1 - 12, y0 - 8, d), P(x1 - 12, y0 - 8, 0)}, Palette::SHINGLE,
                 Palette::SHINGLE_DARK, INK);

    // The tall false front with its cornice.
    const std::vector<Point> front{{x0, y1}, {x0, 25}, {20, 25}, {20, 20.5}, {38, 20.5}, {38, 25}, {x1, 25}, {x1, y1}};
    Facade::face(c, front, 0xD9A766, 0xB07B3F, INK);
    // courses() reads four corners, so it gets the plain rectangle below y = 25 instead of the
    // eight-point front. The raised middle part stays without lines.
    Facade::courses(c, {{x0, 25}, {x1, 25}, {x1, y1}, {x0, y1}}, 10, 0x8A5A2B, 0.45, 0.7);
    stroke(c, {{x0 - 0.5, 25.6}, {20.5, 25.6}}, 1.6, 0x6B3F1E);
    stroke(c, {{37.5, 25.6}, {x1 + 0.5, 25.6}}, 1.6, 0x6B3F1E);
    stroke(c, {{19.5, 21}, {38.5, 21}}, 1.6, 0x6B3F1E);
    // The sign: a painted apple on green.
    c.line(1.1, INK);
    c.fill(0x2F5D3A);
    c.rect(15, 26.8, 28, 7.4);
    c.end();
    c.line(0.8, Palette::CREAM);
    c.rect(16.2, 28, 25.6, 5);
    c.noLine();
    c.fill(0xD93A2B);
    c.circle(29, 30.8, 2.1);
    c.end();
    c.fill(0xFFFFFF, 0.6);
    c.circle(28.3, 30, 0.6);
    c.end();
    c.fill(Palette::LEAF_LIGHT);
    c.ellipse(30.4, 28.5, 1.4, 0.7);
    c.end();
    c.line(0.8, Palette::CREAM, 0.9);
    for (const double x : {18.5, 21.5, 35.5, 38.5}) {
        c.moveTo(x, 29.5);
        c.lineTo(x + 1.6, 32);
    }
    c.noLine();

    // Shop window full of goods, and the door.
    Facade::window(c, 11, 44, 19, 10, 0x6B3F1E, false);
    for (int k = 0; k < 6; ++k) {
        const std::uint32_t jar[] = {0xD93A2B, 0xF2C14E, 0x6FA83C, 0xE67E22, 0x7D5BA6, 0x3E8FB8};
        c.line(0.6, INK, 0.8);
        c.fill(jar[k]);
        // Three jars to a row in two rows: the remainder picks the column and the whole-number
        // division the row. Jar 4 lands in the middle of the lower row, at (18.2, 49.9). The
        // colour table needs an entry for each pass of the loop.
        c.roundRect(12.2 + (k % 3) * 6, 45.5 + (k / 3) * 4.4, 3.8, 3.2, 1);
        c.end();
    }
    c.noLine();
    Facade::door(c, 34, 44, 8, 15, 0x6B3F1E, 0x4A2A12);
    Facade::window(c, 35.3, 45.3, 5.4, 5, 0x6B3F1E, false);
    // A striped awning with a scalloped edge.
    const double ay0 = 37.5, ay1 = 42.5;
    for (int k = 0; k < 8; ++k) {
        const double u0 = k / 8.0, u1 = (k + 1) / 8.0;
        c.fill(k % 2 ? 0xF6F1E6 : 0xC8322B);
        c.polygon({{10 + 38 * u0, ay0}, {10 + 38 * u1, ay0}, {8 + 42 * u1, ay1}, {8 + 42 * u0, ay1}});
        c.end();
        c.fill(k % 2 ? 0xF6F1E6 : 0xC8322B);
        // Each stripe is 5.25 wide at the bottom and its circle 5.2 across, so the scallops nearly
        // touch. The upper half of a circle disappears into its own stripe.
        c.circle(8 + 42 * (u0 + u1) / 2, ay1, 2.6);
        c.end();
    }
    c.fill(0x000000, 0.18);
    c.polygon({{8, ay1}, {50, ay1}, {50, ay1 + 2.6}, {8, ay1 + 2.6}});
    c.end();
    c.line(1.2, INK);
    // The outline leaves the lower edge open, so no straight line cuts through the scallops.
    c.polyline({{8, ay1}, {10, ay0}, {48, ay0}, {50, ay1}});
    c.noLine();
    // The boardwalk, and a barrel by the door.
    Facade::face(c, {{6, 58.4}, {52, 58.4}, {52, 60.6}, {6, 60.6}}, 0x9C7446, 0x6E4E2C, INK);
    c.line(1.1, INK);
    c.linear({{0x8A5A2B, 1, 0}, {0xC08A52, 1, 0.35}, {0x6B4220, 1, 1}}, {44, 0}, {50, 0});
    // The barrel ends at 58.6, just below the boardwalk's upper edge at 58.4, so it has to be
    // drawn after the boardwalk to stand on it.
    c.roundRect(44, 51, 6, 7.6, 1.6);
    c.end();
    stroke(c, {{44.2, 53}, {49.8, 53}}, 0.8, 0x3F3F3F);
    stroke(c, {{44.2, 56.6}, {49.8, 56.6}}, 0.8, 0x3F3F3F);
}

void BuildingDrawer::splitLevel(Canvas& c)
{
    const House tall{7, 31, 32, 59, 16, 11, Palette::PAINT_TAN, Colour::darker(Palette::PAINT_TAN, 0.2),
                     Palette::SHINGLE, Palette::SHINGLE_DARK, true};
    const House low{31, 55, 44, 59, 14, 8, 0xE3CFA4, Colour::darker(0xE3CFA4, 0.2), Palette::SHINGLE,
                    Palette::SHINGLE_DARK, true};
    BoardKit::softShadow(c, 34, 57, 30, 8, 0.4);
    sideWall(c, tall);
    sideWall(c, low);
    // The low wing is finished, roof included, before the tall front is drawn. Its roof hangs over
    // to x = 28.5, and the tall front, which ends at 31, then covers that overhang. The tall roof
    // goes last, over everything.
    frontWall(c, low);
    // Garage door with its panels.
    c.line(1.1, INK);
    c.linear({{0xFFFFFF, 1, 0}, {0xD9D6CF, 1, 1}}, {36, 48}, {36, 59});
    c.rect(35.5, 48.5, 15, 10.5);
    c.end();
    c.line(0.6, 0x8E8A80, 0.9);
    for (double y = 51; y < 59; y += 2.6) {
        c.moveTo(35.5, y);
        c.lineTo(50.5, y);
    }
    c.noLine();
    roof(c, low, 3);
    frontWall(c, tall);
    Facade::window(c, 11, 35.5, 6, 5.5, Palette::TRIM);
    Facade::window(c, 21, 35.5, 6, 5.5, Palette::TRIM);
    Facade::window(c, 11, 47, 6, 5.5, Palette::TRIM);
    Facade::door(c, 21, 47, 5.5, 12, 0x6B3F1E, Palette::TRIM);
    Facade::face(c, {{19.5, 58.3}, {28, 58.3}, {28, 60.2}, {19.5, 60.2}}, 0xB9B1A3, 0x8E877B, INK);
    roof(c, tall, 4);
}

} // namespace zozizav
