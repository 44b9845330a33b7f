/*
 * Draws a man in a suit and hard hat from a pose, and supplies the poses he takes. A mood index
 * picks a resting pose, a fidget moves parts of that pose by a swing value, and the drawing step
 * reads the finished pose and holds no state of its own. Painting runs from back to front: shadow,
 * legs, torso, head, clipboard arm, then the free arm. Joint positions and the clipboard's place
 * are separate pose values, so a change to one has to be matched in the others by hand.
 */
#include "art/characters/BossDrawer.hpp"

#include "art/characters/CharacterPalette.hpp"
#include "art/kit/Colour.hpp"

#include <algorithm>
#include <cmath>

namespace zozizav {

using P = CharacterPalette;
using K = FigureKit;
using Point = platform::Point;
using Points = FigureKit::Points;
using Hand = FigureKit::Hand;

namespace {

// The head's points are written at their smaller size and enlarged about (62, 64), so the face,
// hat, sweat and steam grow together.
constexpr double HEAD_SCALE = 1.2;
// The upper body stands this much lower than the drawing's numbers say: headroom for
// the hard hat, and the same place for the face in the portrait windows as the farmer's.
constexpr double DROP = 10;
constexpr std::uint32_t SKIN = P::SKIN_PALE;

void sleeve(Canvas& c, Point shoulder, Point elbow, Point wrist)
{
    const Points upper = K::capsule(shoulder, elbow, 9.8, 8.8);
    K::shaded(c, upper, Colour::lighter(P::SUIT_LIGHT, 0.12), P::SUIT, {shoulder.x - 8, shoulder.y - 8},
              {elbow.x + 8, elbow.y + 8});
    // The suit sleeve ends at 86 percent of the forearm and the shirt cuff fills the gap to about
    // 96 percent, just short of the wrist where the hand is drawn.
    const Point cuffAt = K::lerp(elbow, wrist, 0.86);
    const Points fore = K::capsule(elbow, cuffAt, 8.6, 7.6);
    K::shaded(c, fore, Colour::lighter(P::SUIT_LIGHT, 0.12), P::SUIT, {elbow.x - 8, elbow.y - 8},
              {wrist.x + 8, wrist.y + 8});
    K::stroke(c, {K::lerp(elbow, cuffAt, 0.1), K::lerp(elbow, cuffAt, 0.25)}, K::DETAIL, P::SUIT_DARK);
    K::shape(c, K::capsule(cuffAt, K::lerp(cuffAt, wrist, 0.7), 6.6, 6.4), P::SHIRT, K::DETAIL);
}

void pen(Canvas& c, Point wrist, double forearmAngle)
{
    // The grip lies 7 past the wrist, inside the hand, and the pen crosses the forearm's line at
    // 70 degrees with 9 units on the tip side and 10 on the other. It therefore turns with the arm
    // in any pose.
    const Point grip = K::along(wrist, forearmAngle, 7);
    const Point tip = K::along(grip, forearmAngle + 70, 9);
    const Point top = K::along(grip, forearmAngle + 70, -10);
    K::shaded(c, K::capsule(top, tip, 2, 1.6), Colour::lighter(P::PEN, 0.3), Colour::darker(P::PEN, 0.3), top, tip,
              K::DETAIL);
    K::shape(c, K::capsule(K::lerp(top, tip, 0.85), tip, 1.5, 0.8), P::METAL, 1);
}

void clipboard(Canvas& root, Point centre, double degrees)
{
    // Everything below is laid out around (0, 0), so the board tilts about its own middle and the
    // given centre is where that middle lands.
    Canvas c = root.translated(centre.x, centre.y).rotated(degrees);
    const Points board =
        K::smooth({{-15, -19}, {0, -20}, {15, -19}, {16, 0}, {15, 20}, {0, 21}, {-15, 20}, {-16, 0}}, true, 3);
    K::shaded(c, board, Colour::lighter(P::BOARD, 0.2), P::BOARD_DARK, {-15, -20}, {15, 21});
    const Points paper = {{-12, -15}, {12, -15.5}, {12.5, 17}, {-11.5, 17.5}};
    K::shaded(c, paper, P::PAPER, Colour::darker(P::PAPER, 0.08), {-12, -15}, {12, 17}, K::DETAIL);
    for (int i = 0; i < 5; ++i) {
        const double y = -9 + i * 4.5;
        // Odd rows stop at 4 and even ones at 8.5, so the five lines look like written text with
        // uneven ends.
        K::stroke(c, {{-9, y}, {i % 2 ? 4.0 : 8.5, y}}, 1, P::PAPER_LINE);
    }
    // A falling line on the chart at the bottom, and a red mark.
    K::stroke(c, {{-9, 10}, {-4, 12}, {1, 11}, {8, 15.5}}, 1.2, 0xC8372D);
    K::stroke(c, {{6, -10}, {8, -7.5}, {11, -12.5}}, 1.4, 0xC8372D);
    const Points clip = K::smooth({{-7, -23}, {7, -23}, {8, -16}, {-8, -16}}, true, 3);
    K::shaded(c, clip, P::METAL, P::METAL_DARK, {-7, -23}, {7, -16}, K::DETAIL);
    K::shape(c, K::ellipse({0, -20}, 1.8, 1.8), P::METAL_DARK, 0.8);
}

void legs(Canvas& c)
{
    for (const double x0 : {31.0, 72.0}) {
        // One set of offsets serves both shoes. The toes reach left of x0 for both, so both feet
        // point the same way.
        const double x1 = x0 + 27;
        const Points shoe = K::smooth({{x1, 246},
                                       {x0 + 4, 246},
                                       {x0 - 3, 251},
                                       {x0 - 11, 254},
                                       {x0 - 12, 259},
                                       {x0 + 2, 261},
                                       {x1 + 1, 261},
                                       {x1 + 2, 253}},
                                      true, 4);
        K::shaded(c, shoe, 0x4A403C, P::SHOE, {x0 - 10, 246}, {x1, 261});
        K::patch(c, K::ellipse({x0 - 4, 252.5}, 4.5, 1.4, -14), 0xFFFFFF, 0.45);
        K::stroke(c, {{x0 - 11, 258.5}, {x1 + 1, 259}}, K::DETAIL, 0x0E0B0A);
    }
    // Three open curves are strung into one outline: up the left side, down the right side, then
    // up and down the inside of the legs. They must stay in this order and direction, or the
    // outline crosses itself.
    Points trousers = K::smooth({{28, 250}, {27, 220}, {26, 188}}, false, 4);
    for (const Point& p : K::smooth({{106, 188}, {104, 220}, {103, 250}}, false, 4)) {
        trousers.push_back(p);
    }
    for (const Point& p : K::smooth({{73, 250}, {69, 220}, {65, 200}, {61, 220}, {58, 250}}, false, 4)) {
        trousers.push_back(p);
    }
    // The trousers come after the shoes so that the hems at 250 cover the shoe tops at 246. The
    // outline is left until the shadow and creases are on, so they do not paint over it.
    K::shaded(c, trousers, P::SUIT_LIGHT, P::SUIT_DARK, {30, 188}, {104, 250}, 0);
    K::patch(c, K::clipConvex(K::ellipse({65, 226}, 7, 26), trousers), P::SUIT_DARK, 0.6);
    K::stroke(c, {{43, 196}, {43, 249}}, 1, P::SUIT_LIGHT, 0.9);
    K::stroke(c, {{88, 196}, {88, 249}}, 1, P::SUIT_LIGHT, 0.9);
    K::outline(c, trousers);
}

void torso(Canvas& c, const CharacterPose& p, double rise)
{
    // The neck goes first, because the jacket and shirt must cover its lower end and the head its
    // upper end.
    K::shape(c, {{54, 84}, {70, 84}, {71, 106}, {53, 106}}, K::flushedSkin(SKIN, p.flush, 1), K::DETAIL);
    const double w = p.breath * 1.2;
    // Breathing moves the shoulders up and the sides out, but the hem points at 184 carry neither
    // term. The jacket swells while staying put over the trousers.
    const Points jacket = K::smooth({{21 - w, 113 - rise},
                                     {44, 101 - rise},
                                     {78, 101 - rise},
                                     {103 + w, 110 - rise},
                                     {110 + w, 132},
                                     {112 + w, 160},
                                     {108, 184},
                                     {25, 184},
                                     {18, 160},
                                     {16 - w, 132}},
                                    true, 5);
    K::shaded(c, jacket, P::SUIT_LIGHT, P::SUIT_DARK, {24, 104}, {108, 184}, 0);
    K::patch(c, K::clipHalf(jacket, {90, 100}, {102, 195}), P::SUIT_DARK, 0.35);
    // The split of the jacket below the last button.
    K::patch(c, {{61, 174}, {52, 185}, {70, 185}}, P::SUIT_DARK, 1);
    K::stroke(c, {{61, 174}, {52, 184}}, K::DETAIL, P::INK);
    K::stroke(c, {{61, 174}, {70, 184}}, K::DETAIL, P::INK);
    K::stroke(c, {{61, 150}, {61, 174}}, K::DETAIL, P::INK);
    // Pocket flaps at the hips and the seams down the sides.
    K::stroke(c, {{30, 166}, {48, 167.5}}, K::DETAIL * 1.2, P::INK);
    K::stroke(c, {{75, 167.5}, {94, 166}}, K::DETAIL * 1.2, P::INK);
    K::stroke(c, K::smooth({{28, 132}, {26, 158}, {30, 181}}, false, 4), 1, P::SUIT_DARK);
    K::stroke(c, K::smooth({{98, 130}, {101, 158}, {99, 181}}, false, 4), 1, P::SUIT_DARK);
    K::outline(c, jacket);

    // Shirt, collar and tie; the tie works loose as things go wrong.
    const double loose = p.tie;
    K::shape(c, {{47, 101 - rise}, {75, 101 - rise}, {61, 152}}, P::SHIRT, K::DETAIL);
    // A looseness of 1 lowers the tie by 2.5 and swings it 14 degrees about a point at the knot.
    // The blade and knot share this canvas, so they stay together.
    Canvas t = c.translated(0, 2.5 * loose).rotated(14 * loose, 61, 104);
    const Points blade = {{58, 108}, {64, 108}, {67.5, 143}, {61, 151}, {54.5, 143}};
    K::shaded(t, blade, P::TIE, P::TIE_DARK, {56, 108}, {66, 150}, 0);
    for (int i = 0; i < 3; ++i) {
        const double y = 117 + i * 10;
        // The slanted bands are wider than the tie and are cut to the blade's outline, so they end
        // exactly at its edges.
        K::patch(t, K::clipConvex({{40, y}, {80, y - 6}, {80, y - 3}, {40, y + 3}}, blade), P::TIE_STRIPE, 0.8);
    }
    K::outline(t, blade, K::DETAIL);
    K::shaded(t, {{56.5, 101}, {65.5, 101}, {64, 109}, {58, 109}}, P::TIE, P::TIE_DARK, {57, 101}, {65, 109},
              K::DETAIL);
    // The same amount is taken from the left collar point and added to the right one, so the
    // collar opens evenly on both sides as the tie works loose.
    const double open = 3 * loose;
    K::shaded(c, {{49, 98 - rise}, {58, 102 - rise}, {54 - open, 111 - rise}}, P::SHIRT, P::SHIRT_SHADE, {49, 98},
              {55, 111}, K::DETAIL);
    K::shaded(c, {{73, 98 - rise}, {64, 102 - rise}, {68 + open, 111 - rise}}, P::SHIRT, P::SHIRT_SHADE, {64, 98},
              {72, 111}, K::DETAIL);
    // Lapels.
    const Points left = {{46, 100 - rise}, {51, 100 - rise}, {61, 152}, {44, 125}, {38.5, 114}, {44, 111}};
    const Points right = {{76, 100 - rise}, {71, 100 - rise}, {61, 152}, {78, 125}, {83.5, 114}, {78, 111}};
    K::shaded(c, left, Colour::lighter(P::SUIT_LIGHT, 0.1), P::SUIT, {40, 100}, {60, 150}, K::DETAIL);
    K::shaded(c, right, P::SUIT_LIGHT, P::SUIT_DARK, {62, 100}, {84, 150}, K::DETAIL);
    // Buttons, the breast pocket with its square, a pen clipped beside it.
    for (const double y : {158.0, 169.0}) {
        K::shape(c, K::ellipse({61, y}, 2.4, 2.4), P::SUIT_DARK, K::DETAIL);
        K::patch(c, K::ellipse({60.3, y - 0.8}, 0.8, 0.8), 0xFFFFFF, 0.6);
    }
    K::shape(c, {{83, 124}, {86.5, 118}, {89, 122}, {92, 117.5}, {95, 124}}, P::TIE_STRIPE, K::DETAIL);
    K::stroke(c, {{81, 125}, {97, 124}}, K::DETAIL * 1.2, P::INK);
    K::shape(c, K::capsule({33, 117}, {33, 127}, 1.5, 1.5), P::METAL, 1);
}

void hardHat(Canvas& c, const CharacterPose& p)
{
    // Lift is subtracted because y grows downwards. The hat is painted on the head's canvas, so
    // its own tilt adds to that of the head.
    Canvas h = c.translated(0, -p.hatLift).rotated(p.hatTilt, 62, 40);
    const Points dome = K::smooth(
        {{37, 45}, {38.5, 32}, {47.5, 22.5}, {62, 19}, {76.5, 21.5}, {86, 30}, {88.5, 44}, {62, 47}}, true, 5);
    K::shaded(h, dome, P::HARD_HAT_LIGHT, P::HARD_HAT_DARK, {40, 16}, {88, 46}, 0);
    K::patch(h, K::clipConvex(K::ellipse({50, 29}, 9, 5, -30), dome), 0xFFFFFF, 0.45);
    // The ridge over the crown.
    const Points ridge = K::smooth({{44.5, 43}, {48, 29}, {58, 21.5}, {70, 20.5}}, false, 5);
    // Three strokes of shrinking width on one path make the ridge: dark rims of about 1.15 on both
    // sides, the hat's colour, and a thin light line in the middle.
    K::stroke(h, ridge, 6.5, P::INK);
    K::stroke(h, ridge, 4.2, P::HARD_HAT);
    K::stroke(h, ridge, 1.2, P::HARD_HAT_LIGHT);
    // The company's badge: a green flame.
    const Points flame = K::smooth({{66, 28}, {71, 33.5}, {70.5, 38.5}, {66, 40.5}, {61.5, 38}, {62, 33}}, true, 4);
    K::shape(h, flame, P::TIE, K::DETAIL);
    K::patch(h, K::ellipse({66, 37}, 2, 2.4), P::TIE_STRIPE, 0.9);
    K::outline(h, dome);
    const Points brim = K::smooth(
        {{26, 48.5}, {36, 43.5}, {62, 43}, {90, 44.5}, {93.5, 48}, {88, 51}, {62, 50.5}, {38, 51.5}, {27.5, 51.5}},
        true, 4);
    // The brim is painted last to hide the lower edge of the dome and its outline.
    K::shaded(h, brim, P::HARD_HAT, P::HARD_HAT_DARK, {30, 43}, {90, 52});
}

void steamPuffs(Canvas& c, const CharacterPose& p)
{
    if (p.steam < 0.05) {
        return;
    }
    // The first puff climbs 16 and the second 12 as the phase goes from 0 to 1. The second is
    // given the reversed phase, so the two are at the same stage only halfway through.
    const double ph = p.steamPhase;
    K::steam(c, {97 + ph * 3, 58 - ph * 16}, 6 * p.steam, ph);
    K::steam(c, {31 - ph * 2, 40 - ph * 12}, 5.5 * p.steam, 1 - ph);
}

void head(Canvas& c, const CharacterPose& p)
{
    // The tilt turns about (62, 92), near the chin, so the head nods on the neck instead of
    // sliding off it.
    Canvas h = c.translated(p.head.x, p.head.y).rotated(p.headTilt, 62, 92).scaled(HEAD_SCALE, HEAD_SCALE, 62, 64);
    // Slicked hair at the back and a sideburn.
    const Points hair = K::smooth({{74, 42}, {89, 44}, {90, 58}, {85, 67}, {80, 60}, {76, 52}}, true, 4);
    // Hair and ear come before the face, which covers their inner edges.
    K::shape(h, hair, P::BOSS_HAIR);
    K::stroke(h, K::smooth({{79, 46}, {85, 48}, {87, 56}}, false, 4), 1.3, 0x7C6A66, 0.9);
    const std::uint32_t earSkin = K::flushedSkin(SKIN, p.flush, 0.6);
    K::ear(h, K::ellipse({86, 67}, 5.8, 8.4, -10), K::smooth({{85, 62}, {88, 66}, {86, 72}}, false, 4), earSkin);
    const Points face = K::smooth(
        {{62, 40}, {46, 43}, {40, 57}, {41.5, 73}, {48.5, 86.5}, {61, 93}, {74, 90}, {83, 78}, {85.5, 60}, {81, 45}},
        true, 6);
    K::flushedFace(h, face, SKIN, p.flush, {62, 40}, {62, 93});
    const std::uint32_t skin = K::flushedSkin(SKIN, p.flush, 0.5);
    K::patch(h, K::clipHalf(face, {76, 38}, {88, 96}), Colour::darker(skin, 0.4), 0.22);
    K::patch(h, K::clipHalf(face, {100, 54}, {20, 50}), Colour::darker(skin, 0.5), 0.16);
    // A close shave's blue along the jaw.
    K::patch(h, K::clipHalf(face, {30, 80}, {95, 76}), 0x5A6E8C, 0.12);
    // The cheeks keep a faint colour of 0.18 even in a calm pose and reach 0.48 at full flush.
    K::patch(h, K::ellipse({72, 77}, 5, 3.2), P::FLUSH, 0.18 + p.flush * 0.3);
    K::patch(h, K::ellipse({45, 76}, 3.5, 2.6), P::FLUSH, 0.18 + p.flush * 0.3);
    K::outline(h, face);
    K::stroke(h, K::smooth({{59, 89.5}, {61, 91}, {63.5, 89.5}}, false, 3), 1, Colour::darker(skin, 0.35));

    // The far eye is smaller than the near one because the face is turned a little to the left;
    // both share the same gaze and lids.
    K::Eye far{{50.5, 62}, 4.1, 5.5, p.eyeOpen, p.lookX, p.lookY, p.lid, true};
    K::Eye near{{68.5, 62}, 4.9, 6.1, p.eyeOpen, p.lookX, p.lookY, p.lid, false};
    K::eye(h, far, skin);
    K::eye(h, near, skin);
    // A positive value lowers the inner ends of the brows and raises the outer ones. At 1 the far
    // brow's inner end drops from 54 to 58 and its outer end rises from 55.5 to 54, an angry
    // slant; at -0.6 the inner end rises to 51.6, which looks worried.
    const double knit = p.brow * 4, lift = p.browLift;
    K::brow(h, {55.5, 54 + knit - lift}, {45, 55.5 - p.brow * 1.5 - lift}, 3.4, 1.8 - p.brow * 1.8, P::BOSS_HAIR);
    K::brow(h, {62.5, 53 + knit - lift}, {76, 52.5 - p.brow * 1.5 - lift}, 3.6, 1.8 - p.brow * 1.8, P::BOSS_HAIR);

    const Points nose = K::smooth({{56, 65}, {50, 68}, {45.5, 72.5}, {46.5, 76.5}, {51, 77.5}, {56, 74.5}}, true, 5);
    K::shaded(h, nose, Colour::lighter(skin, 0.15), Colour::darker(skin, 0.15), {46, 64}, {55, 77});
    K::stroke(h, {{47.5, 75.5}, {50.5, 75.7}}, K::DETAIL, P::INK);
    // The mouth also widens as it opens, from 17 to 21.
    K::Mouth m{{56, 84}, 17 + 4 * p.mouthOpen, p.mouthOpen, p.mouthCurve, p.teeth, p.mouthSkew};
    K::mouth(h, m, skin);
    // A pencil moustache.
    const double lift2 = p.mouthCurve * 1.0 + p.mouthOpen * 2;
    const Points tash = K::smooth(
        {{50, 79.5 - lift2}, {56, 78 - p.mouthOpen * 1.5}, {62.5, 79 - lift2}, {56, 79.4 - p.mouthOpen * 1.5}}, true,
        4);
    K::shape(h, tash, P::BOSS_HAIR, 1);
    if (p.vein > 0.05) {
        K::vein(h, {78, 52}, 10 * p.vein);
    }
    if (p.sweat > 0.05) {
        K::sweat(h, {42, 54 + p.sweatFall * 14}, 7 * p.sweat, 10);
        // The second drop appears only under heavy sweat and runs against the first: as one
        // reaches the bottom of its fall, the other is back at its top.
        if (p.sweat > 0.7) {
            K::sweat(h, {83, 49 + (1 - p.sweatFall) * 10}, 6 * p.sweat, -15);
        }
    }
    // The hat has to follow the face and brows, since its brim lies across the forehead.
    hardHat(h, p);
    steamPuffs(h, p);
}

} // namespace

// Joints are given in the upper body's own coordinates, to which the drawing step adds its drop. A
// value a case does not set keeps the pose's default or the two set before the switch. An index
// outside 0 to 4 takes the nearest mood.
CharacterPose BossDrawer::mood(int index)
{
    CharacterPose p;
    p.prop = 1;
    p.lookX = -0.7;
    switch (std::clamp(index, 0, 4)) {
    case 0: // A salesman's grin, taking notes.
        p.eyeOpen = 0.8;
        p.mouthOpen = 0.32;
        p.mouthCurve = 1;
        p.teeth = 1;
        p.mouthSkew = -0.2;
        p.elbowA = {24, 158};
        p.wristA = {66, 150};
        p.handA = Hand::Grip;
        p.elbowB = {117, 160};
        p.wristB = {104, 146};
        p.handB = Hand::Grip;
        // The board does not hang from the wrist by itself. Its centre is placed by hand between
        // the two arms here, so moving a wrist means moving this too.
        p.propAt = {87, 150};
        p.propAngle = -10;
        break;
    case 1: // Worried over the figures.
        p.flush = 0.15;
        p.brow = -0.6;
        p.lookX = 0.5;
        p.lookY = 0.7;
        p.mouthCurve = -0.25;
        p.mouthSkew = 0.3;
        p.sweat = 0.6;
        p.headTilt = -3;
        p.elbowA = {30, 152};
        p.wristA = {45, 114};
        p.handA = Hand::Grip;
        p.elbowB = {119, 152};
        p.wristB = {108, 128};
        p.handB = Hand::Grip;
        p.propAt = {92, 126};
        p.propAngle = -18;
        break;
    case 2: // Tugging at his collar, teeth set, sweating.
        p.flush = 0.42;
        p.brow = 0.55;
        p.lid = 10;
        p.mouthCurve = -0.5;
        p.teeth = 1;
        p.sweat = 1;
        p.tie = 1;
        p.headTilt = 3;
        p.elbowA = {20, 142};
        p.wristA = {50, 110};
        // A fist also takes the pen away, because the drawing step gives one only to a gripping
        // hand.
        p.handA = Hand::Fist;
        p.elbowB = {117, 150};
        p.wristB = {121, 180};
        p.handB = Hand::Grip;
        // The centre is 19 below the wrist, which puts the clip at the top of the board in the
        // lowered hand.
        p.propAt = {121, 199};
        p.propAngle = 8;
        break;
    case 3: // Pointing at the board and shouting, clipboard up.
        p.flush = 0.72;
        p.brow = 0.9;
        p.lid = 17;
        p.mouthOpen = 0.7;
        p.mouthCurve = -0.5;
        p.teeth = 0.6;
        p.vein = 1;
        p.sweat = 0.5;
        p.tie = 0.6;
        p.lookX = -1;
        p.head = {-2, 0};
        // The elbow out to the side, so that the pointing forearm rises from it and not from the chest.
        p.elbowA = {18, 136};
        p.wristA = {20, 103};
        p.handA = Hand::Point;
        p.elbowB = {127, 132};
        p.wristB = {119, 101};
        p.handB = Hand::Grip;
        p.propAt = {115, 84};
        p.propAngle = 12;
        break;
    case 4: // Both arms up, steam and sweat.
        p.flush = 1;
        p.brow = 1;
        p.lid = 20;
        p.eyeOpen = 1.05;
        p.mouthOpen = 1;
        p.mouthCurve = -0.8;
        p.teeth = 0.9;
        p.steam = 1;
        p.vein = 1.2;
        p.sweat = 1;
        p.tie = 1;
        p.hatLift = 2;
        p.hatTilt = 8;
        p.lookX = -0.6;
        // Elbows bent out below the shoulders, fists shaking beside the head.
        p.elbowA = {13, 126};
        p.wristA = {15, 84};
        p.handA = Hand::Fist;
        p.elbowB = {129, 124};
        p.wristB = {124, 84};
        p.handB = Hand::Grip;
        // The centre stands 42 above the wrist, so the raised hand holds the board near its lower
        // edge.
        p.propAt = {110, 42};
        p.propAngle = 16;
        break;
    default:
        break;
    }
    return p;
}

CharacterPose BossDrawer::fidget(int index, const CharacterPose& base, double g)
{
    // The offsets are added to a copy, so the resting pose is untouched and repeated calls do not
    // build up. An index without a case gives the pose back as it came.
    CharacterPose p = base;
    switch (index) {
    case 0: // Tapping the pen on the board, a smug waggle of the brows.
        p.wristA.y += 2.5 * g;
        p.wristA.x += 1.5 * g;
        p.browLift += 2 * g;
        p.headTilt -= 1.5 * g;
        p.mouthSkew -= 0.2 * g;
        break;
    case 1: // The pen at his chin, eyes darting over the figures.
        p.wristA.y += 2 * g;
        p.lookX += 0.5 * g;
        // The absolute value runs the drop down towards both ends of the swing and back to its top
        // in the middle.
        p.sweatFall = std::abs(g);
        break;
    case 2: // Working the collar loose.
        p.wristA.x += 2.5 * g;
        p.wristA.y += 1.5 * std::abs(g);
        p.headTilt += 3 * g;
        // This maps a swing of -1 to 1 onto a fall of 0 to 1, so the drop goes down once as the
        // collar is pulled from one side to the other.
        p.sweatFall = (g + 1) / 2;
        p.tie += 0.15 * g;
        break;
    case 3: // Jabbing the finger, the shout rising and falling.
        p.wristA.x -= 3 * g;
        p.wristA.y -= 2.5 * g;
        // The elbow follows the wrist by a smaller amount, so the whole arm thrusts and the
        // forearm does not merely stretch.
        p.elbowA.x -= 2 * g;
        p.elbowA.y -= 1.5 * g;
        p.mouthOpen += 0.2 * std::abs(g);
        p.head.x -= g;
        break;
    case 4: { // Hopping, waving the clipboard.
        // At most one of these is above zero, so the swing is split into a jump and a crouch. At 1
        // the body rises by 5, and at -1 it sinks by 2.
        const double up = std::max(0.0, g), squash = std::max(0.0, -g);
        p.body.y += -5 * up + 2 * squash;
        p.propAngle += 14 * g;
        p.wristB.x += 4 * g;
        // The board needs its own shift close to the wrist's 4, or it would slip out of the waving
        // hand.
        p.propAt.x += 4.5 * g;
        p.propAt.y -= 3 * std::abs(g);
        p.wristA.y -= 6 * g;
        p.elbowA.y -= 2.5 * g;
        p.steamPhase = (g + 1) / 2;
        p.sweatFall = (g + 1) / 2;
        p.hatLift += 2 * up;
        p.mouthOpen -= 0.15 * squash;
        break;
    }
    default:
        break;
    }
    return p;
}

void BossDrawer::draw(Canvas& root, const CharacterPose& p)
{
    const double airborne = std::max(0.0, -p.body.y);
    // The shadow is drawn on the unmoved canvas, so it stays on the ground while he hops, and it
    // shrinks with height: a rise of 5 takes it from 50 by 7 to 42.5 by 6. Sinking leaves it as it
    // is.
    K::groundShadow(root, 66, 260, 50 - airborne * 1.5, 7 - airborne * 0.2, 0.32);
    Canvas c = root.translated(p.body.x, p.body.y);
    // Flush deepens the breath: a full breath lifts the shoulders by 1.8 when calm and by 2.88 at
    // full flush.
    const double rise = 1.8 * p.breath * (1 + 0.6 * p.flush);
    legs(c);
    // The legs are already painted, so the drop moves only what follows. The jacket's hem lands at
    // 194 and covers the top of the trousers at 188.
    c = c.translated(0, DROP);
    torso(c, p, rise);
    head(c, p);
    const std::uint32_t skin = K::flushedSkin(SKIN, p.flush * 0.6, 0.5);
    // The clipboard hand first, the board in it, then the free hand in front.
    const Point shoulderB{101, 114 - rise}, shoulderA{25, 116 - rise};
    sleeve(c, shoulderB, p.elbowB, p.wristB);
    if (p.prop > 0.02) {
        clipboard(c, p.propAt, p.propAngle);
    }
    // The hand is painted over the board it holds and is turned to the line from elbow to wrist,
    // so it continues the forearm in any pose.
    K::hand(c, p.wristB, K::angleOf(p.elbowB, p.wristB), p.handB, skin, 13, true);
    sleeve(c, shoulderA, p.elbowA, p.wristA);
    const double angleA = K::angleOf(p.elbowA, p.wristA);
    K::hand(c, p.wristA, angleA, p.handA, skin, p.handA == Hand::Point ? 14.5 : 13, false);
    if (p.handA == Hand::Grip) {
        pen(c, p.wristA, angleA);
    }
}

const MoodClips::Figure& BossDrawer::figure()
{
    // The record is built on the first call and lives until the program ends, so callers may keep
    // the reference.
    static const MoodClips::Figure f{"rep", WIDTH, HEIGHT, &BossDrawer::mood, &BossDrawer::fidget, &BossDrawer::draw};
    return f;
}

} // namespace zozizav
