/*
 * Draws a set of short looping scenes, each split into a still function for the backdrop and a
 * moving function for what changes with the frame number. A moving function turns its frame into a
 * loop position t through clock() and computes everything from t, keeping no state here between
 * frames, so frames can be drawn in any order. Shared helpers supply characters, backgrounds and
 * props. The two halves of a scene agree through literal coordinates: a wheel drawn in one must
 * land on the tower drawn in the other. The SCENES table pairs them under a name, and all() hands
 * that table out.
 */
#include "art/screens/RadioScenes.hpp"

#include "art/actors/ActorKit.hpp"
#include "art/actors/BombDrawer.hpp"
#include "art/actors/FarmAnimalClips.hpp"
#include "art/actors/FigureDrawer.hpp"
#include "art/actors/HoofedDrawer.hpp"
#include "art/board/BoardKit.hpp"
#include "art/board/BuildingDrawer.hpp"
#include "art/board/Palette.hpp"
#include "art/board/PlantDrawer.hpp"
#include "art/board/PropDrawer.hpp"
#include "art/kit/Colour.hpp"
#include "art/kit/Rng.hpp"
#include "art/screens/SceneKit.hpp"
#include "art/screens/TitleDrawer.hpp"
#include "art/screens/UiKit.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace zozizav {

using platform::Point;
using F = FigureDrawer;
using H = HoofedDrawer;
using K = SceneKit;

namespace {

constexpr double PI = std::numbers::pi;
// The scene size as doubles, for arithmetic such as W / 2. Many scenes also use literal positions
// (the water bank ends at y 200, the tractor starts at x 330), so a change of size does not carry
// through to everything.
constexpr double W = RadioScenes::WIDTH;
constexpr double HT = RadioScenes::HEIGHT;
constexpr std::uint32_t INK = Palette::INK;

// Maps frame numbers counted from 1 to a loop position: frame 1 gives 0 and the last gives (FRAMES
// - 1) / FRAMES, never 1. The step from the last frame back to the first is therefore as long as
// the others, and motion that makes whole cycles in t closes without a jump or a doubled frame.
double clock(int frame)
{
    // The cast comes before the division, so an integer FRAMES cannot cut the quotient down to 0.
    return double(frame - 1) / RadioScenes::FRAMES;
}

// A sine from -1 to 1. `cycles` is the number of full swings per loop and should be a whole number
// if the motion is to close; `offset` is a fraction of a swing, not radians. For example wave(0,
// 2, 0.25) is sin(PI / 2), which is 1.
double wave(double t, double cycles = 1, double offset = 0)
{
    return std::sin(2 * PI * (t * cycles + offset));
}

// --- standing things in a scene ---

void figure(Canvas& c, double x, double y, double s, const F::Look& look, const F::Pose& pose)
{
    // Moving the origin before scaling lets the figure be drawn at (0, 0) and grow around (x, y).
    // Pose offsets are therefore in the figure's own units: a hand moved by 2 units travels 4.6 on
    // the scene at s 2.3.
    Canvas k = c.translated(x, y).scaled(s, s);
    F::draw(k, 0, 0, look, pose);
}

// Stands an animal with its ground point at (x, y). The unmirrored drawing serves for facing left;
// `faceRight` flips it with a negative horizontal scale.
void animal(Canvas& c, double x, double y, double s, H::Species species, const H::Pose& pose, bool faceRight = false)
{
    // The last translation brings the drawing's (32.5, GROUND) to the origin, so both the scale
    // and the mirror act around that point. Without it a flipped animal would land beside x
    // instead of on it.
    Canvas k = c.translated(x, y).scaled(faceRight ? -s : s, s).translated(-32.5, -H::GROUND);
    H::draw(k, species, pose);
}

// Stands tree kind `which` with its foot at (x, y). `sway` is in degrees and turns the tree about
// that foot, so the crown moves while the base stays planted.
void tree(Canvas& c, double x, double y, double s, int which, double sway = 0)
{
    Canvas k = c.rotated(sway, x, y);
    K::stand(k, x, y, s, [which](Canvas& p) { PlantDrawer::tree(p, which); });
}

// Takes a plain function pointer, so that a BuildingDrawer method can be named directly in the
// call.
void building(Canvas& c, double x, double y, double s, void (*draw)(Canvas&))
{
    K::stand(c, x, y, s, [draw](Canvas& p) { draw(p); });
}

// --- the people of the stories ---

F::Look hippie()
{
    // The character builders start from the defaults of F::Look and set what differs, so a field
    // left out here follows those defaults. They return by value, which lets a caller alter its
    // own copy, as largeProtestMoving does with the symbol.
    F::Look l;
    l.hair = 0x7A4A22;
    l.hairStyle = F::Hair::Long;
    l.hat = F::Hat::Headband;
    l.hatColour = 0xD9452E;
    l.top = F::Top::TieDye;
    l.shirt = 0x9B5FC0;
    l.accent = 0xF1C232;
    l.symbol = F::Symbol::Peace;
    return l;
}

F::Look signGuy()
{
    F::Look l;
    l.skin = 0xE0AC80;
    l.hair = 0x3A2A1E;
    l.hat = F::Hat::Cap;
    l.hatColour = 0x2F6A3A;
    l.top = F::Top::Plaid;
    l.shirt = 0xB8342A;
    l.beard = true;
    l.legs = 0x5C4A3A;
    l.symbol = F::Symbol::NoPipe;
    return l;
}

F::Look riotGrrl()
{
    F::Look l;
    l.hair = 0xE0509A;
    l.hairStyle = F::Hair::Spiky;
    l.top = F::Top::Hoodie;
    l.shirt = 0x3D3A5C;
    l.accent = 0xE0509A;
    l.legs = 0x2B2B33;
    l.symbol = F::Symbol::Drop;
    return l;
}

F::Look student()
{
    F::Look l;
    l.skin = 0xB97E55;
    l.hair = 0x1E1714;
    l.hairStyle = F::Hair::Short;
    l.hat = F::Hat::Beanie;
    l.hatColour = 0xE2A72B;
    l.top = F::Top::Parka;
    l.shirt = 0x3F7FA8;
    l.symbol = F::Symbol::Tree;
    return l;
}

// Her own symbol is Drop; singleProtesterMoving and largeProtestMoving replace it on their copies.
F::Look grandma()
{
    F::Look l;
    l.hair = 0xD8D4CC;
    l.hairStyle = F::Hair::Bun;
    l.top = F::Top::Raincoat;
    l.shirt = 0xE3B43A;
    l.skirt = true;
    l.legs = 0x7A5C8C;
    l.symbol = F::Symbol::Drop;
    return l;
}

// Shared by the fine and the injunction scenes, so a change of dress shows in both.
F::Look agent()
{
    F::Look l;
    l.skin = 0xEBC29E;
    l.hair = 0x1E1A18;
    l.top = F::Top::Suit;
    l.shirt = 0x23262B;
    l.accent = 0xE8E8E8;
    l.legs = 0x23262B;
    l.shoes = 0x111111;
    l.eyes = F::Eyes::Shades;
    return l;
}

// The same character sprays the pipe and waits by the failed bomb. The hood's 0x33363D is repeated
// by hand in poster(), so recolour both together to keep the wanted man recognisable.
F::Look saboteur()
{
    F::Look l;
    l.hat = F::Hat::Hood;
    l.hatColour = 0x33363D;
    l.top = F::Top::Hoodie;
    l.shirt = 0x33363D;
    l.accent = 0x5A5E66;
    l.legs = 0x2A2C30;
    l.bandana = true;
    return l;
}

F::Look worker()
{
    F::Look l;
    l.skin = 0xD9A277;
    l.hat = F::Hat::Cap;
    l.hatColour = 0xF2C230;
    l.top = F::Top::Suspenders;
    l.shirt = 0xE8772E;
    l.accent = 0x3B5A7A;
    l.legs = 0x3B5A7A;
    return l;
}

// `red` chooses between two complete sets of colours and hair; the larger head and smaller body
// are common to both. kidsMoving gives the red set to the child on the right.
F::Look kid(bool red)
{
    F::Look l;
    l.skin = red ? 0xF2C7A0 : 0xC48A5E;
    l.hair = red ? 0xC0602A : 0x2A1C14;
    l.hairStyle = red ? F::Hair::Pigtails : F::Hair::Short;
    l.shirt = red ? 0xD9452E : 0x3F7FC8;
    l.shortSleeves = true;
    l.legs = red ? 0x4E6E9E : 0x7A6A4A;
    l.headScale = 1.25;
    l.scale = 0.8;
    return l;
}

/// A protester chanting with a sign held high, pumped on the beat.
F::Pose chant(double t, double offset, bool sign = true)
{
    F::Pose p;
    // The beat, from 0 to 1 and back, twice a loop. `offset` shifts it so that neighbours in a
    // crowd do not move in unison.
    const double pump = 0.5 + 0.5 * wave(t, 2, offset);
    if (sign) {
        // Negative y is up: the sign hand goes from -2.5 at the bottom of the beat to -5 at the
        // top.
        p.handR = {2.0, -2.5 - 2.5 * pump};
        p.propR = F::Prop::Sign;
        p.propRAngle = 8 * wave(t, 1, offset);
        p.handL = {-4.5, 5.5};
    } else {
        p.handL = {-2.0, -9.5 + 2 * pump};
        p.handR = {4.5, 5};
    }
    p.lean = 2 * wave(t, 1, offset);
    p.bob = 0.5 * pump;
    // The mouth follows the beat, shouting through its upper half, so voice and sign rise
    // together.
    p.mouth = pump > 0.5 ? F::Mouth::Shout : F::Mouth::Open;
    p.brows = -0.6;
    // Shuts the eyes for 3% of the loop, at a moment set by `offset`. Keep the offset from going
    // negative: fmod keeps the sign, so the test would hold for as long as t + offset stays below
    // 0.
    p.blink = std::fmod(t + offset, 1.0) < 0.03;
    return p;
}

// --- backgrounds ---

/// A sky of its own for each scene: one of several times of day and weathers, with its
/// clouds (none to a sky full) at seeded places and sizes.
void weatherSky(Canvas& c, double h, unsigned seed)
{
    // Sky colours from top to bottom, then the number of clouds, their base size and their
    // opacity.
    struct Weather {
        std::uint32_t top, bottom;
        int clouds;
        double size, alpha;
    };
    // Rows are picked by a seeded index, so adding, removing or reordering one can change the sky
    // of scenes that nobody meant to touch.
    constexpr Weather WEATHERS[] = {
        {0x6FA8DC, 0xE8F2F4, 2, 12, 0.9},  // a clear noon
        {0x9CB8D8, 0xF6E6C8, 1, 16, 0.8},  // a hazy morning
        {0x97A5B1, 0xDDE1DE, 5, 17, 0.75}, // overcast
        {0x7AA0D0, 0xF4D9A8, 3, 11, 0.85}, // late afternoon
        {0x4F8FD0, 0xCFE6F2, 0, 0, 0},     // a cloudless blue
        {0x86BCE0, 0xEEF0E0, 4, 9, 0.9},   // fair-weather puffs
    };
    // Multiplying by a large odd constant sets neighbouring seeds far apart, and the added 17
    // keeps seed 0 from becoming 0. The product may overflow, which is well defined for unsigned
    // numbers: it wraps.
    Rng rng(seed * 2654435761u + 17u);
    const Weather& w = WEATHERS[rng.below(int(std::size(WEATHERS)))];
    K::sky(c, 0, 0, W, h, w.top, w.bottom);
    // The cloudless row has a count of 0, so the loop never runs and its zero size and alpha go
    // unused.
    for (int i = 0; i < w.clouds; ++i) {
        // x is drawn from the generator before y, an order that separate declarators guarantee.
        // Clouds keep to the upper part of the sky: with h 130, y runs from 14 to 52.
        const double x = rng.range(10, W - 10), y = rng.range(14, h * 0.4);
        K::cloud(c, x, y, w.size * rng.range(0.6, 1.3), w.alpha);
    }
}

// Paints from far to near, so later layers overlap earlier ones. The seed changes the sky alone;
// the ridges have fixed seeds and look alike in the forest scenes.
void forestBack(Canvas& c, unsigned seed = 1)
{
    weatherSky(c, 130, seed);
    K::hills(c, 0, W, 92, 8, HT, 0x86A9A0, 1);
    K::hills(c, 0, W, 108, 6, HT, 0x5F8F5A, 2);
    // Fourteen small trees 22 apart, from x 4 to 290, with every second one set 3 lower so that
    // the row does not look ruled.
    for (int i = 0; i < 14; ++i) {
        tree(c, 4 + i * 22, 124 + (i % 2) * 3, 0.5, 2);
    }
    K::hills(c, 0, W, 136, 4, HT, Palette::GRASS, 3, 1.2);
}

// One seed feeds the sky, the hills, the boundary between the fields, the furrows and the tufts,
// through seed to seed + 3. Changing it moves the boundary as well as the weather.
void farmBack(Canvas& c, unsigned seed = 5)
{
    weatherSky(c, 130, seed);
    K::hills(c, 0, W, 100, 6, HT, 0x9DB77A, seed);
    // The boundary lies at half the width plus up to a fifth of it, for a next() between 0 and 1.
    // A generator of its own keeps this draw apart from those of the sky.
    const double split = W * (0.5 + 0.2 * Rng(seed).next());
    K::field(c, 0, split, 118, HT, Palette::SOIL, Palette::CORN_LEAF, seed + 1);
    // The argument after the left edge is a width, not a right edge, so W - split ends this field
    // exactly at the scene's right side.
    K::field(c, split, W - split, 118, HT, 0xC9A452, Palette::STRAW_LIGHT, seed + 2);
    c.noLine();
    c.fill(Palette::GRASS_DARK);
    // A strip from y 116 to 119 that hides the top edge of both fields, which begin at 118.
    c.rect(0, 116, W, 3);
    c.end();
    // A grassy verge where the furrows meet the wheat, widening towards us, so that the
    // two fields do not butt in a hard seam.
    c.linear({{Palette::GRASS, 1, 0}, {Palette::GRASS_DARK, 1, 1}}, {split, 118}, {split, HT});
    // 4 wide at the far end and 26 at the bottom edge, centred on the boundary.
    c.polygon({{split - 2, 118}, {split + 2, 118}, {split + 13, HT}, {split - 13, HT}});
    c.end();
    K::tufts(c, split - 10, split + 10, HT - 4, 6, seed + 3);
}

// The seed changes the sky and the shape of both ridges, so meadow scenes with different seeds
// have different skylines.
void meadowBack(Canvas& c, unsigned seed = 7)
{
    weatherSky(c, 130, seed);
    K::hills(c, 0, W, 96, 7, HT, 0x93B08A, seed);
    K::hills(c, 0, W, 120, 5, HT, Palette::GRASS, seed + 1, 1.2);
    c.noLine();
    // Gradient stops are colour, opacity and position. Opacity 0 at y 130 lets the shading begin
    // without a visible line, and it reaches half strength at the bottom.
    c.linear({{Palette::GRASS, 0, 0}, {Palette::GRASS_DARK, 0.5, 1}}, {W / 2, 130}, {W / 2, HT});
    c.rect(0, 130, W, HT - 130);
    c.end();
}

// Here the seed reaches the sky alone; both ridges keep the fixed seeds 31 and 32.
void ruralBack(Canvas& c, unsigned seed = 3)
{
    weatherSky(c, 130, seed);
    K::hills(c, 0, W, 92, 7, HT, 0x8FAE8C, 31);
    K::hills(c, 0, W, 128, 4, HT, Palette::GRASS, 32, 1.2);
}

// The asphalt fills y0 to y1 and the kerb adds 2 above y0, so leave that much room over the road.
void road(Canvas& c, double y0, double y1)
{
    c.noLine();
    c.fill(Palette::ASPHALT);
    c.rect(0, y0, W, y1 - y0);
    c.end();
    c.fill(Palette::KERB);
    c.rect(0, y0 - 2, W, 2);
    c.end();
    c.fill(Palette::ROAD_PAINT);
    // Dashes of 14 with gaps of 14, all gathered into one shape that the end() after the loop
    // closes. Taking off 0.8, half their height, centres them on the road.
    for (double x = 6; x < W; x += 28) {
        c.rect(x, (y0 + y1) / 2 - 0.8, 14, 1.6);
    }
    c.end();
}

// Trapezoid feet for a pipe whose centre line is y and whose radius is r. Draw them before
// K::pipeline, because their tops reach inside the pipe and need it to cover them: with y 130 and
// r 24 they run from 149.2 to 187.6. `span` must be above 0, or the loop would never end.
void pipeStands(Canvas& c, double y, double r, double span, double x0 = 40)
{
    for (double sx = x0; sx < W; sx += span) {
        c.line(1.3, Palette::INK_METAL);
        c.fill(0x39434C);
        c.polygon({{sx - r * 0.6, y + r * 2.4},
                   {sx + r * 0.6, y + r * 2.4},
                   {sx + r * 0.25, y + r * 0.8},
                   {sx - r * 0.25, y + r * 0.8}});
        c.end();
        c.noLine();
    }
}

// --- props of the stories ---

/// The board's own dynamite: the taped bundle with its timer, rocking on its base by
/// `wobble` degrees; `soot` blackens a dud.
void bomb(Canvas& c, double cx, double cy, double r, double wobble, double soot = 0)
{
    // The shadow goes on the unturned canvas, so it lies still while the bundle rocks above it.
    BoardKit::softShadow(c, cx + 2, cy + r, r * 1.3, r * 0.3, 0.45);
    // The turn is about the base point (cx, cy + r), the scaling about the centre. An r of 26
    // leaves the bundle at its own size, and 14 shrinks it to about 0.54.
    Canvas k = c.rotated(wobble, cx, cy + r).scaled(r / 26, r / 26, cx, cy);
    BombDrawer::bundle(k, cx, cy, soot);
}

// (x, y) is the top left corner of an 18 by 10 bundle. It turns about its middle, (x + 9, y + 5),
// so a tumbling note spins in place instead of swinging around its corner.
void cashBundle(Canvas& c, double x, double y, double degrees)
{
    Canvas k = c.rotated(degrees, x + 9, y + 5);
    k.line(1.1, INK);
    k.linear({{0x9BD38A, 1, 0}, {0x5C9E4E, 1, 1}}, {x, y}, {x, y + 10});
    k.roundRect(x, y, 18, 10, 1.5);
    k.end();
    k.noLine();
    k.fill(0x2F6A2A, 0.8);
    k.circle(x + 9, y + 5, 2.6);
    k.end();
    k.fill(0xE8D9A0);
    k.rect(x + 5, y, 3, 10);
    k.end();
}

/// An official paper with a red seal; `stop` adds a raised-hand mark (the injunction).
void document(Canvas& c, double x, double y, double w, double h, double degrees, bool stop)
{
    // Turned about the middle of the sheet, so tilting it does not shift it from its place.
    Canvas k = c.rotated(degrees, x + w / 2, y + h / 2);
    std::vector<Point> sheet{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    k.line(1.2, 0x6E6552);
    k.linear({{0xFFFDF4, 1, 0}, {0xE9E0C8, 1, 1}}, {x, y}, {x + w * 0.3, y + h});
    k.polygon(sheet);
    k.end();
    k.noLine();
    // Five lines of writing between 0.2 and 0.6 of the height, the last one shorter like the end
    // of a paragraph. The space below them is left for the seal or the stop mark.
    for (int i = 0; i < 5; ++i) {
        k.fill(0x8A8270, 0.55);
        k.rect(x + w * 0.15, y + h * (0.2 + i * 0.1), w * (i == 4 ? 0.4 : 0.7), 1.3);
        k.end();
    }
    // The mark takes the place of the seal; a sheet never carries both. Their sizes are fractions
    // of the width, so they scale with the paper.
    if (stop) {
        const double hx = x + w * 0.5, hy = y + h * 0.76;
        k.line(1.2, 0x7A1A12);
        k.fill(0xD23B2B);
        k.circle(hx, hy, w * 0.16);
        k.end();
        k.noLine();
        k.fill(0xFFFFFF);
        k.roundRect(hx - w * 0.07, hy - w * 0.09, w * 0.14, w * 0.16, 1.5);
        k.end();
    } else {
        k.line(1, 0x7A1A12);
        k.fill(0xC8362B);
        k.polygon(UiKit::starPoints(x + w * 0.72, y + h * 0.8, w * 0.13, w * 0.09, 8));
        k.end();
        k.noLine();
    }
}

// Draws the ship with the top edge of its hull starting at x and y, 128 long. The hull goes 20
// down from there and the funnel reaches 28 up.
void tanker(Canvas& c, double x, double y, double bob)
{
    // All parts hang off `by`, so the ship rides the swell as one piece. Anything drawn outside
    // this function that belongs to the ship has to add the same bob.
    const double by = y + bob;
    c.line(1.4, INK);
    c.linear({{0xC0463A, 1, 0}, {0x7E2A22, 1, 1}}, {x + 60, by + 8}, {x + 60, by + 22});
    c.polygon({{x, by}, {x + 128, by}, {x + 118, by + 20}, {x + 8, by + 20}});
    c.end();
    c.linear({{0x3E4A56, 1, 0}, {0x222A32, 1, 1}}, {x + 60, by - 6}, {x + 60, by});
    c.rect(x + 2, by - 6, 124, 7);
    c.end();
    // The gas domes along the deck.
    for (int k = 0; k < 4; ++k) {
        // Domes 20 wide at 22 apart. The last one ends at x + 98, just short of the bridge at x +
        // 104, so there is no room for a fifth.
        const double dx = x + 22 + k * 22;
        c.radial({{0xFFFFFF, 1, 0}, {0xD8DEE2, 1, 0.6}, {0xA9B2B8, 1, 1}}, {dx - 3, by - 12}, 12, 12);
        c.moveTo(dx - 10, by - 6);
        c.curveTo(dx - 10, by - 19, dx, by - 19);
        c.curveTo(dx + 10, by - 19, dx + 10, by - 6);
        c.end();
    }
    c.fill(0xF1ECE0);
    c.rect(x + 104, by - 20, 16, 14);
    c.end();
    c.fill(0x2E3640);
    c.rect(x + 108, by - 28, 6, 8);
    c.end();
    c.noLine();
    c.fill(Palette::GLASS_LIGHT);
    c.rect(x + 106, by - 17, 12, 3);
    c.end();
    c.fill(0xFFFFFF, 0.7);
    c.rect(x + 4, by + 12, 114, 1.5);
    c.end();
}

// x is the left end of a car 30 long and y the ground under its wheels. The body's shading is
// derived from `paint`, so one colour is enough to make a new car.
void car(Canvas& c, double x, double y, std::uint32_t paint)
{
    BoardKit::softShadow(c, x + 14, y + 1, 16, 2.5, 0.4);
    c.line(1.2, INK);
    c.linear({{Colour::lighter(paint, 0.3), 1, 0}, {Colour::darker(paint, 0.25), 1, 1}}, {x, y - 14}, {x, y - 2});
    c.moveTo(x, y - 3);
    c.lineTo(x, y - 9);
    c.lineTo(x + 6, y - 10);
    c.lineTo(x + 10, y - 16);
    c.lineTo(x + 21, y - 16);
    c.lineTo(x + 26, y - 10);
    c.lineTo(x + 30, y - 9);
    c.lineTo(x + 30, y - 3);
    c.end();
    c.fill(Palette::GLASS_LIGHT);
    c.polygon({{x + 11, y - 15}, {x + 20, y - 15}, {x + 24, y - 10}, {x + 8, y - 10}});
    c.end();
    c.fill(0x222222);
    c.circle(x + 7, y - 2.5, 3.4);
    c.circle(x + 23, y - 2.5, 3.4);
    c.end();
    c.noLine();
}

// Fills x0 to x1 with reeds at random gaps of 3 to 7. The seed fixes the whole clump, so the same
// call draws the same reeds again.
void reeds(Canvas& c, double x0, double x1, double y, unsigned seed, double sway = 0)
{
    Rng rng(seed);
    for (double x = x0; x < x1; x += rng.range(3, 7)) {
        // The sway grows with height: a reed 30 tall takes all of it, one of 14 a little under
        // half. Short stems thus look stiffer.
        const double h = rng.range(14, 30), lean = rng.range(-3, 3) + sway * h / 30;
        c.line(1.4, rng.next() < 0.5 ? Palette::GRASS_DARK : 0x6C8A3A);
        c.moveTo(x, y);
        c.curveTo(x + lean * 0.3, y - h * 0.6, x + lean, y - h);
        c.noLine();
        // About three reeds in ten carry a brown head, set just under the tip and moved along with
        // the lean.
        if (rng.next() < 0.3) {
            c.line(1, INK);
            c.fill(0x6A4A2A);
            c.ellipse(x + lean * 0.9, y - h + 3, 1.6, 4);
            c.end();
            c.noLine();
        }
    }
}

void fish(Canvas& c, double x, double y, double s, bool dead)
{
    // A dead fish floats belly up: the negative vertical scale turns it over around its middle
    // without changing which way it points.
    Canvas k = c.translated(x, y).scaled(s, dead ? -s : s);
    k.line(1, INK);
    k.linear({{0xC9D6DC, 1, 0}, {0x7D919B, 1, 1}}, {0, -5}, {0, 5});
    k.moveTo(-10, 0);
    k.curveTo(-4, -7, 6, -3);
    k.lineTo(11, -6);
    k.lineTo(10, 0);
    k.lineTo(11, 6);
    k.lineTo(6, 3);
    k.curveTo(-4, 7, -10, 0);
    k.end();
    k.noLine();
    if (dead) {
        k.line(1, INK);
        // Two crossed strokes centred on (-6, -1.5), the very place of the living fish's eye.
        k.moveTo(-7, -2.5);
        k.lineTo(-5, -0.5);
        k.moveTo(-7, -0.5);
        k.lineTo(-5, -2.5);
        k.noLine();
    } else {
        k.fill(INK);
        k.circle(-6, -1.5, 1);
        k.end();
    }
}

// `base` is the ground line and `shake` moves the cabin and mast up or down. The shadow and the
// lower end of the drill string ignore it, so the rig rattles while staying fixed to the ground.
void drillRig(Canvas& c, double x, double base, double shake)
{
    BoardKit::softShadow(c, x + 6, base, 34, 5, 0.45);
    c.line(1.4, Palette::INK_METAL);
    c.linear({{0xF2C230, 1, 0}, {0xB88A14, 1, 1}}, {x - 20, base - 20}, {x + 20, base});
    c.roundRect(x - 26, base - 22 + shake, 52, 20, 3);
    c.end();
    c.fill(Palette::GLASS);
    c.rect(x + 6, base - 19 + shake, 14, 9);
    c.end();
    c.noLine();
    c.line(2, Palette::INK_METAL);
    c.moveTo(x - 14, base - 22 + shake);
    c.lineTo(x - 6, base - 92 + shake);
    c.lineTo(x + 2, base - 22 + shake);
    for (int k = 1; k < 6; ++k) {
        // Five rungs, 12 apart, whose half width falls from 6.7 to 1.5 as the mast narrows. The
        // figures follow the mast's legs, so change them with its height or width.
        const double yy = base - 22 - k * 12 + shake, half = 8 - k * 1.3;
        c.moveTo(x - 6 - half, yy);
        c.lineTo(x - 6 + half, yy);
    }
    c.noLine();
    c.line(1.6, 0x39434C);
    c.moveTo(x - 6, base - 92 + shake);
    c.lineTo(x - 6, base + 4);
    c.noLine();
}

void noiseArcs(Canvas& c, double x, double y, double t)
{
    for (int k = 0; k < 3; ++k) {
        // Three arcs a third of a run apart, with three runs per loop. They widen from radius 8 to
        // 34 while fading to nothing, so the jump back to the start is not seen.
        const double u = std::fmod(t * 3 + k / 3.0, 1.0);
        c.line(2, 0x5A4A3A, 0.7 * (1 - u));
        c.arc(x, y, 8 + u * 26, -0.6, 0.6, true);
        c.noLine();
    }
}

// A sheet of 62 by 78 with its top left corner at (x, y). `curl` says how far the lower right
// corner is lifted; larger values cut more off the sheet and enlarge the flap.
void poster(Canvas& c, double x, double y, double curl)
{
    const double w = 62, h = 78;
    UiKit::boxShadow(c, x, y, w, h, 1, 3, 2, 0.35);
    c.line(1.2, 0x6E6552);
    c.linear({{0xFBF3DA, 1, 0}, {0xE3D2A6, 1, 1}}, {x, y}, {x + w * 0.3, y + h});
    c.moveTo(x, y);
    c.lineTo(x + w, y);
    // The lifted corner is left out of the sheet: the outline quits the right side at h - 12 -
    // curl and joins the bottom at w - 14 - curl.
    c.lineTo(x + w, y + h - 12 - curl);
    c.curveTo(x + w - 6 - curl, y + h - 8, x + w - 14 - curl, y + h);
    c.lineTo(x, y + h);
    c.end();
    c.noLine();
    // The face of the wanted man: a hood and a bandana, in a frame.
    c.line(1, 0x6E6552);
    c.fill(0xD9CDB0);
    c.rect(x + 12, y + 8, w - 24, 36);
    c.end();
    c.noLine();
    c.fill(0x33363D);
    c.moveTo(x + 18, y + 44);
    c.curveTo(x + 16, y + 12, x + w / 2, y + 11);
    c.curveTo(x + w - 16, y + 12, x + w - 18, y + 44);
    c.end();
    c.fill(0xE8B896);
    c.ellipse(x + w / 2, y + 28, 8, 9);
    c.end();
    c.fill(0x8C2A24);
    c.polygon({{x + w / 2 - 9, y + 29},
               {x + w / 2 + 9, y + 29},
               {x + w / 2 + 7, y + 37},
               {x + w / 2, y + 41},
               {x + w / 2 - 7, y + 37}});
    c.end();
    c.fill(INK);
    c.rect(x + w / 2 - 5, y + 25, 3, 1.6);
    c.rect(x + w / 2 + 2, y + 25, 3, 1.6);
    c.end();
    // The reward: a pile of notes.
    cashBundle(c, x + 12, y + 54, -6);
    cashBundle(c, x + 30, y + 56, 5);
    // The third bundle comes last and higher up, so it rests on the other two.
    cashBundle(c, x + 21, y + 49, 0);
    // Corner pins.
    for (double px : {x + 5, x + w - 5}) {
        UiKit::rivet(c, px, y + 5, 2);
    }
    // The flapping corner's back.
    if (curl > 0) {
        c.line(1, 0x6E6552);
        c.fill(0xCBB98E);
        // The flap begins and ends on the same two points where the sheet's outline was cut.
        // Change both together, or a gap opens between the paper and its turned corner.
        c.moveTo(x + w, y + h - 12 - curl);
        c.curveTo(x + w - 4, y + h - 10 - curl * 0.6, x + w - 14 - curl, y + h);
        c.lineTo(x + w - 4 - curl * 0.6, y + h - 4 - curl * 0.4);
        c.end();
        c.noLine();
    }
}

// (x, y) is the pivot, between the jaws and the handle. At 0 degrees the handle reaches 34 to the
// right and the jaws 8 to the left.
void wrench(Canvas& c, double x, double y, double degrees)
{
    Canvas k = c.rotated(degrees, x, y);
    k.line(1.3, Palette::INK_METAL);
    k.linear({{Palette::PIPE_SHINE, 1, 0}, {Palette::PIPE_MID, 1, 0.5}, {Palette::PIPE_DARK, 1, 1}}, {x, y - 4},
             {x, y + 4});
    k.roundRect(x, y - 3, 34, 6, 3);
    k.end();
    k.moveTo(x - 8, y - 8);
    k.lineTo(x + 3, y - 8);
    k.lineTo(x + 5, y - 3);
    k.lineTo(x + 5, y + 3);
    k.lineTo(x + 3, y + 8);
    k.lineTo(x - 8, y + 8);
    k.lineTo(x - 4, y + 3);
    k.lineTo(x - 4, y - 3);
    k.end();
    k.noLine();
}

// A band 24 wide that stands out 4 beyond a pipe of radius r on both sides, with bolts near its
// edges. Pass the pipe's own centre line and radius, and draw it after the pipe.
void clamp(Canvas& c, double x, double y, double r)
{
    c.line(1.4, Palette::INK_METAL);
    c.linear({{0xE0584A, 1, 0}, {Palette::TANK, 1, 0.5}, {Palette::TANK_DARK, 1, 1}}, {x - 12, y - r}, {x + 12, y + r});
    c.roundRect(x - 12, y - r - 4, 24, 2 * r + 8, 4);
    c.end();
    c.noLine();
    for (double by : {y - r - 1, y + r + 1}) {
        UiKit::rivet(c, x - 7, by, 2.4);
        UiKit::rivet(c, x + 7, by, 2.4);
    }
}

// A bent stem from (x, y) to a tip that is `lean` aside and h up, with an ear of grain hanging
// back from the tip.
void wheatStalk(Canvas& c, double x, double y, double h, double lean, std::uint32_t tone)
{
    const double tx = x + lean, ty = y - h;
    c.line(1.2, Colour::darker(tone, 0.3));
    c.moveTo(x, y);
    c.curveTo(x + lean * 0.2, y - h * 0.6, tx, ty);
    c.noLine();
    // The direction from the curve's control point to its tip, which is the stem's own direction
    // where it ends. Stepping the grains back along it keeps the ear in line with the bend. With
    // lean 0 it points straight up and the grains sit straight below the tip.
    const double a = std::atan2(ty - (y - h * 0.6), tx - (x + lean * 0.2));
    for (int g = 0; g < 5; ++g) {
        // Five pairs of grains, 2.6 apart, make an ear about 10 long whatever the height of the
        // stalk.
        const double d = g * 2.6;
        const double gx = tx - std::cos(a) * d, gy = ty - std::sin(a) * d;
        c.fill(g % 2 ? tone : Colour::lighter(tone, 0.2));
        c.ellipse(gx - 1.4, gy, 1.4, 2.2);
        c.ellipse(gx + 1.4, gy, 1.4, 2.2);
        c.end();
    }
}

/// A tongue of flame standing on (x, base), `h` tall, `w` wide, its tip swaying by `sway`.
void flame(Canvas& c, double x, double base, double h, double w, double sway)
{
    // One layer of the flame, with its own height and width but the shared foot and sway. The tip
    // shifts by half the layer's width times the sway, so the narrow core leans less than the
    // outer flame and stays within it.
    auto tongue = [&](double hh, double ww, std::uint32_t light, std::uint32_t dark, double alpha) {
        const double tx = x + sway * ww * 0.5, ty = base - hh;
        c.linear({{light, alpha, 0}, {dark, alpha, 1}}, {x, ty}, {x, base});
        c.moveTo(x - ww / 2, base);
        c.cubicTo(x - ww * 0.7, base - hh * 0.45, tx - ww * 0.2, ty + hh * 0.3, tx, ty);
        c.cubicTo(tx + ww * 0.25, ty + hh * 0.35, x + ww * 0.7, base - hh * 0.4, x + ww / 2, base);
        c.end();
    };
    c.line(1, 0x6E1E0A, 0.8);
    tongue(h, w, 0xFFB030, 0xD8401A, 0.95);
    // The outline is switched off here, so that the bright core has no dark edge inside the flame.
    c.noLine();
    tongue(h * 0.62, w * 0.55, 0xFFF6C8, 0xFFC040, 0.95);
}

void tag(Canvas& c, double x, double y, double s, double reveal)
{
    TitleDrawer::tag(c, x, y, s, reveal);
}

// ======================= the scenes =======================

void genericForestStill(Canvas& c)
{
    forestBack(c, 11);
    tree(c, 110, 160, 1.0, 3);
    tree(c, 170, 158, 0.95, 2);
    tree(c, 215, 166, 1.1, 1);
    K::tufts(c, 4, W, 196, 7, 9);
}

// The two near trees belong to this half because they sway; drawn in the still part as well, a
// motionless copy would show behind them. The bird enters left of the scene and leaves on the
// right, which hides its return to the start.
void genericForestMoving(Canvas& c, int frame)
{
    const double t = clock(frame);
    tree(c, 30, 206, 1.7, 2, 2.2 * wave(t));
    tree(c, 275, 210, 1.6, 2, 2.2 * wave(t, 1, 0.3));
    K::bird(c, -20 + t * 340, 52 + 6 * wave(t, 2), 12, wave(t, 8));
    for (int k = 0; k < 4; ++k) {
        // Four leaves a quarter of a loop apart, each falling 160 and turning twice on the way.
        const double u = std::fmod(t + k * 0.25, 1.0);
        const double lx = 70 + k * 55 + 10 * wave(u, 2), ly = 40 + u * 160;
        c.fill(k % 2 ? Palette::LEAF_LIGHT : 0xD9A23A, 0.9);
        Canvas leaf = c.rotated(u * 720, lx, ly);
        leaf.ellipse(lx, ly, 3.5, 1.8);
        leaf.end();
    }
}

void deerStill(Canvas& c)
{
    forestBack(c, 21);
    tree(c, 24, 166, 1.3, 2);
    tree(c, 282, 168, 1.3, 1);
    K::tufts(c, 4, W, 197, 6, 21);
}

void deerMoving(Canvas& c, int frame)
{
    const double t = clock(frame);
    for (int k = 0; k < 2; ++k) {
        // Two deer crossing from x -50 to 350, the second 0.45 of a loop behind. The one with the
        // lower feet is also the larger, which makes it look nearer.
        const double u = std::fmod(t + k * 0.45, 1.0);
        const double x = -50 + u * 400, y = k ? 166 : 186, s = k ? 1.3 : 1.75;
        // The dust is placed 30 units behind the deer, scaled with it, and drawn first so that it
        // does not cover the animal.
        K::smoke(c, x - 30 * s, y - 4, 7 * s, std::fmod(t * 4 + k * 0.3, 1.0), 0xB59A72);
        // Four strides per loop, the second deer half a stride off so that the two do not run in
        // step.
        animal(c, x, y, s, H::Species::Deer, H::gallop(std::fmod(t * 4 + k * 0.5, 1.0)), true);
    }
}

void smallProtestStill(Canvas& c)
{
    meadowBack(c, 41);
    // The pipe yard behind them: stacked pipes and a barrier.
    for (int k = 0; k < 3; ++k) {
        K::pipeline(c, 190 + (k == 2 ? 14 : 0), 300, 112 - (k == 2 ? 14 : 0) + (k == 1 ? 0 : 0), 7, 200);
    }
    // Six barrier boards in two alternating colours, from x 10 to 106. The legs below stand under
    // the first and the last board.
    for (int k = 0; k < 6; ++k) {
        c.line(1.1, INK);
        c.fill(k % 2 ? 0xFFFFFF : Palette::CONE);
        c.rect(10 + k * 16, 138, 16, 7);
        c.end();
        c.noLine();
    }
    c.fill(0x39434C);
    c.rect(14, 145, 4, 14);
    c.rect(98, 145, 4, 14);
    c.end();
}

void smallProtestMoving(Canvas& c, int frame)
{
    const double t = clock(frame);
    F::Look a = hippie(), b = signGuy(), d = riotGrrl();
    // The offsets are a third of a swing apart, so the three never raise their arms together. The
    // last one chants without a sign.
    figure(c, 72, 190, 2.3, a, chant(t, 0));
    figure(c, 150, 194, 2.4, b, chant(t, 0.33));
    figure(c, 228, 190, 2.3, d, chant(t, 0.66, false));
}

void birdsAwayStill(Canvas& c)
{
    forestBack(c, 61);
    // Enlarges the rig by 1.45 about its own foot at (78, 186). The same point stands in both
    // translations and in the drillRig call; if one is moved, the rig slides away from its place.
    Canvas rig = c.translated(78, 186).scaled(1.45, 1.45).translated(-78, -186);
    drillRig(rig, 78, 186, 0);
    tree(c, 238, 190, 2.1, 1);
    K::tufts(c, 4, W, 197, 6, 23);
}

void birdsAwayMoving(Canvas& c, int frame)
{
    const double t = clock(frame);
    noiseArcs(c, 116, 112, t);
    // These perches lie in the crown of the tree that birdsAwayStill stands at (238, 190). Move
    // them along with that tree.
    const Point perches[] = {{212, 92}, {236, 80}, {258, 96}, {228, 104}};
    for (int k = 0; k < 4; ++k) {
        // The birds leave one after another, at 0.1, 0.22, 0.34 and 0.46 of the loop. Until then
        // each sits still on its perch.
        const double start = 0.1 + k * 0.12;
        const Point p = perches[k];
        if (t < start) {
            c.line(1, INK);
            c.fill(0x4A3A2E);
            c.ellipse(p.x, p.y, 5, 3.5);
            c.end();
            c.fill(0x4A3A2E);
            c.circle(p.x - 4, p.y - 2.5, 2.4);
            c.end();
            c.noLine();
        } else {
            // What is left of the loop is stretched to 0 to 1, so the birds finish their flights
            // together at its end, and the late ones fly faster. A flight goes 260 to the left,
            // which takes even the bird from x 258 to the scene's edge.
            const double u = (t - start) / (1 - start);
            const double bx = p.x - u * 260, by = p.y - u * 120 + 10 * std::sin(u * 6);
            K::bird(c, bx, by, 14 + u * 4, wave(t, 10, k * 0.2), 0x3A2E26);
        }
    }
}

void pipeCrackStill(Canvas& c)
{
    farmBack(c, 51);
    pipeStands(c, 130, 24, 150, 60);
    K::pipeline(c, -10, W + 10, 130, 24, 150);
}

void pipeCrackMoving(Canvas& c, int frame)
{
    const double t = clock(frame);
    // The crack is complete at 0.55 of the loop and stays so; the rest of the time belongs to the
    // gas.
    const double grow = std::clamp(t / 0.55, 0.0, 1.0);
    // Zigzag points on the upper half of the pipe that pipeCrackStill draws around y 130 with
    // radius 24.
    const std::vector<Point> crack{{110, 116}, {122, 122}, {131, 114}, {143, 124},
                                   {154, 115}, {166, 125}, {178, 117}, {190, 123}};
    // The number of segments to draw. It begins at 1, so there is a crack from the first frame;
    // grow 0.5 gives 1 + int(3.5), which is 4, and grow 1 gives 8.
    const int shown = 1 + int(grow * (crack.size() - 1));
    c.line(3, 0x1A1D21);
    c.moveTo(crack[0].x, crack[0].y);
    // With the crack full, `shown` is 8 while the last index is 7, so the min keeps the loop
    // inside the list.
    for (int i = 1; i <= std::min<int>(shown, int(crack.size()) - 1); ++i) {
        c.lineTo(crack[std::size_t(i)].x, crack[std::size_t(i)].y);
    }
    c.line(1, Palette::PIPE_SHINE, 0.8);
    // The same line again, 2.5 lower and light, which reads as the torn metal's lower lip.
    c.moveTo(crack[0].x, crack[0].y + 2.5);
    for (int i = 1; i <= std::min<int>(shown, int(crack.size()) - 1); ++i) {
        c.lineTo(crack[std::size_t(i)].x, crack[std::size_t(i)].y + 2.5);
    }
    c.noLine();
    // Gas hissing out along the crack, more as it widens.
    const int puffs = 2 + int(grow * 5);
    for (int k = 0; k < puffs; ++k) {
        const double u = std::fmod(t * 2 + k / double(puffs), 1.0);
        // Gas comes out only where the crack has already opened. `shown` is at least 1, so the
        // remainder is defined, and at most 8, so the index stays valid.
        const Point& at = crack[std::size_t(k % shown)];
        ActorKit::puff(c, at.x + u * 14, at.y - 6 - u * 50, 5 + u * 12, 6, u * 3, Palette::GAS_GLOW, Palette::GAS,
                       Palette::GAS_EDGE, 0.6 * (1 - u), 1, 0.5 * (1 - u));
    }
}

void vandalStill(Canvas& c)
{
    ruralBack(c, 71);
    pipeStands(c, 112, 28, 170, 30);
    K::pipeline(c, -10, W + 10, 112, 28, 170);
    K::tufts(c, 4, W, 197, 7, 61);
}

void vandalMoving(Canvas& c, int frame)
{
    const double t = clock(frame);
    // The tag is finished at about 0.74 of the loop, since 1 / 1.35 is 0.74. It stays whole from
    // there to the end.
    const double reveal = std::clamp(t * 1.35, 0.0, 1.0);
    tag(c, 40, 88, 0.6, reveal);
    F::Pose p;
    // The two waves are a quarter swing apart, which takes the spraying hand round in a small
    // ellipse instead of along a line.
    p.handL = {-6.5 + 1.5 * wave(t, 6), -6 + 1.2 * wave(t, 6, 0.25)};
    p.propL = F::Prop::SprayCan;
    p.propLAngle = -60;
    p.handR = {4, 6};
    p.lean = -4;
    p.look = -1;
    p.headTilt = -6;
    figure(c, 215, 196, 2.4, saboteur(), p);
    if (reveal < 1) {
        // Seeded with the frame number, so the spray flickers from frame to frame and yet a given
        // frame comes out the same when it is drawn again. It stops once the tag is complete.
        Rng rng{static_cast<std::uint32_t>(frame)};
        for (int k = 0; k < 10; ++k) {
            c.fill(0xD94A8A, rng.range(0.2, 0.6));
            c.circle(150 - rng.range(0, 30), 104 + rng.range(-8, 8), rng.range(0.8, 2));
            c.end();
        }
    }
}

void waterStill(Canvas& c)
{
    K::sky(c, 0, 0, W, 110, 0x8CBFE2, 0xE9F1EA);
    K::cloud(c, 200, 26, 13);
    K::hills(c, 0, W, 84, 6, 112, 0x7FA39A, 71);
    for (int i = 0; i < 12; ++i) {
        tree(c, 6 + i * 26, 104, 0.5, i % 3 ? 2 : 1);
    }
    // The water goes down before the bank and the pipe, which overlap it.
    K::water(c, 0, 104, W, HT - 104, 0);
    // The near bank and the pipe coming out of it into the water.
    c.line(1.4, INK);
    c.linear({{Palette::BANK, 1, 0}, {Palette::BANK_DARK, 1, 1}}, {40, 150}, {40, 200});
    c.moveTo(0, 140);
    c.curveTo(60, 138, 92, 170);
    c.curveTo(104, 186, 118, 200);
    c.lineTo(0, 200);
    c.end();
    c.noLine();
    K::tufts(c, 4, 80, 148, 8, 72);
    K::pipeline(c, -10, 96, 162, 10, 80);
    c.line(1.4, Palette::INK_METAL);
    c.fill(0x2A3038);
    // The dark mouth of the pipe: it sits at x 96, where the pipeline ends, and is as tall as the
    // pipe's radius of 10 demands.
    c.ellipse(96, 162, 4, 10);
    c.end();
    c.noLine();
}

void waterMoving(Canvas& c, int frame)
{
    const double t = clock(frame);
    // A dark plume spreading out from the pipe's mouth.
    for (int k = 0; k < 5; ++k) {
        // Five patches a fifth of a loop apart flow from the mouth, growing from 18 by 6 to 78 by
        // 22. Their opacity falls with 1 - u, so a patch has vanished by the time it starts over.
        const double u = std::fmod(t + k / 5.0, 1.0);
        c.noLine();
        c.radial({{0x3A2A1A, 0.5 * (1 - u), 0}, {0x4A3A22, 0.3 * (1 - u), 0.6}, {0x4A3A22, 0, 1}},
                 {110 + u * 90, 168 + u * 10}, 18 + u * 60, 6 + u * 16);
        // Same centre and radii as the gradient, so the fully clear last stop falls on the rim and
        // the patch shows no edge.
        c.ellipse(110 + u * 90, 168 + u * 10, 18 + u * 60, 6 + u * 16);
        c.end();
    }
    for (int k = 0; k < 4; ++k) {
        const double u = std::fmod(t * 2 + k / 4.0, 1.0);
        c.line(0.9, 0xE0ECEE, 0.8 * (1 - u));
        c.circle(104 + k * 9, 164 - u * 40, 1.4 + u);
        c.noLine();
    }
    fish(c, 190 + 30 * wave(t), 128 + 2 * wave(t, 2), 1.3, true);
    fish(c, 250 - 20 * wave(t, 1, 0.3), 146 + 2 * wave(t, 2, 0.5), 1.1, true);
}

void largeProtestStill(Canvas& c)
{
    meadowBack(c, 81);
    // The terminal's fence behind the crowd.
    c.line(1.2, 0x5A646E);
    for (double x = 4; x < W; x += 10) {
        c.moveTo(x, 96);
        c.lineTo(x + 10, 124);
        c.moveTo(x + 10, 96);
        c.lineTo(x, 124);
    }
    c.noLine();
    for (double x = 2; x < W; x += 50) {
        c.line(1.2, INK);
        c.fill(0x6F7A84);
        c.rect(x, 92, 4, 34);
        c.end();
        c.noLine();
    }
    c.fill(0xDDE3E8);
    // The rail is drawn after the posts, to run across their tops in one piece.
    c.rect(0, 92, W, 2);
    c.end();
}

// Dealt out in turn to the crowd in place of the symbols the characters come with. The 4 in the
// remainders of largeProtestMoving is this list's length, so keep them equal.
constexpr F::Symbol SYMBOLS[] = {F::Symbol::NoPipe, F::Symbol::Peace, F::Symbol::Tree, F::Symbol::Drop};

void largeProtestMoving(Canvas& c, int frame)
{
    const double t = clock(frame);
    const F::Look back[] = {student(), grandma(), hippie(), signGuy(), riotGrrl()};
    // The back row is drawn first and smaller, so the front row overlaps it. Those with an even k
    // carry signs.
    for (int k = 0; k < 5; ++k) {
        F::Look l = back[k];
        l.symbol = SYMBOLS[k % 4];
        figure(c, 30 + k * 60, 160, 1.55, l, chant(t, k * 0.21, k % 2 == 0));
    }
    const F::Look front[] = {riotGrrl(), student(), hippie(), grandma()};
    for (int k = 0; k < 4; ++k) {
        F::Look l = front[k];
        // Starting 3 places on gives the front row the order Drop, NoPipe, Peace, Tree, so the two
        // rows do not repeat each other from left to right.
        l.symbol = SYMBOLS[(k + 3) % 4];
        figure(c, 45 + k * 72, 200, 2.1, l, chant(t, 0.5 + k * 0.17, k != 1));
    }
}

void bomberlessStill(Canvas& c)
{
    farmBack(c, 91);
    pipeStands(c, 146, 14, 120, 40);
    K::pipeline(c, -10, W + 10, 146, 14, 120);
}

void bomberlessMoving(Canvas& c, int frame)
{
    const double t = clock(frame);
    K::blast(c, 158, 138, 52, t, 9);
    // The same seed in every frame gives each piece the same direction and speed again, so the
    // flight comes from t alone and nothing has to be remembered.
    Rng rng("debris");
    for (int k = 0; k < 7; ++k) {
        // Angles from -2.8 to -0.3 radians all point upwards, as y grows downwards. The flight is
        // held at 0.7: a piece thrown straight up at 100 is then at -70 + 78.4, or 8.4 below where
        // it began.
        const double a = rng.range(-2.8, -0.3), v = rng.range(60, 140), u = std::min(t, 0.7);
        const double dx = std::cos(a) * v * u, dy = std::sin(a) * v * u + 160 * u * u;
        c.line(1, INK);
        c.fill(k % 2 ? Palette::PIPE_DARK : Palette::SOIL_DARK);
        Canvas piece = c.rotated(t * 900 + k * 40, 158 + dx, 138 + dy);
        piece.rect(158 + dx - 3, 138 + dy - 2, 6, 4);
        piece.end();
        c.noLine();
    }
}

void loneFarmStill(Canvas& c)
{
    K::sky(c, 0, 0, W, 120, 0x9CC6E6, 0xF6EFD2);
    K::cloud(c, 90, 30, 16);
    K::hills(c, 0, W, 104, 4, HT, 0xA5BC80, 101);
    K::field(c, 0, W, 112, HT, 0xC9A452, Palette::STRAW_LIGHT, 102);
    building(c, 200, 118, 0.75, BuildingDrawer::farmhouse);
    building(c, 236, 118, 0.85, BuildingDrawer::barn);
    tree(c, 168, 118, 0.7, 1);
    // The tower alone; loneFarmMoving puts the wheel on it with the same position and scale, so
    // change both calls together.
    K::windmillTower(c, 92, 132, 0.62);
}

void loneFarmMoving(Canvas& c, int frame)
{
    const double t = clock(frame);
    // Turns 60 degrees per loop. That closes cleanly if the wheel looks the same after a sixth of
    // a turn.
    K::windmillWheel(c, 92, 132, 0.62, t * PI / 3);
    for (int i = 0; i < 40; ++i) {
        const double x = 3 + i * 7.5;
        // The phase grows with x, so the sway runs through the row as a gust travelling left and
        // does not tip all stalks at once.
        wheatStalk(c, x, 200, 26 + (i % 3) * 4, 4 * wave(t, 2, x / 150), Palette::STRAW);
    }
}

void wheatStill(Canvas& c)
{
    K::sky(c, 0, 0, W, 110, 0x86BCE4, 0xF6EFD2);
    K::cloud(c, 220, 28, 14);
    K::cloud(c, 60, 48, 9, 0.8);
    K::hills(c, 0, W, 94, 5, HT, 0x9DB77A, 111);
    c.noLine();
    // A plain golden ground is enough here, because wheatMoving covers it with stalks.
    c.linear({{0xD9B45A, 1, 0}, {0xA77E2E, 1, 1}}, {W / 2, 104}, {W / 2, HT});
    c.rect(0, 104, W, HT - 104);
    c.end();
    building(c, 238, 108, 0.6, BuildingDrawer::barn);
    tree(c, 268, 106, 0.55, 1);
}

void scarecrow(Canvas& c, double x, double y, double sway)
{
    // Post and figure share this turned canvas and tilt together about (x, y + 40), close to the
    // post's lower end at y + 42.
    Canvas k = c.rotated(sway, x, y + 40);
    k.line(1.4, INK);
    k.fill(Palette::BARK);
    k.rect(x - 2.5, y - 58, 5, 100);
    k.rect(x - 34, y - 47, 68, 4);
    k.end();
    k.noLine();
    F::Look l;
    l.skin = 0xE8D49A;
    l.hat = F::Hat::Fedora;
    l.hatColour = 0xB88A3A;
    l.top = F::Top::Plaid;
    l.shirt = 0x3F6FA8;
    l.legs = 0x5C4A3A;
    l.hairStyle = F::Hair::Spiky;
    l.hair = Palette::STRAW;
    F::Pose p;
    p.handL = {-12, -1};
    p.handR = {12, -1};
    p.mouth = F::Mouth::Flat;
    p.headTilt = 8;
    // He hangs on the post above the ground, so the figure's own shadow is switched off.
    p.shadow = 0;
    figure(k, x, y, 1.7, l, p);
}

void wheatMoving(Canvas& c, int frame)
{
    const double t = clock(frame);
    // One generator with a fixed seed serves the whole field. Its numbers are drawn in the same
    // order in each frame, so the stalks keep their places and only bend.
    Rng rng("wheat field");
    for (int row = 0; row < 5; ++row) {
        // Drawn just before the third row, so the scarecrow stands behind three rows of wheat and
        // in front of two.
        if (row == 2) {
            scarecrow(c, 84, 150, 2 * wave(t, 2, -0.3));
        }
        // Rows come nearer as they go on: y from 116 to 200, height from 14 to 46 and spacing from
        // 5 to 11.4.
        const double y = 116 + row * 21, h = 14 + row * 8, step = 5 + row * 1.6;
        for (double x = rng.range(0, step); x < W + 4; x += step) {
            // The phase falls with x, so this gust travels to the right. The small step per row
            // bends its front instead of leaving it straight.
            const double gust = wave(t, 2, -x / 180 + row * 0.05);
            wheatStalk(c, x, y + rng.range(-2, 2), h, (3 + row * 1.6) * gust + 2,
                       row % 2 ? Palette::STRAW : Palette::STRAW_LIGHT);
        }
    }
}

void failedBombStill(Canvas& c)
{
    meadowBack(c, 121);
    pipeStands(c, 132, 16, 140, 50);
    K::pipeline(c, -10, W + 10, 132, 16, 140);
    K::tufts(c, 4, W, 196, 7, 122);
}

void failedBombMoving(Canvas& c, int frame)
{
    const double t = clock(frame);
    // The moment the fuse gives out. The rocking, the soot, the spark, the smoke and the
    // saboteur's change of pose are all timed from it, so shift this one number to move them
    // together.
    const double fizzle = 0.45;
    // Rocks for 0.2 of the loop after the fizzle. The swing starts from a sine of 0 and its reach
    // shrinks from 8 * 0.2 * 5 = 8 degrees to 0, so the bomb neither jerks at the start nor snaps
    // back at the end.
    const double wobble = t > fizzle && t < fizzle + 0.2 ? 8 * std::sin((t - fizzle) * 60) * (fizzle + 0.2 - t) * 5 : 0;
    // Blackens fully within a quarter of a loop, from 0.45 to 0.7.
    const double soot = t < fizzle ? 0 : std::min(1.0, (t - fizzle) * 4);
    bomb(c, 130, 172, 14, wobble, soot);
    // The saboteur a safe way off: crouched with his ears covered, then up and baffled.
    F::Pose p;
    // He stays crouched 0.08 of a loop longer than the fuse burns, as if waiting for the bang.
    if (t < fizzle + 0.08) {
        p.hipDrop = 3;
        p.handL = {-3.2, -8.5};
        p.handR = {3.2, -8.5};
        p.headDrop = 1.5;
        p.blink = true;
        p.mouth = F::Mouth::Open;
        p.look = -1;
    } else {
        p.handR = {3.5 + 0.6 * wave(t, 6), -10.5};
        p.handL = {-4.5, 5.5};
        p.headTilt = 8 + 3 * wave(t, 3);
        p.brows = 1;
        p.mouth = F::Mouth::Open;
        p.look = -1;
    }
    figure(c, 236, 194, 2.2, saboteur(), p);
    if (t < fizzle) {
        const double u = t / fizzle;
        // The spark creeps from (136, 158) to (132, 163) while the fuse burns, down towards the
        // bundle at (130, 172).
        const double fx = 136 - u * 4, fy = 158 + u * 5;
        ActorKit::sparkle(c, fx, fy, 5 + 2 * wave(t, 12), 0xFFE58A);
        ActorKit::sparkle(c, fx, fy, 3, 0xFF8A1E);
    } else {
        const double u = (t - fizzle) / (1 - fizzle);
        K::smoke(c, 134 + u * 10, 160 - u * 40, 5 + u * 12, u * 0.9);
        // The second wisp runs 1.2 times as fast through its last argument, which would pass 1
        // near the end; the min holds it there.
        K::smoke(c, 126 - u * 8, 164 - u * 26, 3 + u * 8, std::min(1.0, u * 1.2));
    }
}

void cowStill(Canvas& c)
{
    meadowBack(c, 131);
    for (double x = 6; x < W; x += 30) {
        c.line(1.1, INK);
        c.fill(Palette::BARK_LIGHT);
        c.rect(x, 122, 4, 16);
        c.end();
        c.noLine();
    }
    c.line(1.8, Palette::BARK);
    c.moveTo(0, 126);
    c.lineTo(W, 126);
    c.moveTo(0, 132);
    c.lineTo(W, 132);
    c.noLine();
    K::pipeline(c, -10, W + 10, 112, 7, 100);
    c.noLine();
    c.radial({{Palette::GAS, 0.28, 0}, {Palette::GAS, 0.12, 0.6}, {Palette::GAS, 0, 1}}, {200, 130}, 110, 50);
    c.ellipse(200, 130, 110, 50);
    c.end();
    // The grass browned where the gas seeps out of the ground.
    c.radial({{0x8A7A3A, 0.75, 0}, {0x8A7A3A, 0.3, 0.6}, {0x8A7A3A, 0, 1}}, {160, 186}, 80, 14);
    c.ellipse(160, 186, 80, 14);
    c.end();
    c.radial({{Palette::GAS_CORE, 0.55, 0}, {Palette::GAS, 0, 1}}, {205, 178}, 22, 6);
    c.ellipse(205, 178, 22, 6);
    c.end();
}

void cowMoving(Canvas& c, int frame)
{
    const double t = clock(frame);
    H::Pose p;
    // Three stages: sick until 0.4, staggering until 0.62, then dead. The loop starts over with
    // the cow on its feet again.
    if (t < 0.4) {
        // Already sick: head hung low, eyes half shut, swaying on its feet, tail still.
        p.graze = 0.45;
        p.pitch = -3 + 1.5 * wave(t, 2);
        p.bob = -1;
        p.headTurn = 4 * wave(t, 1);
        p.eyes = std::fmod(t * 10, 1.0) < 0.5 ? H::Eyes::Closed : H::Eyes::Dizzy;
        p.tail = 0.1 * wave(t, 1);
    } else if (t < 0.62) {
        // The stagger's own time from 0 to 1. The roll grows with its square, so the cow tips
        // slowly at first and then goes over quickly, reaching 20 degrees.
        const double u = (t - 0.4) / 0.22;
        p.eyes = H::Eyes::Dizzy;
        p.pitch = 6 * std::sin(u * 10);
        p.bob = -2 * u;
        p.roll = 20 * u * u;
        p.headLift = 2;
        p.jaw = 0.6;
    } else {
        // Replaces the whole pose, so nothing set for the earlier stages carries over.
        p = H::dead();
    }
    animal(c, 150, 186, 1.9, H::Species::Cow, p);
    FarmAnimalClips::flies(c, 150, 130, frame);
    if (t < 0.62) {
        // Green stink rising off it while it still stands.
        for (int i = 0; i < 3; ++i) {
            // Three wisps about a third of a run apart, fading out as they rise 22. The condition
            // around them uses the same 0.62 as the fall; keep the two equal so that the stink
            // ends with it.
            const double x = 128 + i * 20, rise = std::fmod(t * 3 + i * 0.33, 1.0);
            c.line(1.6, Palette::GAS, 0.7 * (1 - rise));
            c.moveTo(x, 136 - rise * 22);
            c.curveTo(x + 5, 130 - rise * 22, x, 124 - rise * 22);
            c.curveTo(x - 5, 118 - rise * 22, x, 112 - rise * 22);
            c.noLine();
        }
    }
}

void fineStill(Canvas& c)
{
    farmBack(c, 141);
    pipeStands(c, 124, 9, 110, 30);
    K::pipeline(c, -10, W + 10, 124, 9, 110);
}

void fineMoving(Canvas& c, int frame)
{
    const double t = clock(frame);
    F::Pose p;
    p.handR = {5.5, -6 + 1.5 * wave(t, 2)};
    p.handL = {-2, 10};
    p.propL = F::Prop::Briefcase;
    p.mouth = F::Mouth::Flat;
    p.brows = -0.8;
    p.blink = t > 0.9;
    figure(c, 110, 196, 2.5, agent(), p);
    // The paper moves on the same wave(t, 2) as the agent's raised hand, so the two go up and down
    // together.
    document(c, 128, 78 + 3 * wave(t, 2), 30, 38, 8 + 4 * wave(t, 2), false);
    // The fine paid: notes tumbling into a pile.
    for (int k = 0; k < 5; ++k) {
        // Three notes below and two above, k / 3 being the layer. They lie still and are there
        // from the first frame.
        cashBundle(c, 200 + (k % 3) * 16, 186 - (k / 3) * 8 - (k % 2) * 2, k * 7 - 10);
    }
    // Twice a loop a note falls from (240, 90) to (220, 180), where the pile hides its
    // disappearance among the others.
    const double u = std::fmod(t * 2, 1.0);
    cashBundle(c, 240 - u * 20, 90 + u * 90, u * 400);
}

void injunctionStill(Canvas& c)
{
    meadowBack(c, 151);
    // The works stopped: a pipe end waiting, a barrier, the notice nailed on a post.
    K::pipeline(c, 150, W + 10, 140, 13, 90);
    c.line(1.4, Palette::INK_METAL);
    c.fill(0x2A3038);
    c.ellipse(150, 140, 5, 13);
    c.end();
    c.noLine();
    for (int k = 0; k < 7; ++k) {
        c.line(1.1, INK);
        c.fill(k % 2 ? 0xFFFFFF : Palette::CONE);
        c.rect(164 + k * 16, 112, 16, 8);
        c.end();
        c.noLine();
    }
    c.fill(0x39434C);
    // The barrier's legs at x 168 and 272. injunctionMoving centres its lamps over them at 170 and
    // 274.
    c.rect(168, 120, 4, 40);
    c.rect(272, 120, 4, 40);
    c.end();
    c.line(1.4, INK);
    c.linear({{Palette::BARK_LIGHT, 1, 0}, {Palette::BARK_DARK, 1, 1}}, {200, 100}, {214, 100});
    c.rect(200, 82, 10, 104);
    c.end();
    c.noLine();
    document(c, 188, 64, 34, 44, -3, true);
}

void injunctionMoving(Canvas& c, int frame)
{
    const double t = clock(frame);
    // The barrier's lamps blink in turn.
    for (int k = 0; k < 2; ++k) {
        // The parity flips eight times a loop, and adding k makes the lamps opposite, so exactly
        // one is lit. An even number of flips keeps the blinking regular across the loop's end.
        const bool on = (int(t * 8) + k) % 2 == 0;
        c.line(1, INK);
        c.fill(on ? 0xFFB030 : 0x7A4A10);
        c.circle(170 + k * 104, 108, 4);
        c.end();
        c.noLine();
        if (on) {
            // The 170.0 matters: k is an int variable, and turning an int sum into a double inside
            // braces is a narrowing conversion that does not compile.
            c.radial({{0xFFD27A, 0.6, 0}, {0xFFB030, 0, 1}}, {170.0 + k * 104, 108}, 12, 12);
            c.circle(170 + k * 104, 108, 12);
            c.end();
        }
    }
    F::Pose p;
    p.handR = {9 + wave(t, 2), -5};
    p.handL = {-2, 10};
    p.mouth = F::Mouth::Open;
    p.brows = -1;
    p.lean = 2;
    figure(c, 92, 196, 2.5, agent(), p);
}

void bigBombStill(Canvas& c)
{
    K::sky(c, 0, 0, W, 130, 0x4A4E7A, 0xE8A070);
    K::hills(c, 0, W, 104, 6, HT, 0x5E6E5A, 161);
    K::hills(c, 0, W, 130, 4, HT, 0x4E6B3A, 162, 1.2);
    // A pumping station: two tanks and the line.
    for (int k = 0; k < 2; ++k) {
        const double x = 30 + k * 56;
        c.line(1.4, Palette::INK_METAL);
        c.linear({{0xE8ECEF, 1, 0}, {0xA9B2B8, 1, 1}}, {x, 100}, {x + 44, 100});
        c.rect(x, 92, 44, 46);
        c.ellipse(x + 22, 92, 22, 6);
        c.end();
        c.noLine();
    }
    K::pipeline(c, -10, W + 10, 150, 12, 110);
    // A power line's pole and wires against the evening.
    c.line(2, 0x1A1A22);
    // Two wires 12 apart, each in two sagging halves that meet at x 128. The pole drawn afterwards
    // covers the joins.
    c.moveTo(-10, 40);
    c.curveTo(60, 58, 128, 36);
    c.moveTo(128, 36);
    c.curveTo(220, 60, W + 10, 44);
    c.moveTo(-10, 52);
    c.curveTo(60, 70, 128, 48);
    c.moveTo(128, 48);
    c.curveTo(220, 72, W + 10, 56);
    c.noLine();
    c.line(1.4, 0x101014);
    c.fill(0x3A2E28);
    c.rect(124, 30, 8, 140);
    c.rect(108, 34, 40, 5);
    c.rect(112, 46, 32, 4);
    c.end();
    c.noLine();
}

void bigBombMoving(Canvas& c, int frame)
{
    // A quiet moment at the station, then the blast and the fire along the line.
    const double t = std::max(0.0, (clock(frame) - 0.06) / 0.94);
    // The first three frames leave the still picture untouched.
    if (frame <= 3) {
        return;
    }
    if (t < 0.08) {
        c.noLine();
        // The flash fades in a straight line from 0.75 to nothing by t 0.08; the condition above
        // stops it there, before the opacity could go negative.
        c.radial({{0xFFF3C0, 0.75 * (1 - t / 0.08), 0}, {0xFFF3C0, 0, 1}}, {200, 128}, 180, 150);
        c.circle(200, 128, 180);
        c.end();
    }
    K::blast(c, 200, 128, 78, t * 0.9, 16);
    // The smaller blast runs 0.2 ahead of the large one and wraps, so it breaks out a second time
    // near the end.
    K::blast(c, 240, 146, 40, std::fmod(t * 0.9 + 0.2, 1.0), 17);
    // Flames keep licking along the line.
    for (int k = 0; k < 5; ++k) {
        // Flames between 14 and 30 tall, 26 apart, that reach their full height over the first
        // quarter. Their differing phases keep them from flickering together.
        flame(c, 150 + k * 26, 142, (22 + 8 * wave(t, 4, k * 0.3)) * std::min(1.0, t * 4), 10 + (k % 2) * 3,
              wave(t, 3, k * 0.2));
    }
}

void kidsStill(Canvas& c)
{
    ruralBack(c, 171);
    building(c, 40, 132, 1.05, BuildingDrawer::bungalow);
    building(c, 262, 132, 1.05, BuildingDrawer::farmhouse);
    // The pipeline's yellow marker posts across the lawn.
    for (double x : {110.0, 190.0}) {
        c.line(1.2, INK);
        c.fill(0xF2C230);
        c.rect(x, 124, 5, 18);
        c.end();
        c.fill(Palette::TANK);
        c.rect(x, 124, 5, 4);
        c.end();
        c.noLine();
    }
    K::tufts(c, 4, W, 197, 6, 171);
}

void kidsMoving(Canvas& c, int frame)
{
    const double t = clock(frame);
    const double toss = std::fmod(t * 2, 1.0);
    // There are two throws per loop, so this holds for the first half: the ball goes right, then
    // back, and ends where it began.
    const bool toRight = std::fmod(t * 2, 2.0) < 1;
    for (int k = 0; k < 2; ++k) {
        F::Pose p;
        // The left child throws while the ball goes right and the right child while it goes left,
        // so one of the two is always the catcher.
        const bool throwing = (k == 0) == toRight;
        // The catcher hops up to 2.5, highest when the ball is halfway. The sine is 0 at both ends
        // of a throw, so feet are on the ground when the roles change.
        const double jump = std::max(0.0, std::sin(PI * toss)) * (throwing ? 0 : 2.5);
        p.bob = jump;
        p.footL = {-3, -jump * 0.6};
        p.footR = {3, -jump * 0.6};
        p.handL = {-3, throwing && toss < 0.2 ? -9.0 : -6.0};
        p.handR = {3, throwing && toss < 0.2 ? -9.0 : -6.0};
        p.mouth = F::Mouth::Grin;
        p.look = k == 0 ? 1 : -1;
        figure(c, k == 0 ? 92 : 212, 190, 2.4, kid(k == 1), p);
    }
    // Running backwards on the return makes the ball retrace the same arc, from x 104 to 200 and
    // up to y 58 at its top.
    const double u = toRight ? toss : 1 - toss;
    const double bx = 104 + u * 96, by = 118 - std::sin(PI * u) * 60;
    // The shadow follows the ball sideways but stays at ground level, which makes the height of
    // the throw readable.
    BoardKit::softShadow(c, bx, 190, 8, 2, 0.3);
    c.line(1.2, INK);
    c.radial({{0xFFFFFF, 1, 0}, {0xE84A3A, 1, 0.5}, {0xA02A20, 1, 1}}, {bx - 2, by - 2}, 8, 8);
    c.circle(bx, by, 6);
    c.end();
    c.noLine();
    c.line(1, 0xFFFFFF, 0.9);
    c.arc(bx, by, 4, PI * 0.9, PI * 1.7, true);
    c.noLine();
}

void oldBarnStill(Canvas& c)
{
    K::sky(c, 0, 0, W, 130, 0x6B6A9A, 0xF0B888);
    c.noLine();
    c.radial({{0xFFE0A0, 0.8, 0}, {0xFFB070, 0, 1}}, {230, 110}, 90, 60);
    c.circle(230, 110, 90);
    c.end();
    K::hills(c, 0, W, 112, 5, HT, 0x7E8A5A, 181);
    K::field(c, 0, W, 130, HT, 0xA88A4A, 0xD6B46A, 182);
    building(c, 140, 190, 2.5, BuildingDrawer::ghostBarn);
    tree(c, 262, 150, 1.1, 1);
    // A broken fence.
    for (int k = 0; k < 4; ++k) {
        c.line(1.1, INK);
        c.fill(Palette::WOOD_GREY);
        // Each post leans about its own foot, 8 or -5 degrees in turn.
        Canvas post = c.rotated(k % 2 ? 8 : -5, 14 + k * 22, 190);
        post.rect(12 + k * 22, 168, 4, 22);
        post.end();
        c.noLine();
    }
}

void oldBarnMoving(Canvas& c, int frame)
{
    const double t = clock(frame);
    for (int k = 0; k < 3; ++k) {
        // One full turn per loop with the birds a third of a circle apart, so the circling closes
        // without a jump.
        const double a = 2 * PI * (t + k / 3.0);
        const double bx = 150 + std::cos(a) * (90 - k * 10), by = 60 + std::sin(a) * 26 + k * 6;
        K::bird(c, bx, by, 11, wave(t, 6, k * 0.3), 0x2E2630);
    }
    // The seed stays the same from frame to frame; only the size changes, between 6.5 and 9.5.
    K::tufts(c, 0, W, 198, 8 + 1.5 * wave(t, 2), 183);
}

void farmSceneStill(Canvas& c)
{
    farmBack(c, 191);
    building(c, 70, 132, 1.45, BuildingDrawer::barn);
    building(c, 130, 128, 1.3, BuildingDrawer::silo);
    building(c, 250, 132, 1.2, BuildingDrawer::farmhouse);
    tree(c, 196, 128, 1.0, 4);
}

void farmSceneMoving(Canvas& c, int frame)
{
    const double t = clock(frame);
    // Goes from x 330 to -50, starting and ending out of view, so the loop's restart is hidden.
    const double x = 330 - t * 380;
    // The absolute value turns 12 swings into 24 small hops, all upwards, so the wheels never sink
    // below their line.
    const double bounce = std::abs(wave(t, 12)) * 1.5;
    K::smoke(c, x + 40, 150 - std::fmod(t * 6, 1.0) * 20, 4 + std::fmod(t * 6, 1.0) * 6, std::fmod(t * 6, 1.0));
    K::stand(c, x, 192 - bounce, 1.35, [](Canvas& k) { PropDrawer::tractor(k); });
    // Dust behind the tractor, which drives left. Drawn after it, unlike the exhaust, so it lies
    // in front.
    K::smoke(c, x + 60, 188, 7, std::fmod(t * 3, 1.0), 0xB59A72);
}

void ruralSceneStill(Canvas& c)
{
    ruralBack(c, 201);
    // The line runs along the ridge behind the houses.
    K::pipeline(c, -10, W + 10, 100, 4, 60);
    building(c, 36, 150, 1.0, BuildingDrawer::farmhouse);
    building(c, 100, 150, 1.0, BuildingDrawer::bungalow);
    building(c, 166, 148, 1.05, BuildingDrawer::church);
    building(c, 232, 150, 1.0, BuildingDrawer::splitLevel);
    tree(c, 286, 150, 0.9, 4);
    road(c, 164, 190);
}

void ruralSceneMoving(Canvas& c, int frame)
{
    const double t = clock(frame);
    for (int k = 0; k < 3; ++k) {
        const double u = std::fmod(t * 2 + k / 3.0, 1.0);
        K::smoke(c, 44 + u * 10, 92 - u * 40, 3 + u * 7, u);
    }
    car(c, -40 + t * 380, 184, 0x3F7FC8);
    // Half a loop out of phase with the other car, so it wraps around in the middle of the loop,
    // when it is out of view. It uses the farther lane and drives the other way.
    car(c, 330 - std::fmod(t + 0.5, 1.0) * 380, 174, Palette::TANK);
    K::bird(c, 250 - t * 80, 40 + 5 * wave(t, 2), 10, wave(t, 8));
}

void exportStill(Canvas& c)
{
    K::sky(c, 0, 0, W, 110, 0x7FB2DC, 0xF2EBD8);
    K::cloud(c, 210, 30, 14);
    c.noLine();
    c.linear({{0x5FA6C8, 1, 0}, {0x2F78A8, 1, 1}}, {W / 2, 106}, {W / 2, HT});
    c.rect(0, 106, W, HT - 106);
    c.end();
    c.fill(0xDDEEF4, 0.8);
    c.rect(0, 105, W, 1.5);
    c.end();
    // The coast with the terminal's tanks and the line out along the jetty.
    c.line(1.4, INK);
    c.linear({{Palette::GRASS_LIGHT, 1, 0}, {Palette::GRASS_DARK, 1, 1}}, {40, 100}, {40, 200});
    c.moveTo(0, 96);
    c.curveTo(60, 92, 84, 120);
    c.curveTo(96, 150, 70, 200);
    c.lineTo(0, 200);
    c.end();
    c.noLine();
    for (int k = 0; k < 2; ++k) {
        const double x = 6 + k * 32, y = 118 - k * 8;
        c.line(1.3, Palette::INK_METAL);
        c.radial({{0xFFFFFF, 1, 0}, {0xDCE2E6, 1, 0.6}, {0xA9B2B8, 1, 1}}, {x + 10, y - 12}, 30, 30);
        c.moveTo(x, y + 14);
        c.lineTo(x, y);
        c.curveTo(x, y - 16, x + 14, y - 16);
        c.curveTo(x + 28, y - 16, x + 28, y);
        c.lineTo(x + 28, y + 14);
        c.end();
        c.noLine();
    }
    K::pipeline(c, 60, 170, 150, 4, 40);
    c.line(1.3, INK);
    c.fill(Palette::WOOD_GREY);
    c.rect(90, 152, 84, 5);
    c.end();
    for (double x = 96; x < 174; x += 18) {
        c.fill(Palette::WOOD_GREY_DARK);
        c.rect(x, 157, 3, 16);
        c.end();
    }
    c.noLine();
}

void exportMoving(Canvas& c, int frame)
{
    const double t = clock(frame);
    // Shared by the ship and the smoke from its funnel, so the plume stays attached as the hull
    // rises and falls.
    const double bob = 1.5 * wave(t, 2);
    for (int k = 0; k < 3; ++k) {
        const double u = std::fmod(t + k / 3.0, 1.0);
        K::smoke(c, 278 + u * 16, 98 - u * 24 + bob, 3 + u * 6, u, 0x9AA3A8);
    }
    tanker(c, 164, 124, bob);
    for (int k = 0; k < 14; ++k) {
        // Wraps the wavelets over a stretch 20 wider than the scene, so they slip out and in
        // beyond its edges.
        const double wx = std::fmod(k * 37.0 + t * 60, W + 20) - 10, wy = 140 + (k % 5) * 12;
        c.line(1.1, 0xE6F4F8, 0.75);
        c.moveTo(wx - 6, wy);
        c.curveTo(wx, wy - 2.5, wx + 6, wy);
        c.noLine();
    }
    K::bird(c, 120 + 20 * wave(t), 50 + 6 * wave(t, 2), 10, wave(t, 8), 0x5A5A5A);
    K::bird(c, 150 + 16 * wave(t, 1, 0.4), 40 + 5 * wave(t, 2, 0.3), 9, wave(t, 8, 0.5), 0x5A5A5A);
}

void rewardStill(Canvas& c)
{
    forestBack(c, 221);
    tree(c, 250, 168, 1.25, 2);
    K::tufts(c, 4, W, 197, 7, 221);
    // The post the poster is nailed to.
    c.line(1.5, INK);
    c.linear({{Palette::BARK_LIGHT, 1, 0}, {Palette::BARK_DARK, 1, 1}}, {112, 100}, {128, 100});
    // The post's middle is x 120, the same as that of the 62 wide poster rewardMoving hangs at x
    // 89.
    c.rect(113, 60, 14, 140);
    c.end();
    c.noLine();
    BoardKit::softShadow(c, 124, 198, 18, 3, 0.4);
}

void rewardMoving(Canvas& c, int frame)
{
    const double t = clock(frame);
    // Three flaps a loop from 1 to 7. The negative half of each wave is cut to 0, so the paper
    // rests between gusts, and the added 1 keeps the corner slightly lifted.
    const double curl = std::max(0.0, 6 * wave(t, 3)) + 1;
    poster(c, 89, 64 + 0.5 * wave(t, 3), curl);
    for (int k = 0; k < 3; ++k) {
        const double u = std::fmod(t * 1.5 + k / 3.0, 1.0);
        const double lx = u * 330 - 15, ly = 150 + k * 14 - 30 * std::sin(u * PI);
        Canvas leaf = c.rotated(u * 900, lx, ly);
        leaf.fill(k % 2 ? 0xD9A23A : 0xB8542A, 0.95);
        leaf.ellipse(lx, ly, 4, 2);
        leaf.end();
    }
}

void birdsWaterStill(Canvas& c)
{
    K::sky(c, 0, 0, W, 110, 0xF0A878, 0xF8E4C0);
    c.noLine();
    c.radial({{0xFFF4D0, 1, 0}, {0xFFD090, 1, 0.7}, {0xFFB070, 1, 1}}, {80, 96}, 22, 22);
    // The sun is drawn before the hills and the water, which cover its lower part.
    c.circle(80, 98, 20);
    c.end();
    K::hills(c, 0, W, 96, 5, 110, 0x6E7E7A, 231);
    K::water(c, 0, 106, W, HT - 106, 0);
    c.fill(0xFFE0A0, 0.45);
    // Reflections under the sun, all centred on its x of 80 and narrowing as they come nearer.
    c.rect(50, 110, 60, 2);
    c.rect(60, 118, 40, 2);
    c.rect(66, 126, 28, 1.6);
    c.end();
    // A jetty and a rowing boat tied to it.
    c.line(1.4, INK);
    c.linear({{Palette::WOOD_GREY, 1, 0}, {Palette::WOOD_GREY_DARK, 1, 1}}, {60, 150}, {60, 158});
    c.polygon({{0, 150}, {118, 150}, {118, 157}, {0, 157}});
    c.end();
    c.fill(Palette::WOOD_GREY_DARK);
    for (double x = 8; x < 118; x += 26) {
        c.rect(x, 157, 5, 30);
    }
    c.end();
    c.linear({{0xB8542A, 1, 0}, {0x7A2E16, 1, 1}}, {150, 168}, {150, 182});
    c.moveTo(126, 168);
    c.lineTo(184, 168);
    c.curveTo(182, 180, 168, 182);
    c.lineTo(140, 182);
    c.curveTo(128, 180, 126, 168);
    c.end();
    c.fill(0xE8D9B0);
    c.rect(128, 166, 54, 3);
    c.end();
    c.noLine();
    c.line(1, INK, 0.8);
    // The mooring rope, from the jetty's end to the boat; its ends must follow if either is moved.
    c.moveTo(118, 154);
    c.curveTo(122, 166, 130, 168);
    c.noLine();
    reeds(c, 0, 70, 200, 232);
    reeds(c, 230, 300, 200, 233);
}

void birdsWaterMoving(Canvas& c, int frame)
{
    const double t = clock(frame);
    // A skein of birds in a V, crossing once a loop.
    const double lx = 330 - t * 400, ly = 50 + 4 * wave(t);
    for (int k = 0; k < 7; ++k) {
        // The rows run 0, 1, 1, 2, 2, 3, 3 with sides alternating, which makes the V. The leader's
        // row is 0, so its side has no effect. At the end the leader is at -70 and the last row,
        // 42 behind it, at -28: the flock has left before the loop restarts.
        const int row = (k + 1) / 2, side = k % 2 ? 1 : -1;
        K::bird(c, lx + row * 14, ly + side * row * 8, 11, wave(t, 6, row * 0.1), 0x2E2630);
    }
    for (int k = 0; k < 10; ++k) {
        const double wx = std::fmod(k * 31.0 + t * 40, W), wy = 140 + (k % 4) * 14;
        c.line(1, 0xFFF2D8, 0.6);
        c.moveTo(wx - 5, wy);
        c.lineTo(wx + 5, wy);
        c.noLine();
    }
}

void singleProtesterStill(Canvas& c)
{
    farmBack(c, 241);
    for (double x : {40.0, 150.0, 260.0}) {
        c.line(1.2, INK);
        c.fill(0xF2C230);
        c.rect(x, 124, 5, 20);
        c.end();
        c.fill(Palette::TANK);
        c.rect(x, 124, 5, 5);
        c.end();
        c.noLine();
    }
}

void singleProtesterMoving(Canvas& c, int frame)
{
    const double t = clock(frame);
    // Up and down along the line's markers, all day long.
    const double u = t < 0.5 ? t * 2 : 2 - t * 2;
    // The walk cycle supplies a complete pose, so the sign, the hand and the face have to be set
    // after it, or it would overwrite them.
    F::Pose p = F::walk(std::fmod(t * 4, 1.0));
    p.handR = {2.6, 2.5};
    p.propR = F::Prop::Sign;
    p.propRAngle = 12;
    p.mouth = F::Mouth::Frown;
    // Changes at the same 0.5 as the direction of travel, so she looks where she is going.
    p.look = t < 0.5 ? 1 : -1;
    F::Look l = grandma();
    l.symbol = F::Symbol::NoPipe;
    figure(c, 60 + u * 180, 192, 2.5, l, p);
}

void fixPipeStill(Canvas& c)
{
    meadowBack(c, 251);
    pipeStands(c, 126, 24, 160, 60);
    K::pipeline(c, -10, W + 10, 126, 24, 160);
    // Uses the pipe's own centre line and radius, 126 and 24, and comes after it so as to wrap
    // around it.
    clamp(c, 150, 126, 24);
    // The toolbox.
    c.line(1.3, INK);
    c.linear({{0xE0483A, 1, 0}, {0x8E2A22, 1, 1}}, {60, 176}, {60, 196});
    c.roundRect(40, 178, 44, 18, 3);
    c.end();
    c.noLine();
    c.line(2.5, INK);
    c.moveTo(54, 178);
    c.lineTo(56, 172);
    c.lineTo(68, 172);
    c.lineTo(70, 178);
    c.noLine();
}

void fixPipeMoving(Canvas& c, int frame)
{
    const double t = clock(frame);
    // The wrench swings 30 degrees either way, twice a loop. The worker's hand and the spark below
    // follow the same wave, so change their tempo together.
    const double turn = 30 * wave(t, 2);
    F::Pose p;
    p.hipDrop = 5;
    p.footL = {-6, 0};
    p.footR = {5, -0.5};
    p.handL = {-6, -4 + 2 * wave(t, 2)};
    p.handR = {-3, 2};
    p.lean = -6;
    p.look = -1;
    p.mouth = F::Mouth::Flat;
    figure(c, 200, 198, 2.7, worker(), p);
    wrench(c, 157, 100, 150 + turn);
    // Sparks only near one end of the swing, when the wrench bears hardest on the clamp.
    if (wave(t, 2) > 0.8) {
        ActorKit::sparkle(c, 150, 100, 5, 0xFFE58A);
    }
}

void minorBombStill(Canvas& c)
{
    meadowBack(c, 261);
    tree(c, 36, 132, 0.9, 1);
    tree(c, 262, 130, 0.8, 4);
    K::tufts(c, 4, W, 196, 7, 262);
    pipeStands(c, 140, 16, 130, 40);
    K::pipeline(c, -10, W + 10, 140, 16, 130);
    // The scorch the last one left.
    c.noLine();
    c.radial({{0x1A1410, 0.6, 0}, {0x2A2018, 0.3, 0.6}, {0x2A2018, 0, 1}}, {150, 156}, 46, 12);
    c.ellipse(150, 156, 46, 12);
    c.end();
}

void minorBombMoving(Canvas& c, int frame)
{
    const double t = clock(frame);
    // With a factor of 1.0 this equals t, since t stays below 1. The factor is the number of
    // blasts per loop, and the smoke, the clods and the birds' flight all follow u.
    const double u = std::fmod(t * 1.0, 1.0);
    K::blast(c, 150, 136, 26, u, 26);
    // The pipe's dented, smoking wall.
    c.line(1.4, Palette::INK_METAL);
    c.fill(0x3A3F46);
    c.ellipse(150, 131, 9, 5);
    c.end();
    c.noLine();
    K::smoke(c, 152 + u * 6, 120 - u * 36, 4 + u * 10, std::min(1.0, u + 0.2), 0x6E6A66);
    // Clods of earth thrown up and falling back.
    Rng rng(2626);
    for (int i = 0; i < 7; ++i) {
        const double vx = rng.range(-60, 60), vy = rng.range(70, 120);
        // A throw with gravity: at vy 100 a clod is at y 140 when u is 0.5 and would be at 210
        // when u is 1. Anything at or below 196 has landed and is not drawn.
        const double x = 150 + vx * u, y = 150 - vy * u + 160 * u * u;
        if (y < 196) {
            c.fill(0x5A4030, 1 - u * 0.5);
            c.circle(x, y, rng.range(1.4, 2.6));
            c.end();
        }
    }
    // Birds flushed out of the trees.
    for (int i = 0; i < 3; ++i) {
        K::bird(c, 40 + i * 14 + u * 60, 70 - i * 8 - u * 30, 7, wave(t, 6, i * 0.3));
        K::bird(c, 262 - i * 12 - u * 50, 66 - i * 6 - u * 26, 6, wave(t, 6, 0.5 + i * 0.3));
    }
}

// The order here is the order all() gives out. The numbers in the names skip and repeat (two 05,
// two 14, three 20), so they are no index, and a name can differ from its picture:
// RCanim20ruralscenecopy shows the tanker at its terminal. Keep the two functions of a row
// together, since they share their coordinates.
constexpr RadioScenes::Scene SCENES[] = {
    {"RCanim01genericforest", genericForestStill, genericForestMoving},
    {"RCanim02deerbolting", deerStill, deerMoving},
    {"RCanim03smallprotest", smallProtestStill, smallProtestMoving},
    {"RCanim04birdflyingaway", birdsAwayStill, birdsAwayMoving},
    {"RCanim05pipecracking", pipeCrackStill, pipeCrackMoving},
    {"RCanim05vandalvandalizing", vandalStill, vandalMoving},
    {"RCanim07contaminatewater", waterStill, waterMoving},
    {"RCanim08largeprotest", largeProtestStill, largeProtestMoving},
    {"RCanim09bomberlessexplosion", bomberlessStill, bomberlessMoving},
    {"RCanim10lonefarm", loneFarmStill, loneFarmMoving},
    {"RCanim11wheatblowing", wheatStill, wheatMoving},
    {"RCanim12failedbomb", failedBombStill, failedBombMoving},
    {"RCanim13cowdying", cowStill, cowMoving},
    {"RCanim14MIBfine", fineStill, fineMoving},
    {"RCanim14MIBinjunction", injunctionStill, injunctionMoving},
    {"RCanim16successfulbomb", bigBombStill, bigBombMoving},
    {"RCanim17kidsplaying", kidsStill, kidsMoving},
    {"RCanim18oldbarn", oldBarnStill, oldBarnMoving},
    {"RCanim20farmscene", farmSceneStill, farmSceneMoving},
    {"RCanim20ruralscene", ruralSceneStill, ruralSceneMoving},
    {"RCanim20ruralscenecopy", exportStill, exportMoving},
    {"RCanim22rewardforinfo", rewardStill, rewardMoving},
    {"RCanim23birdsoverwater", birdsWaterStill, birdsWaterMoving},
    {"RCanim24singleprotester", singleProtesterStill, singleProtesterMoving},
    {"RCanim25fixpipe", fixPipeStill, fixPipeMoving},
    {"RCanim26minorbomb", minorBombStill, minorBombMoving},
};

} // namespace

// A view of the table without a copy. The array is a constant with static lifetime, so the span
// stays valid for as long as the program runs and the caller has nothing to free.
std::span<const RadioScenes::Scene> RadioScenes::all()
{
    return SCENES;
}

} // namespace zozizav
