/*
 * Paints one frame of a pipe repair from the frame number alone: a progress ring at the back, a
 * tool box, a wrench with sparks and smoke, and sparkles at the end. The stages are windows of
 * frames that must stay in step with one another: the wrench works from frame 2 to 91, the
 * sparkles take over at 92 and the ring is full at 95. Later parts are painted over earlier ones.
 */
#include "art/actors/RepairDrawer.hpp"

#include "art/actors/ActorKit.hpp"
#include "art/actors/ActorPalette.hpp"
#include "art/kit/Rng.hpp"

#include <cmath>
#include <numbers>

namespace zozizav {

using K = ActorKit;
using P = ActorPalette;
using platform::Point;

namespace {

constexpr double PI = std::numbers::pi;
constexpr std::uint32_t INK = P::INK_METAL;

void toolbox(Canvas& c, double x, double y, double pop)
{
    // Scales about the middle of the box's base, so it grows up from the ground and does not
    // slide.
    Canvas b = c.scaled(pop, pop, x + 9, y + 12);
    K::shadow(b, x + 9, y + 12.5, 11, 2.5, 0.35);
    K::stroke(b, {{x + 5.5, y + 1}, {x + 6.5, y - 2.5}, {x + 11.5, y - 2.5}, {x + 12.5, y + 1}}, 2.6, INK);
    K::stroke(b, {{x + 5.5, y + 1}, {x + 6.5, y - 2.5}, {x + 11.5, y - 2.5}, {x + 12.5, y + 1}}, 1.2, 0x9AA6B2);
    K::slab(b, {{x, y + 1}, {x + 18, y + 1}, {x + 17, y + 12}, {x + 1, y + 12}}, 0xE4503A, 0x8E2418, INK);
    K::slab(b, {{x - 0.5, y + 0.5}, {x + 18.5, y + 0.5}, {x + 18.5, y + 4}, {x - 0.5, y + 4}}, 0xF06A50, 0xA02A1C, INK, 1.0);
    b.fill(0xE8D48A);
    b.circle(x + 9, y + 5.5, 1.1);
    b.end();
    // A screwdriver poking out.
    K::limb(b, {{x + 13, y + 0.5}, {x + 16, y - 5}}, 1.3, 0xF2C14E, INK, 0.7);
}

void wrench(Canvas c, double px, double py, double angle)
{
    // Turning about the pivot keeps the jaw on the joint while the handle swings.
    Canvas w = c.rotated(angle, px, py);
    // Handle from the pivot out to the lower right, open jaw round the pivot.
    K::limb(w, {{px + 4, py + 3}, {px + 20, py + 15}}, 4.2, 0xB9C3CC, INK, 1.1);
    K::limb(w, {{px + 13, py + 9.8}, {px + 20, py + 15}}, 4.6, 0xF07A2A, INK, 1.1);
    w.line(1.2, INK);
    w.radial({{0xEEF3F7, 1, 0}, {0xAEB8C2, 1, 0.5}, {0x5E6A76, 1, 1}}, {px - 2, py - 2}, 9, 9);
    w.moveTo(px + 6.5, py - 1.5);
    w.arc(px, py, 6.8, -0.2, 4.0);
    w.lineTo(px - 2.8, py - 2.0);
    w.arc(px, py, 3.0, 3.5, 0.3);
    w.lineTo(px + 6.5, py - 1.5);
    w.end();
    w.noLine();
}

} // namespace

void RepairDrawer::pipefix(Canvas& c, int frame)
{
    const double cx = 32.5, cy = 32.5;
    // The ring of progress behind the work.
    c.end();
    c.line(3.6, 0x1F252B, 0.3);
    c.circle(cx, cy, 24);
    c.noLine();
    // Full at frame 95, not at the last frame; frame 38 gives 0.4, an arc of 144 degrees from the
    // top. At frame 0 there is no arc to draw.
    const double done = std::min(1.0, frame / 95.0);
    if (done > 0) {
        const double a0 = -PI / 2, a1 = a0 + 2 * PI * done;
        c.line(4.6, 0x14301A);
        c.arc(cx, cy, 24, a0, a1, true);
        c.line(2.4, frame >= 95 ? 0x9CF06A : 0x5FC42C);
        c.arc(cx, cy, 24, a0, a1, true);
        c.noLine();
    }
    toolbox(c, 4, 45, K::ease(frame / 5.0) * 0.3 + 0.7);
    // The wrench swings in, ratchets a quarter turn over and over, and leaves.
    if (frame >= 2 && frame < 92) {
        const double in = K::ramp(frame, 2, 9), out = K::ramp(frame, 84, 91);
        const double ratchet = std::fmod(frame - 2, 10.0) / 10.0;
        // Seven frames of pull and three of return: the angle is -50 at frame 2, 5 at frame 9,
        // about -32 at frame 11 and -50 again at frame 12.
        const double turn = ratchet < 0.7 ? ratchet / 0.7 : 1 - (ratchet - 0.7) / 0.3;
        const double angle = -50 + 55 * turn;
        wrench(c.translated((1 - in) * 24 + out * 24, -(1 - in) * 18 - out * 18), cx, cy, angle);
        // A spark burst at each bite.
        if (ratchet < 0.3 && frame > 10 && frame < 84) {
            // Seeded with the frame, so a frame drawn again shows the same sparks while the next
            // one differs.
            Rng rng{std::uint32_t(frame)};
            for (int i = 0; i < 6; ++i) {
                const double a = rng.range(-PI, 0.2);
                const double d0 = 3 + ratchet * 10, d1 = d0 + rng.range(3, 7);
                K::limb(c, {{cx + std::cos(a) * d0, cy + std::sin(a) * d0}, {cx + std::cos(a) * d1, cy + std::sin(a) * d1}}, 0.9,
                        P::SPARK, P::SPARK_HOT, 0.5);
            }
        }
        // A wisp of smoke off the joint now and then.
        if (frame % 20 >= 12 && frame < 84) {
            const double k = (frame % 20 - 12) / 8.0;
            K::puff(c, cx + 6 + k * 4, cy - 8 - k * 10, 3 + k * 2, 6, k * 2, P::SMOKE_LIGHT, P::SMOKE, P::SMOKE_INK,
                    0.8 - 0.4 * k, 0.9, 0.9 - 0.4 * k);
        }
    }
    // Done: sparkles round the mended joint.
    if (frame >= 92) {
        const double k = (frame - 92) / 7.0;
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * PI / 5 + k;
            const double d = 10 + 12 * k;
            // The offset of 0.15 makes the sparkles peak one after another. The cap at 1 holds a
            // finished one at zero, where the sine would otherwise turn negative.
            const double r = 5 * std::sin(PI * std::min(1.0, k + 0.15 * i));
            K::sparkle(c, cx + std::cos(a) * d, cy + std::sin(a) * d, r + 1.8, 0x2A3A20, 0.8);
            K::sparkle(c, cx + std::cos(a) * d, cy + std::sin(a) * d, r, 0xFFF6B0);
        }
    }
}

} // namespace zozizav
