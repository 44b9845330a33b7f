/*
 * Draws three one-shot explosion clips, working out each picture from its frame number alone, so
 * frames can be asked for in any order. big and small turn the frame into a time u from 0 to 1 and
 * hand it to blast with their own centre, size, debris count and seed. blast paints back to front:
 * smoke, fireball, flash, debris, then sparks, each within its own span of u. failed takes a
 * separate path, blackening the bomb's own bundle and adding a spent fuse, puffs and soot over it.
 * Randomness comes from fixed seeds, so a piece keeps its course from one frame to the next.
 */
#include "art/actors/BlastDrawer.hpp"

#include "art/actors/ActorKit.hpp"
#include "art/actors/ActorPalette.hpp"
#include "art/actors/BombDrawer.hpp"
#include "art/kit/Colour.hpp"
#include "art/kit/Rng.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace zozizav {

using K = ActorKit;
using P = ActorPalette;
using platform::Point;

namespace {

constexpr double PI = std::numbers::pi;

/// A spiky flash about (cx, cy).
void flash(Canvas& c, double cx, double cy, double r, double alpha, double turn)
{
    // Twenty-four points alternate between tips and notches: odd ones sit at 0.45 r, even ones
    // between 0.7 r and r, with the sine making the spikes uneven.
    std::vector<Point> star;
    const int spikes = 12;
    for (int i = 0; i < spikes * 2; ++i) {
        const double a = turn + PI * i / spikes;
        const double rr = i % 2 ? r * 0.45 : r * (0.85 + 0.15 * std::sin(i * 1.7));
        star.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    c.end();
    c.line(1.6, P::FIRE_INK, 0.4 + 0.6 * alpha);
    c.radial({{0xFFFFFF, alpha, 0}, {P::FIRE_WHITE, alpha, 0.35}, {P::FIRE_YELLOW, alpha, 1}}, {cx, cy}, r, r);
    c.polygon(star);
    c.end();
    c.noLine();
}

/// One explosion of size `size` (the fireball's widest radius) about (cx, cy) at `u`
/// (0..1 over the clip). The fire peaks at u 0.27 and is gone by 0.75; smoke rises from
/// 0.3 and thins out, staying over the middle until late.
void blast(Canvas& c, double cx, double cy, double size, double u, int frame, int debris, std::uint32_t seed)
{
    const double grow = K::ease(u / 0.27);
    const double fade = K::ramp(u, 0.4, 0.75);
    // Smoke behind and over the middle.
    if (u > 0.25) {
        // Smoke stays at alpha 1 throughout. It thins by shrinking, drawing together and losing
        // contrast as both its colours move towards P::SMOKE.
        const double s = K::ramp(u, 0.25, 0.5);
        const double thin = K::ramp(u, 0.7, 1.0);
        const double alpha = 1.0;
        const double rise = (u - 0.25) * size * 0.5;
        const double spread = size * (0.32 + 0.12 * s - 0.12 * thin);
        for (int i = 0; i < 6; ++i) {
            const double a = PI * 2 * i / 6 + 0.4;
            // The i % 3 term gives three puff sizes. For size 58 with s at 1 and thin at 0 they
            // are about 19.7, 22.6 and 25.5.
            const double r = size * (0.34 + 0.05 * (i % 3)) * (0.6 + 0.4 * s) * (1 - 0.3 * thin);
            const double px = cx + std::cos(a) * spread * 0.8;
            const double py = cy + std::sin(a) * spread * 0.6 - rise * (0.6 + 0.2 * (i % 2));
            K::puff(c, px, py, r, 7, frame * 0.08 + i, Colour::mix(P::SMOKE_LIGHT, P::SMOKE, thin),
                    Colour::mix(P::SMOKE_DARK, P::SMOKE, thin * 0.5), P::SMOKE_INK, alpha, 1.4, alpha);
        }
        K::puff(c, cx, cy - rise * 0.5, size * 0.42 * (1 - 0.35 * thin), 8, frame * 0.1,
                Colour::mix(P::SMOKE_LIGHT, 0xDAD4CC, thin), P::SMOKE, P::SMOKE_INK, alpha, 1.4, alpha);
    }
    // The fireball: outer, middle and core, cooling to red as it fades.
    if (u < 0.75 && u > 0.02) {
        // The radius starts at 0.35 of size, reaches size when grow is 1 and fade still 0, and
        // shrinks to 0.55 of size at full fade, where a is down to 0.1.
        const double r = size * (0.35 + 0.65 * grow) * (1 - 0.45 * fade);
        const double a = 1 - fade * 0.9;
        const double wobble = frame * 0.35;
        K::puff(c, cx, cy, r, 10, wobble, Colour::mix(P::FIRE_ORANGE, P::FIRE_RED, fade), P::FIRE_RED, P::FIRE_INK, a, 1.6,
                a);
        K::puff(c, cx - r * 0.05, cy - r * 0.06, r * 0.7, 9, -wobble, Colour::mix(P::FIRE_YELLOW, P::FIRE_ORANGE, fade),
                P::FIRE_ORANGE, P::FIRE_RED, a, 1.0, a * 0.8);
        if (fade < 0.8) {
            K::puff(c, cx - r * 0.1, cy - r * 0.12, r * 0.4 * (1 - fade), 7, wobble * 1.3, 0xFFFFFF, P::FIRE_YELLOW,
                    P::FIRE_ORANGE, a, 0.8, a * 0.6);
        }
    }
    // At u 0 the flash is the one thing drawn, as every other part starts later. It widens from
    // 0.5 to 0.98 of size while its alpha falls from 1 to 0.
    if (u < 0.12) {
        flash(c, cx, cy, size * (0.5 + 4 * u), 1 - u / 0.12, frame * 0.2);
    }
    // Debris: bits of pipe and clods flung out, falling back.
    Rng rng(seed);
    for (int i = 0; i < debris; ++i) {
        // The generator restarts from the same seed on every frame, so piece i draws the same
        // angle, speed and spin each time and u alone moves it. Adding or reordering draws here
        // changes the course of the pieces.
        const double a = rng.range(0, 2 * PI);
        const double speed = rng.range(0.7, 1.1);
        const double spin = rng.range(-3, 3);
        const bool metal = i % 2 == 0;
        if (u < 0.05 || u > 0.8) {
            continue;
        }
        // The power 0.6 makes pieces shoot out fast and then slow down. At speed 1 and u 0.8 a
        // piece is 1.2 sizes out, and the u * u term below has pulled it down by a further 0.77 of
        // size.
        const double d = size * (0.3 + 0.9 * std::pow(u / 0.8, 0.6) * speed);
        const double px = cx + std::cos(a) * d;
        const double py = cy + std::sin(a) * d * 0.8 + size * 1.2 * u * u;
        Canvas bit = c.rotated(spin * u * 180, px, py);
        const double s = size * 0.07;
        if (metal) {
            K::slab(bit, {{px - s, py - s * 0.5}, {px + s, py - s * 0.7}, {px + s * 0.8, py + s * 0.6}, {px - s * 0.6, py + s * 0.5}},
                    0xC6CED6, 0x5A6672, P::INK_METAL, 1.0);
        } else {
            K::oval(bit, px, py, s * 0.8, s * 0.6, 0x9A7A4E, 0x5C4023, P::INK, 0.9);
        }
    }
    // Sparks streaking out early on.
    if (u > 0.03 && u < 0.4) {
        // A generator of their own keeps the sparks' pattern independent of how many debris pieces
        // were drawn before.
        Rng sparks(seed + 7);
        for (int i = 0; i < 10; ++i) {
            const double a = sparks.range(0, 2 * PI);
            const double d0 = size * (0.5 + 1.2 * u / 0.4) * sparks.range(0.8, 1.1);
            const Point p0{cx + std::cos(a) * d0, cy + std::sin(a) * d0};
            const Point p1{cx + std::cos(a) * (d0 + size * 0.12), cy + std::sin(a) * (d0 + size * 0.12)};
            K::limb(c, {p0, p1}, 1.0, P::SPARK, P::FIRE_RED, 0.5);
        }
    }
}

} // namespace

void BlastDrawer::big(Canvas& c, int frame)
{
    // Dividing by one less than the frame count makes the last frame land exactly on u 1: 29 / 29.
    blast(c, 65, 65, 58, double(frame) / (BIG_FRAMES - 1), frame, 10, 1234);
}

void BlastDrawer::small(Canvas& c, int frame)
{
    blast(c, 50, 50, 38, double(frame) / (SMALL_FRAMES - 1), frame, 6, 4321);
}

void BlastDrawer::failed(Canvas& c, int frame)
{
    // The bundle stands where the ticking bomb stood: centred on the tile like this cell.
    const double cx = 40 - 0.5, cy = 40 + 1.5;
    // Soot sets in between frames 6 and 10 and drives bundle, fuse colour and droop together; the
    // bundle gets 0.85 of it at most.
    const double soot = K::ramp(frame, 6, 10);
    BombDrawer::bundle(c, cx, cy, soot * 0.85);
    // A drooping stub of fuse, sputtering, then a sad puff.
    const Point base{cx - 5.5, cy - 22.5};
    const Point tip{cx - 2, cy - 25 + soot * 2.5};
    K::limb(c, {base, {cx - 4, cy - 25}, tip}, 1.2, Colour::mix(0xD8C8A0, 0x3A3430, soot), P::INK, 0.6);
    if (frame < 8) {
        // The sputter's length cycles through 1.5, 2.7 and 3.9, and adding the frame to the angle
        // turns the rays by a radian each time.
        const double r = 1.5 + (frame % 3) * 1.2;
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * PI / 5 + frame;
            K::stroke(c, {tip, {tip.x + std::cos(a) * r, tip.y + std::sin(a) * r}}, 0.8, frame % 2 ? P::SPARK : P::SPARK_HOT);
        }
    }
    if (frame >= 7) {
        // u is 0 at frame 7 and 1 at frame 23, the last one. Frame 7 shows both the final sputter
        // and the first puff.
        const double u = (frame - 7) / double(FAILED_FRAMES - 8);
        // One puff pops, then curls up and thins.
        const double r = 5 + 9 * K::ease(u * 2.5) - 3 * u;
        const double alpha = 0.95 - 0.45 * u;
        K::puff(c, tip.x + u * 4, tip.y - 4 - u * 22, r, 7, u * 3, P::SMOKE_LIGHT, P::SMOKE, P::SMOKE_INK, alpha, 1.2, alpha);
        K::puff(c, tip.x - 5 - u * 2, tip.y - 1 - u * 12, r * 0.6, 6, u * 2 + 1, P::SMOKE_LIGHT, P::SMOKE, P::SMOKE_INK,
                alpha * 0.9, 1.0, alpha);
        if (u > 0.3) {
            K::puff(c, tip.x + 6 + u * 3, tip.y - 10 - u * 26, r * 0.45, 6, u * 4, 0xDAD4CC, P::SMOKE_LIGHT, P::SMOKE_INK,
                    alpha * 0.8, 0.9, alpha * 0.9);
        }
    }
    // Soot specks settling round the dud.
    if (frame >= 9) {
        // The fixed seed keeps each speck in its column while the shared offset lowers it by 0.6 a
        // frame, stopping at 6 from frame 19 on.
        Rng rng(99);
        for (int i = 0; i < 6; ++i) {
            const double x = cx + rng.range(-18, 18), y = cy + rng.range(-6, 10) + std::min(6.0, (frame - 9) * 0.6);
            c.fill(0x2A2420, 0.8);
            c.circle(x, y, 0.8);
            c.end();
        }
    }
}

} // namespace zozizav
