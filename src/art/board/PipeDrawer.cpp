/*
 * Paints the pipe pieces and their states on a tile: finished, as a blueprint, under construction
 * and cracked. A piece is turned into two open sides, those into a PipePath, and the shapes are
 * then laid out by distance s along the path and offset across it, so that straights and bends
 * share the same code. Flanges and tanks are drawn in one fixed position and turned about the
 * tile's centre instead. No state is kept between calls, and random detail comes from seeds built
 * from the arguments. Painting order matters throughout, since later shapes hide the ends and
 * edges of earlier ones.
 */
#include "art/board/PipeDrawer.hpp"

#include "art/board/BoardKit.hpp"
#include "art/board/Palette.hpp"
#include "art/kit/Colour.hpp"
#include "art/kit/Rng.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zozizav {

using platform::Point;

namespace {

constexpr double C = PipePath::HALF;
constexpr double L = PipePath::TILE;
constexpr double R = PipeDrawer::RADIUS;
constexpr double FW = PipeDrawer::FLANGE_DEPTH;
constexpr double FL = PipeDrawer::FLANGE;
// Towards the light, top left.
const Point LIGHT{-std::numbers::sqrt2 / 2, -std::numbers::sqrt2 / 2};

// How far across the pipe a highlight sits, from -1 to 1 along the normal. A straight pipe's
// normal is vertical or horizontal, giving 1.8 * 0.707 = 1.27, clamped to a full 1; on a bend the
// value passes smoothly through 0 where the normal stands square to the light. Flipping the normal
// flips the sign too, so the offset still goes towards the light.
double towardLight(const PipePath::Sample& s)
{
    return std::clamp(1.8 * (s.normal.x * LIGHT.x + s.normal.y * LIGHT.y), -1.0, 1.0);
}

// The quarter turns that carry the left side onto each side.
double sideTurn(int side)
{
    // Follows the side numbers 0 left, 1 up, 2 right, 3 down: positive angles turn clockwise on
    // the screen, so 90 carries the left side to the top.
    return side * 90.0;
}

// Symmetrical about 0.5, so it does not matter which wall the path's normal points at.
std::vector<Canvas::Stop> pipeStops()
{
    return {{Palette::PIPE_DARK, 1, 0},
            {Palette::PIPE_MID, 1, 0.24},
            {Palette::PIPE_LIGHT, 1, 0.5},
            {Palette::PIPE_MID, 1, 0.76},
            {Palette::PIPE_DARK, 1, 1}};
}

// Fills the current path with the pipe's rounded shading, across the path.
void pipeShading(Canvas& c, const PipePath& path)
{
    if (path.isBend()) {
        // The bend's centre is the corner its two ends share.
        const Point a = PipePath::midpoint(path.from()), b = PipePath::midpoint(path.to());
        // Left and right midpoints hold the x of a tile edge, up and down midpoints the y. For
        // sides 1 and 2 this takes x from the right side and y from the top, which gives the top
        // right corner.
        const Point corner{(path.from() % 2 == 0) ? a.x : b.x, (path.from() % 2 == 1) ? a.y : b.y};
        const double outer = C + R;
        // A radial gradient starts at the corner, but the pipe only at radius C - R, so the stops
        // are squeezed into the part from there to the outer wall. The middle stop becomes C / (C
        // + R), which is radius C, the bend's centreline.
        const double in = (C - R) / outer;
        const double span = 1 - in;
        c.radial({{Palette::PIPE_DARK, 1, in},
                  {Palette::PIPE_MID, 1, in + span * 0.24},
                  {Palette::PIPE_LIGHT, 1, in + span * 0.5},
                  {Palette::PIPE_MID, 1, in + span * 0.76},
                  {Palette::PIPE_DARK, 1, 1}},
                 corner, outer, outer);
    } else {
        // One sample is enough for a straight pipe, because a linear gradient does not change
        // along its length.
        const auto s = path.at(0);
        c.linear(pipeStops(), {s.p.x + s.normal.x * R, s.p.y + s.normal.y * R},
                 {s.p.x - s.normal.x * R, s.p.y - s.normal.y * R});
    }
}

// Half-width of the flange at s, or 0 away from both ends. The extra 0.6 takes in the flange's
// outline.
double flangeAt(double s, double length)
{
    return (s < FW + 0.6 || s > length - FW - 0.6) ? FL : 0;
}

} // namespace

// The order matters as well as the pair: the first side is where s is 0, so build welds from there
// towards the second. Bend n joins side n to the next one round, with Bend3 wrapping from 3 to 0.
std::pair<int, int> PipeDrawer::sides(Piece piece)
{
    switch (piece) {
    case Piece::Horizontal:
    case Piece::HorizontalReservoir: return {0, 2};
    case Piece::Vertical:
    case Piece::VerticalReservoir: return {1, 3};
    case Piece::Bend0: return {0, 1};
    case Piece::Bend1: return {1, 2};
    case Piece::Bend2: return {2, 3};
    case Piece::Bend3: return {3, 0};
    }
    // Reached only by a value outside the named pieces, which is then treated as a horizontal
    // pipe.
    return {0, 2};
}

bool PipeDrawer::opens(Piece piece, int side)
{
    const auto [a, b] = sides(piece);
    return side == a || side == b;
}

bool PipeDrawer::isReservoir(Piece piece)
{
    return piece == Piece::HorizontalReservoir || piece == Piece::VerticalReservoir;
}

// Half-width of the tank at s, 0 at its tips and beyond. Within a dome d falls from 1 at the tip
// to 0 at the joint and the width follows an ellipse: halfway, d is 0.5 and the width 0.87 of
// TANK_RADIUS. FillAnimator takes the wall off this same profile to shape the gas, so both change
// together.
double PipeDrawer::tankProfile(double s)
{
    if (s <= TANK_START || s >= TANK_END) {
        return 0;
    }
    double d = 0;
    if (s < TANK_START + TANK_DOME) {
        d = (TANK_START + TANK_DOME - s) / TANK_DOME;
    } else if (s > TANK_END - TANK_DOME) {
        d = (s - (TANK_END - TANK_DOME)) / TANK_DOME;
    }
    // The floor at 0 keeps a rounding error in d from putting a negative number under the root.
    return TANK_RADIUS * std::sqrt(std::max(0.0, 1 - d * d));
}

void PipeDrawer::shadow(Canvas& c, Piece piece)
{
    const auto [a, b] = sides(piece);
    const PipePath path(a, b);
    std::vector<Point> line;
    // Runs 12 past both ends so that the shadow does not stop short at the joint with the next
    // tile.
    for (const auto& s : path.samples(-12, path.length() + 12, 2)) {
        line.push_back({s.p.x + 2.5, s.p.y + 3.5});
    }
    BoardKit::strokeShadow(c, line, 2 * R - 1, 0.34);
    if (isReservoir(piece)) {
        // Starts 0.8 of a dome in from each tip. There d is 0.2 and the tank has 0.98 of its full
        // width, so a stroke of constant width fits.
        const auto s0 = path.at(TANK_START + TANK_DOME * 0.8), s1 = path.at(TANK_END - TANK_DOME * 0.8);
        BoardKit::strokeShadow(c, {{s0.p.x + 2.5, s0.p.y + 3.5}, {s1.p.x + 2.5, s1.p.y + 3.5}},
                               2 * TANK_RADIUS - 3, 0.3);
    }
}

// Leaves the pipe without flanges; its wall lines stop just under where those will go, so the
// flanges have to be painted afterwards to cover the ends.
void PipeDrawer::body(Canvas& c, const PipePath& path)
{
    const double len = path.length();
    // The fill goes without an outline, which would otherwise draw a line across the pipe at each
    // open end. The walls are stroked on their own below.
    c.noLine();
    pipeShading(c, path);
    c.polygon(BoardKit::ribbon(path, -3, len + 3, [](double) { return R; }));
    c.end();

    // The core shadow away from the light.
    c.line(2.6, Palette::PIPE_DARK, 0.35);
    // The minus sign puts this on the side away from the light, opposite the shine, which uses the
    // same function with a plus.
    c.polyline(BoardKit::offsetLine(path, FW, len - FW, [&](double s) { return -6.2 * towardLight(path.at(s)); }));
    c.line(1.6, Palette::INK_METAL);
    c.polyline(BoardKit::offsetLine(path, FW - 1, len - FW + 1, [](double) { return R; }));
    c.polyline(BoardKit::offsetLine(path, FW - 1, len - FW + 1, [](double) { return -R; }));
    c.noLine();
    shine(c, path, false, 0.85);
}

// Used twice: by body at 0.85, and by fittings over the gas at a lower alpha. With `tank` set, the
// middle stretch and the weld seam are left out, because in fittings the tank is already painted
// and they would run across it. When body draws a reservoir it passes false, as the tank then
// covers them.
void PipeDrawer::shine(Canvas& c, const PipePath& path, bool tank, double alpha)
{
    const double len = path.length();
    auto offset = [&](double s) { return 4.6 * towardLight(path.at(s)); };
    c.line(2, Palette::PIPE_SHINE, alpha);
    if (tank) {
        // The tank has its own shine; only the pipe's stubs show.
        c.polyline(BoardKit::offsetLine(path, FW + 1, TANK_START + 1, offset));
        c.polyline(BoardKit::offsetLine(path, TANK_END - 1, len - FW - 1, offset));
        c.noLine();
        return;
    }
    c.polyline(BoardKit::offsetLine(path, FW + 1, len - FW - 1, offset));

    // A weld seam halfway.
    const auto mid = path.at(len / 2);
    c.line(1, Palette::INK_METAL, 0.5);
    c.moveTo(mid.p.x + mid.normal.x * R, mid.p.y + mid.normal.y * R);
    c.lineTo(mid.p.x - mid.normal.x * R, mid.p.y - mid.normal.y * R);
    c.line(0.9, Palette::PIPE_SHINE, 0.55);
    // The same seam again, 1.3 further along the path and 1 shorter at each wall, so the dark line
    // gets a bright edge that stays inside the outline. Using the tangent keeps this right on
    // bends.
    c.moveTo(mid.p.x + mid.tangent.x * 1.3 + mid.normal.x * (R - 1),
             mid.p.y + mid.tangent.y * 1.3 + mid.normal.y * (R - 1));
    c.lineTo(mid.p.x + mid.tangent.x * 1.3 - mid.normal.x * (R - 1),
             mid.p.y + mid.tangent.y * 1.3 - mid.normal.y * (R - 1));
    c.noLine();
}

// Drawn as if on the left side and turned about the tile's centre, so all four sides share one set
// of coordinates.
void PipeDrawer::flange(Canvas& pen, int side)
{
    Canvas c = pen.rotated(sideTurn(side), C, C);
    c.noLine();
    c.linear({{Palette::FLANGE_DARK, 1, 0},
              {Palette::FLANGE_LIGHT, 1, 0.3},
              {Palette::FLANGE, 1, 0.6},
              {Palette::FLANGE_DARK, 1, 1}},
             {0, C - FL}, {0, C + FL});
    c.rect(-3, C - FL, FW + 3, 2 * FL);
    c.end();
    // A lip on its inner face.
    c.line(1, Palette::FLANGE_LIGHT, 0.8);
    c.moveTo(FW - 1.2, C - FL + 1.5);
    c.lineTo(FW - 1.2, C + FL - 1.5);
    c.line(1.6, Palette::INK_METAL);
    // Left open at x -3, so that no outline falls on the tile's edge, where the next piece's
    // flange joins on.
    c.polyline({{-3, C - FL}, {FW, C - FL}, {FW, C + FL}, {-3, C + FL}});
    c.noLine();
    for (const double y : {C - FL + 3.3, C + FL - 3.3}) {
        c.fill(Palette::INK_METAL);
        c.circle(2.2, y, 1.55);
        c.end();
        c.fill(Palette::FLANGE_LIGHT);
        c.circle(1.8, y - 0.5, 0.55);
        c.end();
    }
}

// Built for a horizontal tank. The upright one turns by -90 and not 90, because that carries the
// lit upper edge to the left, towards the light, where 90 would put it on the right.
void PipeDrawer::tank(Canvas& pen, Piece piece)
{
    const bool vertical = piece == Piece::VerticalReservoir;
    Canvas c = vertical ? pen.rotated(-90, C, C) : pen;
    const double top = C - TANK_RADIUS, bottom = C + TANK_RADIUS;

    std::vector<Point> outline;
    // Goes out along one wall and back along the other to make a closed shape. The 1e-9 keeps the
    // final step in the loop should the additions drift slightly past the end.
    for (double s = TANK_START; s <= TANK_END + 1e-9; s += 0.5) {
        outline.push_back({s, C - tankProfile(s)});
    }
    for (double s = TANK_END; s >= TANK_START - 1e-9; s -= 0.5) {
        outline.push_back({s, C + tankProfile(s)});
    }

    c.noLine();
    c.linear({{Palette::TANK_DARK, 1, 0},
              {Palette::TANK_LIGHT, 1, 0.2},
              {Palette::TANK, 1, 0.5},
              {Colour::mix(Palette::TANK, Palette::TANK_DARK, 0.55), 1, 0.82},
              {Palette::TANK_DARK, 1, 1}},
             {0, top}, {0, bottom});
    c.polygon(outline);
    c.end();

    // The domes darken towards their tips.
    for (const bool start : {true, false}) {
        const double tip = start ? TANK_START : TANK_END;
        const double joint = start ? TANK_START + TANK_DOME : TANK_END - TANK_DOME;
        std::vector<Point> dome;
        // The outline has to run in rising s for both domes, while the gradient below runs from
        // tip to joint, which is falling s for the second dome. Hence the two pairs of bounds.
        const double lo = std::min(tip, joint), hi = std::max(tip, joint);
        for (double s = lo; s <= hi + 1e-9; s += 0.5) {
            dome.push_back({s, C - tankProfile(s)});
        }
        for (double s = hi; s >= lo - 1e-9; s -= 0.5) {
            dome.push_back({s, C + tankProfile(s)});
        }
        // Fades to alpha 0 at the joint, so the dome passes into the barrel without a visible
        // edge.
        c.linear({{Palette::TANK_DARK, 0.55, 0}, {Palette::TANK_DARK, 0, 1}}, {tip, C}, {joint, C});
        c.polygon(dome);
        c.end();
    }
    c.line(1.6, Palette::INK_METAL);
    c.polygon(outline);
    c.noLine();
    // Gets the unturned pen, since tankFittings makes the -90 turn itself; handing it `c` would
    // turn an upright tank's fittings twice.
    tankFittings(pen, piece);
}

// Kept apart from tank so that fittings can lay these details over the gas without painting the
// tank's shell over it.
void PipeDrawer::tankFittings(Canvas& pen, Piece piece)
{
    const bool vertical = piece == Piece::VerticalReservoir;
    Canvas c = vertical ? pen.rotated(-90, C, C) : pen;
    const double top = C - TANK_RADIUS, bottom = C + TANK_RADIUS;

    // Seams with rivets.
    for (const double x : {TANK_START + TANK_DOME, TANK_END - TANK_DOME}) {
        c.line(1.2, Palette::TANK_DARK, 0.8);
        c.moveTo(x, top + 0.8);
        c.lineTo(x, bottom - 0.8);
        c.noLine();
        for (const double y : {top + 4.0, top + 10.5, bottom - 10.5, bottom - 4.0}) {
            c.fill(Palette::TANK_DARK);
            c.circle(x + 1.6, y, 0.95);
            c.end();
            c.fill(Palette::TANK_LIGHT);
            c.circle(x + 1.35, y - 0.35, 0.4);
            c.end();
        }
    }
    c.line(2.2, 0xFFD9BF, 0.75);
    c.moveTo(TANK_START + TANK_DOME - 2, top + 5.2);
    c.lineTo(TANK_END - TANK_DOME + 2, top + 5.2);
    c.noLine();

    // A hazard label and a pressure gauge, upright whatever the tank's turn.
    const Point label = c.map(21.5, C + 1), gauge = c.map(43.5, C + 1);
    Canvas up = pen;
    up.fill(0xF7CB45);
    up.line(1.1, Palette::INK_METAL);
    up.polygon({{label.x, label.y - 6.2}, {label.x + 6.2, label.y}, {label.x, label.y + 6.2}, {label.x - 6.2, label.y}});
    up.end();
    up.noLine();
    up.fill(0xB3261A);
    up.moveTo(label.x, label.y - 3.6);
    up.cubicTo(label.x + 3.2, label.y - 0.6, label.x + 2.6, label.y + 3.2, label.x, label.y + 3.2);
    up.cubicTo(label.x - 2.6, label.y + 3.2, label.x - 2.8, label.y + 0.2, label.x - 1.2, label.y - 1.2);
    up.cubicTo(label.x - 0.9, label.y - 0.1, label.x - 0.2, label.y + 0.1, label.x, label.y - 3.6);
    up.end();

    up.line(1.2, Palette::INK_METAL);
    up.radial({{0xFFFFFF, 1, 0}, {0xE4E9EC, 1, 0.7}, {0xB9C2C8, 1, 1}}, {gauge.x - 1.5, gauge.y - 1.5}, 7, 7);
    up.circle(gauge.x, gauge.y, 5.2);
    up.end();
    up.line(0.8, Palette::INK_METAL, 0.8);
    for (int i = 0; i < 5; ++i) {
        // Five ticks 63 degrees apart, from 144 degrees at the lower left over the top to 396, the
        // lower right, leaving the gap at the bottom of the dial.
        const double a = std::numbers::pi * (0.8 + 0.35 * i);
        up.moveTo(gauge.x + std::cos(a) * 3.6, gauge.y + std::sin(a) * 3.6);
        up.lineTo(gauge.x + std::cos(a) * 4.6, gauge.y + std::sin(a) * 4.6);
    }
    up.line(1.1, 0xC62828);
    up.moveTo(gauge.x, gauge.y);
    up.lineTo(gauge.x + 3.2, gauge.y - 2.4);
    up.noLine();
    up.fill(Palette::INK_METAL);
    up.circle(gauge.x, gauge.y, 1);
    up.end();
}

// Paints from the ground up: shadow, pipe, tank, then the flanges, which hide the ends of the
// pipe's outline.
void PipeDrawer::piece(Canvas& c, Piece piece)
{
    const auto [a, b] = sides(piece);
    const PipePath path(a, b);
    shadow(c, piece);
    body(c, path);
    if (isReservoir(piece)) {
        tank(c, piece);
    }
    flange(c, a);
    flange(c, b);
}

// The last step of a gas fill. It repeats the details of piece without shadow, pipe body or tank
// shell, which would cover the gas just painted.
void PipeDrawer::fittings(Canvas& c, Piece piece)
{
    const auto [a, b] = sides(piece);
    const PipePath path(a, b);
    // Fainter over the gas, as through the pipe's glassy coat.
    shine(c, path, isReservoir(piece), 0.6);
    if (isReservoir(piece)) {
        tankFittings(c, piece);
    }
    flange(c, a);
    flange(c, b);
}

void PipeDrawer::blueprint(Canvas& pen, Piece piece)
{
    const auto [a, b] = sides(piece);
    const PipePath path(a, b);
    const double len = path.length();

    // A sheet of drafting paper, taped down a little askew, one corner folded back.
    Canvas paper = pen.rotated(-2.5, C, C);
    BoardKit::softShadow(pen, 35, 36, 33, 33, 0.25);
    const std::vector<Point> sheet{{3, 3}, {62, 3}, {62, 50}, {50, 62}, {3, 62}};
    paper.line(1.6, 0x0C2236);
    paper.linear({{0x3580C0, 1, 0}, {Palette::PRINT, 1, 0.45}, {Palette::PRINT_DARK, 1, 1}}, {3, 3}, {62, 62});
    paper.polygon(sheet);
    paper.end();
    paper.line(0.6, Palette::PRINT_GRID, 0.28);
    for (double v = 9; v < 60; v += 6.5) {
        paper.moveTo(v, 4.5);
        // Past 50 the lines are cut short for the missing corner, whose edge is where x + y is
        // 112. At v = 54.5 the line ends at 56.5, a sum of 111, so it stops 1 before the edge.
        paper.lineTo(v, v > 50 ? 62 - (v - 50) - 1 : 60.5);
        paper.moveTo(4.5, v);
        paper.lineTo(v > 50 ? 62 - (v - 50) - 1 : 60.5, v);
    }
    paper.noLine();
    paper.fill(0xFFFFFF, 0.12);
    paper.polygon({{5, 4}, {30, 4}, {4, 30}, {4, 5}});
    paper.end();
    // The folded corner shows the paper's paler back.
    paper.line(1.2, 0x0C2236);
    paper.linear({{0x9CC8EC, 1, 0}, {0x5E9BD0, 1, 1}}, {50, 50}, {62, 62});
    paper.polygon({{62, 50}, {50, 50}, {50, 62}});
    paper.end();
    paper.noLine();
    for (const Point tape : {Point{9, 4}, Point{56, 4}}) {
        paper.fill(0xF3E6B8, 0.8);
        paper.polygon({{tape.x - 6, tape.y - 3}, {tape.x + 5, tape.y - 4}, {tape.x + 6, tape.y + 2}, {tape.x - 5, tape.y + 3}});
        paper.end();
    }
    // Continues in the paper's tilted frame, so the drawing lies askew with its sheet.
    Canvas c = paper;

    // The piece in white line.
    c.line(1.5, Palette::PRINT_LINE);
    c.polyline(BoardKit::offsetLine(path, 1.5, len - 1.5, [](double) { return R; }));
    c.polyline(BoardKit::offsetLine(path, 1.5, len - 1.5, [](double) { return -R; }));
    for (const int side : {a, b}) {
        Canvas f = c.rotated(sideTurn(side), C, C);
        f.line(1.3, Palette::PRINT_LINE);
        f.polyline({{2.5, C - FL}, {FW + 1, C - FL}, {FW + 1, C + FL}, {2.5, C + FL}});
    }
    if (isReservoir(piece)) {
        Canvas t = piece == Piece::VerticalReservoir ? c.rotated(-90, C, C) : c;
        std::vector<Point> outline;
        for (double s = TANK_START; s <= TANK_END + 1e-9; s += 0.5) {
            outline.push_back({s, C - tankProfile(s)});
        }
        for (double s = TANK_END; s >= TANK_START - 1e-9; s -= 0.5) {
            outline.push_back({s, C + tankProfile(s)});
        }
        t.line(1.5, Palette::PRINT_LINE);
        // Nearly opaque, so the pipe's walls drawn before it do not show through the tank.
        t.fill(Palette::PRINT, 0.9);
        t.polygon(outline);
        t.end();
        t.line(0.9, Palette::PRINT_LINE, 0.8);
        for (const double x : {TANK_START + TANK_DOME, TANK_END - TANK_DOME}) {
            t.moveTo(x, C - TANK_RADIUS + 1);
            t.lineTo(x, C + TANK_RADIUS - 1);
        }
        t.circle(43.5, C + 1, 4.5);
    }
    // The centreline, dash and dot.
    c.line(0.9, Palette::PRINT_GRID, 0.9);
    for (double s = 3; s < len - 3; s += 7) {
        // Dashes are 4 long in steps of 7; the minimum cuts the last one so that it stays 3 short
        // of the pipe's end.
        const auto p0 = path.at(s), p1 = path.at(std::min(s + 4, len - 3));
        c.moveTo(p0.p.x, p0.p.y);
        c.lineTo(p1.p.x, p1.p.y);
    }
    // Corner ticks and a title block.
    c.line(1, Palette::PRINT_LINE, 0.7);
    c.polyline({{6, 12}, {6, 7}, {11, 7}});
    c.polyline({{6, 52}, {6, 58}, {11, 58}});
    c.line(0.8, Palette::PRINT_LINE, 0.6);
    c.rect(32, 53, 14, 5.5);
    c.moveTo(34, 55.8);
    c.lineTo(44, 55.8);
    c.noLine();
}

// Adds only what surrounds and covers the work: scaffold, cone, blueprint and welding arc. It does
// not draw the finished piece. Frame 0 covers the full length, and at BUILD_FRAMES - 1 progress
// reaches 1, so only scaffold and cone remain. Frames outside that range are clamped.
void PipeDrawer::build(Canvas& c, Piece piece, int frame)
{
    const auto [a, b] = sides(piece);
    const PipePath path(a, b);
    const double len = path.length();
    const double progress = std::clamp(frame / double(BUILD_FRAMES - 1), 0.0, 1.0);
    const double weld = progress * len;
    const bool reservoir = isReservoir(piece);
    auto width = [&](double s) {
        // The widest of pipe, flange and tank at s, with 1.3 more so that the cover hides their
        // outlines too.
        return std::max({R, flangeAt(s, len), reservoir ? tankProfile(s) : 0.0}) + 1.3;
    };

    // Scaffold and a cone where the piece leaves room.
    std::vector<Point> free;
    for (const Point spot : {Point{9, 9}, Point{56, 9}, Point{9, 56}, Point{56, 56}}) {
        double room = 1e9;
        for (const auto& s : path.samples(0, len, 2)) {
            // Room is the distance from the spot to the nearest part of the piece, taken as
            // centreline distance less the half-width there. It does not depend on the frame, so
            // scaffold and cone stay put through the animation.
            room = std::min(room, std::hypot(spot.x - s.p.x, spot.y - s.p.y) - width(s.s));
        }
        if (room > 6.5) {
            free.push_back(spot);
        }
    }
    if (!free.empty()) {
        const Point t = free.front();
        BoardKit::softShadow(c, t.x + 2, t.y + 7, 9, 3, 0.35);
        c.line(1.2, Palette::INK);
        c.fill(Palette::BARK_LIGHT);
        c.rect(t.x - 7, t.y - 6, 14, 3);
        c.end();
        for (const double x : {t.x - 5.5, t.x + 4}) {
            c.fill(Palette::BARK);
            c.rect(x, t.y - 3, 1.8, 9.5);
            c.end();
        }
        c.line(1, Palette::BARK_DARK);
        c.moveTo(t.x - 4.2, t.y + 5.5);
        c.lineTo(t.x + 4.2, t.y - 2);
        c.line(0.6, 0xE8C99A, 0.8);
        c.moveTo(t.x - 6, t.y - 5.2);
        c.lineTo(t.x + 6, t.y - 5.2);
        c.noLine();
    }
    // The scaffold takes the first free spot and the cone the last, so a single free spot gets no
    // cone and the two never share one.
    if (free.size() > 1) {
        const Point k = free.back();
        BoardKit::softShadow(c, k.x + 2, k.y + 6, 7, 2.6, 0.35);
        c.line(1.2, Palette::INK);
        c.fill(0x3A3A3A);
        c.rect(k.x - 5.5, k.y + 4, 11, 2.4);
        c.end();
        c.linear({{Colour::lighter(Palette::CONE, 0.25), 1, 0}, {Palette::CONE, 1, 0.5},
                  {Colour::darker(Palette::CONE, 0.3), 1, 1}},
                 {k.x - 4, 0}, {k.x + 4, 0});
        c.polygon({{k.x - 1.3, k.y - 7}, {k.x + 1.3, k.y - 7}, {k.x + 4.2, k.y + 4}, {k.x - 4.2, k.y + 4}});
        c.end();
        c.noLine();
        c.fill(0xFFFFFF);
        c.polygon({{k.x - 2.4, k.y - 2.5}, {k.x + 2.4, k.y - 2.5}, {k.x + 3, k.y}, {k.x - 3, k.y}});
        c.end();
    }

    if (weld < len) {
        // What is not welded yet shows as its blueprint.
        c.line(1, Palette::PRINT_LINE, 0.85);
        c.fill(Palette::PRINT, 0.94);
        c.polygon(BoardKit::ribbon(path, weld, len + 3, width));
        c.end();
        c.line(0.8, Palette::PRINT_GRID, 0.9);
        // Starts at the next multiple of 7, so the dashes keep their places and are swallowed one
        // by one as the weld advances, instead of sliding along. With weld at 15 the first is at
        // 21.
        for (double s = std::ceil(weld / 7) * 7; s < len - 2; s += 7) {
            const auto p0 = path.at(s), p1 = path.at(std::min(s + 3.5, len));
            c.moveTo(p0.p.x, p0.p.y);
            c.lineTo(p1.p.x, p1.p.y);
        }
        c.noLine();

        // The welding arc and its sparks.
        const auto at = path.at(std::max(weld, 1.0));
        c.radial({{0xFFFFFF, 1, 0}, {Palette::SPARK, 0.9, 0.3}, {Palette::SPARK_HOT, 0.5, 0.6},
                  {Palette::SPARK_HOT, 0, 1}},
                 at.p, 9, 9);
        c.circle(at.p.x, at.p.y, 9);
        c.end();
        // The frame is part of the seed, so the sparks jump from frame to frame, yet a given frame
        // comes out the same each time.
        Rng rng(0x51A7u + unsigned(piece) * 977u + unsigned(frame) * 131u);
        for (int i = 0; i < 8; ++i) {
            const double ang = rng.range(0, 2 * std::numbers::pi);
            const double r0 = rng.range(1.5, 3), r1 = r0 + rng.range(3, 9);
            c.line(i % 3 ? 1.1 : 1.4, i % 2 ? Palette::SPARK : 0xFFFFFF);
            c.moveTo(at.p.x + std::cos(ang) * r0, at.p.y + std::sin(ang) * r0);
            c.lineTo(at.p.x + std::cos(ang) * r1, at.p.y + std::sin(ang) * r1);
        }
        c.noLine();
        for (int i = 0; i < 3; ++i) {
            c.fill(Palette::SPARK_HOT);
            c.circle(at.p.x + rng.range(-7, 7), at.p.y + rng.range(2, 9), rng.range(0.6, 1.1));
            c.end();
        }
    }
}

// Draws a crack starting at `at` on the wall, with `outward` a unit vector pointing away from the
// pipe. `frames` sets the pace: the split first lengthens, then widens over the last three frames,
// while the jet starts just before it is fully long. Lips, split, glint and jet are painted in
// that order.
void PipeDrawer::crackAt(Canvas& pen, Point at, Point outward, double length, int frame, int frames, unsigned seed)
{
    // In the crack's own frame the wall runs along x at y 0 and the pipe lies below it.
    const double turn = std::atan2(outward.x, -outward.y) * 180 / std::numbers::pi;
    Canvas c = pen.translated(at.x, at.y).rotated(turn);
    // With 8 frames this is 5: frame 0 has grow 0.2 and reach 0.44 of the length, frame 4 has full
    // length with widen 0, and frame 7 has widen 1. The minimum of 2 keeps the division sound for
    // very short animations.
    const int growFrames = std::max(2, frames - 3);
    const double grow = std::min(1.0, (frame + 1) / double(growFrames));
    const double widen = std::max(0, frame - growFrames + 1) / 3.0;
    const double reach = length * (0.3 + 0.7 * grow);

    // The split: a narrow tear, widest where it breaks through the wall, with a slight kink.
    Rng rng(seed);
    constexpr int N = 6;
    double kink[N + 1];
    for (int i = 0; i <= N; ++i) {
        // Both ends stay at 0, so the mouth is centred on the given point and the tip lies
        // straight below it.
        kink[i] = (i == 0 || i == N) ? 0 : rng.range(-0.9, 0.9);
    }
    auto width = [&](int i) {
        const double t = double(i) / N;
        // Half-width, 2.6 at the mouth narrowing to 0.6 at the tip before the growth factors scale
        // it.
        return (0.6 + 2.0 * (1 - t) * (1 - t)) * (1 + 0.5 * widen) * (0.5 + 0.5 * grow);
    };
    auto edge = [&](double side, double extra) {
        std::vector<Point> out;
        for (int i = 0; i <= N; ++i) {
            const double y = -0.5 + reach * i / N;
            out.push_back({kink[i] + side * (width(i) + extra), y});
        }
        return out;
    };
    // Down the left edge, round the tip and back up the right edge reversed; without the reversal
    // the polygon would cross itself. `extra` pads it evenly, which gives the dark rim round the
    // split.
    auto lens = [&](double extra) {
        std::vector<Point> out = edge(-1, extra);
        out.push_back({kink[N], reach + 0.8 + extra});
        const auto right = edge(1, extra);
        out.insert(out.end(), right.rbegin(), right.rend());
        return out;
    };

    // The bent metal lips: the torn wall on each side pushed out and catching the light.
    for (const double side : {-1.0, 1.0}) {
        std::vector<Point> lip;
        for (int i = 0; i <= N; ++i) {
            const double y = -0.5 + reach * i / N;
            // The lip is bent most at the mouth and not at all at the tip, and flattens out while
            // the crack is still short.
            const double flare = 1.6 * (1 - double(i) / N) * grow;
            lip.push_back({kink[i] + side * (width(i) + 0.2), y - flare * 0.6});
        }
        for (int i = N; i >= 0; --i) {
            const double y = -0.5 + reach * i / N;
            const double flare = 1.6 * (1 - double(i) / N) * grow;
            lip.push_back({kink[i] + side * (width(i) + 1.4 + flare), y - flare});
        }
        c.line(0.9, Palette::INK_METAL, 0.9);
        c.fill(side < 0 ? Palette::PIPE_SHINE : Palette::PIPE_MID);
        c.polygon(lip);
        c.end();
    }
    c.noLine();
    c.fill(Palette::INK_METAL);
    c.polygon(lens(0.5));
    c.end();
    c.fill(0x050607);
    c.polygon(lens(0));
    c.end();
    // A glint of gas deep in the split once it is through.
    if (grow >= 1) {
        c.fill(Palette::GAS_CORE, 0.55 + 0.1 * widen);
        c.polygon({{kink[1] - 0.5, 0.5}, {kink[1] + 0.5, 0.5}, {kink[3], reach * 0.55}});
        c.end();
    }

    // The jet: a bright, tapered plume out of the wall, with a dark halo so that it reads on grass.
    if (frame >= growFrames - 2) {
        // Builds up over four frames: the first has 0.25 and a jet of 8.75, the fourth 1 and a jet
        // of 17, where it stays.
        const double puff = std::min(1.0, (frame - (growFrames - 2) + 1) / 4.0);
        const double jet = 6 + 11 * puff, mouth = 1.6 + 0.8 * widen;
        const double sway = std::sin(frame * 1.7) * 0.9;
        // `grow_` pads the plume's outline and is unrelated to the crack's `grow`. The wider copy
        // is painted first as the halo, then the bright one over it.
        auto plume = [&](double grow_) {
            return std::vector<Point>{{-mouth - grow_, 0.5},
                                      {-mouth * 2.2 - grow_ + sway, -jet * 0.55},
                                      {sway * 1.5, -jet - grow_},
                                      {mouth * 2.2 + grow_ + sway, -jet * 0.55},
                                      {mouth + grow_, 0.5}};
        };
        c.linear({{Palette::GAS_EDGE, 0.7, 0}, {Palette::GAS_EDGE, 0, 1}}, {0, 0}, {0, -jet - 2});
        c.polygon(plume(1.4));
        c.end();
        c.linear({{0xFFFFFF, 0.95, 0}, {Palette::GAS_GLOW, 0.85, 0.35}, {Palette::GAS_CORE, 0.55, 0.75},
                  {Palette::GAS_CORE, 0, 1}},
                 {0, 0}, {0, -jet});
        c.polygon(plume(0));
        c.end();
        for (int i = 0; i < 2; ++i) {
            // At full strength the two puffs sit 16.45 and 22.4 out from the wall, the first near
            // the jet's tip and the second beyond it.
            const double d = jet * (0.85 + 0.35 * i) + puff * 2;
            const double r = 2.2 + 1.3 * i;
            const Point q{sway * 2 + (i ? 2.0 : -1.5), -d};
            c.radial({{Palette::GAS_GLOW, 0.7 * puff, 0}, {Palette::GAS_CORE, 0.45 * puff, 0.55},
                      {Palette::GAS_CORE, 0, 1}},
                     q, r, r);
            c.circle(q.x, q.y, r);
            c.end();
        }
    }
}

// Places the crack on a bend's outer wall, or on the wall facing `side` of a straight piece, where
// side 1 of a plain pipe gives (C, C - R). For a straight, pass a side the piece does not open on,
// since the point would otherwise lie inside the pipe. On a bend `side` only alters the seed.
void PipeDrawer::crack(Canvas& c, Piece piece, int side, int frame)
{
    const auto [a, b] = sides(piece);
    const PipePath path(a, b);
    Point at, outward;
    if (path.isBend()) {
        const auto mid = path.at(path.length() / 2);
        const Point pa = PipePath::midpoint(a), pb = PipePath::midpoint(b);
        const Point corner{(a % 2 == 0) ? pa.x : pb.x, (a % 2 == 1) ? pa.y : pb.y};
        const double d = std::hypot(mid.p.x - corner.x, mid.p.y - corner.y);
        // From the shared corner through the bend's middle points straight out of the outer wall.
        // The distance is the centreline's radius, so it is not 0.
        outward = {(mid.p.x - corner.x) / d, (mid.p.y - corner.y) / d};
        at = {mid.p.x + outward.x * R, mid.p.y + outward.y * R};
    } else {
        const double reach = isReservoir(piece) ? TANK_RADIUS : R;
        const Point in = PipePath::inward(side);
        outward = {-in.x, -in.y};
        at = {C + outward.x * reach, C + outward.y * reach};
    }
    crackAt(c, at, outward, isReservoir(piece) ? 16 : 13, frame, CRACK_FRAMES,
            0xC4ACu + unsigned(piece) * 31u + unsigned(side) * 7u);
}

// A longer scene that paints the whole piece first and then the crack over it, so the caller need
// not have drawn the piece.
void PipeDrawer::cracking(Canvas& c, Piece p, int frame)
{
    piece(c, p);
    const auto [a, b] = sides(p);
    const PipePath path(a, b);
    const auto mid = path.at(path.length() / 2);
    Point outward = path.isBend() ? Point{} : PipePath::inward(1);
    if (path.isBend()) {
        const Point pa = PipePath::midpoint(a), pb = PipePath::midpoint(b);
        const Point corner{(a % 2 == 0) ? pa.x : pb.x, (a % 2 == 1) ? pa.y : pb.y};
        const double d = std::hypot(mid.p.x - corner.x, mid.p.y - corner.y);
        outward = {(mid.p.x - corner.x) / d, (mid.p.y - corner.y) / d};
    } else {
        outward = {-outward.x, -outward.y};
    }
    const Point at{mid.p.x + outward.x * R, mid.p.y + outward.y * R};
    // The crack holds at its last frame while the puffs below keep moving for the rest of the
    // animation.
    crackAt(c, at, outward, 13, std::min(frame, CRACK_FRAMES - 1), CRACK_FRAMES, 0xB0B0u + unsigned(p));
    // Past the crack's growth the gas jets out and tugs the pipe's shine.
    if (frame >= CRACK_FRAMES - 2) {
        // Rises to exactly 1 at frame CRACKING_FRAMES - 1. By then the furthest puff, i = 3, has
        // drifted to 5 + 13.5 + 4 = 22.5 from the wall and grown to a radius of 7.
        const double t = (frame - (CRACK_FRAMES - 2) + 1) / double(CRACKING_FRAMES - CRACK_FRAMES + 2);
        for (int i = 0; i < 4; ++i) {
            const double d = 5 + i * 4.5 + t * 4;
            const double r = 2.2 + i * 1.1 + t * 1.5;
            const Point q{at.x + outward.x * d + std::sin(frame * 1.3 + i) * 1.5,
                          at.y + outward.y * d + std::cos(frame * 1.1 + i) * 1.5};
            c.radial({{Palette::GAS_GLOW, 0.45, 0}, {Palette::GAS_CORE, 0.32, 0.6}, {Palette::GAS_CORE, 0, 1}}, q,
                     r, r);
            c.circle(q.x, q.y, r);
            c.end();
        }
    }
}

} // namespace zozizav
