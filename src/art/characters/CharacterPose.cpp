/*
 * Mixes two poses field by field into a new one and leaves both sources as they were. Numbers and
 * points move in a straight line from the first pose to the second, while hand shapes switch over
 * halfway. The fraction is not clamped, so values outside 0 to 1 carry on past the poses.
 */
#include "art/characters/CharacterPose.hpp"

namespace zozizav {

namespace {
// Exact at both ends, so that a blend that arrives shows the very pose it arrives at.
double mix(double a, double b, double t)
{
    // The shorter a + (b - a) * t can miss b by a rounding error at t = 1. Here 0.2 to 1 at t =
    // 0.25 gives 0.15 + 0.25 = 0.4.
    return a * (1 - t) + b * t;
}
platform::Point mix(platform::Point a, platform::Point b, double t)
{
    return {mix(a.x, b.x, t), mix(a.y, b.y, t)};
}
} // namespace

CharacterPose CharacterPose::blend(const CharacterPose& a, const CharacterPose& b, double t)
{
    // A field added to CharacterPose needs its own line below, or each blend shows its default.
    CharacterPose p;
    p.flush = mix(a.flush, b.flush, t);
    p.brow = mix(a.brow, b.brow, t);
    p.browLift = mix(a.browLift, b.browLift, t);
    p.eyeOpen = mix(a.eyeOpen, b.eyeOpen, t);
    p.lid = mix(a.lid, b.lid, t);
    p.lookX = mix(a.lookX, b.lookX, t);
    p.lookY = mix(a.lookY, b.lookY, t);
    p.mouthOpen = mix(a.mouthOpen, b.mouthOpen, t);
    p.mouthCurve = mix(a.mouthCurve, b.mouthCurve, t);
    p.teeth = mix(a.teeth, b.teeth, t);
    p.mouthSkew = mix(a.mouthSkew, b.mouthSkew, t);
    p.headTilt = mix(a.headTilt, b.headTilt, t);
    p.head = mix(a.head, b.head, t);
    p.body = mix(a.body, b.body, t);
    p.breath = mix(a.breath, b.breath, t);
    p.elbowA = mix(a.elbowA, b.elbowA, t);
    p.wristA = mix(a.wristA, b.wristA, t);
    // A hand shape has no in-between: 0.49 still shows a's hand, 0.5 already b's.
    p.handA = t < 0.5 ? a.handA : b.handA;
    p.elbowB = mix(a.elbowB, b.elbowB, t);
    p.wristB = mix(a.wristB, b.wristB, t);
    p.handB = t < 0.5 ? a.handB : b.handB;
    p.steam = mix(a.steam, b.steam, t);
    p.steamPhase = mix(a.steamPhase, b.steamPhase, t);
    p.sweat = mix(a.sweat, b.sweat, t);
    p.sweatFall = mix(a.sweatFall, b.sweatFall, t);
    p.vein = mix(a.vein, b.vein, t);
    p.hatLift = mix(a.hatLift, b.hatLift, t);
    p.hatTilt = mix(a.hatTilt, b.hatTilt, t);
    p.shake = mix(a.shake, b.shake, t);
    p.prop = mix(a.prop, b.prop, t);
    p.propAt = mix(a.propAt, b.propAt, t);
    p.propAngle = mix(a.propAngle, b.propAngle, t);
    p.tie = mix(a.tie, b.tie, t);
    return p;
}

} // namespace zozizav
