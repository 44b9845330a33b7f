/*
 * Turns a frame number into a pose for the hoofed rig and draws it at once, adding flies, fright
 * strokes or sweat on top. Nothing is kept between calls, so frames can be asked for in any order.
 * Looping clips turn the frame into a fraction of the loop and feed it to sines and gaits that
 * come round at the end. One-shot clips split their frames into stages, each with its own progress
 * from 0 to 1. Grazing, keeling over and the flies are shared between clips.
 */
#include "art/actors/FarmAnimalClips.hpp"

#include "art/actors/ActorKit.hpp"
#include "art/actors/ActorPalette.hpp"
#include "art/actors/HoofedDrawer.hpp"

#include <cmath>
#include <numbers>

namespace zozizav {

using H = HoofedDrawer;
using K = ActorKit;
using P = ActorPalette;
using platform::Point;

namespace {

constexpr double PI = std::numbers::pi;

// A sine from -1 to 1 over a loop fraction t. With a whole number of cycles, t = 1 gives the value
// of t = 0, which lets a looping clip close without a jump. The phase is in cycles, not radians.
double wave(double t, double cycles = 1, double phase = 0)
{
    return std::sin(2 * PI * (t * cycles + phase));
}

/// Short strokes flaring out from (x, y): a fright.
void alarm(Canvas& c, double x, double y, double size)
{
    // -PI / 2 points up, since y grows downwards, and the outer strokes lean 0.55 radians to each
    // side. Each starts half a size from the centre, leaving a gap there.
    for (int i = -1; i <= 1; ++i) {
        const double a = -PI / 2 + i * 0.55;
        const Point p0{x + std::cos(a) * size * 0.5, y + std::sin(a) * size * 0.5};
        const Point p1{x + std::cos(a) * size * 1.2, y + std::sin(a) * size * 1.2};
        K::limb(c, {p0, p1}, 0.9, 0xFFE070, P::INK, 0.6);
    }
}

/// A drop of sweat flying off.
void sweat(Canvas& c, double x, double y)
{
    c.line(0.7, P::INK);
    c.fill(0x9ED8F0);
    c.moveTo(x, y - 3);
    c.curveTo(x + 2.2, y + 0.2, x, y + 1.8);
    c.curveTo(x - 2.2, y + 0.2, x, y - 3);
    c.end();
    c.noLine();
}

// The frame is passed beside t because the blink is picked by whole frames: 5 and 17 of 24. The
// sines all take whole cycles, so t must be the fraction of one loop.
H::Pose grazing(double t, int frame)
{
    H::Pose p;
    // Head down most of the loop; it comes up to look about near the end.
    const double up = K::ramp(t, 0.62, 0.72) * (1 - K::ramp(t, 0.88, 0.98));
    p.graze = 1 - up;
    p.chew = up < 0.5 ? wave(t, 6) : 0;
    p.headTurn = up * 6 * wave(t, 2);
    p.tail = wave(t, 2);
    p.ear = std::max(0.0, wave(t, 3, 0.2));
    p.eyes = frame % 12 == 5 ? H::Eyes::Closed : H::Eyes::Open;
    p.feet[0].dx = -1.5;
    p.feet[1].dx = -0.5;
    p.bob = 0.2 * wave(t, 2);
    return p;
}

// Works on a copy of the starting pose: pitch, bob and head turn carry over from it, while roll,
// eyes, graze and jaw are replaced. Expects u from 0 to 1.
H::Pose keelOver(H::Pose start, double u)
{
    // Over onto its back, legs stiffening as it goes.
    H::Pose p = start;
    p.roll = 180 * K::ease(u);
    p.stiffLegs = u > 0.2;
    p.eyes = u > 0.5 ? H::Eyes::Dead : H::Eyes::Dizzy;
    p.graze = 0;
    p.jaw = 0.5 * u;
    // From here the feet are those of the dead pose, which the fly clips also start from, so the
    // legs match if one of those follows.
    if (u > 0.2) {
        p.feet = H::dead().feet;
    }
    return p;
}

} // namespace

void FarmAnimalClips::flies(Canvas& c, double cx, double cy, int frame)
{
    for (int i = 0; i < 3; ++i) {
        // One turn takes 16 frames, and 2.1 radians is about a third of a turn, which keeps the
        // three flies apart.
        const double a = 2 * PI * (frame / 16.0) + i * 2.1;
        // A figure of eight for each fly, of its own size.
        const double x = cx + std::sin(a) * (7 + i * 2.5);
        const double y = cy + std::sin(2 * a) * (2.5 + i) - i * 2.5;
        const bool up = (frame + i) % 2 == 0;
        c.noLine();
        c.fill(0xE8F4FF, 0.75);
        c.ellipse(x - 0.9, y - (up ? 1.6 : 0.6), 1.2, up ? 1.3 : 0.7);
        c.ellipse(x + 0.9, y - (up ? 1.6 : 0.6), 1.2, up ? 1.3 : 0.7);
        c.end();
        K::oval(c, x, y, 1.2, 0.9, 0x4A4440, P::FLY, P::FLY, 0.4);
    }
}

void FarmAnimalClips::cowGrazing(Canvas& c, int frame)
{
    H::draw(c, H::Species::Cow, grazing(frame / 24.0, frame));
}

void FarmAnimalClips::cowWalking(Canvas& c, int frame)
{
    H::draw(c, H::Species::Cow, H::walk(H::Species::Cow, frame / 12.0));
}

void FarmAnimalClips::cowAgitated(Canvas& c, int frame)
{
    H::Pose p;
    p.eyes = H::Eyes::Wide;
    p.tail = 1;
    if (frame < 3) {
        p.bob = -1.5 * frame / 2.0;
        p.graze = 0.3 * (1 - frame / 2.0);
    } else if (frame < 11) {
        // Up in the air, legs splayed, mooing.
        const double u = (frame - 3) / 7.0;
        // u runs from 0 at frame 3 to 1 at frame 10, so the jump leaves from and returns to a bob
        // of 0.
        p.bob = 7 * std::sin(PI * u);
        p.stiffLegs = true;
        p.feet = {H::Foot{-3, 0}, H::Foot{-2, 0}, H::Foot{3, 0}, H::Foot{4, 0}};
        p.jaw = 0.8;
        p.headLift = 2;
        p.pitch = 4 * std::sin(PI * u);
        p.ear = 1;
    } else {
        // Landed, stamping and looking about.
        const int k = frame - 11;
        p.feet[0] = {-1, k % 4 == 1 ? 2.0 : 0};
        p.feet[2] = {1, k % 4 == 3 ? 2.0 : 0};
        // The swing dies away: 8 at k = 0, about 0.9 at k = 8, the last frame.
        p.headTurn = (k % 4 < 2 ? -8 : 8) * (1 - k / 9.0);
        p.jaw = k < 4 ? 0.5 : 0;
        p.tail = wave(k / 8.0, 2);
        p.ear = k % 2;
    }
    H::draw(c, H::Species::Cow, p);
    // The strokes ride the same sine as the bob, so they rise with the cow, and they stay for
    // three frames after landing.
    if (frame >= 3 && frame < 14) {
        alarm(c, 14, 10 - (frame < 11 ? 7 * std::sin(PI * (frame - 3) / 7.0) : 0), 5);
    }
}

void FarmAnimalClips::cowPanic(Canvas& c, int frame)
{
    H::Pose p;
    p.eyes = H::Eyes::Wide;
    if (frame < 12) {
        // Bucking: front and back in turn.
        const bool rear = (frame / 3) % 2 == 0;
        // Within each three-frame buck u is 0, 0.87, 0.87, so the body is level at the moment
        // front and rear swap.
        const double u = std::sin(PI * (frame % 3) / 3.0);
        p.pitch = (rear ? 12 : -10) * u;
        p.bob = 2 * u;
        p.stiffLegs = true;
        p.feet = {H::Foot{-3, rear ? 3 * u : 0}, H::Foot{-2, rear ? 3 * u : 0}, H::Foot{4, rear ? 0 : 4 * u},
                  H::Foot{5, rear ? 0 : 4 * u}};
        p.jaw = 1;
        p.tail = rear ? 1 : -1;
        p.ear = 1;
        p.headTurn = 8 * std::sin(frame * 0.7);
        H::draw(c, H::Species::Cow, p);
        sweat(c, 12 - frame % 3, 14 - frame % 3 * 2);
        sweat(c, 48 + frame % 3, 16 - frame % 3 * 2);
        return;
    }
    if (frame < 18) {
        // Wobbling, dizzy.
        const double u = (frame - 12) / 5.0;
        p.eyes = H::Eyes::Dizzy;
        p.pitch = 4 * wave(u, 1.5);
        p.headTurn = 10 * wave(u, 1.5);
        p.feet = {H::Foot{-2, 0}, H::Foot{1, 0}, H::Foot{-1, 0}, H::Foot{3, 0}};
        H::draw(c, H::Species::Cow, p);
        flies(c, 14, 10, frame);
        return;
    }
    // Frames 18 to 29 give u from 0 to 1.
    H::draw(c, H::Species::Cow, keelOver(p, (frame - 18) / 11.0));
}

void FarmAnimalClips::cowFlies(Canvas& c, int frame)
{
    H::Pose p = H::dead();
    // A last twitch of the legs now and then.
    p.feet[0].dx += frame % 8 == 3 ? 1 : 0;
    H::draw(c, H::Species::Cow, p);
    flies(c, 34, 12, frame);
}

void FarmAnimalClips::cowKeelsOver(Canvas& c, int frame)
{
    H::Pose p;
    if (frame < 5) {
        p.eyes = H::Eyes::Dizzy;
        p.pitch = 3 * wave(frame / 5.0);
        p.headTurn = 8 * wave(frame / 5.0);
        H::draw(c, H::Species::Cow, p);
        return;
    }
    H::draw(c, H::Species::Cow, keelOver(p, (frame - 5) / 10.0));
}

void FarmAnimalClips::sheepStanding(Canvas& c, int frame)
{
    const double t = frame / 16.0;
    H::Pose p;
    p.chew = wave(t, 4);
    // The chew cycle is four frames long and peaks on its second frame, the one that opens the
    // jaw.
    p.jaw = frame % 4 == 1 ? 0.3 : 0;
    p.ear = frame >= 9 && frame < 11 ? 1 : 0;
    p.headTurn = 3 * wave(t);
    p.bob = 0.3 * wave(t, 2);
    p.tail = wave(t, 2) * 0.5;
    p.eyes = frame == 13 ? H::Eyes::Closed : H::Eyes::Open;
    H::draw(c, H::Species::Sheep, p);
}

void FarmAnimalClips::sheepMoving(Canvas& c, int frame)
{
    H::draw(c, H::Species::Sheep, H::walk(H::Species::Sheep, frame / 12.0));
}

void FarmAnimalClips::sheepAgitated(Canvas& c, int frame)
{
    H::Pose p;
    p.eyes = H::Eyes::Wide;
    // Two stiff bounces straight up, bleating.
    const double u = std::fmod(frame / 8.0, 1.0);
    p.bob = 6 * std::sin(PI * u);
    p.stiffLegs = true;
    p.feet = {H::Foot{-1, 0}, H::Foot{0, 0}, H::Foot{1, 0}, H::Foot{2, 0}};
    p.jaw = frame % 8 < 5 ? 1 : 0.2;
    p.headLift = 1.5;
    p.ear = frame % 2;
    p.tail = 1;
    p.pitch = 3 * std::sin(2 * PI * u);
    H::draw(c, H::Species::Sheep, p);
    alarm(c, 16, 14 - p.bob, 4.5);
}

void FarmAnimalClips::sheepFlies(Canvas& c, int frame)
{
    H::Pose p = H::dead();
    p.feet[2].dx += frame % 8 == 5 ? 1 : 0;
    H::draw(c, H::Species::Sheep, p);
    flies(c, 34, 14, frame);
}

void FarmAnimalClips::deerGrazing(Canvas& c, int frame)
{
    const double t = frame / 24.0;
    // Graze, ear and tail are replaced below; chew, blink, bob and head turn keep the shared
    // timing.
    H::Pose p = grazing(t, frame);
    // Up to listen for longer than the cow; ears turn.
    const double up = K::ramp(t, 0.55, 0.65) * (1 - K::ramp(t, 0.9, 1.0));
    p.graze = 1 - up;
    p.ear = up > 0.5 ? 0.5 + 0.5 * wave(t, 4) : p.ear * 0.5;
    p.tail = frame % 6 == 0 ? 1 : 0;
    H::draw(c, H::Species::Deer, p);
}

void FarmAnimalClips::deerRun(Canvas& c, int frame)
{
    H::draw(c, H::Species::Deer, H::gallop(frame / 8.0));
}

} // namespace zozizav
