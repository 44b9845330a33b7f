#include "art/actors/PeopleClips.hpp"

#include "art/actors/ActorKit.hpp"
#include "art/actors/ActorPalette.hpp"
#include "art/actors/FigureDrawer.hpp"
#include "art/kit/Colour.hpp"

#include <cmath>
#include <numbers>

namespace zozizav {

using F = FigureDrawer;
using K = ActorKit;
using P = ActorPalette;
using platform::Point;

namespace {

constexpr double PI = std::numbers::pi;

// Where each kind of clip stands its figure in its cell. Protesters and the agent are
// placed at a tile's corner, so they stand in the middle of the tile; the saboteur walks
// on tile centres, so he stands near his cell's top left; a child's cell sits 15 units
// into its tile.
constexpr Point PROTESTER_FEET{32, 57};
constexpr Point AGENT_FEET{32, 52};
constexpr Point SABOTEUR_FEET{17, 38};
constexpr Point KID_FEET{20, 40};

// The kids' ball cell lies 15 right of and 5 below the blue child's cell; the red child's
// cell is 67 to the right of the blue one's, so in the ball's cell the blue child's hands
// are near x 9 and the red child's near x 66.
constexpr Point BALL_CELL{15, 5};

double wave(double t, double cycles = 1, double phase = 0)
{
    return std::sin(2 * PI * (t * cycles + phase));
}

F::Look protesterLook(PeopleClips::Protester who)
{
    using W = PeopleClips::Protester;
    F::Look l;
    switch (who) {
    case W::Hippie:
        l.skin = P::SKIN_FAIR;
        l.hair = P::HAIR_BROWN;
        l.hairStyle = F::Hair::Long;
        l.hat = F::Hat::Headband;
        l.hatColour = P::ORANGE;
        l.top = F::Top::TieDye;
        l.shirt = P::PURPLE;
        l.accent = P::ORANGE;
        l.legs = P::DENIM;
        l.symbol = F::Symbol::Peace;
        break;
    case W::SignGuy:
        l.skin = P::SKIN_TAN;
        l.hair = P::HAIR_DARK;
        l.hat = F::Hat::Cap;
        l.hatColour = P::RED;
        l.top = F::Top::Plaid;
        l.shirt = 0x3E7FB8;
        l.accent = 0x1F3E66;
        l.legs = P::KHAKI;
        l.symbol = F::Symbol::NoPipe;
        break;
    case W::OldHippie:
        l.skin = P::SKIN_FAIR;
        l.hair = P::HAIR_GREY;
        l.hairStyle = F::Hair::Bald;
        l.beard = true;
        l.eyes = F::Eyes::Round;
        l.top = F::Top::Poncho;
        l.shirt = P::MUSTARD;
        l.accent = P::RED;
        l.legs = 0x7A5A3A;
        l.shoes = 0x8A6A40;
        break;
    case W::RedHippie:
        l.skin = P::SKIN_FAIR;
        l.hair = P::HAIR_RED;
        l.hairStyle = F::Hair::Long;
        l.top = F::Top::Plain;
        l.shirt = P::LEAF_GREEN;
        l.shortSleeves = true;
        l.skirt = true;
        l.legs = Colour::darker(P::SKIN_FAIR, 0.05);
        l.shoes = 0x8A5A30;
        break;
    case W::RiotGrrl:
        l.skin = P::SKIN_BROWN;
        l.hair = P::HAIR_PINK;
        l.hairStyle = F::Hair::Spiky;
        l.top = F::Top::Stripes;
        l.shirt = P::BLACK_LEATHER;
        l.accent = 0xE6559E;
        l.legs = 0x3A2A4A;
        l.shoes = 0x1A1A1E;
        break;
    case W::Orvak:
        l.skin = P::SKIN_TAN;
        l.hair = 0x5A3A22;
        l.beard = true;
        l.hat = F::Hat::Beanie;
        l.hatColour = 0x3E8E4A;
        l.top = F::Top::Parka;
        l.shirt = P::TEAL;
        l.accent = 0xE9DFC8;
        l.legs = P::KHAKI;
        l.girth = 1.1;
        l.symbol = F::Symbol::Tree;
        break;
    case W::Ulmen:
        l.skin = P::SKIN_FAIR;
        l.hair = P::HAIR_BLOND;
        l.hairStyle = F::Hair::Bun;
        l.eyes = F::Eyes::Round;
        l.top = F::Top::Raincoat;
        l.shirt = P::YELLOW_COAT;
        l.accent = 0xF7DC7A;
        l.legs = P::DENIM_DARK;
        l.shoes = 0x2E5A3A;
        l.symbol = F::Symbol::Drop;
        break;
    case W::Bolvin:
        l.skin = P::SKIN_DEEP;
        l.hair = P::HAIR_DARK;
        l.hairStyle = F::Hair::Bald;
        l.top = F::Top::Suspenders;
        l.shirt = 0xE6EEF4;
        l.accent = P::RED;
        l.legs = 0x3E3A36;
        l.girth = 1.2;
        break;
    }
    return l;
}

F::Look agentLook()
{
    F::Look l;
    l.skin = P::SKIN_FAIR;
    l.hair = P::HAIR_DARK;
    l.hat = F::Hat::Fedora;
    l.hatColour = 0x1E2024;
    l.eyes = F::Eyes::Shades;
    l.top = F::Top::Suit;
    l.legs = P::SUIT;
    l.shoes = 0x141416;
    return l;
}

F::Look saboteurLook()
{
    F::Look l;
    l.skin = P::SKIN_TAN;
    l.hair = P::HAIR_DARK;
    l.hat = F::Hat::Hood;
    l.hatColour = P::HOODIE;
    l.top = F::Top::Hoodie;
    l.shirt = P::HOODIE;
    l.bandana = true;
    l.legs = P::DENIM_DARK;
    l.shoes = 0x1E1E20;
    // A little smaller than the protesters: he stands off the tile's centre, towards the
    // tile below.
    l.scale = 0.88;
    return l;
}

F::Look kidLook(bool red)
{
    F::Look l;
    l.scale = 0.72;
    l.headScale = 1.3;
    l.shortSleeves = true;
    if (red) {
        l.skin = P::SKIN_FAIR;
        l.hair = P::HAIR_BLOND;
        l.hairStyle = F::Hair::Pigtails;
        l.shirt = P::KID_RED;
        l.skirt = true;
        l.legs = P::SKIN_FAIR;
        l.shoes = 0xB02A30;
    } else {
        l.skin = P::SKIN_BROWN;
        l.hair = P::HAIR_DARK;
        l.hat = F::Hat::Cap;
        l.hatColour = P::KID_BLUE;
        l.shirt = P::KID_BLUE;
        l.legs = P::KHAKI;
        l.shoes = 0x2A2A40;
    }
    return l;
}

/// The chant: mouth and a little bounce on the beat, twice per clip.
void chant(F::Pose& p, double t)
{
    const double beat = std::fmod(t * 4, 1.0);
    p.mouth = beat < 0.5 ? F::Mouth::Shout : F::Mouth::Open;
    p.bob += beat < 0.5 ? 0.6 : 0;
}

} // namespace

void PeopleClips::protesterWalk(Canvas& c, Protester who, int frame)
{
    const double t = double(frame) / WALK_FRAMES;
    const F::Look look = protesterLook(who);
    F::Pose p = F::walk(t, who == Protester::OldHippie ? 0.75 : 1);
    p.mouth = F::Mouth::Smile;
    p.blink = frame == 7;
    switch (who) {
    case Protester::Hippie:
    case Protester::SignGuy:
    case Protester::Ulmen:
        // The sign rides on the shoulder, bobbing with the step.
        p.handR = {2.6, 2.5 + 0.6 * wave(t, 2)};
        p.propR = F::Prop::Sign;
        p.propRAngle = 12 + 3 * wave(t);
        break;
    case Protester::OldHippie:
        p.handL = {-2.0, 9.5};
        p.propL = F::Prop::Drumstick; // a walking stick
        p.propLAngle = 200 + 4 * wave(t);
        break;
    case Protester::RedHippie:
        p.handR = {2.4, 4.0};
        p.propR = F::Prop::Flower;
        p.propRAngle = 10 * wave(t);
        break;
    case Protester::RiotGrrl:
        p.handL = {-1.6, 9.5};
        p.propL = F::Prop::Megaphone;
        p.propLAngle = 180;
        break;
    case Protester::Orvak:
        p.handL = {-1.8, 8.5};
        p.propL = F::Prop::Pot;
        p.handR = {1.8, 9.5};
        p.propR = F::Prop::Spoon;
        p.propRAngle = 160;
        break;
    case Protester::Bolvin:
        p.propL = F::Prop::Guitar;
        p.handL = {-1.5, 4.5};
        p.handR = {-1.0, 9.0 + 0.5 * wave(t)};
        break;
    }
    F::draw(c, PROTESTER_FEET.x, PROTESTER_FEET.y, look, p);
}

void PeopleClips::protest(Canvas& c, Protester who, int frame)
{
    const double t = double(frame) / PROTEST_FRAMES;
    const F::Look look = protesterLook(who);
    F::Pose p;
    p.blink = frame == 10;
    const double pump = 0.5 + 0.5 * wave(t, 2);
    switch (who) {
    case Protester::Hippie:
        p.handR = {2.0, -2.5 - 2.5 * pump};
        p.propR = F::Prop::Sign;
        p.propRAngle = 8 * wave(t);
        p.handL = {-4.5, 5.5};
        p.lean = 2 * wave(t);
        chant(p, t);
        break;
    case Protester::SignGuy:
        // Both hands on the stick, thrust up on the beat.
        p.handR = {-1.5, -1.5 - 3.0 * pump};
        p.handL = {5.8, 0.5 - 3.0 * pump};
        p.propR = F::Prop::Sign;
        p.propRAngle = -6 + 6 * wave(t);
        p.footL = {-3.6, 0};
        p.footR = {3.6, 0};
        chant(p, t);
        break;
    case Protester::OldHippie:
        // A slow raised fist, then a wave.
        p.handL = {-2.0 + 0.6 * wave(t), -9.5 + 1.5 * pump};
        p.handR = {4.5, 5.0};
        p.propR = F::Prop::Drumstick;
        p.propRAngle = 190;
        p.mouth = t < 0.5 ? F::Mouth::Open : F::Mouth::Smile;
        p.lean = -2 * wave(t);
        p.bob = 0.4 * pump;
        break;
    case Protester::RedHippie:
        p.handR = {-1.0 + 2.0 * wave(t), -8.5};
        p.handL = {-2.5 + 2.0 * wave(t), -5.0};
        p.propR = F::Prop::Flower;
        p.propRAngle = 15 * wave(t);
        p.sway = 1.6 * wave(t);
        p.lean = 5 * wave(t);
        p.headTilt = -6 * wave(t);
        p.mouth = F::Mouth::Smile;
        p.blink = wave(t) > 0.9;
        break;
    case Protester::RiotGrrl:
        p.handL = {-3.0, -0.5};
        p.propL = F::Prop::Megaphone;
        p.propLAngle = -70;
        p.handR = {2.0, -6.0 - 4.0 * pump};
        p.look = -0.6;
        p.brows = -1;
        chant(p, t);
        p.footL = {-4, 0};
        p.footR = {3.4, -std::max(0.0, wave(t, 2)) * 1.5};
        break;
    case Protester::Orvak: {
        // Banging a pot with a spoon on every other frame.
        const bool hit = frame % 4 < 2;
        p.handL = {1.0, 3.5};
        p.propL = F::Prop::Pot;
        p.handR = {-2.5, hit ? 2.0 : -2.5};
        p.propR = F::Prop::Spoon;
        p.propRAngle = hit ? -110 : -40;
        p.bob = hit ? 0 : 0.7;
        chant(p, t);
        p.sway = 0.9 * wave(t);
        p.look = 0.6 * wave(t, 1, 0.25);
        break;
    }
    case Protester::Ulmen:
        // The sign swung from side to side in both hands.
        p.handR = {-0.5 + 1.5 * wave(t), -2.5 - 1.5 * pump};
        p.handL = {7.0 + 1.5 * wave(t), 0.5 - 1.5 * pump};
        p.propR = F::Prop::Sign;
        p.propRAngle = 18 * wave(t);
        p.sway = 1.0 * wave(t);
        chant(p, t);
        break;
    case Protester::Bolvin: {
        const bool strum = frame % 4 < 2;
        p.propL = F::Prop::Guitar;
        p.handL = {-2.0, 3.8};
        p.handR = {-2.0, strum ? 7.5 : 9.5};
        p.headTilt = 6 * wave(t, 2);
        p.mouth = wave(t, 2) > 0 ? F::Mouth::Open : F::Mouth::Smile;
        p.footR = {3.2, -std::max(0.0, wave(t, 2)) * 1.8};
        p.blink = wave(t, 2) > 0.7;
        break;
    }
    }
    F::draw(c, PROTESTER_FEET.x, PROTESTER_FEET.y, look, p);
}

void PeopleClips::agentIdle(Canvas& c, int frame)
{
    const double t = double(frame) / AGENT_IDLE_FRAMES;
    F::Pose p;
    p.bob = 0.35 * wave(t, 2);
    p.mouth = F::Mouth::Flat;
    p.handR = {1.2, 10.2};
    p.propR = F::Prop::Briefcase;
    // He glances left, then right, and straightens his tie.
    p.look = frame >= 6 && frame < 11 ? -1 : frame >= 14 && frame < 19 ? 1 : 0;
    p.headTilt = p.look * 3;
    if (frame >= 19) {
        p.handL = {4.4, 0.8 + 0.6 * (frame % 2)};
    }
    p.shrug = frame >= 19 ? 0.6 : 0;
    F::draw(c, AGENT_FEET.x, AGENT_FEET.y, agentLook(), p);
}

void PeopleClips::agentWalk(Canvas& c, int frame)
{
    const double t = double(frame) / WALK_FRAMES;
    F::Pose p = F::walk(t, 0.95);
    p.mouth = F::Mouth::Flat;
    p.handR.y -= 0.6;
    p.propR = F::Prop::Briefcase;
    F::draw(c, AGENT_FEET.x, AGENT_FEET.y, agentLook(), p);
}

void PeopleClips::saboteurWalk(Canvas& c, int frame)
{
    const double t = double(frame) / WALK_FRAMES;
    F::Pose p = F::walk(t, 1.1);
    p.look = -0.3 * wave(t);
    F::draw(c, SABOTEUR_FEET.x, SABOTEUR_FEET.y, saboteurLook(), p);
}

void PeopleClips::bombing(Canvas& c, int frame)
{
    const double t = double(frame) / BOMBING_FRAMES;
    F::Pose p;
    p.hipDrop = 6.5;
    p.footL = {-5.6, 0};
    p.footR = {4.8, 0};
    p.lean = -10 + 1.5 * wave(t);
    p.handL = {-3.2 + 0.8 * wave(t, 2), 7.6 + 0.8 * wave(t, 2, 0.25)};
    p.handR = {-6.5 + 0.8 * wave(t, 2, 0.5), 5.0 + 1.0 * wave(t, 1)};
    p.propR = F::Prop::Spoon; // a screwdriver
    p.propRAngle = -140 + 12 * wave(t, 2);
    p.look = -0.9;
    p.headTilt = -8;
    p.headDrop = 0.8;
    p.mouth = F::Mouth::Flat;
    p.brows = -0.6;
    p.blink = frame == 5;
    F::draw(c, SABOTEUR_FEET.x, SABOTEUR_FEET.y, saboteurLook(), p);
}

void PeopleClips::failing(Canvas& c, int frame)
{
    F::Pose p;
    if (frame < 6) {
        // Rising from the crouch, staring at the bomb.
        const double u = K::ease(frame / 5.0);
        p.hipDrop = 6.5 * (1 - u);
        p.footL = {-5.6 + 2.6 * u, 0};
        p.footR = {4.8 - 1.8 * u, 0};
        p.lean = -10 * (1 - u);
        p.look = -1;
        p.handL = {-3 * (1 - u) - 1.6 * u, 7.6 + 2.9 * u};
        p.handR = {-6.5 * (1 - u) + 1.6 * u, 5 + 5.5 * u};
        p.mouth = F::Mouth::Open;
        p.brows = 1;
    } else if (frame < 12) {
        // Hands to his head.
        const double s = std::sin((frame - 6) * PI / 3);
        p.handL = {3.0, -9.0 + s * 0.6};
        p.handR = {-3.0, -9.0 - s * 0.6};
        p.mouth = F::Mouth::Shout;
        p.brows = 1;
        p.headTilt = 6 * s;
        p.bob = 0.5 * std::abs(s);
    } else if (frame < 18) {
        // A stamp of the foot, fists down.
        const int k = frame - 12;
        p.footR = {3.2, k % 3 == 1 ? -3.5 : 0};
        p.footL = {-3.2, k % 3 == 2 ? -1.5 : 0};
        p.handL = {-0.5, 9.0};
        p.handR = {0.5, 9.0};
        p.bob = k % 3 == 1 ? 0.8 : 0;
        p.mouth = F::Mouth::Frown;
        p.brows = -1;
        p.lean = k % 2 ? 3 : -2;
    } else {
        // A shrug, palms up.
        const double u = K::ease((frame - 18) / 5.0);
        p.shrug = 2.2 * u;
        p.handL = {-4.5 * u - 1.6 * (1 - u), 10.5 - 4.0 * u};
        p.handR = {4.5 * u + 1.6 * (1 - u), 10.5 - 4.0 * u};
        p.headTilt = -10 * u;
        p.mouth = F::Mouth::Frown;
        p.brows = 1;
        p.look = 0.4 * u;
    }
    F::draw(c, SABOTEUR_FEET.x, SABOTEUR_FEET.y, saboteurLook(), p);
}

void PeopleClips::failedWalk(Canvas& c, int frame)
{
    const double t = double(frame) / WALK_FRAMES;
    F::Pose p = F::walk(t, 0.6);
    p.headDrop = 1.8;
    p.headTilt = 5 + 3 * wave(t);
    p.mouth = F::Mouth::Frown;
    p.brows = 1;
    p.look = 0.3;
    p.shrug = -0.8;
    p.handL.y += 0.8;
    p.handR.y += 0.8;
    F::draw(c, SABOTEUR_FEET.x, SABOTEUR_FEET.y, saboteurLook(), p);
}

void PeopleClips::vandalize(Canvas& c, int frame)
{
    F::Pose p;
    const bool spraying = frame < 25;
    const double shake = frame % 2 ? 0.6 : -0.6;
    p.lean = -7;
    p.look = -1;
    p.footL = {-4.2, 0};
    p.footR = {3.0, 0};
    p.mouth = F::Mouth::Grin;
    if (spraying) {
        // The can sweeps across the tag.
        const double sweep = std::sin(frame * 0.55) * 2.5;
        p.handL = {-8.5 + shake * 0.5, -3.5 + sweep};
        p.propL = F::Prop::SprayCan;
        p.propLAngle = -55 + sweep * 4;
        p.handR = {3.5, 4.5};
    } else {
        // Done: the can comes down and he admires his work.
        const double u = K::ease((frame - 25) / 4.0);
        p.handL = {-8.5 * (1 - u) - 1.6 * u, -3.5 * (1 - u) + 10.0 * u};
        p.propL = F::Prop::SprayCan;
        p.propLAngle = -55 * (1 - u) + 180 * u;
        p.handR = {3.5, 4.5 - 6 * u};
        p.lean = -7 + 9 * u;
        p.headTilt = 8 * u;
    }
    F::draw(c, SABOTEUR_FEET.x, SABOTEUR_FEET.y, saboteurLook(), p);
    if (spraying) {
        // The mist off the nozzle, blown towards the tile.
        for (int i = 0; i < 5; ++i) {
            const double k = std::fmod(frame * 0.37 + i * 0.21, 1.0);
            const double x = 4.5 - k * 4.2, y = 15.5 - k * 5 + std::sin(i * 1.7 + frame) * 1.2;
            c.noLine();
            c.fill(i % 2 ? P::SPRAY_PINK : Colour::lighter(P::SPRAY_PINK, 0.4), 0.55 * (1 - k) + 0.2);
            c.circle(x, y, 0.9 + k * 1.4);
            c.end();
        }
    }
}

namespace {

/// Frames since the ball left this child (0 at the throw) for a 24-frame game of catch in
/// which the blue child throws at frame 0 and the red child at frame 12.
int sinceThrow(bool red, int frame)
{
    return (frame - (red ? 12 : 0) + 24) % 24;
}

Point ballAt(int frame)
{
    // 11 frames in the air each way, one in the hands; positions in the ball's cell.
    const bool toRed = frame < 12;
    const double u = std::min(1.0, (frame % 12) / 11.0);
    const double from = toRed ? 9 : 66, to = toRed ? 66 : 9;
    const double x = from + (to - from) * u;
    const double y = 14 - 9.5 * std::sin(PI * u);
    return {x, y};
}

} // namespace

void PeopleClips::kid(Canvas& c, bool red, int frame)
{
    const int since = sinceThrow(red, frame);
    const double toward = red ? -1 : 1;
    F::Pose p;
    p.look = toward;
    p.mouth = F::Mouth::Grin;
    if (since <= 2) {
        // The throw and its follow-through, both arms up towards the other child.
        const double u = since / 2.0;
        p.handL = {toward * 3.0 + 1.5, -9.0 - 2.0 * u};
        p.handR = {toward * 3.0 - 1.5, -9.0 - 2.0 * u};
        p.lean = toward * (4 + 3 * u);
        p.footL = {-3, 0};
        p.footR = {3, 0};
    } else if (since >= 21) {
        // Reaching out to catch.
        const double u = (since - 21) / 2.0;
        p.handL = {toward * 3.5 + 1.5, -7.0 + 1.5 * u};
        p.handR = {toward * 3.5 - 1.5, -7.0 + 1.5 * u};
        p.hipDrop = 1.2 * u;
        p.mouth = F::Mouth::Open;
        p.lean = toward * 3;
    } else {
        // Hopping about, waiting for the ball to come back.
        const double hop = std::abs(std::sin((since - 3) * PI / 6));
        p.bob = 2.4 * hop;
        p.footL = {-3, -1.6 * hop};
        p.footR = {3, -1.6 * hop};
        p.handL = {-3.0, 4.0 - 6.0 * hop};
        p.handR = {3.0, 4.0 - 6.0 * hop};
        p.shadow = 1 - 0.4 * hop;
        p.mouth = hop > 0.5 ? F::Mouth::Open : F::Mouth::Grin;
    }
    p.blink = since == 8;
    F::draw(c, KID_FEET.x, KID_FEET.y, kidLook(red), p);
}

void PeopleClips::kidsBall(Canvas& c, int frame)
{
    const Point b = ballAt(frame);
    // Its shadow on the ground between the children, smaller the higher it flies.
    const double ground = KID_FEET.y - BALL_CELL.y;
    const double height = ground - b.y;
    K::shadow(c, b.x, ground, 4.0 - height * 0.06, 1.3, 0.3 - height * 0.005);
    const double r = 3.2;
    K::oval(c, b.x, b.y, r, r, 0xFF6A5A, 0xB8202A, P::INK);
    // Its stripe turns as it flies.
    const double spin = frame * 0.7;
    c.end();
    c.line(1.3, 0xFFF4D8);
    c.moveTo(b.x + std::cos(spin) * r * 0.9, b.y + std::sin(spin) * r * 0.9);
    c.curveTo(b.x + std::cos(spin + 1.2) * 0.6, b.y + std::sin(spin + 1.2) * 0.6, b.x - std::cos(spin) * r * 0.9,
              b.y - std::sin(spin) * r * 0.9);
    c.noLine();
}

} // namespace zozizav
