#include "art/actors/BearDrawer.hpp"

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
constexpr std::uint32_t INK = 0x17100C;
const std::uint32_t FUR = P::BEAR;
const std::uint32_t FUR_LIGHT = P::BEAR_LIGHT;

struct Face {
    double look = 0;  // -1 .. 1
    double sniff = 0; // the nose lifted
    double mouth = 0; // 0 shut .. 1 roaring
    bool blink = false;
    bool wide = false;
};

void paw(Canvas& c, double x, double y, double w)
{
    K::oval(c, x, y, w * 0.62, w * 0.38, FUR_LIGHT, FUR, INK);
    for (int i = -1; i <= 1; ++i) {
        K::stroke(c, {{x + i * w * 0.25, y + w * 0.12}, {x + i * w * 0.27, y + w * 0.4}}, 0.8, P::CLAW);
    }
}

void head(Canvas& c, double x, double y, double r, const Face& f)
{
    const double lx = f.look * r * 0.18;
    // Ears, the head, the muzzle.
    for (const double side : {-1.0, 1.0}) {
        K::oval(c, x + side * r * 0.78, y - r * 0.72, r * 0.34, r * 0.32, FUR_LIGHT, FUR, INK);
        K::oval(c, x + side * r * 0.78, y - r * 0.7, r * 0.16, r * 0.15, 0x8A6A5A, 0x5A4034, 0x5A4034, 0.4);
    }
    K::blob(c, {{x - r, y - r * 0.1}, {x - r * 0.7, y - r * 0.8}, {x, y - r}, {x + r * 0.7, y - r * 0.8}, {x + r, y - r * 0.1},
                {x + r * 0.75, y + r * 0.7}, {x, y + r * 0.95}, {x - r * 0.75, y + r * 0.7}},
            FUR_LIGHT, FUR, INK);
    const double my = y + r * 0.38 - f.sniff * 1.2;
    K::oval(c, x + lx, my, r * 0.5, r * 0.38 + f.mouth * r * 0.12, P::BEAR_MUZZLE, Colour::darker(P::BEAR_MUZZLE, 0.3),
            INK);
    if (f.mouth > 0.05) {
        const double h = r * 0.32 * f.mouth;
        c.line(0.8, INK);
        c.fill(0x6A1A1A);
        c.ellipse(x + lx, my + r * 0.28, r * 0.3, h);
        c.end();
        c.noLine();
        // Fangs.
        c.fill(P::CLAW);
        for (const double side : {-1.0, 1.0}) {
            c.moveTo(x + lx + side * r * 0.2, my + r * 0.28 - h * 0.8);
            c.lineTo(x + lx + side * r * 0.12, my + r * 0.28 - h * 0.2);
            c.lineTo(x + lx + side * r * 0.27, my + r * 0.28 - h * 0.7);
        }
        c.end();
    }
    K::oval(c, x + lx, my - r * 0.18, r * 0.2, r * 0.14, 0x3A3030, 0x0E0A08, INK, 0.6);
    c.fill(0xFFFFFF, 0.7);
    c.circle(x + lx - r * 0.07, my - r * 0.23, r * 0.05);
    c.end();
    for (const double side : {-1.0, 1.0}) {
        const double ex = x + lx + side * r * 0.36, ey = y - r * 0.12;
        if (f.blink) {
            K::stroke(c, {{ex - 1, ey}, {ex + 1, ey}}, 0.7, 0x0E0A08);
        } else if (f.wide) {
            K::oval(c, ex, ey, 1.6, 1.7, 0xFFFFFF, 0xE0E0E0, INK, 0.6);
            c.fill(0x0E0A08);
            c.circle(ex, ey, 0.7);
            c.end();
        } else {
            c.fill(0x0E0A08);
            c.ellipse(ex, ey, 0.9, 1.0);
            c.end();
            c.fill(0xFFFFFF, 0.8);
            c.circle(ex - 0.3, ey - 0.4, 0.3);
            c.end();
        }
        K::stroke(c, {{ex - 1.3, ey - 2.2 - (f.wide ? 0.8 : 0)}, {ex + 1.3, ey - 2.2 - (f.wide ? 0.8 : 0) + side * 0.2}},
                  0.7, 0x1A120E);
    }
}

struct Fours {
    double breathe = 0;
    double sway = 0;
    double pawL = 0, pawR = 0;   // front paws lifted
    double hindL = 0, hindR = 0; // hind feet lifted
    double headBob = 0;
    Face face;
};

/// On all fours, facing us, in a 70 x 64 cell with the ground at y 56.
void fours(Canvas& c, const Fours& p)
{
    constexpr double ground = 56;
    K::shadow(c, 35, ground, 22, 4, 0.35);
    const double s = p.sway;
    // The hindquarters behind, hind feet at the sides.
    K::oval(c, 35 + s * 0.5, 36 - p.breathe * 0.6, 19 + p.breathe * 0.5, 14 + p.breathe * 0.5, FUR_LIGHT, FUR, INK);
    K::oval(c, 19 + s * 0.3, ground - 3 - p.hindL, 4.6, 3.2, FUR_LIGHT, FUR, INK);
    K::oval(c, 51 + s * 0.3, ground - 3 - p.hindR, 4.6, 3.2, FUR_LIGHT, FUR, INK);
    // The shoulders and front legs.
    K::oval(c, 35 + s, 41, 14, 9.5, FUR_LIGHT, FUR, INK);
    for (const double side : {-1.0, 1.0}) {
        const double lift = side < 0 ? p.pawL : p.pawR;
        const double x = 35 + s + side * 7.5;
        K::limb(c, {{x, 40}, {x + side * 0.5, ground - 2.5 - lift}}, 7.5, FUR, INK);
        paw(c, x + side * 0.5, ground - 2.2 - lift, 9 + lift * 0.3);
    }
    // A light patch on the chest.
    c.noLine();
    c.fill(FUR_LIGHT, 0.8);
    c.moveTo(31 + s, 45);
    c.curveTo(35 + s, 42, 39 + s, 45);
    c.curveTo(35 + s, 49, 31 + s, 45);
    c.end();
    head(c, 35 + s * 1.2, 30 + p.headBob - p.breathe * 0.4, 11.5, p.face);
}

/// Reared up on the hind legs in the 80 x 100 startle cell, `rise` 0 (low) .. 1 (full).
void rearing(Canvas& c, double rise, double arms, const Face& face, double shake)
{
    constexpr double ground = 88;
    const double cx = 43 + shake;
    K::shadow(c, 43, ground, 18, 4, 0.35);
    Canvas b = c.scaled(1, 0.65 + 0.35 * rise, 43, ground);
    // Hind legs, belly, chest.
    for (const double side : {-1.0, 1.0}) {
        K::limb(b, {{cx + side * 8, 72}, {cx + side * 9, ground - 3}}, 8, FUR, INK);
        paw(b, cx + side * 9.5, ground - 2.5, 10);
    }
    K::blob(b, {{cx - 15, 60}, {cx - 12, 42}, {cx, 36}, {cx + 12, 42}, {cx + 15, 60}, {cx + 11, 76}, {cx, 80},
                {cx - 11, 76}},
            FUR_LIGHT, FUR, INK);
    b.noLine();
    b.fill(FUR_LIGHT, 0.7);
    b.ellipse(cx, 62, 7, 10);
    b.end();
    b.noLine();
    b.fill(P::BEAR_MUZZLE, 0.85);
    b.moveTo(cx - 4, 45);
    b.curveTo(cx, 41, cx + 4, 45);
    b.curveTo(cx, 50, cx - 4, 45);
    b.end();
    // Arms up, claws out.
    for (const double side : {-1.0, 1.0}) {
        const Point shoulder{cx + side * 10, 46};
        const Point hand{cx + side * (12 + 9 * arms), 56 - 26 * arms};
        const Point elbow = K::joint(shoulder, hand, 9, 9, side > 0 ? 1 : -1);
        K::limb(b, {shoulder, elbow, hand}, 7, FUR, INK);
        K::oval(b, hand.x, hand.y, 4.2, 3.8, FUR_LIGHT, FUR, INK);
        for (int i = -1; i <= 1; ++i) {
            const Point root{hand.x + i * 2.2, hand.y - 2.8};
            K::limb(b, {root, {root.x + i * 0.8 + side * 0.4, root.y - 3}}, 0.8, P::CLAW, INK, 0.5);
        }
    }
    // The head stays round however far the body has risen.
    const double hy = ground - (ground - 30) * (0.65 + 0.35 * rise);
    head(c, cx, hy, 12, face);
}

void roarLines(Canvas& c, double cx, double cy, int frame)
{
    for (int i = 0; i < 3; ++i) {
        for (const double side : {-1.0, 1.0}) {
            const double a = (i - 1) * 0.45;
            const double r0 = 15 + (frame % 3) * 1.5, r1 = r0 + 5;
            const Point p0{cx + side * std::cos(a) * r0, cy + std::sin(a) * r0};
            const Point p1{cx + side * std::cos(a) * r1, cy + std::sin(a) * r1};
            K::limb(c, {p0, p1}, 1.1, 0xF4F0E6, INK, 0.6);
        }
    }
}

} // namespace

void BearDrawer::stand(Canvas& c, int frame)
{
    const double t = frame / 24.0;
    Fours p;
    p.breathe = std::sin(2 * PI * t * 2);
    p.face.look = frame >= 5 && frame < 10 ? -1 : frame >= 12 && frame < 15 ? 1 : 0;
    p.face.sniff = frame >= 16 && frame < 21 ? 1 + 0.5 * (frame % 2) : 0;
    p.headBob = p.face.sniff * -1.2;
    p.face.blink = frame == 10;
    p.sway = 0.5 * std::sin(2 * PI * t);
    fours(c, p);
}

void BearDrawer::walk(Canvas& c, int frame)
{
    // Walking towards us on all fours, not sitting: the rump high behind the back, the
    // head carried low in front of the shoulders, and the legs in a four-beat stride (the
    // game never mirrors the walker, so it faces us whichever way it goes).
    const double t = frame / 12.0;
    const double a = 2 * PI * t;
    constexpr double ground = 56;
    const double sway = 1.6 * std::sin(a);
    const double bob = 0.9 * std::cos(2 * a);
    K::shadow(c, 35, ground, 21, 4, 0.35);
    const std::uint32_t far = Colour::darker(FUR, 0.22), farLight = Colour::darker(FUR_LIGHT, 0.22);
    // Hind feet, further off and smaller, half a stride behind the front ones.
    for (const double side : {-1.0, 1.0}) {
        const double lift = std::max(0.0, side * std::sin(a + PI / 2)) * 2.4;
        const double x = 35 + side * 10 + sway * 0.4;
        K::limb(c, {{x, 30 + bob}, {x + side * 0.6, 46 - lift}}, 6, far, INK);
        K::oval(c, x + side * 0.6, 46.5 - lift, 3.8, 2.2, farLight, far, INK);
    }
    // The rump and the back, rolling with the stride.
    K::oval(c, 35 + sway * 0.4, 27 + bob, 14, 8.5, FUR_LIGHT, FUR, INK);
    K::oval(c, 35 + sway * 0.8, 35 + bob, 17, 10.5, FUR_LIGHT, FUR, INK);
    c.noLine();
    c.fill(FUR_LIGHT, 0.5);
    c.ellipse(33 + sway * 0.8, 30 + bob, 9, 3.2);
    c.end();
    // Front legs: the lifted one bends at the wrist and comes down ahead.
    for (const double side : {-1.0, 1.0}) {
        const double lift = std::max(0.0, side * std::sin(a)) * 5;
        const double x = 35 + sway + side * 9.5;
        const Point shoulder{x, 37 + bob}, wrist{x + side * 0.8, ground - 5 - lift};
        const Point elbow{x - side * 0.6, (shoulder.y + wrist.y) / 2 + lift * 0.2};
        K::limb(c, {shoulder, elbow, wrist}, 8, FUR, INK);
        paw(c, wrist.x, ground - 2.4 - lift * 1.05, 9 + lift * 0.25);
    }
    // The head low, in front of the chest, nodding and swinging with each step.
    Face face;
    face.look = 0.4 * std::sin(a);
    face.sniff = 0.3 * (1 + std::cos(2 * a));
    head(c, 35 + sway * 1.3, 41 + bob * 1.4 + 0.8 * std::sin(2 * a), 10.5, face);
}

void BearDrawer::startle(Canvas& c, int frame)
{
    // The stand's cell sits at (8, 32) in this one.
    Canvas atStand = c.translated(8, 32);
    if (frame < 2 || frame >= 22) {
        Fours p;
        p.face.wide = true;
        p.face.mouth = frame >= 22 ? 0.3 : 0;
        p.headBob = frame % 2 ? -1.5 : 0;
        p.breathe = frame % 2;
        fours(atStand, p);
        return;
    }
    Face face;
    face.wide = true;
    double rise = 1, arms = 1, shake = 0;
    if (frame < 6) {
        rise = K::ease((frame - 1) / 4.0);
        arms = rise * 0.8;
        face.mouth = rise * 0.5;
    } else if (frame < 18) {
        face.mouth = 0.8 + 0.2 * (frame % 2);
        shake = frame % 2 ? 0.8 : -0.8;
        arms = 0.9 + 0.1 * (frame % 2);
    } else {
        rise = 1 - K::ease((frame - 17) / 4.0);
        arms = rise * 0.7;
        face.mouth = 0.4 * rise;
    }
    rearing(c, rise, arms, face, shake);
    if (frame >= 6 && frame < 18) {
        roarLines(c, 43, 40, frame);
    }
}

} // namespace zozizav
