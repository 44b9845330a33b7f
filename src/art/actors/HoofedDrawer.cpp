/*
 * Paints a cow, sheep or deer from the side, facing left, as layers of outlined shapes, and makes
 * the poses that move it. draw() takes the species' proportions from build(), then nests canvases:
 * one carries the roll, the next adds the body's bob and pitch, the last places and turns the
 * head. Later shapes cover earlier ones, so the order of calls is what puts a part in front or
 * behind. walk(), gallop() and dead() only fill in a Pose for draw(), and nothing is kept between
 * calls. Feet are indexed near fore, far fore, near hind, far hind throughout.
 */
#include "art/actors/HoofedDrawer.hpp"

#include "art/actors/ActorKit.hpp"
#include "art/actors/ActorPalette.hpp"
#include "art/kit/Colour.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace zozizav {

using platform::Point;
using K = ActorKit;
using P = ActorPalette;
using Species = HoofedDrawer::Species;

namespace {

constexpr double PI = std::numbers::pi;
constexpr std::uint32_t INK = P::INK;

// Proportions of one species, in the coordinates of the upright animal before any roll, bob or
// pitch; y grows downwards. The coat colour here reaches only the neck, since body() and the heads
// take theirs straight from the palette, so a recolouring has to be made in both places.
struct Build {
    Point body;
    double rx, ry;
    Point neck;       // where the neck leaves the body
    Point head;       // the head's place, head up
    Point grazeHead;  // the head's place at the grass
    double legWidth;
    std::uint32_t coat, coatDark, leg, hoof;
};

// Neck and both head places are absolute points, not offsets from the body, so moving a body means
// moving them with it.
Build build(Species s)
{
    switch (s) {
    case Species::Cow:
        return {{36, 32}, 15.5, 9.5, {23, 28}, {14.5, 25}, {15.5, 42}, 3.6, P::COW_WHITE, P::COW_SHADE, P::COW_WHITE,
                P::HOOF};
    case Species::Sheep:
        return {{35, 34}, 13.5, 9.5, {24, 31}, {16.5, 29}, {17.5, 43}, 1.5, P::WOOL, P::WOOL_SHADE, P::SHEEP_FACE,
                0x1E1A18};
    case Species::Deer:
        return {{36, 31}, 13, 6.8, {26, 27}, {19, 17.5}, {17, 43}, 1.9, P::DEER, P::DEER_DARK, P::DEER, 0x2E241E};
    }
    // Reached only when no case matches; it gives the function a value on every path.
    return {};
}

// Turns p about a pivot. As y points down, positive degrees turn clockwise on screen: (1, 0) about
// the origin by 90 gives (0, 1), which is below it.
Point rotate(Point p, Point about, double degrees)
{
    const double a = degrees * PI / 180, cs = std::cos(a), sn = std::sin(a);
    const double x = p.x - about.x, y = p.y - about.y;
    return {about.x + x * cs - y * sn, about.y + x * sn + y * cs};
}

// Draws one eye centred on `at`, with every offset scaled by `size` so that the heads can share
// it. Line widths are not scaled.
void eye(Canvas& c, Point at, HoofedDrawer::Eyes e, double size)
{
    using E = HoofedDrawer::Eyes;
    switch (e) {
    case E::Open:
        c.noLine();
        c.fill(0x1E1A18);
        c.ellipse(at.x, at.y, 0.9 * size, 1.0 * size);
        c.end();
        c.fill(0xFFFFFF, 0.9);
        c.circle(at.x - 0.3 * size, at.y - 0.35 * size, 0.3 * size);
        c.end();
        break;
    case E::Wide:
        K::oval(c, at.x, at.y, 1.6 * size, 1.7 * size, 0xFFFFFF, 0xE0E0E0, INK, 0.6);
        c.fill(0x1E1A18);
        c.circle(at.x - 0.3 * size, at.y, 0.6 * size);
        c.end();
        break;
    case E::Closed:
        K::stroke(c, {{at.x - 1.0 * size, at.y}, {at.x, at.y + 0.5 * size}, {at.x + 1.0 * size, at.y}}, 0.6, 0x1E1A18);
        break;
    case E::Dead:
        K::stroke(c, {{at.x - size, at.y - size}, {at.x + size, at.y + size}}, 0.7, 0x1E1A18);
        K::stroke(c, {{at.x - size, at.y + size}, {at.x + size, at.y - size}}, 0.7, 0x1E1A18);
        break;
    case E::Dizzy: {
        std::vector<Point> spiral;
        // Two full turns in steps of 0.5 radian, the radius growing in proportion to the angle:
        // from 0 at the centre to just under 1.4 x size at the last point.
        for (double a = 0; a < 4 * PI; a += 0.5) {
            const double r = size * 1.4 * a / (4 * PI);
            spiral.push_back({at.x + std::cos(a) * r, at.y + std::sin(a) * r});
        }
        K::stroke(c, spiral, 0.5, 0x1E1A18);
        break;
    }
    }
}

// --- heads (facing left, about their own centre) ----------------------------

void cowHead(Canvas& c, const HoofedDrawer::Pose& pose)
{
    // Both ears add this to their own resting angle, so they twitch together: a pose.ear of 0.6
    // gives 15 degrees, taking the far ear from -20 to -5 and the near one from -15 to 0.
    const double ear = pose.ear * 25;
    // The far ear and horn, behind the skull.
    K::blob(c.rotated(-20 + ear, 3, -3), {{3, -3.5}, {9, -5.5}, {9.5, -3.8}, {4, -1.5}}, P::COW_WHITE, P::COW_SHADE,
            INK, 1.0);
    K::blob(c, {{1.5, -4.5}, {2.5, -9.5}, {4.2, -10}, {3.6, -4.2}}, P::HORN, Colour::darker(P::HORN, 0.25), INK, 0.9);
    K::blob(c, {{-5.2, -4.8}, {2.5, -6.2}, {5.2, -2.5}, {4.2, 3.5}, {-1.5, 5.2}, {-6.2, 3.0}}, P::COW_WHITE, P::COW_SHADE,
            INK);
    // A patch over one eye.
    K::blob(c, {{-1.5, -5.2}, {2.6, -5.6}, {3.5, -1.8}, {0.4, -0.6}}, 0x4A4440, P::COW_PATCH, P::COW_PATCH, 0.5);
    // The muzzle, opening on a moo.
    const double jaw = pose.jaw * 2.6;
    // The centre sinks by more than the radius grows, so the muzzle opens downwards while its top
    // hardly moves: a jaw of 0.5 lowers the bottom edge from 5.9 to about 7.0, but the top only
    // from 0.5 to 0.7. Chewing slides the muzzle and nostrils sideways by the same amount, which
    // keeps them together.
    K::oval(c, -5.0 + pose.chew * 0.5, 3.2 + jaw * 0.5, 3.8, 2.7 + jaw * 0.35, P::MUZZLE, P::MUZZLE_DARK, INK);
    // Below this threshold the mouth is left out, because its ellipse has a minimum height of its
    // own and would show even on a closed jaw.
    if (pose.jaw > 0.1) {
        c.noLine();
        c.fill(0x5A1A18);
        c.ellipse(-6.2, 4.2 + jaw * 0.6, 1.6, 0.6 + jaw * 0.45);
        c.end();
    }
    c.noLine();
    c.fill(0x5A2A28);
    c.ellipse(-7.0 + pose.chew * 0.5, 2.4, 0.55, 0.75);
    c.ellipse(-4.6 + pose.chew * 0.5, 2.2, 0.5, 0.7);
    c.end();
    eye(c, {-0.8, -1.8}, pose.eyes, 1.0);
    // The near ear and horn come after the skull and eye so that they lie in front. The pink
    // lining needs exactly the same rotation as the ear, or it would slide off it.
    K::blob(c.rotated(-15 + ear, 4, -2), {{3.6, -2.6}, {9.8, -3.4}, {10.4, -1.2}, {4.2, 0.4}}, P::COW_WHITE, P::COW_SHADE,
            INK, 1.0);
    K::stroke(c.rotated(-15 + ear, 4, -2), {{5.5, -1.8}, {9.2, -2.1}}, 1.1, P::MUZZLE, 0.9);
    K::blob(c, {{-0.5, -5.5}, {0.2, -10.2}, {2.0, -10.8}, {1.6, -5.4}}, P::HORN, Colour::darker(P::HORN, 0.25), INK, 0.9);
}

void sheepHead(Canvas& c, const HoofedDrawer::Pose& pose)
{
    const double ear = pose.ear * 30;
    K::blob(c.rotated(ear, 3, -1), {{2.5, -1.5}, {7.5, -2.2}, {8.0, -0.6}, {3, 0.8}}, 0x4A4240, 0x2A2420, INK, 0.9);
    K::blob(c, {{-6.2, 0.5}, {-4.2, -3.2}, {0.5, -4.4}, {3.6, -2.0}, {3.2, 2.6}, {-2.0, 4.0}, {-5.6, 2.8}}, 0x56504C,
            P::SHEEP_FACE, INK);
    if (pose.jaw > 0.1) {
        c.noLine();
        c.fill(0xD07A7A);
        c.ellipse(-5.0, 2.8, 1.2, 0.5 + pose.jaw * 0.8);
        c.end();
    }
    c.noLine();
    c.fill(0x1A1614);
    c.circle(-5.6 + pose.chew * 0.4, 0.6, 0.4);
    c.end();
    // Eyes are pale on the black face.
    if (pose.eyes == HoofedDrawer::Eyes::Open) {
        // The open eye is drawn here because the shared one is a dark dot, which would be lost on
        // this face; the other expressions go through eye().
        K::oval(c, -1.2, -1.3, 1.1, 0.9, 0xF6EBC8, 0xD8C890, INK, 0.5);
        c.fill(0x1E1A18);
        c.ellipse(-1.4, -1.3, 0.35, 0.6);
        c.end();
    } else {
        eye(c, {-1.2, -1.3}, pose.eyes, 0.9);
    }
    // The woolly cap.
    K::puff(c, 1.8, -4.0, 3.2, 7, 0.5, P::WOOL, P::WOOL_SHADE, INK, 1, 1.0);
    K::blob(c.rotated(ear * 0.7, 3, -1), {{2.0, -0.8}, {7.8, 0.4}, {7.6, 2.0}, {2.4, 1.6}}, 0x4A4240, 0x2A2420, INK, 0.9);
}

void deerHead(Canvas& c, const HoofedDrawer::Pose& pose)
{
    const double ear = pose.ear * 30;
    // Antlers first, behind the ears.
    const std::vector<Point> antler{{1.5, -4}, {2.5, -9}, {1, -12.5}};
    // The outline is a wide ink stroke with a narrower coloured one on top, leaving 0.55 of ink on
    // each side of the main stem. Both ink strokes come before both coloured ones, so no ink line
    // cuts across the fork.
    K::stroke(c, antler, 2.0, INK);
    K::stroke(c, {{2.3, -8}, {5, -10.5}}, 1.9, INK);
    K::stroke(c, antler, 0.9, P::ANTLER);
    K::stroke(c, {{2.3, -8}, {5, -10.5}}, 0.8, P::ANTLER);
    K::blob(c.rotated(-30 + ear, 2.5, -3), {{2, -3}, {5.5, -8.5}, {7.2, -7.5}, {4.5, -2.2}}, P::DEER, P::DEER_DARK, INK,
            0.9);
    K::blob(c, {{-7.2, 1.6}, {-5.5, -1.4}, {-1.0, -3.8}, {3.0, -3.0}, {3.6, 1.0}, {0.0, 3.0}, {-5.4, 3.4}}, P::DEER,
            P::DEER_DARK, INK);
    K::oval(c, -6.6 + pose.chew * 0.4, 1.6, 1.2, 1.0, 0x3A2A24, 0x1A1210, INK, 0.6);
    c.noLine();
    c.fill(P::DEER_LIGHT, 0.9);
    c.ellipse(-3.2, 2.2, 2.2, 0.9);
    c.end();
    eye(c, {-1.0, -0.8}, pose.eyes, 1.0);
    K::blob(c.rotated(-40 + ear, 2, -2.5), {{1.6, -2.5}, {4.5, -9}, {6.6, -8.4}, {4.0, -1.8}}, P::DEER, P::DEER_DARK,
            INK, 0.9);
    K::stroke(c.rotated(-40 + ear, 2, -2.5), {{3.3, -3.5}, {5.2, -7.8}}, 1.0, P::DEER_LIGHT, 0.9);
}

// --- body parts ---------------------------------------------------------------

void legAt(Canvas& c, const Build& b, Species s, Point hip, const HoofedDrawer::Foot& foot, bool front, bool far,
           bool stiff)
{
    const double ground = HoofedDrawer::GROUND;
    const Point tip{hip.x + foot.dx, ground - foot.lift};
    const double len = ground - hip.y;
    // Thigh and shin together make 1.07 of the hip's height above the ground, so a standing leg
    // has a little length to spare for a bend. With a height of 20 they are 10.4 and 11.
    const double a = len * 0.52, bLen = len * 0.55;
    // Stiff legs put the knee halfway along, which makes the leg straight; otherwise fore and hind
    // knees are given opposite bend directions.
    Point knee = stiff ? K::lerp(hip, tip, 0.5) : K::joint(hip, tip, a, bLen, front ? 1 : -1);
    const std::uint32_t colour = far ? Colour::darker(b.leg, 0.22) : b.leg;
    const double w = b.legWidth;
    if (s == Species::Cow) {
        K::limb(c, {hip, knee}, w + 1.6, colour, INK);
        K::limb(c, {knee, tip}, w, colour, INK);
    } else {
        K::limb(c, {hip, knee, tip}, w, colour, INK);
    }
    // The hoof.
    const double dir = std::atan2(tip.y - knee.y, tip.x - knee.x);
    // The hoof carries on 0.8 units along the line of the shin, so it tips with the leg when the
    // foot is lifted.
    const Point h{tip.x + std::cos(dir) * 0.8, tip.y + std::sin(dir) * 0.8};
    K::limb(c, {tip, h}, w + 0.4, far ? Colour::darker(b.hoof, 0.2) : b.hoof, INK, 0.8);
}

void body(Canvas& c, const Build& b, Species s, const HoofedDrawer::Pose& pose)
{
    const double x = b.body.x, y = b.body.y, rx = b.rx, ry = b.ry;
    switch (s) {
    case Species::Cow: {
        K::blob(c, {{x - rx, y - ry * 0.55}, {x - rx * 0.4, y - ry - 0.3}, {x + rx * 0.45, y - ry}, {x + rx, y - ry * 0.6},
                    {x + rx + 0.8, y + ry * 0.25}, {x + rx * 0.6, y + ry}, {x - rx * 0.1, y + ry + 0.8},
                    {x - rx * 0.8, y + ry * 0.75}},
                P::COW_WHITE, P::COW_SHADE, INK);
        // Patches, kept inside the hide.
        K::blob(c, {{x - 5, y - ry + 1.0}, {x - 1, y - ry + 0.6}, {x + 4, y - ry + 1.4}, {x + 2.5, y - 3.5},
                    {x + 4.5, y + 0.5}, {x, y + 1.8}, {x - 2.5, y - 2.0}, {x - 6, y - 3.5}},
                0x4A4440, P::COW_PATCH, P::COW_PATCH, 0.5);
        // These offsets are fixed units, not shares of rx and ry: this patch reaches 14.2 to the
        // right where the cow's rx is 15.5. A slimmer cow in build() would need the patches moved
        // in.
        K::blob(c, {{x + 8.5, y - 4}, {x + 12, y - 6.5}, {x + 14.2, y - 2}, {x + 13, y + 3}, {x + 10.5, y + 5.5},
                    {x + 9, y + 1}},
                0x4A4440, P::COW_PATCH, P::COW_PATCH, 0.5);
        K::blob(c, {{x - 12, y + 0.5}, {x - 9, y - 1.5}, {x - 7.5, y + 2.5}, {x - 9.5, y + 5.5}, {x - 12.5, y + 4}},
                0x4A4440, P::COW_PATCH, P::COW_PATCH, 0.5);
        K::blob(c, {{x + 1, y + 5.5}, {x + 4.5, y + 4.5}, {x + 5.5, y + 7.5}, {x + 2, y + 8.5}}, 0x4A4440, P::COW_PATCH,
                P::COW_PATCH, 0.5);
        // The udder.
        K::blob(c, {{x + 4, y + ry - 0.5}, {x + 9, y + ry - 0.8}, {x + 8.5, y + ry + 3.2}, {x + 4.5, y + ry + 3.2}},
                P::MUZZLE, P::MUZZLE_DARK, INK, 1.0);
        break;
    }
    case Species::Sheep: {
        const auto outline = K::puffOutline(x, y, rx + 1, ry + 0.5, 13, 0.08, 0.4);
        c.end();
        c.line(K::LINE, INK);
        c.radial({{0xFFFFFF, 1, 0}, {P::WOOL, 1, 0.45}, {P::WOOL_SHADE, 1, 1}}, {x - rx * 0.3, y - ry * 0.4}, rx * 1.5,
                 ry * 1.6);
        K::puffPath(c, outline, 0.5);
        c.end();
        c.noLine();
        // Curls in the fleece.
        for (int i = 0; i < 6; ++i) {
            // Two rows of three: i % 3 picks the column and the whole-number i / 3 the row. For i
            // = 4 that is the middle column of the lower row, at x - 0.05 rx, y + 0.3 ry.
            const double cx = x - rx * 0.6 + (i % 3) * rx * 0.55, cy = y - ry * 0.3 + (i / 3) * ry * 0.6;
            c.line(0.6, P::WOOL_SHADE, 0.9);
            c.arc(cx, cy, 1.6, 0.3, 3.6, true);
            c.noLine();
        }
        (void)pose;
        break;
    }
    case Species::Deer: {
        K::blob(c, {{x - rx, y - ry * 0.3}, {x - rx * 0.5, y - ry - 0.4}, {x + rx * 0.5, y - ry}, {x + rx + 0.6, y - ry * 0.2},
                    {x + rx * 0.7, y + ry * 0.9}, {x - rx * 0.1, y + ry + 0.5}, {x - rx * 0.8, y + ry * 0.8}},
                P::DEER, P::DEER_DARK, INK);
        c.noLine();
        c.fill(P::DEER_LIGHT, 0.95);
        // The pale belly is a closed lens: one curve runs right along its upper edge, the second
        // returns along the lower edge to the starting point.
        c.moveTo(x - rx * 0.7, y + ry * 0.55);
        c.curveTo(x, y + ry * 0.2, x + rx * 0.6, y + ry * 0.55);
        c.curveTo(x, y + ry * 1.05, x - rx * 0.7, y + ry * 0.55);
        c.end();
        break;
    }
    }
}

void tail(Canvas& c, const Build& b, Species s, double swing)
{
    // The root sits half a unit inside the rump, and the tail is painted before the body, so the
    // body covers the join.
    const Point root{b.body.x + b.rx - 0.5, b.body.y - b.ry * 0.45};
    switch (s) {
    case Species::Cow: {
        const Point mid{root.x + 3 + swing, root.y + 6};
        // The tip moves 2.5 times as far as the middle, so the tail whips instead of sliding
        // sideways as a whole.
        const Point tip{root.x + 3.5 + swing * 2.5, root.y + 13};
        K::limb(c, {root, mid, tip}, 1.1, P::COW_WHITE, INK, 0.8);
        K::blob(c, {{tip.x - 1.4, tip.y - 1}, {tip.x + 1.4, tip.y - 1}, {tip.x + 1, tip.y + 2.6}, {tip.x - 1, tip.y + 2.6}},
                0x4A4440, P::COW_PATCH, INK, 0.8);
        break;
    }
    case Species::Sheep:
        K::puff(c, root.x + 1.5, root.y + 2 + swing, 2.6, 6, 0.2, P::WOOL, P::WOOL_SHADE, INK, 1, 1.0);
        break;
    case Species::Deer:
        K::blob(c, {{root.x - 0.5, root.y + 0.5}, {root.x + 2.5 + swing, root.y - 3}, {root.x + 4 + swing, root.y - 1.8},
                    {root.x + 1.8, root.y + 2}},
                0xFFFFFF, P::DEER_LIGHT, INK, 0.9);
        break;
    }
}

} // namespace

void HoofedDrawer::draw(Canvas& canvas, Species s, const Pose& pose)
{
    const Build b = build(s);
    // Rolling over: turn about the body's middle and come down onto the back.
    const double roll = pose.roll;
    // Half the roll angle goes into the sine, so the fall runs smoothly from 0 upright through
    // half at 60 degrees to full at 180, and is held there beyond. Turned right over, the back is
    // where the belly was, at body.y + ry, and the full drop brings it to GROUND - 3.
    const double drop = (GROUND - 1 - (b.body.y + b.ry) - 2.0) * std::sin(std::min(roll, 180.0) * PI / 360);
    // From 60 degrees on, the shadow is centred under the body and no longer follows pose.shadow.
    if (roll < 60) {
        K::shadow(canvas, b.body.x - 2, GROUND, b.rx + 6, 3.2, 0.32 * pose.shadow);
    } else {
        K::shadow(canvas, b.body.x, GROUND, b.rx + 5, 3.0, 0.32);
    }
    // Over on its back the head lies to the right: shift it back into the cell.
    const double shift = -6 * std::sin(std::min(roll, 180.0) * PI / 360);
    Canvas c = canvas.translated(shift, drop).rotated(roll, b.body.x, b.body.y);
    // A positive pitch lowers the head end and raises the rump. Tail, neck, body and head are
    // drawn on this canvas; the legs use c, which has the roll but neither bob nor pitch, so
    // planted feet do not rock with the body.
    Canvas bc = c.translated(0, -pose.bob).rotated(-pose.pitch, b.body.x, b.body.y);

    const Point frontHip{b.body.x - b.rx * 0.55, b.body.y + b.ry * 0.35};
    const Point hindHip{b.body.x + b.rx * 0.55, b.body.y + b.ry * 0.35};
    // Hips move with the body; feet stay in the ground's frame (unrolled canvas c).
    const Point fh = rotate({frontHip.x, frontHip.y - pose.bob}, b.body, -pose.pitch);
    const Point hh = rotate({hindHip.x, hindHip.y - pose.bob}, b.body, -pose.pitch);
    const double farShift = 2.4;

    // Far legs go first, darkened and set 2.4 to the right, so that the body hides their tops and
    // they show beside the near pair.
    legAt(c, b, s, {fh.x + farShift, fh.y}, pose.feet[1], true, true,
          pose.stiffLegs);
    legAt(c, b, s, {hh.x + farShift, hh.y}, pose.feet[3], false, true, pose.stiffLegs);
    tail(bc, b, s, pose.tail);

    // The neck, then the body over its root, then the head over its end.
    const Point headAt{b.head.x + (b.grazeHead.x - b.head.x) * pose.graze,
                       b.head.y + (b.grazeHead.y - b.head.y) * pose.graze - pose.headLift};
    const double neckW = s == Species::Cow ? 9 : s == Species::Sheep ? 6 : 4.6;
    const std::uint32_t neckColour = s == Species::Sheep ? P::WOOL : b.coat;
    // The neck stops 85% of the way to the head's centre, so its end stays hidden under the head.
    // headAt has no bob or pitch in it, as bc adds both.
    K::limb(bc, {b.neck, K::lerp(b.neck, headAt, 0.85)}, neckW, neckColour, INK);
    body(bc, b, s, pose);
    if (s == Species::Sheep) {
        // A tuft of wool over the place where neck and body meet.
        K::puff(bc, b.neck.x + 1, b.neck.y - 1, 4.5, 7, 0.9, P::WOOL, P::WOOL_SHADE, INK, 1, 1.0);
    }
    legAt(c, b, s, fh, pose.feet[0], true, false, pose.stiffLegs);
    legAt(c, b, s, hh, pose.feet[2], false, false, pose.stiffLegs);

    // Grazing tips the muzzle down as well as lowering the head: a deer at half graze with no
    // headTurn is turned 27.5 degrees. The head shapes are drawn about (0, 0), so the turn is
    // about the head's own centre.
    const double headAngle = pose.graze * (s == Species::Deer ? 55 : 40) + pose.headTurn;
    Canvas hc = bc.translated(headAt.x, headAt.y).rotated(-headAngle, 0, 0);
    switch (s) {
    case Species::Cow:
        cowHead(hc, pose);
        break;
    case Species::Sheep:
        sheepHead(hc, pose);
        break;
    case Species::Deer:
        deerHead(hc, pose);
        break;
    }
}

// One full cycle of all four feet for t from 0 to 1, repeating after that. t should not be
// negative, as fmod keeps the sign and the foot would start beyond its stride.
HoofedDrawer::Pose HoofedDrawer::walk(Species s, double t)
{
    Pose p;
    const double stride = s == Species::Cow ? 3.2 : 2.6;
    const double lift = s == Species::Deer ? 3.4 : 2.6;
    // Near hind, near front, far hind, far front a quarter apart.
    const double phase[4] = {0.25, 0.75, 0.0, 0.5};
    for (int i = 0; i < 4; ++i) {
        const double u = std::fmod(t + phase[i], 1.0);
        Foot f;
        // For 70% of the cycle the foot is planted and slides back from -stride to +stride; in the
        // other 30% it swings forward in a raised arc. The ends meet, so there is no jump: a cow's
        // foot is at 3.2 when it lifts, at 0 and 2.6 high halfway through the swing, and lands at
        // -3.2. With phases a quarter apart, at least two feet are down at a time.
        if (u < 0.7) {
            f.dx = -stride + 2 * stride * (u / 0.7);
        } else {
            const double v = (u - 0.7) / 0.3;
            f.dx = stride - 2 * stride * v;
            f.lift = std::sin(PI * v) * lift;
        }
        p.feet[std::size_t(i)] = f;
    }
    // The absolute value makes the body rise twice per cycle, while pitch, head and tail swing
    // once.
    p.bob = 0.5 * std::abs(std::sin(2 * PI * t));
    p.pitch = 1.2 * std::sin(2 * PI * t);
    p.headLift = 0.8 * std::sin(2 * PI * t + 0.6);
    p.tail = 0.6 * std::sin(2 * PI * t);
    return p;
}

HoofedDrawer::Pose HoofedDrawer::gallop(double t)
{
    Pose p;
    const double a = 2 * PI * t;
    // Fore legs reach forward together while the hind legs push back, then they gather.
    const double reach = std::sin(a);
    // Each pair is lifted only while it travels forwards: the fore feet while cos(a) is positive,
    // the hind feet while it is negative. The 0.4 added for the far feet makes them lift a little
    // before the near ones.
    p.feet[0] = {-5.5 * reach - 1, std::max(0.0, std::cos(a)) * 4.5};
    p.feet[1] = {-5.5 * reach + 0.5, std::max(0.0, std::cos(a + 0.4)) * 4.5};
    p.feet[2] = {5.5 * reach + 1, std::max(0.0, -std::cos(a)) * 4.5};
    p.feet[3] = {5.5 * reach - 0.5, std::max(0.0, -std::cos(a + 0.4)) * 4.5};
    // Ranges from 0.2 to 3.8, so the body never sinks below its standing height.
    p.bob = 2.0 + 1.8 * std::sin(a + PI / 2);
    p.pitch = 7 * std::sin(a);
    p.headLift = -1.5 * std::sin(a);
    p.tail = 0.8;
    p.ear = 0.6;
    p.shadow = 0.8;
    return p;
}

// The pose at the end of a roll. The feet are still given as if standing, and draw() turns the
// legs upwards with everything else. The half-open jaw shows on the cow and the sheep; deerHead()
// does not read it.
HoofedDrawer::Pose HoofedDrawer::dead()
{
    Pose p;
    p.roll = 180;
    p.stiffLegs = true;
    p.eyes = Eyes::Dead;
    p.jaw = 0.5;
    p.feet = {Foot{-2, 0}, Foot{-1, 0}, Foot{2, 0}, Foot{3, 0}};
    return p;
}

} // namespace zozizav
