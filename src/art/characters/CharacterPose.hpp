#pragma once
// One instant of a character: face, posture, arms and temper marks, in the
// character's frame (design units, origin at the frame's top left). Poses
// blend, so that a transition is a run of blends between two moods and a
// resting mood is its pose with breathing, blinking and a fidget applied.
#include "art/characters/FigureKit.hpp"

namespace zozizav {

struct CharacterPose {
    using Point = platform::Point;
    using Hand = FigureKit::Hand;

    // Face.
    double flush = 0;    // 0 the character's own skin .. 1 crimson
    double brow = 0;     // 0 at ease .. 1 knitted in fury; below 0 raised in worry
    double browLift = 0; // the brows higher by this
    double eyeOpen = 1;  // 0 shut .. 1 open .. 1.3 staring
    double lid = 0;      // slant of the upper lids (degrees)
    double lookX = 0;    // -1 .. 1
    double lookY = 0;
    double mouthOpen = 0;
    double mouthCurve = 0; // +1 a grin .. -1 a scowl
    double teeth = 0;
    double mouthSkew = 0;
    // Head and body.
    double headTilt = 0; // degrees, about the neck
    Point head{0, 0};    // the head moved by this
    Point body{0, 0};    // the whole figure moved by this (a hop)
    double breath = 0;   // 0 .. 1: chest and shoulders rise
    // Arms: the one on the frame's left (A) and the one on its right (B), as elbow and
    // wrist in frame coordinates.
    Point elbowA{0, 0};
    Point wristA{0, 0};
    Hand handA = Hand::Fist;
    Point elbowB{0, 0};
    Point wristB{0, 0};
    Hand handB = Hand::Fist;
    // Temper.
    double steam = 0;      // 0 .. 1
    double steamPhase = 0; // 0 .. 1 along the rise of a puff
    double sweat = 0;
    double sweatFall = 0; // 0 .. 1 the drop running down
    double vein = 0;
    double hatLift = 0;
    double hatTilt = 0;
    double shake = 0; // shake marks beside the raised hand
    // The character's prop (the farmer's straw, the boss's clipboard): how much of it shows,
    // where and at what angle.
    double prop = 0;
    Point propAt{0, 0};
    double propAngle = 0;
    double tie = 0; // the boss's tie pulled askew

    [[nodiscard]] static CharacterPose blend(const CharacterPose& a, const CharacterPose& b, double t);
};

} // namespace zozizav
