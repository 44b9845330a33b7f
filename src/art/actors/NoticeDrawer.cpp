/*
 * Draws two animated paper notices from primitive shapes, as pure functions of a frame number with
 * no state kept between calls. The helpers at the top build a paper sheet and the props laid on
 * it. The fine turns one pose per frame into a pen rotated and scaled about the ticket's middle,
 * then draws its still layer, its moving layer and its stamp through that pen. The injunction
 * draws its sheet and hourglass through a pen squashed by how far the order has unfolded, then the
 * gavel through the plain pen so that it keeps its shape.
 */
#include "art/actors/NoticeDrawer.hpp"

#include "art/actors/ActorKit.hpp"
#include "art/actors/ActorPalette.hpp"
#include "art/kit/Colour.hpp"

#include <cmath>
#include <numbers>

namespace zozizav {

using K = ActorKit;
using P = ActorPalette;
using platform::Point;

namespace {

constexpr double PI = std::numbers::pi;
constexpr std::uint32_t INK = P::PAPER_INK;

/// Lines of small print: bars, not letters.
void print(Canvas& c, double x, double y, double w, int lines, double gap = 11)
{
    for (int i = 0; i < lines; ++i) {
        // The last bar is cut to 55% of w, like the end of a paragraph. The others vary between
        // 64% and 100% by a fixed sine of their index, so the pattern is the same in each frame
        // and does not flicker.
        const double len = w * (i == lines - 1 ? 0.55 : 0.82 + 0.18 * std::sin(i * 2.7));
        K::stroke(c, {{x, y + i * gap}, {x + len, y + i * gap}}, 3.2, 0xB8AE98);
    }
}

// The kind decides the outline, the width of the header band, and whether the sheet gets a turned
// corner or a tear-off line.
enum class Paper { Ticket, Order };

/// The outline of a notice: a ticket with notched sides and a torn stub, or an order
/// with a folded corner.
void paperPath(Canvas c, Paper kind, double x, double y, double w, double h)
{
    constexpr double r = 8;
    if (kind == Paper::Ticket) {
        // The notches sit 74% of the way down. sheet() draws its tear-off line at the same
        // fraction, so the two must change together.
        const double ny = y + h * 0.74, nr = 9;
        c.moveTo(x + r, y);
        c.lineTo(x + w - r, y);
        c.arc(x + w - r, y + r, r, -PI / 2, 0);
        c.lineTo(x + w, ny - nr);
        // The angle runs backwards, from straight up through left to straight down, so the arc
        // bites into the paper instead of bulging out of it. The notch on the other edge does the
        // same through the right.
        c.arc(x + w, ny, nr, -PI / 2, -1.5 * PI);
        c.lineTo(x + w, y + h);
        const int teeth = 16;
        for (int i = 1; i <= teeth; ++i) {
            // The bottom edge is walked from right to left in 16 steps. At w = 330 each step is
            // 20.625 wide.
            const double tx = x + w - w * i / teeth;
            // For odd i the middle of the step stays on the bottom edge; for even i it rises 5
            // above it. Every second step is thus a small V cut, and none hangs below the sheet's
            // height.
            c.lineTo(tx + w / teeth / 2, y + h + (i % 2 ? 5 : 0) - 5);
            c.lineTo(tx, y + h);
        }
        c.lineTo(x, ny + nr);
        c.arc(x, ny, nr, PI / 2, -PI / 2);
        c.lineTo(x, y + r);
        c.arc(x + r, y + r, r, PI, 1.5 * PI);
        return;
    }
    // sheet() covers this cut corner with a triangle whose sides are a literal 30, so a new fold
    // size has to be set there too.
    constexpr double fold = 30;
    c.moveTo(x + r, y);
    c.lineTo(x + w - fold, y);
    c.lineTo(x + w, y + fold);
    c.lineTo(x + w, y + h - r);
    c.arc(x + w - r, y + h - r, r, 0, PI / 2);
    c.lineTo(x + r, y + h);
    c.arc(x + r, y + h - r, r, PI / 2, PI);
    c.lineTo(x, y + r);
    // This last corner ends at (x + r, y), where the path began, so the outline closes without a
    // further line.
    c.arc(x + r, y + r, r, PI, 1.5 * PI);
}

/// A sheet of paper with a coloured header band, drawn about its middle.
void sheet(Canvas& c, Paper kind, double cx, double cy, double w, double h, std::uint32_t band)
{
    // The outline and everything on the sheet are measured from the top left corner, so the middle
    // is converted once here.
    const double x = cx - w / 2, y = cy - h / 2;
    // A soft drop shadow under the sheet.
    c.noLine();
    c.fill(0x000000, 0.22);
    // The same outline is laid through a pen moved 7 right and 9 down. It goes first so that the
    // sheet covers all of it but the rim on those two sides.
    paperPath(c.translated(7, 9), kind, x, y, w, h);
    c.end();
    c.line(3, INK);
    c.linear({{0xFFFFFF, 1, 0}, {P::PAPER, 1, 0.5}, {P::PAPER_SHADE, 1, 1}}, {x, y}, {x + w * 0.4, y + h});
    paperPath(c, kind, x, y, w, h);
    c.end();
    c.noLine();
    c.line(2, Colour::darker(band, 0.4));
    c.linear({{Colour::lighter(band, 0.2), 1, 0}, {band, 1, 1}}, {x, y}, {x, y + 54});
    // An order's band is 30 narrower than a ticket's: it ends 40 short of the right edge, which
    // leaves 10 clear before the folded corner.
    c.roundRect(x + 10, y + 10, w - (kind == Paper::Order ? 50 : 20), 48, 6);
    c.end();
    c.noLine();
    if (kind == Paper::Order) {
        // The folded-down corner.
        K::slab(c, {{x + w - 30, y}, {x + w - 30, y + 30}, {x + w, y + 30}}, P::PAPER_SHADE, 0xB8AE98, INK, 2.4);
    } else {
        // The tear-off line above the stub.
        for (double dx = 14; dx < w - 14; dx += 12) {
            K::stroke(c, {{x + dx, y + h * 0.74}, {x + dx + 6, y + h * 0.74}}, 1.6, 0xB8AE98);
        }
    }
}

// The shapes scale with s but the line widths do not, so a small note keeps a firm outline. At s =
// 0.8 it measures 32 by 17.6.
void banknote(Canvas& c, double cx, double cy, double s)
{
    c.line(2, P::MONEY_DARK);
    c.linear({{P::MONEY_LIGHT, 1, 0}, {P::MONEY, 1, 1}}, {cx - 20 * s, cy}, {cx + 20 * s, cy});
    c.roundRect(cx - 20 * s, cy - 11 * s, 40 * s, 22 * s, 3 * s);
    c.end();
    c.noLine();
    c.line(1.2, 0xE6F4DA);
    c.roundRect(cx - 16 * s, cy - 7.5 * s, 32 * s, 15 * s, 2 * s);
    c.noLine();
    K::oval(c, cx, cy, 5.5 * s, 5.5 * s, P::MONEY_LIGHT, P::MONEY, P::MONEY_DARK, 1.4);
}

void coins(Canvas& c, double x, double y, int n)
{
    // The pile is drawn from the bottom up, 6 apart, so each coin overlaps the one beneath it; (x,
    // y) is the middle of the lowest.
    for (int i = 0; i < n; ++i) {
        K::oval(c, x, y - i * 6, 14, 5, Colour::lighter(P::COIN, 0.2), P::COIN_DARK, INK, 1.8);
    }
}

void coinGlint(Canvas& c, double x, double y, int n, double glint)
{
    // Needs the same x, y and n as the coins() call it decorates: (n - 1) * 6 finds the top coin,
    // 18 above y for four of them. The sparkle's size runs from 3 to 7 as glint goes from 0 to 1.
    K::sparkle(c, x - 5, y - (n - 1) * 6 - 2, 3 + 4 * glint, 0xFFFFFF, 0.9);
}

/// A downward arrow: money leaving.
void arrowDown(Canvas& c, double x, double y, double s)
{
    K::slab(c, {{x - 6 * s, y - 14 * s}, {x + 6 * s, y - 14 * s}, {x + 6 * s, y}, {x + 13 * s, y}, {x, y + 14 * s},
                {x - 13 * s, y}, {x - 6 * s, y}},
            0xF06A5A, P::STAMP_RED, Colour::darker(P::STAMP_RED, 0.5), 2);
}

void stamp(Canvas& c, double cx, double cy, double r, double alpha)
{
    c.line(5, P::STAMP_RED, alpha);
    c.circle(cx, cy, r);
    c.line(2, P::STAMP_RED, alpha);
    // The gap between the rings is a fixed 7 whatever the radius, so r has to stay well above
    // that.
    c.circle(cx, cy, r - 7);
    c.noLine();
    // A coin in the middle of the stamp.
    c.line(3, P::STAMP_RED, alpha);
    c.circle(cx, cy, r * 0.38);
    c.moveTo(cx, cy - r * 0.25);
    c.lineTo(cx, cy + r * 0.25);
    c.noLine();
}

void impact(Canvas& c, double cx, double cy, double r, double k)
{
    for (int i = 0; i < 8; ++i) {
        const double a = i * PI / 4 + 0.3;
        // As k goes from 0 to 1 the burst moves out by 30% of r while its rays shrink from 18 long
        // to 4.
        const double r0 = r * (1 + 0.3 * k), r1 = r0 + 14 * (1 - k) + 4;
        K::limb(c, {{cx + std::cos(a) * r0, cy + std::sin(a) * r0}, {cx + std::cos(a) * r1, cy + std::sin(a) * r1}}, 3,
                0xFFE070, INK, 1.5);
    }
}

void gavel(Canvas& c, double px, double py, double angle)
{
    // The head is centred on (px, py) and the handle reaches out to the left, so the turn swings
    // the handle around a head that stays in place.
    Canvas g = c.rotated(angle, px, py);
    K::limb(g, {{px, py}, {px - 48, py + 6}}, 6, 0x9A6A3A, INK, 2);
    K::slab(g, {{px - 12, py - 16}, {px + 12, py - 16}, {px + 12, py + 16}, {px - 12, py + 16}}, 0xB07A44, 0x6A4420, INK, 2.2);
    K::slab(g, {{px - 14, py - 18}, {px + 14, py - 18}, {px + 14, py - 11}, {px - 14, py - 11}}, 0xE8C060, 0xB08020, INK, 1.6);
    K::slab(g, {{px - 14, py + 11}, {px + 14, py + 11}, {px + 14, py + 18}, {px - 14, py + 18}}, 0xE8C060, 0xB08020, INK, 1.6);
}

/// A hand with a bar across it: the player may not take pieces.
void noHand(Canvas& c, double cx, double cy, double s)
{
    const std::uint32_t skin = 0xF2C7A0;
    const std::uint32_t dark = Colour::darker(skin, 0.25);
    for (int i = 0; i < 4; ++i) {
        const double x = cx - 9 * s + i * 6 * s;
        // The two middle fingers come out longer: 12.75 * s against 10.25 * s for the outer ones.
        K::limb(c, {{x, cy}, {x, cy - (14 - std::abs(i - 1.5) * 2.5) * s}}, 5 * s, skin, INK, 1.6);
    }
    K::limb(c, {{cx - 11 * s, cy + 3 * s}, {cx - 17 * s, cy - 6 * s}}, 5 * s, skin, INK, 1.6);
    // The palm goes on after the fingers and thumb so that it hides where they join.
    K::blob(c, {{cx - 12 * s, cy - 2 * s}, {cx + 12 * s, cy - 2 * s}, {cx + 11 * s, cy + 14 * s}, {cx, cy + 17 * s},
                {cx - 11 * s, cy + 14 * s}},
            skin, dark, INK, 1.6);
    c.line(6 * s, P::STAMP_RED);
    c.circle(cx, cy + 2 * s, 24 * s);
    // The bar's ends lie 17 * s across and 17 * s down from the ring's middle, about 24 * s away,
    // so they land on the ring itself.
    c.moveTo(cx - 17 * s, cy - 15 * s);
    c.lineTo(cx + 17 * s, cy + 19 * s);
    c.noLine();
}

void hourglass(Canvas& c, double cx, double cy, double t)
{
    // Frame, then the two bulbs with sand draining from the top one.
    K::slab(c, {{cx - 16, cy - 30}, {cx + 16, cy - 30}, {cx + 16, cy - 25}, {cx - 16, cy - 25}}, 0xB07A44, 0x6A4420, INK, 1.6);
    K::slab(c, {{cx - 16, cy + 25}, {cx + 16, cy + 25}, {cx + 16, cy + 30}, {cx - 16, cy + 30}}, 0xB07A44, 0x6A4420, INK, 1.6);
    c.line(2, INK);
    c.fill(0xE6F4FA, 0.85);
    c.moveTo(cx - 12, cy - 25);
    c.lineTo(cx + 12, cy - 25);
    c.curveTo(cx + 12, cy - 6, cx + 2, cy);
    c.curveTo(cx + 12, cy + 6, cx + 12, cy + 25);
    c.lineTo(cx - 12, cy + 25);
    c.curveTo(cx - 12, cy + 6, cx - 2, cy);
    c.curveTo(cx - 12, cy - 6, cx - 12, cy - 25);
    c.end();
    c.noLine();
    const std::uint32_t sand = 0xE8B850;
    // t is the share of sand that has run through, 0 to 1. The two heights add up to 18
    // throughout.
    const double top = 18 * (1 - t), bottom = 18 * t;
    // The sand narrows as it sinks: at t = 0.5 it is 9 high and 4.5 wide to each side. The last
    // sliver, a height of 1 or less, is left out.
    if (top > 1) {
        c.fill(sand);
        c.moveTo(cx - 9 * top / 18, cy - 2 - top);
        c.lineTo(cx + 9 * top / 18, cy - 2 - top);
        c.lineTo(cx, cy - 1);
        c.end();
    }
    c.fill(sand);
    c.moveTo(cx - 11, cy + 24);
    c.lineTo(cx + 11, cy + 24);
    // The extra 2 gives the pile a thin layer even at t = 0, and lets the falling stream end just
    // inside its top.
    c.lineTo(cx + 4, cy + 24 - bottom - 2);
    c.lineTo(cx - 4, cy + 24 - bottom - 2);
    c.end();
    K::stroke(c, {{cx, cy}, {cx, cy + 24 - bottom}}, 1.2, sand);
    for (const double x : {-16.0, 16.0}) {
        K::limb(c, {{cx + x * 0.85, cy - 25}, {cx + x * 0.85, cy + 25}}, 2.6, 0x9A6A3A, INK, 1.2);
    }
}

} // namespace

NoticeDrawer::FinePose NoticeDrawer::finePose(int frame)
{
    // It drops in with a spin, is stamped, sways, then whisks off down and away.
    const double in = K::ease(frame / 8.0);
    const double out = K::ramp(frame, 46, 59);
    // Half a sine wave over frames 6 to 12: it adds 0.06 to the scale at frame 9 and is back to 0
    // when the condition ends, so the size does not jump.
    const double overshoot = frame >= 6 && frame < 12 ? std::sin((frame - 6) * PI / 6) * 0.06 : 0;
    FinePose pose;
    pose.scale = (0.55 + 0.45 * in + overshoot) * (1 - 0.7 * out);
    // The ticket settles at -3 degrees from -17, swaying by up to 1.2 either way. The sway fades
    // as out grows, and the turn ends at 22.
    pose.turn = -3 - 14 * (1 - in) + 1.2 * std::sin(frame * 0.2) * (1 - out) + 25 * out;
    pose.cx = 512 + 180 * out;
    // The middle drops from 20 to 170, then on to 320 as the ticket leaves.
    pose.cy = 170 - 150 * (1 - in) + 150 * out;
    return pose;
}

void NoticeDrawer::fineStill(Canvas& s, double cx, double cy)
{
    // Nothing here may depend on the frame, since this layer can be drawn once and reused.
    // Positions are taken from (cx, cy) so that the layers line up wherever the ticket is placed.
    const double w = FINE_WIDTH, h = FINE_HEIGHT;
    sheet(s, Paper::Ticket, cx, cy, w, h, 0xC0392B);
    // Header: a banknote (its wings move).
    banknote(s, cx - 110, cy - h / 2 + 34, 0.8);
    print(s, cx - 70, cy - h / 2 + 24, 170, 3, 11);
    // The sum: coins and an arrow going down.
    coins(s, cx - 100, cy + 40, 4);
    arrowDown(s, cx - 55, cy + 30, 1.2);
    print(s, cx - 20, cy - 20, 150, 5, 13);
}

void NoticeDrawer::fineMoving(Canvas& s, double cx, double cy, int frame)
{
    const double h = FINE_HEIGHT;
    for (const double side : {-1.0, 1.0}) {
        // The wing roots sit 15 out from the banknote's middle, just inside its half width of 16.
        // One point of each wing moves with the frame, which makes the flap.
        K::blob(s, {{cx - 110 + side * 15, cy - h / 2 + 30}, {cx - 110 + side * 34, cy - h / 2 + 18 - 4 * std::sin(frame * 0.9)},
                    {cx - 110 + side * 30, cy - h / 2 + 32}},
                0xFFFFFF, 0xD8D8E0, INK, 1.6);
    }
    // Position and count repeat the coins() call in fineStill(); a change to one needs the other.
    coinGlint(s, cx - 100, cy + 40, 4, 0.5 + 0.5 * std::sin(frame * 0.5));
}

void NoticeDrawer::fineStamp(Canvas& s, double cx, double cy, int frame)
{
    // The stamp slams down at frame 10.
    if (frame >= 10) {
        const double k = K::ease((frame - 10) / 4.0);
        // The radius shrinks from 64 to 40 over four frames while the ink darkens from 0.4 to 0.9,
        // as if the stamp came down from above.
        const double r = 40 * (1.6 - 0.6 * k);
        stamp(s, cx + 100, cy + 55, r, 0.4 + 0.5 * k);
        // The burst ends before frame 16, which is FINE_STAMPED. A longer burst would break the
        // promise that this layer is still from then on.
        if (frame < 16) {
            impact(s, cx + 100, cy + 55, r, (frame - 10) / 6.0);
        }
    }
}

void NoticeDrawer::fine(Canvas& c, int frame)
{
    const FinePose pose = finePose(frame);
    // Turn and scale share the ticket's middle as their fixed point, so the layers can be drawn at
    // the pose's own centre.
    Canvas s = c.rotated(pose.turn, pose.cx, pose.cy).scaled(pose.scale, pose.scale, pose.cx, pose.cy);
    fineStill(s, pose.cx, pose.cy);
    fineMoving(s, pose.cx, pose.cy, frame);
    fineStamp(s, pose.cx, pose.cy, frame);
}

// Fully open from frame 9. The squash and the gavel's slide both follow this value.
double NoticeDrawer::injunctionOpen(int frame) { return K::ease(frame / 9.0); }

NoticeDrawer::Squash NoticeDrawer::injunctionSquash(int frame)
{
    const double open = injunctionOpen(frame);
    // The height starts at 8% and not at 0, so the order first shows as a thin strip, at 70% of
    // its width.
    return {0.7 + 0.3 * open, 0.08 + 0.92 * open};
}

Canvas NoticeDrawer::injunctionPlate(const Canvas& c, int frame)
{
    const Squash squash = injunctionSquash(frame);
    // The fixed point is 20 above the order's middle. From frame 9 both factors are 1, so the dark
    // plate then lies exactly where the count is placed.
    return c.scaled(squash.x, squash.y, INJUNCTION_X, INJUNCTION_Y - 20);
}

void NoticeDrawer::injunctionStill(Canvas& plate)
{
    const double cx = INJUNCTION_X, cy = INJUNCTION_Y;
    const double w = 400, h = 280;
    // The sheet lies a little askew; the plate for the count sits square on top of it.
    Canvas s = plate.rotated(-2.5, cx, cy);
    sheet(s, Paper::Order, cx, cy, w, h, 0x2A4A7A);
    noHand(s, cx - 140, cy - h / 2 + 36, 0.75);
    print(s, cx - 95, cy - h / 2 + 26, 240, 3, 11);
    print(s, cx - 170, cy - 50, 210, 6, 14);
    // A wax seal with ribbons.
    for (const double side : {-1.0, 1.0}) {
        // The ribbons start under the wax and are drawn before it, so the seal hides their upper
        // ends.
        K::slab(s, {{cx - 150 + side * 4, cy + 95}, {cx - 150 + side * 16, cy + 128}, {cx - 150 + side * 8, cy + 122}},
                0x3A6AB0, 0x1A3A6A, INK, 1.4);
    }
    K::puff(s, cx - 150, cy + 92, 20, 10, 0.2, 0xE04A4A, P::SEAL, Colour::darker(P::SEAL, 0.5), 1, 2);
    K::oval(s, cx - 150, cy + 92, 11, 11, 0xD03A3A, 0x8A1A1E, Colour::darker(P::SEAL, 0.5), 1.4);
    // The dark plate for the countdown: the game's box is (637, 250) to (692, 300).
    plate.line(3, 0x101418);
    // These are fixed numbers because the count's box is fixed: the plate leaves 8 on each side of
    // it and 9 above and below.
    plate.linear({{0x4A5058, 1, 0}, {0x23262B, 1, 1}}, {629, 241}, {700, 309});
    plate.roundRect(629, 241, 71, 68, 10);
    plate.end();
    plate.noLine();
    plate.line(1.5, 0x000000);
    plate.fill(0x0E1216);
    // The dark inset reaches 2 beyond the count's box on all sides.
    plate.roundRect(635, 248, 59, 54, 6);
    plate.end();
    plate.noLine();
    plate.fill(0xFFFFFF, 0.08);
    plate.roundRect(637, 250, 55, 10, 4);
    plate.end();
}

void NoticeDrawer::injunctionOnSheet(Canvas& plate, int frame)
{
    // The hourglass beside the plate runs from the moment the count starts.
    Canvas s = plate.rotated(-2.5, INJUNCTION_X, INJUNCTION_Y);
    // The sand waits until frame 13, then runs evenly to the hold frame: at frame 70 it is 57 /
    // 114, or half. The cast avoids an integer division, which would stay at 0 until the end.
    const double sand = frame < 13 ? 0 : std::min(1.0, (frame - 13) / double(INJUNCTION_HOLD - 13));
    // The pen has the same tilt as the sheet in injunctionStill(), so the hourglass stands
    // straight on the paper.
    hourglass(s, 585, 275 - 0, sand);
}

void NoticeDrawer::injunctionAbove(Canvas& c, int frame)
{
    // The gavel: raised, then down with a bang, then resting at a tilt on the sheet.
    const double open = injunctionOpen(frame);
    double angle = -35;
    if (frame < 8) {
        // Reaches -55 at frame 7, the angle the next branch starts from.
        angle = -35 - 20 * K::ease(frame / 7.0);
    } else if (frame < 11) {
        // Covers the 70 degrees down in three frames, arriving at 15 on frame 10, when the burst
        // begins.
        angle = -55 + 70 * K::ease((frame - 7) / 3.0);
    } else {
        // Eases back from 15 to 7 by frame 19 with a slight tremble. The tremble is dropped at the
        // hold frame, so the gavel rests at exactly 7.
        angle = 15 - 8 * K::ease((frame - 11) / 8.0) + 1.5 * std::sin(frame * 0.15) * (frame < INJUNCTION_HOLD ? 1 : 0);
    }
    // The gavel slides from x = 735 to 695 as the order opens.
    gavel(c, 735 - 40 * open, 120, angle);
    if (frame >= 10 && frame < 16) {
        impact(c, 700, 150, 24, (frame - 10) / 6.0);
    }
}

void NoticeDrawer::injunction(Canvas& c, int frame)
{
    // The order unfolds from a strip, the gavel bangs at frame 10, and the hourglass runs
    // while the game counts down on the plate; frame 127 is where it rests.
    Canvas plate = injunctionPlate(c, frame);
    injunctionStill(plate);
    injunctionOnSheet(plate, frame);
    injunctionAbove(c, frame);
}

} // namespace zozizav
