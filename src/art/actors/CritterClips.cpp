/*
 * Poses and paints the bunny, fish and bird clips, each picture being a function of its frame
 * number with nothing kept between calls. The bunny clips fill a BunnyPose and the fish clips
 * compute a few angles and offsets, then pass them to shared painters; the bird clips draw their
 * bodies themselves. Shapes are written in fixed cell coordinates with y growing downwards, and
 * much of the movement comes from translated, rotated or scaled canvases. Parts are painted from
 * back to front, so the order of the calls decides what covers what.
 */
#include "art/actors/CritterClips.hpp"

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
constexpr std::uint32_t INK = P::INK;

// --- bunny: a 48 x 48 cell centred on the tile, ground at y 36 ---------------

struct BunnyPose {
    double bob = 0;      // up off the ground
    double stretch = 0;  // -1 squashed (crouch) .. 1 stretched (leap)
    double earAngle = 0; // ears back (positive) or forward
    // Added to earAngle at 18 degrees per unit, so a brief flick can ride on the slow sway.
    double earFlick = 0;
    double nose = 0;     // twitch
    double headDown = 0; // sniffing the ground
    bool blink = false;
    // Multiplies the ground shadow's strength of 0.3; the hop lowers it as the bunny rises.
    double shadow = 1;
};

// Paints one bunny, facing left, from a pose. Both ears share one rotated canvas but are drawn far
// apart in the order: the far one before the body, the near one last, over the head.
void bunny(Canvas& c, const BunnyPose& p)
{
    constexpr double ground = 36;
    // The shadow goes on c rather than on the moved canvas, so it stays on the ground while the
    // body rises. It also narrows: at bob 7.5 its half-width is 7.75 instead of 10.
    K::shadow(c, 25, ground, 10 - p.bob * 0.3, 2.4, 0.3 * p.shadow);
    // Scaling about the ground line keeps the feet from sinking or lifting as the body stretches;
    // only bob takes them off the ground.
    Canvas b = c.translated(0, -p.bob).scaled(1 + 0.12 * p.stretch, 1 - 0.1 * p.stretch, 25, ground);
    const double hd = p.headDown;
    // The far ear, the body and haunch, the tail.
    const Point head{16.5, 22.5 + hd * 4};
    // Made from b, so the ears inherit the bob and stretch, and pivoted near the top of the head,
    // so they stay attached when headDown lowers it.
    Canvas ears = b.rotated(p.earAngle + p.earFlick * 18, head.x + 1.5, head.y - 3);
    K::blob(ears, {{head.x + 2.5, head.y - 3}, {head.x + 5.5, head.y - 14}, {head.x + 7.8, head.y - 13.4},
                   {head.x + 4.6, head.y - 2.2}},
            P::BUNNY_SHADE, Colour::darker(P::BUNNY_SHADE, 0.15), INK, 1.0);
    K::oval(b, 34.5, 30.5, 3.2, 3.0, 0xFFFFFF, P::BUNNY_SHADE, INK, 1.0);
    K::blob(b, {{19, 27}, {24, 22.5}, {31, 23}, {35.5, 28}, {34.5, 35}, {27, 36.5}, {20, 35.5}, {17.5, 31}}, P::BUNNY,
            P::BUNNY_SHADE, INK);
    K::blob(b, {{26.5, 29}, {31, 27}, {34, 31}, {32, 35.8}, {27, 35.8}}, P::BUNNY, P::BUNNY_SHADE, INK, 0.9);
    // Front paws, hind foot.
    K::limb(b, {{21, 31}, {19.5 - p.stretch * 2, 35.5}}, 2.2, P::BUNNY, INK, 0.9);
    // Stretch pulls the feet apart: at 1 the front paw reaches 2 further forward and the hind foot
    // 3 further back.
    K::limb(b, {{28, 35.5}, {33.5 + p.stretch * 3, 36}}, 2.4, P::BUNNY, INK, 0.9);
    // The head.
    K::blob(b, {{head.x - 5.5, head.y + 1.5}, {head.x - 4.5, head.y - 2.6}, {head.x, head.y - 4.6},
                {head.x + 4.4, head.y - 2.8}, {head.x + 5.0, head.y + 2.2}, {head.x + 1.0, head.y + 4.4},
                {head.x - 3.5, head.y + 3.8}},
            P::BUNNY, P::BUNNY_SHADE, INK);
    // The eye: pink-red, as an albino's is.
    if (p.blink) {
        K::stroke(b, {{head.x - 2.2, head.y - 0.6}, {head.x - 0.2, head.y - 0.4}}, 0.6, 0x8A2A3A);
    } else {
        K::oval(b, head.x - 1.2, head.y - 0.8, 1.3, 1.4, 0xF05A70, P::BUNNY_EYE, 0x6A1A2A, 0.5);
        b.fill(0xFFFFFF, 0.9);
        b.circle(head.x - 1.6, head.y - 1.3, 0.4);
        b.end();
    }
    // Nose and whiskers.
    K::oval(b, head.x - 5.4, head.y + 1.3 - p.nose * 0.5, 0.9, 0.7, P::BUNNY_PINK, Colour::darker(P::BUNNY_PINK, 0.3),
            INK, 0.5);
    for (int i = -1; i <= 1; ++i) {
        K::stroke(b, {{head.x - 4.5, head.y + 2}, {head.x - 9, head.y + 1.2 + i * 1.4 - p.nose * 0.4}}, 0.35, 0x8A847A,
                  0.9);
    }
    // The near ear, pink inside.
    K::blob(ears, {{head.x + 0.5, head.y - 3.5}, {head.x + 1.5, head.y - 15}, {head.x + 4.2, head.y - 15.2},
                   {head.x + 3.2, head.y - 3.2}},
            P::BUNNY, P::BUNNY_SHADE, INK, 1.0);
    // Drawn on the same canvas as the near ear, so the pink lining turns with it.
    K::blob(ears, {{head.x + 1.7, head.y - 5}, {head.x + 2.3, head.y - 13.5}, {head.x + 3.3, head.y - 13.5},
                   {head.x + 2.8, head.y - 5}},
            P::BUNNY_PINK, Colour::darker(P::BUNNY_PINK, 0.15), P::BUNNY_PINK, 0.3);
}

// --- fish: a 48 x 48 cell centred on the water tile ---------------------------

void ripples(Canvas& c, double cx, double cy, double phase, double strength)
{
    // Two rings run half a cycle apart, each growing from 9 x 3.5 to 20 x 7.5 while its line fades
    // to nothing, so a ring has vanished by the time it starts again small. phase must not be
    // negative, or fmod would give a negative k.
    for (int i = 0; i < 2; ++i) {
        const double k = std::fmod(phase + i * 0.5, 1.0);
        const double rx = 9 + k * 11, ry = 3.5 + k * 4;
        c.end();
        c.line(0.8, 0x1F4F78, strength * (1 - k) * 0.9);
        std::vector<Point> arcL, arcR;
        // The angles from 0.35 to 1.25 radians cover just the lower part of the ellipse on each
        // side, leaving the top and the very bottom of the ring open.
        for (double a = 0.35; a < 1.3; a += 0.15) {
            arcR.push_back({cx + std::cos(a) * rx, cy + std::sin(a) * ry});
            arcL.push_back({cx - std::cos(a) * rx, cy + std::sin(a) * ry});
        }
        c.polyline(arcR);
        c.polyline(arcL);
        c.noLine();
    }
}

// The canvas is taken by value so that callers can pass a temporary one, as fishDie does with its
// rotated view. The tail angle is in degrees, and `dead` from 0 to 1 blends the living colours
// into the dead ones.
void fish(Canvas c, double cx, double cy, double tail, double flip, double dead)
{
    // flip runs from 1 (upright) through 0 to -1 (belly up).
    Canvas f = c.scaled(1, flip, cx, cy);
    const std::uint32_t body = Colour::mix(P::FISH, P::FISH_DEAD, dead);
    const std::uint32_t light = Colour::mix(P::FISH_LIGHT, 0xEEE6D8, dead);
    const std::uint32_t dark = Colour::mix(P::FISH_DARK, 0x8A7E70, dead);
    // The tail fin, swinging.
    Canvas t = f.rotated(tail, cx + 7, cy);
    // The fin's root is also the pivot of its canvas, so it stays joined to the body at any swing.
    K::blob(t, {{cx + 7, cy}, {cx + 13.5, cy - 5}, {cx + 12, cy}, {cx + 13.5, cy + 5}}, light, dark, INK, 1.0);
    // Dorsal fin, body, belly, pectoral fin.
    K::blob(f, {{cx - 2, cy - 4}, {cx + 2, cy - 7.5}, {cx + 5.5, cy - 4}}, light, dark, INK, 0.9);
    K::blob(f, {{cx - 9, cy + 0.5}, {cx - 6, cy - 4}, {cx, cy - 4.8}, {cx + 6, cy - 3}, {cx + 8.5, cy}, {cx + 6, cy + 3.2},
                {cx, cy + 4.6}, {cx - 6, cy + 3.6}},
            light, body, INK);
    f.noLine();
    f.fill(Colour::mix(0xFFF6E0, 0xF4EEE4, dead), 0.9);
    // Two curves between nearly the same ends, one sagging more than the other, enclose a pale
    // crescent along the belly.
    f.moveTo(cx - 7, cy + 1.5);
    f.curveTo(cx, cy + 5.5, cx + 6, cy + 2);
    f.curveTo(cx, cy + 3, cx - 7, cy + 1.5);
    f.end();
    // Scales as a few arcs, a gill line.
    for (int i = 0; i < 3; ++i) {
        f.line(0.5, dark, 0.7);
        f.arc(cx - 1 + i * 2.6, cy - 1, 1.6, -0.9, 0.9, true);
        f.noLine();
    }
    K::stroke(f, {{cx - 4.5, cy - 3.2}, {cx - 3.6, cy}, {cx - 4.5, cy + 3}}, 0.6, dark);
    // The pectoral fin swings against the tail at half its angle: a tail at 18 degrees puts it at
    // -9.
    K::blob(f.rotated(-tail * 0.5, cx - 2, cy + 2), {{cx - 2.5, cy + 1.5}, {cx + 1.5, cy + 3}, {cx - 1, cy + 5}}, light,
            dark, INK, 0.7);
    // Past the halfway mark a cross replaces the eye, centred on the same spot. In fishDie that
    // happens from frame 12, where dead is 4 / 7.
    if (dead > 0.5) {
        K::stroke(f, {{cx - 6.6, cy - 2.2}, {cx - 4.6, cy - 0.2}}, 0.6, 0x1E1A18);
        K::stroke(f, {{cx - 6.6, cy - 0.2}, {cx - 4.6, cy - 2.2}}, 0.6, 0x1E1A18);
    } else {
        K::oval(f, cx - 5.6, cy - 1.2, 1.2, 1.2, 0xFFFFFF, 0xDDDDDD, INK, 0.5);
        f.fill(0x1E1A18);
        f.circle(cx - 5.9, cy - 1.2, 0.55);
        f.end();
    }
    K::stroke(f, {{cx - 9, cy + 0.8}, {cx - 7.6, cy + 1.2}}, 0.6, dark);
}

void bubble(Canvas& c, double x, double y, double r)
{
    c.end();
    c.line(0.6, 0x1F4F78, 0.9);
    c.fill(0xC9EDF7, 0.45);
    c.circle(x, y, r);
    c.end();
    c.noLine();
    c.fill(0xFFFFFF, 0.9);
    c.circle(x - r * 0.35, y - r * 0.35, r * 0.3);
    c.end();
}

// --- birds ----------------------------------------------------------------------

void wing(Canvas& c, double side, double sx, double sy, double angle)
{
    // A wing from the shoulder, raised by `angle` degrees above level.
    const double a = angle * PI / 180;
    const double len = 13;
    // Height is subtracted because y grows downwards, and side, -1 or 1, mirrors the wing to the
    // left or right.
    const Point tip{sx + side * std::cos(a) * len, sy - std::sin(a) * len};
    const Point mid{sx + side * std::cos(a) * len * 0.55, sy - std::sin(a) * len * 0.55};
    // (nx, ny) is the unit vector square to the wing on its trailing side: straight down for a
    // level wing, outwards for one raised to 90 degrees. The rear edge and the feather marks are
    // offset along it, so they follow the wing as it beats.
    const double nx = std::sin(a) * side, ny = std::cos(a);
    K::blob(c, {{sx, sy - 2.2}, {mid.x, mid.y - 2.6}, {tip.x, tip.y},
                {mid.x + nx * 2.6, mid.y + ny * 2.6 + 1.2}, {sx, sy + 2.4}},
            P::BIRD_BLUE, P::BIRD_BLUE_DARK, INK);
    // Feather tips along the trailing edge.
    for (int i = 1; i <= 3; ++i) {
        // The marks sit at a quarter, a half and three quarters of the way to the tip.
        const Point q = K::lerp({sx, sy + 2}, tip, i / 4.0);
        K::stroke(c, {{q.x, q.y}, {q.x + nx * 1.6, q.y + ny * 1.6 + 0.6}}, 0.6, P::BIRD_BLUE_DARK);
    }
}

} // namespace

void CritterClips::bunnyRoam(Canvas& c, int frame)
{
    BunnyPose p;
    p.nose = frame % 2;
    // The window opens at a sine of 0, so the flick starts from rest; frames 6 and 7 then turn the
    // ears by about 15.6 degrees.
    p.earFlick = frame >= 5 && frame < 8 ? std::sin((frame - 5) * PI / 3) : 0;
    // The sniff is deepest at frame 12, where headDown is 1 and the head sits 4 lower.
    p.headDown = frame >= 10 && frame < 14 ? std::sin((frame - 10) * PI / 4) : 0;
    p.blink = frame == 3;
    p.earAngle = 4 * std::sin(frame * PI / 8);
    p.stretch = -0.1 * std::sin(frame * PI / 4);
    bunny(c, p);
}

void CritterClips::bunnyHop(Canvas& c, int frame)
{
    BunnyPose p;
    // One row per frame, holding bob and stretch, so frame must be 0 to 7. The hop peaks at 7.5 in
    // frame 3, and the last row's crouch of -1 leads back into the first row's -0.8.
    const double table[8][2] = {{0, -0.8}, {2.5, 0.5}, {6, 1}, {7.5, 0.8}, {6.5, 0.4}, {3.5, 0}, {0.5, -0.5}, {0, -1}};
    p.bob = table[frame][0];
    p.stretch = table[frame][1];
    // Ears follow the stretch: 15 degrees at full leap, -5 in the deepest crouch.
    p.earAngle = 10 * p.stretch + 5;
    p.shadow = 1 - p.bob * 0.06;
    p.nose = frame % 2;
    bunny(c, p);
}

void CritterClips::fishSwim(Canvas& c, int frame)
{
    const double t = frame / 16.0;
    // One sideways cycle against two vertical ones in 16 frames traces a flat figure of eight that
    // closes on itself. The tail beats twice in the same time.
    const double cx = 24 + 2.5 * std::sin(2 * PI * t), cy = 24 + 1.2 * std::sin(4 * PI * t);
    ripples(c, 24, 25, t * 2, 0.8);
    fish(c, cx, cy, 18 * std::sin(2 * PI * t * 2), 1, 0);
    bubble(c, 14 - std::fmod(frame * 0.6, 6.0), 20 - std::fmod(frame * 0.8, 10.0), 1.2);
    bubble(c, 12, 16 - std::fmod(frame * 0.5, 6.0), 0.8);
}

void CritterClips::fishDie(Canvas& c, int frame)
{
    if (frame < 8) {
        // Flopping.
        const double flop = frame % 2 ? 1 : -1;
        ripples(c, 24, 26, frame / 8.0, 1);
        // Odd and even frames tip the fish 25 degrees to opposite sides about the cell's centre,
        // and the odd ones also lift it by 2.
        fish(c.rotated(flop * 25, 24, 24), 24, 24 - (frame % 2) * 2, flop * 30, 1, 0);
        bubble(c, 12 + frame, 18 - frame * 0.8, 1.2);
        return;
    }
    // The roll runs from frame 8 to frame 15; the clamp then holds the fish belly up and fully in
    // its dead colours.
    const double u = std::min(1.0, (frame - 8) / 7.0);
    const double flip = std::cos(PI * K::ease(u));
    // The floating bob starts at frame 15 from a sine of 0, so it takes over without a jump, and
    // repeats every 5 frames.
    const double bobY = frame >= 15 ? std::sin((frame - 15) * PI / 2.5) * 0.8 : 0;
    ripples(c, 24, 26, frame / 10.0, 0.6);
    // Partway through the roll flip passes through 0, which would squash the fish to a line. It is
    // held at least 0.12 from zero on whichever side it is, so it steps from 0.12 to -0.12.
    fish(c, 24, 24 + bobY, 6 * (1 - u), std::abs(flip) < 0.12 ? (flip < 0 ? -0.12 : 0.12) : flip, u);
}

void CritterClips::birdFlap(Canvas& c, int frame)
{
    const double t = frame / 8.0;
    // The beat repeats every 8 frames: wings 50 degrees up at frame 0 with the body 2 higher, 60
    // degrees down at frame 4 with the body 2 lower.
    const double angle = 55 * std::cos(2 * PI * t) - 5;
    const double lift = -2 * std::cos(2 * PI * t);
    Canvas b = c.translated(0, lift);
    // Tail, far wing and near wing round a body seen from the front, head over all.
    K::blob(b, {{16, 21}, {20, 21}, {22, 27}, {18, 25.5}, {14, 27}}, P::BIRD_BLUE, P::BIRD_BLUE_DARK, INK, 1.0);
    // Both wings go in before the body, whose outline then covers their shoulder ends.
    wing(b, -1, 15.5, 14, angle);
    wing(b, 1, 20.5, 14, angle);
    K::blob(b, {{18, 8.5}, {22.5, 12}, {22.5, 18.5}, {18, 23}, {13.5, 18.5}, {13.5, 12}}, P::BIRD_BLUE, P::BIRD_BLUE_DARK,
            INK);
    K::blob(b, {{18, 13}, {21, 15.5}, {20.5, 20}, {18, 22}, {15.5, 20}, {15, 15.5}}, Colour::lighter(P::BIRD_BREAST, 0.3),
            P::BIRD_BREAST, P::BIRD_BREAST, 0.3);
    K::oval(b, 18, 9.5, 3.6, 3.4, Colour::lighter(P::BIRD_BLUE, 0.2), P::BIRD_BLUE_DARK, INK);
    b.fill(0x1E1A18);
    b.circle(16.6, 9.0, 0.65);
    b.circle(19.4, 9.0, 0.65);
    b.end();
    K::slab(b, {{16.9, 10.6}, {19.1, 10.6}, {18, 13}}, P::BEAK, Colour::darker(P::BEAK, 0.3), INK, 0.6);
}

void CritterClips::birdRoost(Canvas& c, int frame)
{
    // A 30 x 30 cell centred on the tile; the bird sits on the ground at y 23.
    double headX = 0, headY = 0;
    bool facingRight = false;
    double tailUp = 0, fluff = 0.4 * std::sin(frame * PI / 6);
    if (frame >= 6 && frame < 12) {
        // Two pecks at the ground.
        const double u = std::sin(((frame - 6) % 3) * PI / 3);
        headX = -2.5 * u;
        headY = 7 * u;
    } else if (frame >= 12 && frame < 18) {
        // The bird looks right for frames 14 to 16 only, and faces left on either side of that.
        facingRight = frame >= 14 && frame < 17;
        headY = -0.5;
    } else if (frame >= 18) {
        // The tail rises by about 3.5 at frames 19 and 20, is level at 21 and dips as far at 22
        // and 23, while the plumage puffs up most at frame 21.
        tailUp = std::sin((frame - 18) * PI / 3) * 4;
        fluff += std::sin((frame - 18) * PI / 6) * 0.8;
    }
    K::shadow(c, 15.5, 23.5, 7.5, 1.8, 0.3);
    K::stroke(c, {{14, 20}, {13.5, 23.5}}, 0.8, 0xC88A3A);
    K::stroke(c, {{17, 20}, {17.5, 23.5}}, 0.8, 0xC88A3A);
    K::blob(c, {{19.5, 16}, {26, 11 - tailUp}, {27, 13 - tailUp}, {21.5, 19}}, P::BIRD_BLUE, P::BIRD_BLUE_DARK, INK, 1.0);
    K::blob(c, {{9, 16}, {12, 12.5 - fluff}, {18, 12 - fluff}, {22, 15.5}, {20, 20.5}, {14, 21.5 + fluff * 0.3}, {10, 19.5}},
            P::BIRD_BLUE, P::BIRD_BLUE_DARK, INK);
    K::blob(c, {{10, 17}, {13, 16}, {16, 19.5}, {13, 21.2}, {10.5, 19.8}}, Colour::lighter(P::BIRD_BREAST, 0.25),
            P::BIRD_BREAST, P::BIRD_BREAST, 0.3);
    K::blob(c, {{13.5, 14.5}, {19.5, 13.5}, {21.5, 16.5}, {16, 18.5}}, P::BIRD_BLUE_DARK, 0x17305A, INK, 0.8);
    // The head, facing one way or the other.
    const double hx = 11 + headX, hy = 11 + headY;
    // The head is symmetrical about hx, so turning it only takes mirroring the beak and eye
    // through dir.
    const double dir = facingRight ? 1 : -1;
    K::oval(c, hx, hy, 3.4, 3.2, Colour::lighter(P::BIRD_BLUE, 0.2), P::BIRD_BLUE_DARK, INK);
    K::slab(c, {{hx + dir * 2.6, hy - 0.8}, {hx + dir * 5.6, hy + 0.3}, {hx + dir * 2.6, hy + 1.2}}, P::BEAK,
            Colour::darker(P::BEAK, 0.3), INK, 0.6);
    if (frame == 2 || frame == 21) {
        K::stroke(c, {{hx + dir * 0.5, hy - 0.6}, {hx + dir * 1.8, hy - 0.6}}, 0.6, 0x1E1A18);
    } else {
        c.fill(0x1E1A18);
        c.circle(hx + dir * 1.2, hy - 0.7, 0.7);
        c.end();
    }
}

} // namespace zozizav
