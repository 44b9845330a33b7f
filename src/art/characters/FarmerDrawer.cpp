/*
 * Paints the farmer back to front from one CharacterPose, which carries his whole state for a
 * frame. The figure record passes three functions on: one gives the resting pose of a mood, one
 * bends a copy of that pose by a signed gesture, and one draws the result. Drawing goes shadow,
 * legs, torso, head with hat and steam, then arms, so later parts cover the joints of earlier
 * ones. Nothing is kept between frames, so equal poses give equal pictures.
 */
#include "art/characters/FarmerDrawer.hpp"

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

// The head a little large for the body: it also serves as the portrait.
constexpr double HEAD_SCALE = 1.2;
// The upper body stands this much lower than the drawing's numbers say, leaving
// headroom for the hat to jump.
constexpr double DROP = 11;
// The unflushed tone; the parts mix the pose's flush into it with their own weights, so neck, ear,
// face and arms redden by different amounts.
constexpr std::uint32_t SKIN = P::SKIN_TAN;

// Builds an arm from three joints, so a pose moves it by its points alone. The joints are in the
// lowered upper-body space that draw() sets up, not in the head's, so a raised fist does not
// follow a tilt of the head.
void arm(Canvas& c, Point shoulder, Point elbow, Point wrist, Hand hand, bool mirror, std::uint32_t skin)
{
    // Shapes with patterns on them are filled bare and outlined once the patterns are on.
    const Points upper = K::capsule(shoulder, elbow, 9.5, 8.2);
    K::shape(c, upper, P::CHECK_RED, 0);
    K::checks(c, upper, {shoulder.x - 2, shoulder.y - 2}, 11, 4, P::CHECK_DARK, 0.5, 12);
    K::outline(c, upper);
    // The forearm starts 5% past the elbow; the cuff drawn later covers that end.
    const Point fore0 = K::lerp(elbow, wrist, 0.05);
    const Points fore = K::capsule(fore0, wrist, 6.8, 5.9);
    K::shaded(c, fore, Colour::lighter(skin, 0.12), Colour::darker(skin, 0.2), {fore0.x - 6, fore0.y - 6},
              {wrist.x + 6, wrist.y + 6});
    // The sleeve rolled up to the elbow.
    const Points cuff = K::capsule(K::lerp(shoulder, elbow, 0.86), K::lerp(elbow, wrist, 0.14), 9, 8.4);
    // The cuff runs from 86% down the upper arm to 14% down the forearm. It has to come after
    // both, since it hides the seam where sleeve and skin meet at the elbow.
    K::shaded(c, cuff, P::CHECK_LIGHT, P::CHECK_RED, K::lerp(shoulder, elbow, 0.8), K::lerp(elbow, wrist, 0.2));
    // The hand takes its direction from the forearm, so moving the elbow or wrist turns it too and
    // the pose needs no angle of its own.
    K::hand(c, wrist, K::angleOf(elbow, wrist), hand, skin, 13.5, mirror);
}

// Takes no pose: the legs never bend and move only with the canvas they are given. They are drawn
// before the upper body is lowered, so these numbers are real heights within the body. The jeans'
// top at y 174 is hidden by the waistband, which spans 161 to 173 and lands about 172 to 184 after
// the drop.
void legs(Canvas& c)
{
    // Boots, toes towards the board.
    for (const double x0 : {31.0, 73.0}) {
        // With x0 at 31 the toe reaches x 70, and the second boot, from x0 at 73, has its heel at
        // x 70, so the two just meet.
        const double x1 = x0 + 25;
        const Points boot = K::smooth({{x0, 231},
                                       {x1, 231},
                                       {x1 + 3, 242},
                                       {x1 + 11, 245},
                                       {x1 + 14, 250},
                                       {x1 + 12, 255.5},
                                       {x0 - 2, 255.5},
                                       {x0 - 3, 244}},
                                      true, 4);
        K::shaded(c, boot, Colour::lighter(P::BOOT, 0.15), P::BOOT_DARK, {x0, 231}, {x1 + 10, 255});
        const Points sole = K::clipHalf(boot, {x0 - 10, 251.5}, {x1 + 20, 251.5});
        K::shape(c, sole, P::BOOT_DARK, K::DETAIL);
        K::patch(c, K::ellipse({x1 + 6, 246}, 4, 1.6, -15), 0xFFFFFF, 0.25);
        K::strokes(c, {{{x1 - 2, 236}, {x1 + 4, 240}}, {{x1 - 4, 239}, {x1 + 2, 243}}}, K::DETAIL, P::INK);
    }
    // One closed outline in three runs: up the left side, down the right side, then from the right
    // hem up to the crotch at y 198 and down to the left hem. The runs must keep this order and
    // direction, or the outline would cross itself.
    Points jeans = K::smooth({{31, 238}, {30.5, 210}, {30, 190}, {34, 174}}, false, 4);
    for (const Point& p : K::smooth({{94, 174}, {99, 190}, {100, 212}, {101, 238}}, false, 4)) {
        jeans.push_back(p);
    }
    for (const Point& p : K::smooth({{73, 238}, {70, 214}, {65, 198}, {59, 214}, {57, 238}}, false, 4)) {
        jeans.push_back(p);
    }
    K::shaded(c, jeans, P::DENIM_LIGHT, P::DENIM_DARK, {34, 176}, {98, 238}, 0);
    // The shade between the legs and the seams.
    K::patch(c, K::clipConvex(K::ellipse({65, 218}, 8, 22), jeans), P::DENIM_DARK, 0.5);
    K::strokes(c, {{{36, 186}, {35, 236}}, {{95, 186}, {96, 236}}}, 1, P::DENIM_LIGHT, 0.8);
    // A patch on the knee, stitched on.
    const Points knee = K::smooth({{77, 205}, {92, 204}, {93, 219}, {78, 221}}, true, 3);
    K::shape(c, knee, P::PATCH, K::DETAIL);
    std::vector<Points> stitches;
    for (int i = 0; i < 5; ++i) {
        stitches.push_back({{78.5 + i * 3.2, 206.5}, {79.5 + i * 3.2, 208.5}});
    }
    K::strokes(c, stitches, 0.8, P::INK, 0.7);
    // Turned-up cuffs, both in one fill.
    c.line(K::DETAIL, P::INK);
    c.linear({{P::DENIM_LIGHT, 1, 0}, {P::DENIM, 1, 1}}, {0, 229}, {0, 238});
    for (const double x0 : {30.0, 72.0}) {
        c.polygon({{x0 + 0.5, 229}, {x0 + 28.5, 229}, {x0 + 29.5, 238}, {x0 - 0.5, 238}});
    }
    c.end();
    c.noLine();
    // The outline waits until the shade, knee patch and turned-up cuffs are on, so that none of
    // them paints over it.
    K::outline(c, jeans);
}

// Breathing lifts the collar, shoulders and strap tops by rise, while the hem and waistband stay
// put, so the chest stretches instead of the whole torso sliding. The shoulder points in draw()
// subtract the same rise and must go on doing so, or the arms would part from the shirt.
void torso(Canvas& c, const CharacterPose& p, double rise)
{
    // The neck under the collar.
    K::shape(c, {{49, 66}, {64, 66}, {66, 90}, {47, 90}}, K::flushedSkin(SKIN, p.flush, 1), K::DETAIL);
    const double w = p.breath * 1.2;
    const Points shirt = K::smooth({{27 - w, 93 - rise},
                                    {46, 84 - rise},
                                    {68, 84 - rise},
                                    {97 + w, 91 - rise},
                                    {101 + w, 114},
                                    {105 + w, 142},
                                    {96, 168},
                                    {34, 168},
                                    {29, 142},
                                    {25 - w, 114}},
                                   true, 5);
    K::shape(c, shirt, P::CHECK_RED, 0);
    K::checks(c, shirt, {30, 80}, 13, 5, P::CHECK_DARK, 0.5, 0);
    // The second pass starts 6.5 further along both ways, half the spacing of 13 that both passes
    // use, so the thin light lines fall midway between the broad dark ones.
    K::checks(c, shirt, {36.5, 86.5}, 13, 1.2, P::CHECK_LIGHT, 0.55, 0);
    K::patch(c, K::clipHalf(shirt, {86, 80}, {100, 175}), P::CHECK_DARK, 0.28);
    K::outline(c, shirt);
    // The undershirt in the open collar, the collar, the buttons.
    K::shape(c, {{48, 84 - rise}, {66, 84 - rise}, {57.5, 98 - rise}}, 0xEFE7D6, K::DETAIL);
    K::shaded(c, {{44, 83 - rise}, {57, 93 - rise}, {48, 101 - rise}, {40, 90 - rise}}, P::CHECK_LIGHT, P::CHECK_RED,
              {40, 83}, {55, 101}, K::DETAIL);
    K::shaded(c, {{70, 83 - rise}, {58, 93 - rise}, {68, 101 - rise}, {75, 89 - rise}}, P::CHECK_LIGHT, P::CHECK_RED,
              {60, 83}, {75, 101}, K::DETAIL);
    K::stroke(c, {{59, 100 - rise}, {62, 166}}, K::DETAIL, P::CHECK_DARK, 0.9);
    c.line(0.9, P::INK);
    c.fill(0xF3EAD8);
    for (int i = 0; i < 4; ++i) {
        // The buttons sit at y 110, 125, 140 and 155 and shift 0.6 to the right at each step,
        // following the lean of the front seam from x 59 to 62.
        c.polygon(K::ellipse({60.3 + i * 0.6, 110.0 + i * 15}, 1.9, 1.9, 0, 10));
    }
    c.end();
    c.noLine();
    // Waistband and braces.
    const Points band = K::smooth({{32, 161}, {64, 163}, {97, 161}, {98, 171}, {64, 173}, {32, 171}}, true, 4);
    K::shaded(c, band, P::DENIM_LIGHT, P::DENIM_DARK, {32, 161}, {32, 173}, K::DETAIL * 1.3);
    c.line(1, P::INK);
    c.fill(P::DENIM);
    for (const double x : {38.0, 89.0}) {
        c.polygon({{x - 1.5, 160}, {x + 1.5, 160}, {x + 1.5, 173}, {x - 1.5, 173}});
    }
    c.end();
    c.noLine();
    const struct {
        Point top;
        Point bottom;
    } straps[] = {{{41, 90 - rise}, {47, 165}}, {{85, 89 - rise}, {80, 165}}};
    // Both straps in one fill, then both clasps, then both buttons.
    c.line(K::DETAIL, P::INK);
    // The gradient runs straight down, so it does not matter that the straps stand at different x
    // and one fill can serve both.
    c.linear({{Colour::lighter(P::BRACES, 0.2), 1, 0}, {Colour::darker(P::BRACES, 0.2), 1, 1}}, {0, 85}, {0, 165});
    for (const auto& s : straps) {
        c.polygon({{s.top.x - 3.6, s.top.y},
                   {s.top.x + 3.6, s.top.y},
                   {s.bottom.x + 3.6, s.bottom.y},
                   {s.bottom.x - 3.6, s.bottom.y}});
    }
    c.end();
    c.linear({{Colour::lighter(P::BRASS, 0.3), 1, 0}, {Colour::darker(P::BRASS, 0.3), 1, 1}}, {0, 113}, {0, 122});
    for (const auto& s : straps) {
        // At rest the left clasp falls at y 90 + 0.38 * 75 = 118.5 and the right one near 117.9,
        // both inside the 113 to 122 span of the brass gradient. Moving them far along the strap
        // means moving that gradient too.
        const Point clasp = K::lerp(s.top, s.bottom, 0.38);
        c.polygon({{clasp.x - 5, clasp.y - 3},
                   {clasp.x + 5, clasp.y - 3},
                   {clasp.x + 5, clasp.y + 3},
                   {clasp.x - 5, clasp.y + 3}});
    }
    c.end();
    c.fill(P::BRASS);
    for (const auto& s : straps) {
        c.polygon(K::ellipse({s.bottom.x, s.bottom.y + 1}, 2.6, 2.6, 0, 12));
    }
    c.end();
    c.noLine();
}

void hat(Canvas& c, const CharacterPose& p)
{
    // The canvas passed in is the head's, so the hat already shares its shift, tilt and scale;
    // lift and tilt here come on top, and a lift of 1 shows as 1.2.
    Canvas h = c.translated(0, -p.hatLift).rotated(p.hatTilt, 58, 22);
    const Points brim = K::ellipse({58, 26}, 42, 8.8, -5, 36);
    K::shaded(h, brim, Colour::lighter(P::STRAW_HAT, 0.25), P::STRAW_HAT_DARK, {20, 18}, {98, 36});
    h.line(1, P::STRAW_HAT_DARK, 0.6);
    h.polygon(K::ellipse({58, 26}, 34, 6.6, -5, 36));
    h.polygon(K::ellipse({58, 26}, 26, 4.8, -5, 36));
    h.noLine();
    const Points crown =
        K::smooth({{39, 26}, {40, 16.5}, {47.5, 10}, {59, 7.5}, {70.5, 10.5}, {77, 17}, {77, 25}, {58, 29}}, true, 5);
    K::shaded(h, crown, Colour::lighter(P::STRAW_HAT, 0.3), P::STRAW_HAT_DARK, {42, 6}, {78, 28}, 0);
    K::shape(h, K::clipHalf(crown, {0, 19}, {120, 17.5}), P::HAT_BAND, K::DETAIL);
    K::stroke(h, K::smooth({{49.5, 11.5}, {59, 14.5}, {68.5, 12}}, false, 4), K::DETAIL, P::STRAW_HAT_DARK);
    for (int i = 0; i < 4; ++i) {
        // The two middle creases start 2.5 higher, at y 10 instead of 12.5, to follow the dome of
        // the crown. The lower ends are spaced 9.5 against 9 at the top, so the creases fan out.
        K::stroke(h, {{45.0 + i * 9, 12.5 + (i == 1 || i == 2 ? -2.5 : 0)}, {44.5 + i * 9.5, 17}}, 0.9,
                  P::STRAW_HAT_DARK, 0.7);
    }
    K::outline(h, crown);
}

void steamPuffs(Canvas& c, const CharacterPose& p)
{
    if (p.steam < 0.05) {
        return;
    }
    const double ph = p.steamPhase;
    // Both puffs rise and drift outwards as the phase grows, but the second is handed the reversed
    // phase, so they do not look alike: at 0.25 one gets 0.25 and the other 0.75.
    K::steam(c, {27 - ph * 2, 42 - ph * 14}, 6 * p.steam, ph);
    K::steam(c, {95 + ph * 3, 34 - ph * 12}, 6 * p.steam, 1 - ph);
}

void head(Canvas& c, const CharacterPose& p)
{
    // The scaling acts first, then the tilt about the base of the face, then the shift. The
    // scaling leaves (57, 52) in place, and with the drop of 11 that point lands at (57, 63),
    // which is HEAD_X, HEAD_Y; change the centre or DROP and those constants must follow.
    Canvas h = c.translated(p.head.x, p.head.y).rotated(p.headTilt, 57, 80).scaled(HEAD_SCALE, HEAD_SCALE, 57, 52);
    // Grey hair behind the ear.
    K::shape(h, K::smooth({{31, 29}, {41, 26}, {42, 46}, {34, 52}, {27, 43}}, true, 4), P::FARMER_HAIR);
    const std::uint32_t earSkin = K::flushedSkin(SKIN, p.flush, 0.6);
    K::ear(h, K::ellipse({34, 55}, 6.2, 8.6, 10), K::smooth({{35, 50}, {32, 54}, {34, 60}}, false, 4), earSkin);
    const Points face = K::smooth(
        {{57, 22}, {74, 26}, {81, 43}, {79.5, 63}, {67, 79}, {53, 80.5}, {40.5, 73}, {34.5, 57}, {35.5, 34}}, true, 6);
    K::flushedFace(h, face, SKIN, p.flush, {57, 22}, {57, 81});
    const std::uint32_t skin = K::flushedSkin(SKIN, p.flush, 0.5);
    // Shade on the far side and under the brim, stubble along the jaw, weathered cheeks.
    K::patch(h, K::clipHalf(face, {73, 20}, {83, 82}), Colour::darker(skin, 0.4), 0.25);
    K::patch(h, K::clipHalf(face, {100, 36}, {0, 33}), Colour::darker(skin, 0.5), 0.2);
    const Points jaw = K::clipHalf(face, {30, 63}, {90, 60});
    K::patch(h, jaw, 0x5E4B3E, 0.12);
    std::vector<Points> stubble;
    for (int i = 0; i < 14; ++i) {
        // A fixed scatter in place of random numbers, so the dots do not flicker from frame to
        // frame. The remainders keep x within 42 to 75 and y within 70 to 77; i = 1 gives (45, 75)
        // and i = 2 gives (48, 72).
        const double x = 42 + (i * 37 % 34), y = 70 + (i * 13 % 8);
        stubble.push_back(K::ellipse({x, y}, 0.55, 0.55, 0, 6));
    }
    K::patches(h, stubble, 0x4A3A30, 0.45);
    K::patches(h, {K::ellipse({45, 63}, 6, 3.8), K::ellipse({75, 61}, 4.5, 3.2)}, P::FLUSH, 0.25 + p.flush * 0.25);
    K::outline(h, face);
    // Crow's feet and the fold by the nose.
    const std::uint32_t line = Colour::darker(skin, 0.35);
    K::strokes(h,
               {{{43.5, 45}, {40, 43.5}},
                {{43.5, 49}, {39.5, 49.5}},
                {{44, 52.5}, {41, 55}},
                K::smooth({{71, 59}, {73.5, 64}, {73, 70}}, false, 4)},
               0.9, line);

    const double lidTilt = p.lid;
    K::Eye left{{51, 47}, 4.7, 5.9, p.eyeOpen, p.lookX, p.lookY, lidTilt, true};
    K::Eye right{{68.5, 46}, 4.1, 5.6, p.eyeOpen, p.lookX, p.lookY, lidTilt, false};
    K::eye(h, left, skin);
    K::eye(h, right, skin);
    const std::uint32_t browColour = 0x857B70;
    const double knit = p.brow * 4.5, lift = p.browLift;
    // The inner end sinks by 4.5 times the frown while the outer end rises by 1.5 times, which
    // makes the angry slant. At a frown of 1 with no lift the inner end goes from 38 to 42.5 and
    // the outer from 39.5 to 38, and the bend flattens to 0.
    K::brow(h, {57, 38 + knit - lift}, {44, 39.5 - p.brow * 1.5 - lift}, 4.6, 1.6 - p.brow * 1.6, browColour);
    K::brow(h, {63, 37.5 + knit - lift}, {75.5, 36 - p.brow * 1.5 - lift}, 4.2, 1.4 - p.brow * 1.4, browColour);

    // A big weathered nose, redder than the rest.
    const std::uint32_t noseSkin = Colour::mix(skin, P::FLUSH, 0.22);
    const Points nose = K::smooth({{71, 47.5}, {79.5, 51}, {85.5, 57.5}, {82.5, 64}, {75, 65}, {70.5, 60.5}}, true, 5);
    K::shaded(h, nose, Colour::lighter(noseSkin, 0.15), Colour::darker(noseSkin, 0.15), {72, 48}, {84, 65});
    K::patch(h, K::ellipse({80, 55}, 2.2, 1.6, -30), 0xFFFFFF, 0.4);
    K::stroke(h, {{76, 61.5}, {79.5, 61.8}}, K::DETAIL, P::INK);

    K::Mouth m{{63.5, 70}, 16 + 4 * p.mouthOpen, p.mouthOpen, p.mouthCurve, p.teeth, p.mouthSkew};
    K::mouth(h, m, skin);
    if (p.prop > 0.02) {
        // A straw from the corner of his mouth.
        const Point root{70.5 + p.propAt.x, 69.5 - p.mouthCurve * 2.5 + p.propAt.y};
        const Point tip = K::along(root, p.propAngle, 25 * p.prop);
        // The ink goes on first at twice the straw's width, leaving a rim of 0.9 on either side.
        K::stroke(h, {root, tip}, 3.6, P::INK);
        K::stroke(h, {root, tip}, 1.8, P::STRAW);
        h.line(1, P::INK);
        h.fill(P::STRAW);
        for (int i = 0; i < 3; ++i) {
            // Three grains fan out at 40 degrees above, along and below the straw's line, so the
            // ear turns with the straw.
            const double a = p.propAngle + 40 - i * 40;
            h.polygon(K::ellipse(K::along(tip, a, 3), 2.4, 1.3, a, 10));
        }
        h.end();
        h.noLine();
    }
    if (p.vein > 0.05) {
        K::vein(h, {43, 36.5}, 11 * p.vein);
    }
    if (p.sweat > 0.05) {
        K::sweat(h, {82, 40 + p.sweatFall * 12}, 7 * p.sweat, -10);
    }
    // The hat follows the face, brows and vein so that its brim lies over them.
    hat(h, p);
    steamPuffs(h, p);
}

} // namespace

// Sets only what differs from a default CharacterPose. The index is clamped, so -1 gives the easy
// mood and 7 the angriest; the flush climbs with it from 0 through 0.22, 0.45 and 0.72 to 1.
CharacterPose FarmerDrawer::mood(int index)
{
    CharacterPose p;
    p.lookX = 0.55;
    switch (std::clamp(index, 0, 4)) {
    case 0: // Easy: thumbs in his braces, a straw in his mouth.
        p.flush = 0;
        p.eyeOpen = 0.85;
        p.mouthCurve = 0.55;
        p.mouthSkew = 0.2;
        // Both wrists are placed close to the strap clasps, near (43, 118) and (83, 118); if the
        // straps move, these points must move with them.
        p.elbowA = {13, 128};
        p.wristA = {37, 114};
        p.handA = Hand::Fist;
        p.elbowB = {114, 127};
        p.wristB = {88, 114};
        p.handB = Hand::Fist;
        p.prop = 1;
        p.propAngle = -18;
        break;
    case 1: // Arms crossed, brows down, the straw drooping.
        p.flush = 0.22;
        p.brow = 0.45;
        p.lid = 9;
        p.mouthCurve = -0.35;
        p.elbowA = {22, 144};
        // The wrists cross over to the opposite sides. The second arm is drawn later, so it lies
        // on top.
        p.wristA = {80, 141};
        p.handA = Hand::Fist;
        p.elbowB = {107, 138};
        p.wristB = {47, 133};
        p.handB = Hand::Fist;
        p.prop = 0.9;
        p.propAngle = 35;
        p.lookX = 0.8;
        break;
    case 2: // Hands on hips, teeth set, leaning in.
        p.flush = 0.45;
        p.brow = 0.7;
        p.lid = 14;
        p.mouthCurve = -0.6;
        p.teeth = 1;
        p.head = {3, 2};
        p.headTilt = 3;
        p.elbowA = {11, 141};
        p.wristA = {31, 160};
        p.handA = Hand::Fist;
        p.elbowB = {122, 137};
        p.wristB = {101, 158};
        p.handB = Hand::Fist;
        p.lookX = 0.9;
        break;
    case 3: // A fist shaken at the board, shouting.
        p.flush = 0.72;
        p.brow = 0.9;
        p.lid = 18;
        p.mouthOpen = 0.65;
        p.mouthCurve = -0.5;
        p.teeth = 0.6;
        p.head = {2, 0};
        p.headTilt = -3;
        p.elbowA = {11, 141};
        p.wristA = {31, 160};
        p.handA = Hand::Fist;
        p.elbowB = {121, 104};
        p.wristB = {110, 66};
        p.handB = Hand::Fist;
        p.vein = 1;
        p.shake = 1;
        p.lookX = 1;
        break;
    case 4: // Both fists up, steam, the hat jumping.
        p.flush = 1;
        p.brow = 1;
        p.lid = 20;
        p.eyeOpen = 1.05;
        p.mouthOpen = 1;
        p.mouthCurve = -0.8;
        p.teeth = 0.9;
        p.head = {0, -2};
        // Elbows bent out below the shoulders, fists shaking beside the head.
        p.elbowA = {14, 113};
        p.wristA = {16, 68};
        p.handA = Hand::Fist;
        p.elbowB = {120, 111};
        p.wristB = {115, 66};
        p.handB = Hand::Fist;
        p.steam = 1;
        p.vein = 1.2;
        p.hatLift = 0;
        p.hatTilt = -6;
        p.lookX = 0.7;
        break;
    default:
        break;
    }
    return p;
}

// Adds offsets scaled by g, meant to swing between -1 and 1, to a copy of the base. The base
// should be the mood of the same index, since the offsets are sized for it. The index is not
// clamped here: one outside 0 to 4 returns the base unchanged.
CharacterPose FarmerDrawer::fidget(int index, const CharacterPose& base, double g)
{
    CharacterPose p = base;
    switch (index) {
    case 0: // The straw wags, a glance out at the player, a tilt of the head.
        p.propAngle += 16 * g;
        p.headTilt += 2.5 * g;
        p.browLift += 1.5 * g;
        p.lookX -= 0.9 * g;
        p.mouthSkew += 0.3 * g;
        break;
    case 1: // Chewing the straw hard, a shake of the head.
        p.propAngle += 9 * g;
        p.propAt.y += g;
        p.headTilt += 2.5 * g;
        p.mouthSkew += 0.25 * g;
        break;
    case 2: // Shaking his head.
        p.head.x += 2.5 * g;
        p.headTilt += 4 * g;
        p.lookX -= 0.25 * g;
        break;
    case 3: // Shaking the fist, the shout rising and falling.
        p.wristB.x += 5 * g;
        // The sideways swing keeps the sign of g, but the height takes its size, so the fist is
        // highest at both ends of the swing. The shout likewise peaks twice per swing, going from
        // 0.65 to 0.85.
        p.wristB.y -= 3 * std::abs(g);
        p.elbowB.x += 2.5 * g;
        p.mouthOpen += 0.2 * std::abs(g);
        p.head.y -= std::abs(g);
        break;
    case 4: { // Hopping mad.
        // Splits the swing into a leap and a crouch: g = 1 raises the body by 3.5, g = -1 sinks it
        // by 2. The fists use g itself and pump in opposite directions.
        const double up = std::max(0.0, g), squash = std::max(0.0, -g);
        p.body.y += -3.5 * up + 2 * squash;
        p.wristA.y -= 7 * g;
        p.wristB.y += 7 * g;
        p.elbowA.y -= 3 * g;
        p.elbowB.y += 3 * g;
        // Set outright, not added, mapping -1 .. 1 onto 0 .. 1; even at g = 0 the phase is 0.5
        // whatever the base held.
        p.steamPhase = (g + 1) / 2;
        p.hatLift += 0.5 * up;
        p.hatTilt += 3 * g;
        p.mouthOpen -= 0.15 * squash;
        break;
    }
    default:
        break;
    }
    return p;
}

void FarmerDrawer::draw(Canvas& root, const CharacterPose& p)
{
    // Up is negative y, so only a leap counts here and a crouch leaves the shadow at full size.
    // The shadow goes on the unmoved canvas to stay on the ground; a leap of 3.5 shrinks its first
    // radius from 48 to 42.75.
    const double airborne = std::max(0.0, -p.body.y);
    K::groundShadow(root, 68, 252.5, 48 - airborne * 1.5, 6 - airborne * 0.2, 0.32);
    Canvas c = root.translated(p.body.x, p.body.y);
    // The flush deepens the breathing: at breath 1 the lift is 1.8 when calm and 2.88 at full
    // flush.
    const double rise = 1.8 * p.breath * (1 + 0.6 * p.flush);
    legs(c);
    c = c.translated(0, DROP);
    torso(c, p, rise);
    head(c, p);
    const std::uint32_t skin = K::flushedSkin(SKIN, p.flush * 0.6, 0.5);
    arm(c, {31, 99 - rise}, p.elbowA, p.wristA, p.handA, false, skin);
    arm(c, {95, 97 - rise}, p.elbowB, p.wristB, p.handB, true, skin);
    if (p.shake > 0.05) {
        // Centred on the second wrist, so the marks travel with the fist as the gesture swings it.
        // A mood that shakes the first fist would need marks of its own.
        K::shakeMarks(c, p.wristB, 15, -160, -20, 3);
    }
}

const MoodClips::Figure& FarmerDrawer::figure()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The values are matched by position and must stay in the order of the Figure's
    // fields.
    static const MoodClips::Figure f{"farmer",           WIDTH, HEIGHT, &FarmerDrawer::mood, &FarmerDrawer::fidget,
                                     &FarmerDrawer::draw};
    return f;
}

} // namespace zozizav
