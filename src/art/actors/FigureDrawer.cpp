/*
 * Draws a person seen from the front out of simple shapes, given a look (clothes, hair, colours,
 * proportions) and a pose (offsets, angles, expression). Drawing first works out body measures
 * from both, then paints from back to front: shadow, legs, torso, head, arms, props. The order of
 * calls decides what covers what. Legs are placed against the ground, while everything above the
 * hips sits in a canvas that moves and turns with the body. The walk only computes a pose to be
 * drawn later, and the emblem painter also serves the signs people hold.
 */
#include "art/actors/FigureDrawer.hpp"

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

namespace {

constexpr double PI = std::numbers::pi;
constexpr std::uint32_t INK = P::INK;
// Thigh and shin add up to 14.8 while the hip stands 14 above the ground, and the arm's 11 is a
// little more than the 10.6 from shoulder to hand at the start of a walk. That slack leaves a
// slight bend at knee and elbow, so change these lengths together.
constexpr double THIGH = 7.4;
constexpr double SHIN = 7.4;
constexpr double UPPER_ARM = 5.6;
constexpr double FOREARM = 5.4;
constexpr double LEG_HEIGHT = 14;
constexpr double TORSO = 11;
constexpr double HEAD = 5.3;

double rad(double degrees)
{
    return degrees * PI / 180;
}

/// The joint of a limb bent away from the body's middle line at x = mid.
Point outwardJoint(Point root, Point tip, double a, double b, double mid)
{
    // A two-bone limb can bend either way. Both joints are worked out and the one further out on
    // the root's own side wins: with the root at -2.6, mid 0 and joints at x -4 and -1, the scores
    // are 4 and 1, so -4 is taken. A root exactly on mid counts as right.
    const Point j1 = K::joint(root, tip, a, b, 1);
    const Point j2 = K::joint(root, tip, a, b, -1);
    const double side = root.x < mid ? -1 : 1;
    return (j1.x - mid) * side > (j2.x - mid) * side ? j1 : j2;
}

/// A point `len` from `from` in the direction `degrees` from straight up.
Point along(Point from, double degrees, double len)
{
    // Up is minus y, hence the subtracted cosine. 0 degrees goes straight up and 90 goes right: a
    // length of 7 at 90 degrees adds 7 to x and leaves y alone.
    return {from.x + std::sin(rad(degrees)) * len, from.y - std::cos(rad(degrees)) * len};
}

// The measures of one figure for one draw call, in units before the look's scale, with the ground
// at y = 0 and heights negative. The two hips already include the sway, as the legs are drawn in
// the ground's canvas; shoulders, hands and head do not, because the upper body's canvas adds it
// for them.
struct Frame {
    double hipY;
    double shoulderY;
    double girth;
    Point hipL, hipR, shoulderL, shoulderR, handL, handR, head;
    double headR;
};

// --- head ---------------------------------------------------------------

std::vector<Point> capPoints(double r)
{
    // The outline is centred on the head. The first seven points go over the skull from the left
    // ear to the right, and the last five come back along the fringe, leaving the face open.
    return {{-r - 0.5, 0.6},        {-r - 0.7, -r * 0.55}, {-r * 0.55, -r - 0.9}, {0, -r - 1.3},
            {r * 0.55, -r - 0.9},   {r + 0.7, -r * 0.55},  {r + 0.5, 0.6},        {r * 0.82, -r * 0.25},
            {r * 0.35, -r * 0.46},  {-r * 0.1, -r * 0.36}, {-r * 0.6, -r * 0.42}, {-r * 0.86, -r * 0.2}};
}

// Paints what lies behind the face. For long hair it runs twice in one figure: once before the
// torso with the hat taken off, then again from the head with the style changed to short, which
// paints no hair here but still paints a hood.
void hairBack(Canvas& c, const FigureDrawer::Look& look, double r)
{
    const std::uint32_t light = Colour::lighter(look.hair, 0.18), dark = Colour::darker(look.hair, 0.25);
    switch (look.hairStyle) {
    case FigureDrawer::Hair::Long:
        K::blob(c, {{-r - 1.2, -r * 0.5}, {0, -r - 1.3}, {r + 1.2, -r * 0.5}, {r + 2.0, r + 3.5}, {r * 0.6, r + 6},
                    {-r * 0.6, r + 6}, {-r - 2.0, r + 3.5}},
                light, dark, INK);
        break;
    case FigureDrawer::Hair::Curly:
        K::puff(c, 0, -r * 0.3, r + 1.6, 10, 0.3, light, dark, INK);
        break;
    // The other styles have nothing behind the head; their hair is painted entirely over the face
    // later.
    default:
        break;
    }
    // The hood's back comes after the hair so that it covers curls, and before the ears and face,
    // which go on top of it.
    if (look.hat == FigureDrawer::Hat::Hood) {
        K::blob(c, {{-r - 2.6, r * 0.9}, {-r - 2.8, -r * 0.4}, {-r * 0.6, -r - 2.6}, {0, -r - 3.0},
                    {r * 0.6, -r - 2.6}, {r + 2.8, -r * 0.4}, {r + 2.6, r * 0.9}, {0, r + 2.0}},
                Colour::lighter(look.hatColour, 0.12), Colour::darker(look.hatColour, 0.3), INK);
    }
}

void eyes(Canvas& c, const FigureDrawer::Look& look, const FigureDrawer::Pose& pose, double r)
{
    // The features slide sideways with the look while the skull stays put, which reads as a turned
    // head. The brows, glasses and eyes share this one shift, so they stay lined up.
    const double ex = r * 0.36, ey = -r * 0.04, lx = pose.look * r * 0.2;
    const std::uint32_t eyeInk = 0x1E1A18;
    // Brows.
    const std::uint32_t brow = look.hairStyle == FigureDrawer::Hair::Bald || look.hair == P::HAIR_GREY
                                   ? Colour::darker(look.hair, 0.35)
                                   : Colour::darker(look.hair, 0.2);
    for (const double side : {-1.0, 1.0}) {
        const double x = lx + side * ex;
        // The sign follows the side, so the brows mirror each other. A positive value lowers both
        // inner ends and lifts the outer ones, an angry slant: at 1 each end moves by 0.7.
        const double tilt = pose.brows * 0.7 * side;
        K::stroke(c, {{x - 1.1, ey - r * 0.36 + tilt}, {x + 1.1, ey - r * 0.36 - tilt}}, 0.75, brow);
    }
    // Shades hide the eyes, so this branch returns early and a blink has no effect on them. The
    // brows are painted already and still show.
    if (look.eyes == FigureDrawer::Eyes::Shades) {
        for (const double side : {-1.0, 1.0}) {
            const double x = lx + side * ex;
            c.line(0.6, INK);
            c.linear({{0x4A5666, 1, 0}, {0x101418, 1, 1}}, {x, ey - 1.2}, {x, ey + 1.2});
            c.roundRect(x - 1.6, ey - 1.1, 3.2, 2.3, 0.9);
            c.end();
            K::stroke(c, {{x - 0.9, ey - 0.5}, {x - 0.2, ey - 0.6}}, 0.45, 0xDDE8F2, 0.8);
        }
        K::stroke(c, {{lx - ex + 1.5, ey - 0.3}, {lx + ex - 1.5, ey - 0.3}}, 0.6, INK);
        return;
    }
    for (const double side : {-1.0, 1.0}) {
        const double x = lx + side * ex;
        // A blink replaces pupil and highlight with a short line. Round glasses are painted after
        // either case, so their rims stay during a blink.
        if (pose.blink) {
            K::stroke(c, {{x - 0.8, ey + 0.1}, {x + 0.8, ey + 0.1}}, 0.6, eyeInk);
        } else {
            c.noLine();
            c.fill(eyeInk);
            c.ellipse(x + pose.look * 0.25, ey, 0.72, 0.85);
            c.end();
            c.fill(0xFFFFFF, 0.9);
            c.circle(x + pose.look * 0.25 - 0.25, ey - 0.3, 0.25);
            c.end();
        }
        if (look.eyes == FigureDrawer::Eyes::Round) {
            c.line(0.55, 0x3A2C24);
            c.circle(x, ey, 1.55);
        }
    }
    if (look.eyes == FigureDrawer::Eyes::Round) {
        K::stroke(c, {{lx - ex + 1.5, ey}, {lx + ex - 1.5, ey}}, 0.5, 0x3A2C24);
    }
}

void mouth(Canvas& c, const FigureDrawer::Pose& pose, double r)
{
    // The mouth shifts slightly more with the look than the eyes do, 0.22 of the radius against
    // 0.2.
    const double mx = pose.look * r * 0.22, my = r * 0.46;
    const std::uint32_t ink = 0x4A1E16;
    switch (pose.mouth) {
    case FigureDrawer::Mouth::Smile:
        c.end();
        c.line(0.6, ink);
        // The control point lies below the ends, and as y grows downwards the middle sags into a
        // smile. The frown below uses the same curve with its control point above the ends.
        c.moveTo(mx - 1.2, my - 0.2);
        c.curveTo(mx, my + 1.0, mx + 1.2, my - 0.2);
        c.noLine();
        break;
    case FigureDrawer::Mouth::Grin:
        c.line(0.5, ink);
        c.fill(0x7A2A20);
        c.moveTo(mx - 1.5, my - 0.4);
        c.curveTo(mx, my + 2.0, mx + 1.5, my - 0.4);
        c.lineTo(mx - 1.5, my - 0.4);
        c.end();
        c.noLine();
        break;
    case FigureDrawer::Mouth::Flat:
        K::stroke(c, {{mx - 0.9, my}, {mx + 0.9, my}}, 0.6, ink);
        break;
    case FigureDrawer::Mouth::Frown:
        c.end();
        c.line(0.6, ink);
        c.moveTo(mx - 1.1, my + 0.5);
        c.curveTo(mx, my - 0.5, mx + 1.1, my + 0.5);
        c.noLine();
        break;
    case FigureDrawer::Mouth::Open:
    case FigureDrawer::Mouth::Shout: {
        // A shout is the open mouth at a larger size; both paint the tongue last, low inside the
        // dark oval.
        const bool shout = pose.mouth == FigureDrawer::Mouth::Shout;
        c.line(0.5, ink);
        c.fill(0x6A1E18);
        c.ellipse(mx, my + 0.2, shout ? 1.4 : 0.9, shout ? 1.5 : 0.9);
        c.end();
        c.noLine();
        c.fill(0xE0706A);
        c.ellipse(mx, my + (shout ? 0.9 : 0.6), shout ? 0.8 : 0.5, 0.45);
        c.end();
        break;
    }
    }
}

void hairFront(Canvas& c, const FigureDrawer::Look& look, double r)
{
    const std::uint32_t light = Colour::lighter(look.hair, 0.2), dark = Colour::darker(look.hair, 0.2);
    using H = FigureDrawer::Hair;
    switch (look.hairStyle) {
    // Bald still leaves a tuft at each side. The second outline is the first with x negated, so a
    // change to one needs the same change to the other.
    case H::Bald:
        K::blob(c, {{-r - 0.6, -0.6}, {-r - 0.2, -r * 0.5}, {-r * 0.72, -r * 0.2}, {-r * 0.8, 0.6}}, light, dark, INK,
                0.8);
        K::blob(c, {{r + 0.6, -0.6}, {r + 0.2, -r * 0.5}, {r * 0.72, -r * 0.2}, {r * 0.8, 0.6}}, light, dark, INK,
                0.8);
        break;
    case H::Spiky: {
        std::vector<Point> pts;
        // The eleven points run from the left side over the top to the right. Odd ones stand out
        // at r + 3.4 and even ones sit at r + 0.5, which gives five spikes; the three points added
        // afterwards close the shape along the forehead.
        for (int i = 0; i <= 10; ++i) {
            const double a = PI + PI * i / 10;
            const double rr = (i % 2 ? r + 3.4 : r + 0.5);
            pts.push_back({std::cos(a) * rr, std::sin(a) * rr - r * 0.1});
        }
        pts.push_back({r * 0.7, -r * 0.3});
        pts.push_back({0, -r * 0.45});
        pts.push_back({-r * 0.7, -r * 0.3});
        K::slab(c, pts, light, dark, INK);
        break;
    }
    case H::Curly: {
        // A fringe of curls over the forehead.
        for (int i = 0; i < 4; ++i) {
            // The four curls sit at -0.6, -0.2, 0.2 and 0.6 of the radius, evenly spread about the
            // middle.
            const double x = -r * 0.6 + i * r * 0.4;
            K::oval(c, x, -r * 0.62, 1.5, 1.2, light, dark, INK, 0.7);
        }
        break;
    }
    // Short, long, pigtails and bun all share this plain cap. The last two then add their own
    // parts below, on top of it.
    default:
        K::blob(c, capPoints(r), light, dark, INK);
        break;
    }
    if (look.hairStyle == H::Pigtails) {
        for (const double side : {-1.0, 1.0}) {
            K::blob(c, {{side * (r + 0.4), -0.8}, {side * (r + 3.4), 0.3}, {side * (r + 3.0), 3.6}, {side * (r + 1.0), 2.6}},
                    light, dark, INK);
            K::oval(c, side * (r + 0.6), -0.2, 0.9, 0.9, P::PINK, Colour::darker(P::PINK, 0.3), INK, 0.6);
        }
    }
    if (look.hairStyle == H::Bun) {
        K::oval(c, 0, -r - 2.0, 2.4, 2.1, light, dark, INK);
    }
}

// Hats go on last of all, over the front hair, and are sized from the head radius so that they
// follow the head scale. The hood paints just its rim here, as its back is already behind the
// head.
void hat(Canvas& c, const FigureDrawer::Look& look, const FigureDrawer::Pose& pose, double r)
{
    const std::uint32_t hc = look.hatColour;
    const std::uint32_t light = Colour::lighter(hc, 0.25), dark = Colour::darker(hc, 0.3);
    using H = FigureDrawer::Hat;
    switch (look.hat) {
    case H::Beanie:
        K::blob(c, {{-r - 0.8, -r * 0.15}, {-r - 0.4, -r * 0.9}, {0, -r - 2.6}, {r + 0.4, -r * 0.9}, {r + 0.8, -r * 0.15}},
                light, dark, INK);
        K::slab(c, {{-r - 1.0, -r * 0.5}, {r + 1.0, -r * 0.5}, {r + 1.0, -r * 0.05}, {-r - 1.0, -r * 0.05}},
                Colour::lighter(hc, 0.1), Colour::darker(hc, 0.4), INK, 0.9);
        break;
    case H::Cap:
        K::blob(c, {{-r - 0.6, -r * 0.3}, {-r * 0.5, -r - 1.3}, {r * 0.5, -r - 1.3}, {r + 0.6, -r * 0.3}}, light, dark, INK);
        // Only the brim follows the look; the crown stays in place, which helps the head seem to
        // turn.
        K::oval(c, pose.look * 1.4, -r * 0.3, r * 0.95, 1.4, Colour::lighter(hc, 0.1), Colour::darker(hc, 0.45), INK);
        break;
    case H::Fedora:
        // The brim is painted first so that the crown stands in front of it, and the band goes
        // over the crown.
        K::oval(c, 0, -r * 0.45, r + 3.2, 1.7, light, dark, INK);
        K::slab(c, {{-r * 0.78, -r * 0.45}, {-r * 0.62, -r - 3.0}, {0, -r - 2.2}, {r * 0.62, -r - 3.0}, {r * 0.78, -r * 0.45}},
                light, dark, INK);
        K::slab(c, {{-r * 0.76, -r * 0.62}, {r * 0.76, -r * 0.62}, {r * 0.74, -r * 0.95}, {-r * 0.74, -r * 0.95}},
                0x6B6F78, 0x3A3D44, INK, 0.6);
        break;
    case H::Headband:
        // The wider dark stroke lies under the coloured one and shows 0.5 on each side, which
        // makes an outline. The hood's rim is made the same way, with 0.6 on each side.
        K::stroke(c, {{-r - 0.3, -r * 0.42}, {0, -r * 0.55}, {r + 0.3, -r * 0.42}}, 2.2, INK);
        K::stroke(c, {{-r - 0.3, -r * 0.42}, {0, -r * 0.55}, {r + 0.3, -r * 0.42}}, 1.2, hc);
        K::limb(c, {{r + 0.2, -r * 0.42}, {r + 2.0, r * 0.1}, {r + 1.6, r * 0.7}}, 0.9, hc, INK, 0.5);
        break;
    case H::Hood:
        // The rim round the face.
        c.end();
        c.line(2.8, INK);
        c.arc(0, 0.2, r + 0.9, rad(170), rad(370), true);
        c.line(1.6, Colour::lighter(hc, 0.2));
        c.arc(0, 0.2, r + 0.9, rad(170), rad(370), true);
        c.noLine();
        break;
    case H::None:
        break;
    }
}

// Works with the head's centre at the origin; the caller has already moved and tilted the canvas.
// The sequence matters: back hair, ears, face, beard, features, then front hair and hat, each
// allowed to cover what came before.
void head(Canvas& c, const FigureDrawer::Look& look, const FigureDrawer::Pose& pose, double r)
{
    hairBack(c, look, r);
    // Ears, then the face.
    for (const double side : {-1.0, 1.0}) {
        K::oval(c, side * r * 0.98, 0.6, 1.2, 1.6, look.skin, Colour::darker(look.skin, 0.2), INK, 0.8);
    }
    K::oval(c, 0, 0, r, r * 1.03, Colour::lighter(look.skin, 0.2), Colour::darker(look.skin, 0.18), INK);
    c.noLine();
    c.fill(P::CHEEK, 0.35);
    c.circle(-r * 0.55 + pose.look * 0.8, r * 0.3, 1.0);
    c.circle(r * 0.55 + pose.look * 0.8, r * 0.3, 1.0);
    c.end();
    // The beard takes the hair colour and goes on before the nose and mouth, which would otherwise
    // vanish under it.
    if (look.beard) {
        const std::uint32_t b = look.hair;
        K::blob(c, {{-r * 0.98, -0.2}, {-r * 0.7, r * 0.7}, {0, r + 3.2}, {r * 0.7, r * 0.7}, {r * 0.98, -0.2},
                    {r * 0.5, r * 0.35}, {0, r * 0.25}, {-r * 0.5, r * 0.35}},
                Colour::lighter(b, 0.2), Colour::darker(b, 0.15), INK, 0.9);
    }
    // The nose.
    K::stroke(c, {{pose.look * 0.9 - 0.2, r * 0.08}, {pose.look * 0.9 + 0.35, r * 0.28}}, 0.55,
              Colour::darker(look.skin, 0.35));
    eyes(c, look, pose, r);
    // The bandana covers the lower face, so the mouth is not painted at all and the pose's mouth
    // has no effect while it is worn. It comes after the eyes and nose and covers the lower part
    // of the nose.
    if (look.bandana) {
        K::slab(c, {{-r * 1.02, r * 0.1}, {r * 1.02, r * 0.1}, {r * 0.8, r * 0.75}, {0, r + 1.8}, {-r * 0.8, r * 0.75}},
                Colour::lighter(P::BANDANA, 0.15), Colour::darker(P::BANDANA, 0.3), INK, 0.9);
        c.fill(0xFFFFFF, 0.8);
        c.circle(-r * 0.4, r * 0.45, 0.4);
        c.circle(r * 0.3, r * 0.6, 0.4);
        c.circle(0, r * 1.05, 0.4);
        c.end();
    } else {
        mouth(c, pose, r);
    }
    hairFront(c, look, r);
    hat(c, look, pose, r);
}

// --- body ----------------------------------------------------------------

void leg(Canvas& c, const FigureDrawer::Look& look, Point hip, Point foot, double mid)
{
    // The knee bends away from the body's middle, which is the sway and not 0, because the legs
    // are drawn in the ground's canvas.
    const Point knee = outwardJoint(hip, foot, THIGH, SHIN, mid);
    K::limb(c, {hip, knee, {foot.x, foot.y - 1}}, 3.6, look.legs, INK);
    // A crease at the knee.
    K::stroke(c, {{knee.x - 1, knee.y}, {knee.x + 1, knee.y + 0.3}}, 0.5, Colour::darker(look.legs, 0.3), 0.7);
    // The shoe sits 0.8 outwards from the foot point, so the toes turn out. The leg itself stops 1
    // above that point, and the shoe covers its end.
    const double out = foot.x < mid ? -0.8 : 0.8;
    K::oval(c, foot.x + out, foot.y - 0.6, 2.3, 1.3, Colour::lighter(look.shoes, 0.25), look.shoes, INK, 1.0);
}

// The outline runs clockwise from the left shoulder. Girth stretches the widths only, so a stout
// figure is no taller than a thin one.
std::vector<Point> torsoPoints(const Frame& f)
{
    const double g = f.girth, sy = f.shoulderY, hy = f.hipY;
    return {{-5.8 * g, sy + 1.6}, {-4.6 * g, sy - 0.2}, {0, sy - 0.8}, {4.6 * g, sy - 0.2}, {5.8 * g, sy + 1.6},
            {5.0 * g, hy - 2.5},  {4.7 * g, hy + 0.9},  {0, hy + 1.4}, {-4.7 * g, hy + 0.9}, {-5.0 * g, hy - 2.5}};
}

/// x of the torso's edge at height y (from the shoulder's width to the hip's).
double torsoHalf(const Frame& f, double y)
{
    // Half the width goes from 5.6 at the shoulder to 4.8 at the hip, times the girth. Halfway
    // down at girth 1 it is 5.2, and the stripes take 0.8 off that to stay inside the outline. The
    // clamp holds heights beyond either end to the end's width.
    const double t = std::clamp((y - f.shoulderY) / (f.hipY - f.shoulderY), 0.0, 1.0);
    return (5.6 - 0.8 * t) * f.girth;
}

void torso(Canvas& c, const FigureDrawer::Look& look, const Frame& f)
{
    using T = FigureDrawer::Top;
    // A suit has its own colour and ignores the look's shirt here; the arm makes the same choice,
    // so sleeve and jacket agree.
    const std::uint32_t shirt = look.top == T::Suit ? P::SUIT : look.shirt;
    const auto pts = torsoPoints(f);
    // The poncho hangs free of the body: its width ignores girth, and it returns early, without
    // the patterns and the side shade that the other tops go through.
    if (look.top == T::Poncho) {
        const double sy = f.shoulderY, hy = f.hipY;
        K::slab(c, {{-3, sy - 0.8}, {3, sy - 0.8}, {8.2, hy - 1}, {0, hy + 2}, {-8.2, hy - 1}},
                Colour::lighter(shirt, 0.2), Colour::darker(shirt, 0.3), INK);
        for (int band = 0; band < 2; ++band) {
            const double y = sy + 4 + band * 3.2;
            std::vector<Point> zig;
            for (int i = 0; i <= 8; ++i) {
                // The band widens with the cloth, from 3 at the shoulder towards 8 at the hip.
                // With the usual torso of 11 the first band, 4 down, reaches about 4.8 to each
                // side.
                const double half = 3 + 5 * (y - sy) / (hy - sy);
                zig.push_back({-half + 2 * half * i / 8, y + (i % 2 ? -0.9 : 0.9)});
            }
            K::stroke(c, zig, 0.9, band ? P::TEAL : look.accent);
        }
        return;
    }
    if (look.top == T::TieDye) {
        c.end();
        c.line(K::LINE, INK);
        // The rings are centred halfway between shoulder and hip and fill the same outline that
        // the plain tops use.
        c.radial({{0xFFF1A0, 1, 0}, {look.accent, 1, 0.3}, {P::PINK, 1, 0.55}, {look.shirt, 1, 0.8},
                  {Colour::darker(look.shirt, 0.3), 1, 1}},
                 {0.5, (f.shoulderY + f.hipY) / 2}, 7.5, 7.5);
        K::smoothPath(c, pts);
        c.end();
        c.noLine();
    } else {
        K::blob(c, pts, Colour::lighter(shirt, 0.22), Colour::darker(shirt, 0.28), INK);
    }
    const double sy = f.shoulderY, hy = f.hipY;
    switch (look.top) {
    case T::Stripes:
        // With a torso of 11 this gives four stripes, at 2.2, 4.8, 7.4 and 10 below the shoulder
        // line. Raised shoulders lengthen the torso, so a strong shrug can add one.
        for (double y = sy + 2.2; y < hy; y += 2.6) {
            const double h = torsoHalf(f, y) - 0.8;
            K::stroke(c, {{-h, y}, {h, y}}, 1.1, look.accent, 0.9);
        }
        break;
    case T::Plaid:
        for (double y = sy + 2.5; y < hy; y += 3) {
            const double h = torsoHalf(f, y) - 0.8;
            K::stroke(c, {{-h, y}, {h, y}}, 0.8, look.accent, 0.7);
        }
        for (const double x : {-3.0, 0.0, 3.0}) {
            K::stroke(c, {{x * f.girth, sy + 0.5}, {x * f.girth, hy}}, 0.8, look.accent, 0.7);
        }
        break;
    case T::Suit: {
        K::slab(c, {{-2.2, sy - 0.5}, {2.2, sy - 0.5}, {0, sy + 5.5}}, P::SHIRT_WHITE, 0xC9C6BE, INK, 0.8);
        K::slab(c, {{-0.7, sy + 0.2}, {0.7, sy + 0.2}, {0.9, sy + 4.6}, {0, sy + 5.8}, {-0.9, sy + 4.6}}, 0xC8333C, P::TIE,
                INK, 0.6);
        K::stroke(c, {{0, sy + 6}, {0, hy}}, 0.6, 0x14161A);
        c.fill(0x8A8E96);
        c.circle(0.9, sy + 7.5, 0.45);
        c.circle(0.9, sy + 9.3, 0.45);
        c.end();
        break;
    }
    case T::Hoodie:
        K::stroke(c, {{-1.2, sy + 0.4}, {-1.5, sy + 4.5}}, 0.6, 0xE8E4D8);
        K::stroke(c, {{1.2, sy + 0.4}, {1.5, sy + 4.2}}, 0.6, 0xE8E4D8);
        c.end();
        c.line(0.7, Colour::darker(look.shirt, 0.45));
        c.moveTo(-3.4, hy - 0.5);
        c.lineTo(-2.6, hy - 3.8);
        c.lineTo(2.6, hy - 3.8);
        c.lineTo(3.4, hy - 0.5);
        c.noLine();
        break;
    case T::Suspenders:
        for (const double side : {-1.0, 1.0}) {
            K::stroke(c, {{side * 3.0, sy - 0.2}, {side * 2.4, hy + 0.6}}, 1.2, look.accent);
            c.fill(0xE8D48A);
            c.circle(side * 2.5, hy - 0.8, 0.5);
            c.end();
        }
        break;
    // Both coats share the front seam and the collar in the accent colour; only the raincoat goes
    // on to get buttons.
    case T::Parka:
    case T::Raincoat:
        K::stroke(c, {{0, sy + 0.5}, {0, hy + 1}}, 0.7, Colour::darker(look.shirt, 0.45));
        K::blob(c, {{-5.0, sy + 0.4}, {-2.5, sy - 1.5}, {0, sy + 1.2}, {2.5, sy - 1.5}, {5.0, sy + 0.4}, {0, sy + 2.6}},
                Colour::lighter(look.accent, 0.2), Colour::darker(look.accent, 0.2), INK, 0.8);
        if (look.top == T::Raincoat) {
            c.fill(0x6A5A2A);
            c.circle(1.2, sy + 5, 0.45);
            c.circle(1.2, sy + 8, 0.45);
            c.end();
        }
        break;
    default:
        break;
    }
    // A belt line and a soft shade on the side away from the light.
    c.noLine();
    // The shade comes after the pattern so that it darkens stripes and cloth alike. At 12 per cent
    // black it lets the colours through.
    c.fill(0x000000, 0.12);
    c.moveTo(3.6 * f.girth, sy + 1);
    c.lineTo(5.4 * f.girth, sy + 2);
    c.lineTo(4.7 * f.girth, hy + 0.4);
    c.lineTo(3.0 * f.girth, hy + 0.6);
    c.end();
}

void arm(Canvas& c, const FigureDrawer::Look& look, Point shoulder, Point hand, double mid)
{
    using T = FigureDrawer::Top;
    // The caller passes 0 as the middle, since the arm is drawn in the upper body's canvas, which
    // already carries the sway.
    const Point elbow = outwardJoint(shoulder, hand, UPPER_ARM, FOREARM, mid);
    const std::uint32_t sleeve = look.top == T::Suit ? P::SUIT : look.top == T::Poncho ? look.shirt : look.shirt;
    // With short sleeves the bare forearm goes first and the sleeve after it, ending three
    // quarters of the way to the elbow. Long sleeves stop at 80 per cent of the forearm, and a
    // suit fills the next tenth with a white cuff.
    if (look.shortSleeves) {
        const Point cuff = K::lerp(shoulder, elbow, 0.75);
        K::limb(c, {elbow, hand}, 2.4, look.skin, INK);
        K::limb(c, {shoulder, cuff}, 3.3, sleeve, INK);
    } else {
        K::limb(c, {shoulder, elbow, K::lerp(elbow, hand, 0.8)}, 3.1, sleeve, INK);
        if (look.top == T::Suit) {
            const Point cuff = K::lerp(elbow, hand, 0.8);
            K::stroke(c, {cuff, K::lerp(elbow, hand, 0.9)}, 2.2, P::SHIRT_WHITE);
        }
    }
    K::oval(c, hand.x, hand.y, 1.65, 1.65, Colour::lighter(look.skin, 0.15), Colour::darker(look.skin, 0.2), INK, 0.9);
}

// --- props ---------------------------------------------------------------

void sign(Canvas& c, const FigureDrawer::Look& look, Point hand, double angle)
{
    // The board hangs on the top of the stick, 12.5 from the hand along the prop's angle.
    const Point top = along(hand, angle, 12.5);
    // The stick also runs 15 per cent of that length past the hand, about 1.9, so that it looks
    // gripped and not balanced on the fist.
    K::limb(c, {{hand.x - (top.x - hand.x) * 0.15, hand.y - (top.y - hand.y) * 0.15}, top}, 1.2, P::WOOD, INK, 0.8);
    // Turning the canvas about the stick's top lets the board and its emblem be laid out upright
    // and still tilt together with the stick.
    Canvas s = c.rotated(angle, top.x, top.y);
    const double w = 19, h = 12.5;
    K::slab(s, {{top.x - w / 2, top.y - h + 1}, {top.x + w / 2, top.y - h + 1.6}, {top.x + w / 2 - 0.4, top.y + 1.6},
                {top.x - w / 2 + 0.3, top.y + 1.2}},
            P::CARDBOARD, P::CARDBOARD_DARK, INK);
    // The emblem gets 15 by 9 of the 19 by 12.5 board, which leaves a margin of cardboard round
    // it.
    FigureDrawer::symbol(s, look.symbol, top.x, top.y - h / 2 + 1.3, w - 4, h - 3.5);
    // The hand in front of the stick.
    K::oval(c, hand.x, hand.y, 1.65, 1.65, Colour::lighter(look.skin, 0.15), Colour::darker(look.skin, 0.2), INK, 0.9);
}

void flower(Canvas& c, Point hand, double angle)
{
    const Point top = along(hand, angle, 7);
    K::stroke(c, {hand, top}, 0.9, 0x2F6A22);
    for (int i = 0; i < 7; ++i) {
        // Seven petals stand about 51 degrees apart. Adding the prop's angle turns the whole
        // flower with its stem.
        const double a = 2 * PI * i / 7 + rad(angle);
        K::oval(c, top.x + std::cos(a) * 1.9, top.y + std::sin(a) * 1.9, 1.3, 1.3, 0xFFFFFF, 0xE8E0F0, INK, 0.6);
    }
    K::oval(c, top.x, top.y, 1.3, 1.3, 0xFFE070, 0xE0A020, INK, 0.6);
}

void megaphone(Canvas& c, Point hand, double angle)
{
    // The shape below is laid out pointing right, which is 90 degrees in the props' measure.
    // Taking 90 off means that an angle of 90 needs no turn and 0 points the bell up.
    Canvas m = c.rotated(angle - 90, hand.x, hand.y);
    const double x = hand.x, y = hand.y;
    // Narrow end at the hand, bell pointing along the angle (turned to point right first).
    K::slab(m, {{x - 2.5, y - 1.3}, {x + 6.5, y - 3.8}, {x + 6.5, y + 3.8}, {x - 2.5, y + 1.3}}, 0xF4F1EA, 0xB9B4A8, INK);
    K::oval(m, x + 6.6, y, 1.4, 3.8, 0xE34B36, 0x9C2A1E, INK, 0.9);
    K::slab(m, {{x - 0.5, y + 1}, {x + 1.2, y + 1}, {x + 1, y + 3.8}, {x - 0.2, y + 3.8}}, 0x505560, 0x2A2E34, INK, 0.7);
}

// The guitar is placed from the hips and not from a hand, so it stays on the body while the hands
// move over it. Turning and enlarging share one centre, which keeps that point fixed whatever the
// scale.
void guitar(Canvas& c, const Frame& f)
{
    const double cx = 1.2, cy = f.hipY - 2.2;
    Canvas g = c.rotated(-28, cx, cy).scaled(1.25, 1.25, cx, cy);
    K::limb(g, {{cx - 2, cy - 4}, {cx - 2, cy - 15}}, 1.6, 0x8A5A30, INK, 0.8);
    K::slab(g, {{cx - 3.4, cy - 15}, {cx - 0.6, cy - 15}, {cx - 0.8, cy - 17.5}, {cx - 3.2, cy - 17.5}}, 0x5A3A22,
            0x3A2416, INK, 0.7);
    K::blob(g, {{cx - 2, cy - 6}, {cx + 1.6, cy - 4.5}, {cx + 2.2, cy - 1.5}, {cx + 3.8, cy + 1.6}, {cx + 2.5, cy + 4.6},
                {cx - 2, cy + 5.4}, {cx - 6.5, cy + 4.6}, {cx - 7.8, cy + 1.6}, {cx - 6.2, cy - 1.5}, {cx - 5.6, cy - 4.5}},
            0xF0A850, 0xB0601C, INK);
    K::oval(g, cx - 2, cy, 1.4, 1.4, 0x3A2416, 0x1A100A, INK, 0.5);
    K::stroke(g, {{cx - 2, cy - 15}, {cx - 2, cy + 3.5}}, 0.35, 0xF4F0E0);
}

// The pot takes no angle: it stays level with the upper body. The hand is at its right end, by the
// handle, and the pot reaches 6 to the left of it.
void pot(Canvas& c, Point hand)
{
    K::slab(c, {{hand.x - 6.0, hand.y - 2.0}, {hand.x + 1.4, hand.y - 2.0}, {hand.x + 0.6, hand.y + 4.0},
                {hand.x - 5.2, hand.y + 4.0}},
            0xD6DDE4, 0x6E7A86, INK);
    K::oval(c, hand.x - 2.3, hand.y - 2.0, 3.7, 1.1, 0x4E5862, 0x2E363E, INK, 0.8);
    K::stroke(c, {{hand.x + 1.2, hand.y - 0.8}, {hand.x + 2.6, hand.y - 1.4}}, 1.0, INK);
}

// Serves both spoon and drumstick, which differ only in colour and length. The oval at the tip is
// the spoon's bowl or the stick's bead.
void stick(Canvas& c, Point hand, double angle, std::uint32_t colour, double len)
{
    const Point tip = along(hand, angle, len);
    K::limb(c, {hand, tip}, 0.9, colour, INK, 0.6);
    K::oval(c, tip.x, tip.y, 1.0, 1.0, Colour::lighter(colour, 0.3), colour, INK, 0.6);
}

// Hangs straight below the hand without an angle. The handle goes first, and the top edge of the
// case meets its lower end.
void briefcase(Canvas& c, Point hand)
{
    K::stroke(c, {{hand.x - 1.2, hand.y + 0.5}, {hand.x - 1.2, hand.y + 1.8}, {hand.x + 1.2, hand.y + 1.8},
                  {hand.x + 1.2, hand.y + 0.5}},
              0.8, INK);
    c.line(K::LINE, INK);
    c.linear({{0x6A4A32, 1, 0}, {0x3A2618, 1, 1}}, {hand.x, hand.y + 2}, {hand.x, hand.y + 8});
    c.roundRect(hand.x - 4.2, hand.y + 1.8, 8.4, 6.4, 1);
    c.end();
    c.noLine();
    c.fill(0xD8B060);
    c.circle(hand.x, hand.y + 3.2, 0.55);
    c.end();
}

void sprayCan(Canvas& c, Point hand, double angle)
{
    // Turned about the hand, with the can reaching 2.5 below it and 4 above, so it pivots in the
    // grip.
    Canvas s = c.rotated(angle, hand.x, hand.y);
    K::slab(s, {{hand.x - 1.6, hand.y + 2.5}, {hand.x + 1.6, hand.y + 2.5}, {hand.x + 1.6, hand.y - 4},
                {hand.x - 1.6, hand.y - 4}},
            0xF05AAC, 0xA02868, INK, 0.9);
    K::slab(s, {{hand.x - 1.0, hand.y - 4}, {hand.x + 1.0, hand.y - 4}, {hand.x + 0.6, hand.y - 5.4},
                {hand.x - 0.6, hand.y - 5.4}},
            0xE0E4E8, 0x8A9098, INK, 0.7);
}

void prop(Canvas& c, const FigureDrawer::Look& look, FigureDrawer::Prop p, Point hand, double angle)
{
    using Pr = FigureDrawer::Prop;
    switch (p) {
    case Pr::Sign:
        sign(c, look, hand, angle);
        break;
    case Pr::Flower:
        flower(c, hand, angle);
        break;
    case Pr::Megaphone:
        megaphone(c, hand, angle);
        break;
    case Pr::Pot:
        pot(c, hand);
        break;
    case Pr::Spoon:
        stick(c, hand, angle, 0xC6CED6, 6);
        break;
    case Pr::Drumstick:
        stick(c, hand, angle, P::WOOD, 7);
        break;
    case Pr::Briefcase:
        briefcase(c, hand);
        break;
    case Pr::SprayCan:
        sprayCan(c, hand, angle);
        break;
    // The guitar is left out here on purpose: it has to lie under the arms, so the figure paints
    // it before them.
    case Pr::Guitar:
    case Pr::None:
        break;
    }
}

} // namespace

void FigureDrawer::symbol(Canvas& c, Symbol s, double cx, double cy, double w, double h)
{
    // The emblem is sized by the shorter side, so it keeps its shape in any box. A box of 15 by 9
    // gives a radius of 4.05. Some shapes reach past the radius, the pipe to 1.3 times it on each
    // side, so a box wider than it is high suits them.
    const double r = std::min(w, h) * 0.45;
    switch (s) {
    case Symbol::NoPipe: {
        // A pipe with a bold red bar across it.
        K::limb(c, {{cx - r * 1.3, cy + r * 0.1}, {cx + r * 1.3, cy + r * 0.1}}, r * 0.7, 0x9AA6B2, INK, 0.7);
        c.end();
        c.line(1.5, P::STAMP_RED);
        c.circle(cx, cy, r);
        // The bar's ends are 0.7 of the radius out in both x and y, which is 0.99 of it along the
        // diagonal, so they just meet the ring. The peace sign's slanted lines rely on the same
        // figure.
        c.moveTo(cx - r * 0.7, cy - r * 0.7);
        c.lineTo(cx + r * 0.7, cy + r * 0.7);
        c.noLine();
        break;
    }
    case Symbol::Peace:
        c.end();
        c.line(1.4, 0x2E6AB0);
        c.circle(cx, cy, r);
        c.moveTo(cx, cy - r);
        c.lineTo(cx, cy + r);
        c.moveTo(cx, cy);
        c.lineTo(cx - r * 0.7, cy + r * 0.7);
        c.moveTo(cx, cy);
        c.lineTo(cx + r * 0.7, cy + r * 0.7);
        c.noLine();
        break;
    case Symbol::Fist:
        K::slab(c, {{cx - r * 0.7, cy - r * 0.5}, {cx + r * 0.7, cy - r * 0.5}, {cx + r * 0.7, cy + r * 0.4},
                    {cx - r * 0.7, cy + r * 0.4}},
                0xE03A4A, 0x9A2030, INK, 0.6);
        K::limb(c, {{cx, cy + r * 0.5}, {cx, cy + r * 1.05}}, r * 0.6, 0xE03A4A, INK, 0.5);
        break;
    case Symbol::Tree:
        K::limb(c, {{cx, cy + r}, {cx, cy}}, r * 0.35, 0x7A5030, INK, 0.5);
        K::puff(c, cx, cy - r * 0.25, r * 0.85, 6, 0.4, 0x8CCB4E, 0x2F7A2A, INK, 1, 0.6);
        break;
    case Symbol::Drop:
        c.line(0.7, INK);
        // Three curves make the drop: down the right side, round the bottom, and back up the left
        // as a mirror of the first, ending where it started so that the fill closes.
        c.fill(0x3F90BF);
        c.moveTo(cx, cy - r * 1.1);
        c.cubicTo(cx + r * 0.4, cy - r * 0.3, cx + r * 0.9, cy + r * 0.1, cx + r * 0.8, cy + r * 0.45);
        c.cubicTo(cx + r * 0.6, cy + r * 1.1, cx - r * 0.6, cy + r * 1.1, cx - r * 0.8, cy + r * 0.45);
        c.cubicTo(cx - r * 0.9, cy + r * 0.1, cx - r * 0.4, cy - r * 0.3, cx, cy - r * 1.1);
        c.end();
        c.noLine();
        break;
    }
}

// One full stride as t goes from 0 to 1, and it repeats, so t may run on. The pose is all sines of
// the same angle. Vigour scales the steps, sway and lean; at 0 the feet stay planted 3 to each
// side, though the hands and shadow still move a little.
FigureDrawer::Pose FigureDrawer::walk(double t, double vigour)
{
    Pose p;
    const double a = 2 * PI * t;
    const double s = std::sin(a);
    // The foot swinging forward comes towards us, so it lands a little lower on the
    // picture than the one pushing back.
    const double fwd = std::cos(a) * 0.9 * vigour;
    // Each foot lifts during its own half of the stride, because the maximum cuts off the other
    // half. At t = 0.25 and vigour 1 the left foot is 3.6 up and the right is on the ground; at
    // 0.75 they have swapped.
    p.footL = {-3 - 0.6 * s * vigour, -std::max(0.0, s) * 3.6 * vigour + fwd};
    p.footR = {3 - 0.6 * s * vigour, -std::max(0.0, -s) * 3.6 * vigour - fwd};
    // The body is highest when the feet are furthest apart in the stride, at t = 0 and 0.5, with
    // 0.4 against -0.3 between them. It therefore bobs twice in each stride.
    p.bob = 0.7 * std::abs(std::cos(a)) * vigour - 0.3;
    p.sway = -0.7 * s * vigour;
    p.lean = -1.8 * s * vigour;
    // Arms swing against the legs: the arm forward rises and comes in.
    p.handL = {-1.6 + 1.0 * s * vigour, 10.5 - 1.6 * std::max(0.0, -s) * vigour - 0.6 * std::max(0.0, s)};
    p.handR = {1.6 + 1.0 * s * vigour, 10.5 - 1.6 * std::max(0.0, s) * vigour - 0.6 * std::max(0.0, -s)};
    p.shadow = 1 - 0.08 * std::abs(s);
    return p;
}

// The point (x, y) is the ground between the feet. Moving there before scaling means a figure
// grows upwards from where it stands, and a larger scale does not shift it along the board.
void FigureDrawer::draw(Canvas& canvas, double x, double y, const Look& look, const Pose& pose)
{
    Canvas c = canvas.translated(x, y).scaled(look.scale, look.scale);
    const double hs = look.headScale;
    Frame f{};
    f.girth = look.girth;
    // Heights are negative, so a drop is added and a bob is taken off. Without either the hips are
    // at -14, the shoulder line at -25 and the head's centre at about -31.
    f.hipY = -LEG_HEIGHT + pose.hipDrop - pose.bob;
    f.shoulderY = f.hipY - TORSO - pose.shrug * 0.4;
    f.headR = HEAD * hs;

    // The shadow stays on the ground and follows just a third of the sway, so that a bobbing body
    // does not drag it about.
    K::shadow(c, pose.sway * 0.3, 0, 9 * look.girth, 2.6, 0.32 * pose.shadow);

    // Legs stand in the ground's frame; the upper body turns about the hips.
    const double mid = pose.sway;
    f.hipL = {mid - 2.6 * look.girth, f.hipY};
    f.hipR = {mid + 2.6 * look.girth, f.hipY};
    // The feet come straight from the pose and the hips move with the sway, so the body can rock
    // over planted feet.
    leg(c, look, f.hipL, pose.footL, mid);
    leg(c, look, f.hipR, pose.footR, mid);

    // The canvas is moved by the sway first and then turned about the hips, so a lean swings the
    // head and shoulders and leaves the waist joined to the legs.
    Canvas u = c.translated(mid, 0).rotated(pose.lean, 0, f.hipY);
    // The skirt covers the tops of the legs and is covered in turn by the torso. Its waist follows
    // girth, while its hem has a fixed width.
    if (look.skirt) {
        const double hy = f.hipY;
        K::slab(u, {{-4.6 * look.girth, hy - 2.5}, {4.6 * look.girth, hy - 2.5}, {7.2, hy + 6.2}, {0, hy + 6.8}, {-7.2, hy + 6.2}},
                Colour::lighter(look.shirt, 0.15), Colour::darker(look.shirt, 0.3), INK);
        for (const double sx : {-3.5, 0.0, 3.5}) {
            K::stroke(u, {{sx * 0.6, hy}, {sx, hy + 6}}, 0.5, Colour::darker(look.shirt, 0.35), 0.7);
        }
    }
    // A shrug lifts the shoulder line by 0.4 and these joints by another 0.6, so one unit of shrug
    // raises the arms by exactly 1.
    f.shoulderL = {-4.9 * look.girth, f.shoulderY + 1.3 - pose.shrug * 0.6};
    f.shoulderR = {4.9 * look.girth, f.shoulderY + 1.3 - pose.shrug * 0.6};
    // Hands are given as offsets from the shoulders, so the same pose works for every girth and
    // moves along with a shrug.
    f.handL = {f.shoulderL.x + pose.handL.x, f.shoulderL.y + pose.handL.y};
    f.handR = {f.shoulderR.x + pose.handR.x, f.shoulderR.y + pose.handR.y};
    // Stacks the head on the shoulders from its radius, so a larger head scale pushes the centre
    // up and does not sink the chin into the chest.
    const double headY = f.shoulderY - f.headR * 1.02 - 0.6 + pose.headDrop;
    f.head = {pose.look * 0.5, headY};

    // Hair that hangs behind the back goes first, the torso over it.
    if (look.hairStyle == Hair::Long) {
        // The tilt turns about a point one radius below the head's centre, near the chin, so the
        // head rocks on the neck. The face below uses the same transform, without which hair and
        // head would come apart.
        Canvas h = u.translated(f.head.x, f.head.y).rotated(pose.headTilt, 0, f.headR);
        Look back = look;
        // Without this a hood would be painted here too, behind the torso; the head paints it in
        // its proper place.
        back.hat = Hat::None;
        hairBack(h, back, f.headR);
    }
    torso(u, look, f);
    // Either hand may hold the guitar, and it is painted once even when both do.
    const bool guitar = pose.propL == Prop::Guitar || pose.propR == Prop::Guitar;
    if (guitar) {
        // The name is qualified because the local flag of the same name hides the function.
        zozizav::guitar(u, f);
    }
    // The neck, then the head.
    K::limb(u, {{0, f.shoulderY + 0.5}, {0, f.shoulderY - 1.5 + pose.headDrop * 0.5}}, 2.4, look.skin, INK, 0.9);
    {
        Canvas h = u.translated(f.head.x, f.head.y).rotated(pose.headTilt, 0, f.headR);
        Look front = look;
        // Short hair has no back, so the head pass cannot lay the long hair over the torso, while
        // the front cap looks the same for both styles.
        if (look.hairStyle == Hair::Long) {
            front.hairStyle = Hair::Short; // the back is drawn already
        }
        head(h, front, pose, f.headR);
    }
    // The arms come after the head and torso, so a raised hand passes in front of the face.
    arm(u, look, f.shoulderL, f.handL, 0);
    arm(u, look, f.shoulderR, f.handR, 0);
    // Props are last and cover the hands. The sign paints its hand again for that reason, so that
    // the fingers close over the stick.
    prop(u, look, pose.propL, f.handL, pose.propLAngle);
    prop(u, look, pose.propR, f.handR, pose.propRAngle);
}

} // namespace zozizav
