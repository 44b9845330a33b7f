/*
 * Paints the title scene, end scene, start-up backdrop and splash from back to front, so that
 * later shapes cover earlier ones. The title and the end are each split into a still half, which
 * takes no frame, and a moving half, whose frames count from 1 and must land on the still half's
 * coordinates. The constants and helpers at the top hold what the halves share. The tag is a list
 * of points smoothed into a polyline and cut to a prefix as it is revealed, and the spraying
 * figure aims along the same polyline. Random detail is seeded, so a picture can be redrawn alike.
 */
#include "art/screens/TitleDrawer.hpp"

#include "art/actors/FarmAnimalClips.hpp"
#include "art/actors/FigureDrawer.hpp"
#include "art/board/BoardKit.hpp"
#include "art/board/BuildingDrawer.hpp"
#include "art/board/Palette.hpp"
#include "art/board/PlantDrawer.hpp"
#include "art/kit/Colour.hpp"
#include "art/kit/Rng.hpp"
#include "art/screens/Lettering.hpp"
#include "art/screens/ScreenPalette.hpp"
#include "art/screens/SceneKit.hpp"
#include "art/screens/UiKit.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace zozizav {

using platform::Point;
using P = ScreenPalette;
using F = FigureDrawer;

namespace {

constexpr double PI = std::numbers::pi;

// The title's layout.
constexpr double NAME_UNIT = 108;
// The letters stand on this line and the name's own pipe runs 30 units below it, at LOGO_PIPE_Y;
// move the two together.
constexpr double NAME_BASELINE = 292;
// Shared by the still pipe with its stands, valve and tufts, by the band kept free of flowers, and
// by the moving glints, which would float off the pipe if they had a height of their own.
constexpr double PIPE_Y = 650;
constexpr double LOGO_PIPE_Y = 322;
// The tower is painted in the still half and the wheel in the moving half, both from this point at
// scale 1, so the wheel stays on its tower.
constexpr double MILL_X = 404, MILL_BASE = 512;

// The tag's strokes in tag units (250 x 120), as smooth curves through these points.
const std::vector<Point>& tagSwoosh()
{
    // The order of the points is the order of spraying. Built on the first call and kept for the
    // whole run, so the returned reference stays valid.
    static const std::vector<Point> points{{18, 84},  {34, 40},  {52, 88},  {70, 50},  {96, 30},  {104, 62},
                                           {84, 70},  {110, 78}, {128, 40}, {142, 86}, {160, 56}, {186, 36},
                                           {196, 66}, {176, 74}, {204, 80}, {222, 46}, {238, 30}};
    return points;
}

const std::vector<Point>& tagUnderline()
{
    static const std::vector<Point> points{{22, 104}, {80, 97}, {150, 99}, {214, 93}, {236, 90}};
    return points;
}

/// A smooth curve through `points` (Catmull-Rom), as a polyline of small steps.
std::vector<Point> smooth(const std::vector<Point>& points, int steps = 10)
{
    // Each stretch between two neighbouring points gives `steps` points, and the last point is
    // added once at the end: 17 points become 16 * 10 + 1 = 161, and the underline's 5 become 41.
    // `points` must not be empty, because its last element is read in any case.
    std::vector<Point> out;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // A stretch needs a neighbour on either side. At the two ends there is none, so the end
        // point stands in for it: the first stretch has p0 equal to p1, the last has p3 equal to
        // p2.
        const Point p0 = points[i == 0 ? 0 : i - 1], p1 = points[i], p2 = points[i + 1],
                    p3 = points[std::min(n - 1, i + 2)];
        for (int k = 0; k < steps; ++k) {
            const double t = double(k) / steps, t2 = t * t, t3 = t2 * t;
            // At t = 0 all terms but 2 * p1 vanish, which leaves p1 itself. The curve therefore
            // passes through every given point, and entry 10 * i of the result is points[i] at the
            // default step count.
            out.push_back({0.5 * (2 * p1.x + (-p0.x + p2.x) * t + (2 * p0.x - 5 * p1.x + 4 * p2.x - p3.x) * t2 +
                                  (-p0.x + 3 * p1.x - 3 * p2.x + p3.x) * t3),
                           0.5 * (2 * p1.y + (-p0.y + p2.y) * t + (2 * p0.y - 5 * p1.y + 4 * p2.y - p3.y) * t2 +
                                  (-p0.y + 3 * p1.y - 3 * p2.y + p3.y) * t3)});
        }
    }
    // The inner loop stops at t = 0.9 for ten steps, so without this the curve would end short of
    // its last point.
    out.push_back(points.back());
    return out;
}

// Scales the first `count` points by s and moves them to (x, y). A count beyond the end is cut to
// the size and a count of 0 gives an empty list, so a growing count draws a line bit by bit.
std::vector<Point> placed(const std::vector<Point>& pts, double x, double y, double s, std::size_t count)
{
    std::vector<Point> out;
    for (std::size_t i = 0; i < std::min(count, pts.size()); ++i) {
        out.push_back({x + pts[i].x * s, y + pts[i].y * s});
    }
    return out;
}

// Centres the name on x = 512. The still letters, their pipe, its glints and the shine all start
// from here, so they stay aligned if the lettering's width changes.
double nameLeft()
{
    return 512 - Lettering::width(NAME_UNIT) / 2;
}

// `y` is the ground the tree stands on, and `which` picks the drawing that PlantDrawer makes.
void tree(Canvas& c, double x, double y, double s, int which, bool flip = false)
{
    SceneKit::stand(
        c, x, y, s, [which](Canvas& k) { PlantDrawer::tree(k, which); }, flip);
}

void signboard(Canvas& c)
{
    const double x = 464, y = 478, w = 442, h = 68;
    // The posts come first and start 20 units below the board's top edge, so the board painted
    // afterwards hides their upper ends and they show only from its lower edge at 546 down to the
    // ground at 612.
    for (double px : {x + 40, x + w - 40}) {
        BoardKit::softShadow(c, px + 4, 612, 16, 4, 0.45);
        c.line(1.6, P::INK);
        c.linear({{0xA4784C, 1, 0}, {0x6A4529, 1, 1}}, {px - 7, 560}, {px + 7, 560});
        c.rect(px - 7, y + 20, 14, 612 - y - 20);
        c.end();
        c.noLine();
    }
    UiKit::boxShadow(c, x, y, w, h, 6, 8, 5, 0.5);
    c.line(2, P::INK);
    c.linear({{0xC59A64, 1, 0}, {0xA47445, 1, 0.5}, {0x7A5230, 1, 1}}, {x + w / 2, y}, {x + w / 2, y + h});
    c.roundRect(x, y, w, h, 6);
    c.end();
    c.noLine();
    // Two planks, grain, nails.
    c.line(1.4, 0x5A3A20, 0.9);
    c.moveTo(x + 3, y + h / 2);
    c.lineTo(x + w - 3, y + h / 2);
    c.noLine();
    // The fixed seed gives the same grain each time the board is drawn.
    Rng rng("sign grain");
    for (int i = 0; i < 26; ++i) {
        // A line of grain starts at most 362 units in and runs at most 75 further, so it ends
        // within 437 of the board's 442 and never sticks out over the edge.
        const double gy = y + 5 + rng.range(0, h - 10), gx = x + rng.range(6, w - 80);
        c.line(0.9, 0x6A4529, rng.range(0.25, 0.5));
        c.moveTo(gx, gy);
        c.curveTo(gx + 30, gy + rng.range(-2, 2), gx + rng.range(40, 75), gy + rng.range(-1.5, 1.5));
    }
    c.noLine();
    c.line(1.2, 0xF0D7A8, 0.45);
    c.moveTo(x + 6, y + 3);
    c.lineTo(x + w - 6, y + 3);
    c.noLine();
    for (double nx : {x + 10, x + w - 10}) {
        for (double ny : {y + 10, y + h - 10}) {
            UiKit::rivet(c, nx, ny, 2.4);
        }
    }
}

// `cy` is the foot of the body, which rises 26 units from it; stem and handwheel follow above. The
// caller passes a point 14 units above PIPE_Y, so that the valve sits on the upper side of the
// pipe instead of across its middle.
void valve(Canvas& c, double cx, double cy)
{
    // A valve body standing on the pipe, its handwheel on top.
    c.line(1.5, P::INK_METAL);
    c.linear({{Palette::TANK_LIGHT, 1, 0}, {Palette::TANK, 1, 0.5}, {Palette::TANK_DARK, 1, 1}}, {cx - 14, cy - 30},
             {cx + 14, cy});
    c.roundRect(cx - 12, cy - 26, 24, 26, 4);
    c.end();
    c.fill(Palette::PIPE_MID);
    c.rect(cx - 3, cy - 44, 6, 18);
    c.end();
    c.linear({{Palette::TANK_LIGHT, 1, 0}, {Palette::TANK_DARK, 1, 1}}, {cx - 22, cy - 50}, {cx + 22, cy - 42});
    c.ellipse(cx, cy - 46, 22, 6);
    c.ellipse(cx, cy - 46, 16, 3.5);
    c.end();
    c.noLine();
}

/// The title's morning sky, shared with the start-up screens so that the jump between them is soft.
void skyAndSun(Canvas& c, double W)
{
    SceneKit::sky(c, 0, 0, W, 500, 0x3C78B8, 0xF8E6BC);
    // The sun rising behind the hills on the right, and its warmth in the sky.
    c.noLine();
    // The glow fades to nothing 330 units sideways and 260 up and down, inside the circle that
    // carries it, so no rim shows against the sky.
    c.radial({{0xFFF2C0, 0.85, 0}, {0xFFD27A, 0.4, 0.3}, {0xFFB45A, 0, 1}}, {830, 405}, 330, 260);
    c.circle(830, 405, 330);
    c.end();
    // The bright centre lies 4 units left of and 7 above the middle of the disc, in keeping with
    // light from the top left.
    c.radial({{0xFFFDF0, 1, 0}, {0xFFF0B8, 1, 0.7}, {0xFFD77A, 1, 1}}, {826, 398}, 48, 48);
    c.circle(830, 405, 46);
    c.end();
    SceneKit::cloud(c, 150, 110, 40, 0.95);
    SceneKit::cloud(c, 300, 62, 22, 0.85);
    SceneKit::cloud(c, 905, 170, 30, 0.9);
}

} // namespace

void TitleDrawer::titleStill(Canvas& c)
{
    const double W = TITLE_WIDTH, H = TITLE_HEIGHT;
    skyAndSun(c, W);
    SceneKit::cloud(c, 690, 84, 18, 0.8);
    // The last whole number in these calls tells one ridge from another. startupBackdrop repeats
    // the three ridges with the same arguments, so a change here has to be made there too or the
    // hills jump between the two screens.
    SceneKit::hills(c, 0, W, 418, 20, H, 0x8DA7B5, 101);
    SceneKit::hills(c, 0, W, 466, 16, H, 0x739E5E, 102);
    // The forest on the right, the farm on the left.
    for (int i = 0; i < 9; ++i) {
        // The remainders vary foot and size so that the row doesn't look ruled: tree 0 stands at
        // 492 with scale 1.0, tree 1 at 498 with 1.12, tree 2 at 492 with 1.24.
        tree(c, 650 + i * 44, 492 + (i % 2) * 6, 1.0 + (i % 3) * 0.12, 2);
    }
    for (int i = 0; i < 7; ++i) {
        tree(c, 628 + i * 60 + (i % 2) * 14, 522 + (i % 3) * 5, 1.35, i % 3 == 1 ? 1 : 2);
    }
    // The tower alone; titleMoving adds the wheel.
    SceneKit::windmillTower(c, MILL_X, MILL_BASE, 1);
    SceneKit::stand(c, 70, 512, 1.25, [](Canvas& k) { BuildingDrawer::farmhouse(k); });
    SceneKit::stand(c, 180, 510, 1.65, [](Canvas& k) { BuildingDrawer::barn(k); });
    SceneKit::stand(c, 282, 504, 1.5, [](Canvas& k) { BuildingDrawer::silo(k); });
    tree(c, 345, 512, 1.4, 1);
    // The meadow and the corn in front.
    SceneKit::hills(c, 0, W, 548, 7, H, Palette::GRASS, 103, 1.4);
    c.noLine();
    // The shade starts at zero strength exactly where its rectangle begins, at 560, so no seam
    // crosses the meadow.
    c.linear({{Palette::GRASS, 0, 0}, {Palette::GRASS_DARK, 0.55, 1}}, {512, 560}, {512, H});
    c.rect(0, 560, W, H - 560);
    c.end();
    SceneKit::field(c, -10, 330, 690, H, Palette::SOIL, Palette::CORN_LEAF, 104);
    c.fill(Palette::GRASS_DARK, 0.8);
    c.rect(-10, 688, 330, 3);
    c.end();
    // Painted after the meadow, because its posts reach down to 612 and would otherwise be
    // covered.
    signboard(c);
    // The pipeline across the foreground, on its stands, with a valve.
    for (double sx = 60; sx < W; sx += 180) {
        c.line(1.4, P::INK_METAL);
        c.fill(P::STEEL_DARK);
        c.polygon({{sx - 10, PIPE_Y + 40}, {sx + 10, PIPE_Y + 40}, {sx + 4, PIPE_Y + 10}, {sx - 4, PIPE_Y + 10}});
        c.end();
        c.noLine();
    }
    SceneKit::pipeline(c, -10, W + 10, PIPE_Y, 16, 180);
    valve(c, 600, PIPE_Y - 14);
    SceneKit::tufts(c, 0, W, PIPE_Y + 44, 10, 105);
    Rng rng("title flowers");
    for (int i = 0; i < 60; ++i) {
        // Flowers start at x = 340, clear of the corn field, which ends at 330.
        const double fx = rng.range(340, W - 10), fy = rng.range(580, H - 10);
        // Keeps the band from 620 to 680 free, so that no flower lies on the pipe. A skipped
        // flower has used up two random numbers rather than four, which shifts all those after it.
        if (std::abs(fy - PIPE_Y) < 30) {
            continue;
        }
        const std::uint32_t petals[] = {0xFFFFFF, 0xF7D64A, 0xE88AB0, 0xB9A2E8};
        c.fill(petals[rng.below(4)]);
        c.circle(fx, fy, rng.range(1.6, 2.6));
        c.end();
    }
    for (int i = 0; i < 4; ++i) {
        // The bushes go on drawing from the flowers' generator, so changing the number of flowers
        // or the skipped band also moves the bushes sideways.
        SceneKit::stand(c, 380 + i * 170 + rng.range(-20, 20), 745 - (i % 2) * 8, 1.3,
                        [i](Canvas& k) { PlantDrawer::bush(k, 1 + i % 3); });
    }
    Lettering::word(c, nameLeft(), NAME_BASELINE, NAME_UNIT);
    // The name's own pipe, under the letters.
    const double left = nameLeft() - 30, right = nameLeft() + Lettering::width(NAME_UNIT) + 30;
    SceneKit::pipeline(c, left, right, LOGO_PIPE_Y, 11, (right - left) / 4);
    for (double ex : {left, right}) {
        c.line(1.4, P::INK_METAL);
        c.linear({{P::BRASS_LIGHT, 1, 0}, {P::BRASS, 1, 0.5}, {P::BRASS_DARK, 1, 1}}, {ex - 8, LOGO_PIPE_Y - 16},
                 {ex + 8, LOGO_PIPE_Y + 16});
        c.roundRect(ex - 8, LOGO_PIPE_Y - 17, 16, 34, 4);
        c.end();
        c.noLine();
    }
}

std::vector<SceneClip::Part> TitleDrawer::titleMoving()
{
    // Maps frame 1 to 0 and the last frame to just under 1. The value 1 is never reached, as it
    // would show the first picture twice in a row. The parts capture this by value because they
    // outlive the call.
    auto loop = [](int frame) { return double(frame - 1) / TITLE_FRAMES; };
    std::vector<SceneClip::Part> parts;
    // The animals graze on, the mill turns (a twelfth of a turn each loop, so it loops).
    // Their drawings are the dearest of the picture and come round again, so each is drawn once.
    constexpr int GRAZE = 24;
    // Grazing takes steps 0 to 23 and is back at 0 on frame 25. The wrap from the last frame to
    // the first stays smooth when TITLE_FRAMES is a multiple of GRAZE.
    parts.push_back({[](Canvas& c, int frame) {
                         SceneKit::stand(
                             c, 318, 566, 0.95,
                             [frame](Canvas& k) { FarmAnimalClips::deerGrazing(k, (frame - 1) % GRAZE); }, true);
                     },
                     GRAZE});
    parts.push_back({[](Canvas& c, int frame) {
                         SceneKit::stand(
                             c, 420, 622, 1.35,
                             [frame](Canvas& k) { FarmAnimalClips::cowGrazing(k, (frame - 1) % GRAZE); }, true);
                     },
                     GRAZE});
    // The angle grows from 0 towards PI / 3 over the loop, so the wheel has to look the same after
    // a sixth of a turn for the last frame to run on into the first.
    parts.push_back(
        {[loop](Canvas& c, int frame) { SceneKit::windmillWheel(c, MILL_X, MILL_BASE, 1, loop(frame) * PI / 3); },
         TITLE_FRAMES});
    // Birds crossing the sky once a loop.
    parts.push_back({[loop](Canvas& c, int frame) {
        const double t = loop(frame);
        for (int k = 0; k < 4; ++k) {
            // Each bird flies 24 units ahead of the one before: 0.035 * 1200 = 42, less 18. The
            // slow rise and fall makes one whole wave in a loop, so its height at the end meets
            // its height at the start.
            const double bx = -80 + (t + k * 0.035) * 1200 - k * 18,
                         by = 200 + k * 14 + std::sin(t * 2 * PI + k) * 8;
            SceneKit::bird(c, bx, by, 16 - k, std::sin(frame * 0.9 + k * 1.7));
        }
    }});
    // Gas glinting along both pipes, each glint on its own: they stand far apart.
    for (int k = 0; k < 3; ++k) {
        parts.push_back({[loop, k](Canvas& c, int frame) {
            // The glints are a third of the 1044-unit run apart and cover it twice a loop, a whole
            // number of times, so the wrap doesn't show. Glint 1 starts at 348 - 10 = 338 and is
            // there again at half the loop: 1044 + 348 = 1392, which leaves 348.
            const double gx = std::fmod(loop(frame) * 1044 * 2 + k * 348, 1044) - 10;
            c.noLine();
            c.radial({{P::GAS_GLOW, 0.9, 0}, {P::GAS, 0.45, 0.5}, {P::GAS, 0, 1}}, {gx, PIPE_Y - 6}, 26, 6);
            c.ellipse(gx, PIPE_Y - 6, 26, 6);
            c.end();
        }});
    }
    for (int k = 0; k < 2; ++k) {
        parts.push_back({[loop, k](Canvas& c, int frame) {
            const double left = nameLeft() - 30, span = Lettering::width(NAME_UNIT) + 60;
            // The same scheme on the short pipe: two glints half a span apart, two full runs a
            // loop.
            const double gx = left + std::fmod(loop(frame) * span * 2 + k * span / 2, span);
            c.noLine();
            c.radial({{P::GAS_GLOW, 0.9, 0}, {P::GAS, 0.4, 0.5}, {P::GAS, 0, 1}}, {gx, LOGO_PIPE_Y - 4}, 20, 4.5);
            c.ellipse(gx, LOGO_PIPE_Y - 4, 20, 4.5);
            c.end();
        }});
    }
    // A shine sweeps across the name early in each loop.
    parts.push_back({[loop](Canvas& c, int frame) {
        const double t = loop(frame);
        // The sweep's progress goes from 0 to 1 over the first 35 hundredths of the loop, so t =
        // 0.175 gives 0.5; for the rest of the loop -1 is passed in its place.
        Lettering::shine(c, nameLeft(), NAME_BASELINE, NAME_UNIT, t < 0.35 ? t / 0.35 : -1);
    }});
    return parts;
}

// Draws the graffiti with its corner at (x, y) and scale s, as far as `reveal` has come: nothing
// at 0 or below, the lines complete at 0.85, the crown at 0.88 and the drips at full length at 1.
// It keeps no state between calls, so the caller repaints it whole for each frame.
void TitleDrawer::tag(Canvas& c, double x, double y, double s, double reveal)
{
    if (reveal <= 0) {
        return;
    }
    const auto swoosh = smooth(tagSwoosh());
    const auto under = smooth(tagUnderline());
    // The swoosh is sprayed first, then the underline, then the crown and the drips.
    const double total = double(swoosh.size() + under.size());
    // `done` counts curve points over both lines, 161 + 41 = 202. At reveal 0.5 it is 118.8, so
    // 118 points of the swoosh show and none of the underline; the underline begins once the count
    // passes 161, at a reveal of about 0.68.
    const double done = std::min(1.0, reveal / 0.85) * total;
    const auto a = placed(swoosh, x, y, s, std::size_t(std::min(done, double(swoosh.size()))));
    const auto b = placed(under, x, y, s, std::size_t(std::max(0.0, done - double(swoosh.size()))));
    const std::uint32_t paint = 0xE0358A, paintLight = 0xFF8CC6, paintDark = 0x8C1450;
    for (const auto* line : {&a, &b}) {
        // A single point makes no line, and neither does the empty underline while the swoosh is
        // still being sprayed.
        if (line->size() < 2) {
            continue;
        }
        // Four strokes over the same path, each narrower than the last, so that the wider ones
        // show as borders: 2 units of black and 2 of white on either side of the paint. The order
        // can't be changed without burying the narrow ones.
        c.line(16 * s, 0x101014, 0.9);
        c.polyline(*line);
        c.line(12 * s, 0xFFFFFF);
        c.polyline(*line);
        c.line(8 * s, paint);
        c.polyline(*line);
        c.line(3 * s, paintLight, 0.9);
        std::vector<Point> lit;
        for (const Point& p : *line) {
            // The highlight is moved up and to the left, towards the light.
            lit.push_back({p.x - 1.2 * s, p.y - 1.6 * s});
        }
        c.polyline(lit);
        c.noLine();
    }
    // The arrow waits for the whole underline, since its direction comes from the last two points;
    // on a half-drawn line it would travel along with the paint.
    if (b.size() >= 2 && b.size() == under.size()) {
        // The underline ends in an arrow.
        const Point tip = b.back(), back = b[b.size() - 2];
        const double ang = std::atan2(tip.y - back.y, tip.x - back.x);
        // Turns a distance along the line's final direction and one across it into a point, so the
        // head keeps its shape whatever way the line ends. The tip lies 10 units beyond the end of
        // the line.
        auto at = [&](double d, double side) {
            return Point{tip.x + std::cos(ang) * d - std::sin(ang) * side,
                         tip.y + std::sin(ang) * d + std::cos(ang) * side};
        };
        c.line(3 * s, 0x101014);
        c.fill(paint);
        c.polygon({at(10 * s, 0), at(-8 * s, 9 * s), at(-8 * s, -9 * s)});
        c.end();
        c.noLine();
    }
    if (reveal < 0.88) {
        return;
    }
    // Runs from 0 to 1 over the last stretch of the reveal. It drives the length of the drips; the
    // crown and the sparkles appear at once in full size.
    const double k = std::min(1.0, (reveal - 0.88) / 0.12);
    // The crown over the first loop, and sparkles.
    c.line(3 * s, 0x101014);
    c.fill(0xFFD23A);
    c.polygon({{x + 78 * s, y + 26 * s},
               {x + 80 * s, y + 6 * s},
               {x + 90 * s, y + 16 * s},
               {x + 98 * s, y + 2 * s},
               {x + 106 * s, y + 16 * s},
               {x + 116 * s, y + 6 * s},
               {x + 116 * s, y + 26 * s}});
    c.end();
    c.noLine();
    for (const Point& p :
         {Point{x + 150 * s, y + 18 * s}, Point{x + 232 * s, y + 70 * s}, Point{x + 12 * s, y + 52 * s}}) {
        c.fill(0xFFFFFF, 0.95);
        c.polygon(UiKit::starPoints(p.x, p.y, 7 * s, 2 * s, 4));
        c.end();
    }
    // Drips running down from the paint.
    Rng rng("tag drips");
    for (int i = 0; i < 7; ++i) {
        // The seed is the same on every call, so from frame to frame the drips hang from the same
        // points of the swoosh and only grow. The points are unscaled here, which is why s is
        // applied below.
        const Point& from = swoosh[std::size_t(rng.below(int(swoosh.size())))];
        const double len = rng.range(8, 22) * k;
        const double dx = x + from.x * s, dy = y + (from.y + 3) * s;
        c.line(3.2 * s, paintDark, 0.9);
        c.moveTo(dx, dy);
        c.lineTo(dx, dy + len * s);
        c.noLine();
        c.fill(paint);
        c.circle(dx, dy + len * s, 2 * s);
        c.end();
    }
}

void TitleDrawer::endStill(Canvas& c)
{
    const double W = END_WIDTH;
    const Point light{300, 120};
    // The wall and the pavement fade into the dark around the lamp's light.
    c.noLine();
    // The light falls off to nothing over 320 units sideways and 220 up and down. The bricks below
    // measure their distance with the same two numbers, so wall and bricks fade together.
    c.radial({{0x9A4A32, 1, 0}, {0x7A3424, 1, 0.45}, {0x4A2018, 0.85, 0.75}, {0x2A120E, 0, 1}}, light, 320, 220);
    c.rect(20, 10, W - 40, 236);
    c.end();
    c.radial({{0x6E6A66, 1, 0}, {0x4A4744, 0.9, 0.5}, {0x2A2826, 0, 1}}, {light.x, 262}, 300, 70);
    c.rect(20, 246, W - 40, 50);
    c.end();
    // Bricks, their mortar lit where the light falls.
    for (int row = 0; row < 12; ++row) {
        const double y = 18 + row * 19;
        for (int col = -1; col < 18; ++col) {
            const double x = 20 + col * 34 + (row % 2) * 17;
            // Distance from the light as a share of its reach, taken at the middle of the brick.
            // Row 5, column 8 lies at (309, 113), which gives about 0.08 and so a strength of
            // about 0.92.
            const double d = std::hypot((x + 17 - light.x) / 320, (y + 9 - light.y) / 220);
            const double a = std::clamp(1 - d, 0.0, 1.0);
            // Leaves out bricks too dark to see and those past the wall's ends. Column -1 starts
            // at -14 or 3 and always drops out, so the remainder that picks the brick's shade
            // below is never negative.
            if (a <= 0.02 || x < 10 || x + 34 > W - 10) {
                continue;
            }
            c.line(1.4, 0x2A120E, 0.8 * a);
            c.fill(Colour::mix(0xA85438, 0x8A3E2A, (row * 7 + col * 3) % 5 / 4.0), 0.35 * a);
            // A brick fills 32 by 17 of its 34 by 19 cell, and the gap is the mortar. Twelve rows
            // of 19 from y = 18 end at 246, where the pavement begins.
            c.rect(x + 1, y + 1, 32, 17);
            c.end();
            c.noLine();
        }
    }
    c.fill(0x2A120E, 0.7);
    c.rect(40, 244, W - 80, 4);
    c.end();
    // The street lamp.
    const double lx = 92;
    c.line(1.6, 0x101014);
    c.linear({{0x4A5058, 1, 0}, {0x1E2226, 1, 1}}, {lx - 5, 150}, {lx + 5, 150});
    c.rect(lx - 4, 40, 8, 232);
    c.end();
    c.fill(0x1E2226);
    c.roundRect(lx - 12, 264, 24, 10, 3);
    c.end();
    // The arm is one closed shape: out along its upper edge to the lamp head, 6 units down, and
    // back along the lower edge to the post.
    c.moveTo(lx, 44);
    c.curveTo(lx + 4, 22, lx + 36, 24);
    c.lineTo(lx + 36, 30);
    c.curveTo(lx + 10, 30, lx + 4, 48);
    c.end();
    c.noLine();
    // The glow comes before the hood and the bulb so that it doesn't wash over them.
    c.radial({{0xFFF6D0, 0.6, 0}, {0xFFE08A, 0.2, 0.5}, {0xFFD070, 0, 1}}, {lx + 40, 40}, 150, 150);
    c.circle(lx + 40, 40, 150);
    c.end();
    c.line(1.4, 0x101014);
    c.fill(0x2A2E34);
    c.polygon({{lx + 26, 26}, {lx + 54, 26}, {lx + 48, 36}, {lx + 32, 36}});
    c.end();
    c.noLine();
    c.fill(0xFFF8DC);
    c.ellipse(lx + 40, 38, 8, 3.5);
    c.end();
}

// Plays the end as a timeline over f, counted from 0: walking in before 30, shaking the can to 41,
// spraying from 42 to 83, stepping back to 97, then running off while the tag stays and starts to
// glow at 110. Everything follows from the frame alone, so frames may be drawn in any order.
void TitleDrawer::endMoving(Canvas& c, int frame)
{
    const int f = frame - 1;
    const double groundY = 268;
    const double scale = 3.6;
    const Point tagAt{170, 78};
    const double tagScale = 1.0;
    // The lamp hums and flickers once.
    if (f == 20 || f == 22 || f == 70) {
        // This goes under the tag and the figure, so the flicker darkens the wall and not them.
        c.noLine();
        c.fill(0x000000, 0.35);
        c.rect(0, 0, END_WIDTH, END_HEIGHT);
        c.end();
    }
    // Stays 0 until f = 42, for which `tag` draws nothing, and holds at 1 from f = 84, so the
    // finished tag remains for the rest of the clip.
    double reveal = std::clamp((f - 42) / 42.0, 0.0, 1.0);
    if (f >= 110) {
        // The finished tag glows on the wall.
        const double g = (f - 110) / 9.0;
        c.noLine();
        c.radial({{0xFF6CB8, 0.35 * g, 0}, {0xE0358A, 0.15 * g, 0.5}, {0xE0358A, 0, 1}}, {tagAt.x + 125, tagAt.y + 60},
                 170, 90);
        c.ellipse(tagAt.x + 125, tagAt.y + 60, 170, 90);
        c.end();
    }
    tag(c, tagAt.x, tagAt.y, tagScale, reveal);

    F::Look look;
    look.hat = F::Hat::Hood;
    look.hatColour = 0x33363D;
    look.top = F::Top::Hoodie;
    look.shirt = 0x33363D;
    look.accent = 0x5A5E66;
    look.legs = 0x2A2C30;
    look.bandana = true;
    F::Pose pose;
    double x = 400;
    if (f < 30) {
        // Comes in from the right, 8 units a frame, from 640 to 408; the standing pose that
        // follows uses the starting value of x, 400.
        x = 640 - f * 8;
        pose = F::walk(std::fmod(f / 12.0, 1.0));
    } else if (f < 42) {
        // Shaking the can.
        pose.handL = {-3, -2 + 3 * std::sin(f * 2.2)};
        pose.propL = F::Prop::SprayCan;
        pose.propLAngle = -20;
        pose.look = -1;
    } else if (f < 84) {
        const auto path = smooth(tagSwoosh());
        const double u = reveal;
        // Picks the curve point for this share of the reveal. At f = 63 that is 0.5, so entry 80
        // of 0 to 160, which is the tag's point (128, 40); the figure then stands at 301.5. Body
        // and hand both follow the aim, the body at half its sideways movement.
        const Point aim = path[std::min(path.size() - 1, std::size_t(u * double(path.size() - 1)))];
        x = 300 + (aim.x - 125) * 0.5;
        pose.handL = {-6 + (aim.x - 125) * 0.02, -9 + (aim.y - 60) * 0.04};
        pose.propL = F::Prop::SprayCan;
        pose.propLAngle = -70;
        pose.look = -1;
        pose.headTilt = -4;
        // The mist where the paint lands.
        Rng rng{static_cast<std::uint32_t>(f) * 7 + 1};
        for (int k = 0; k < 12; ++k) {
            c.fill(0xFF8CC6, rng.range(0.15, 0.5));
            // `aim` is in tag units and is added to the corner without tagScale, which holds as
            // long as that scale is 1.
            c.circle(tagAt.x + aim.x + rng.range(-9, 9), tagAt.y + aim.y + rng.range(-9, 9), rng.range(0.8, 2.2));
            c.end();
        }
    } else if (f < 98) {
        // A step back to look at it.
        x = 312 + (f - 84) * 2;
        pose.handL = {-2, 9};
        pose.propL = F::Prop::SprayCan;
        pose.propLAngle = 180;
        pose.headTilt = 6;
        pose.look = -1;
        pose.mouth = F::Mouth::Grin;
    } else {
        // And away, at a run.
        x = 340 + (f - 98) * 16;
        // The step cycle takes 6 frames here against 12 when walking in, and x moves 16 units a
        // frame against 8.
        pose = F::walk(std::fmod(f / 6.0, 1.0), 1.6);
    }
    // Once the figure is 60 units past the right edge there is nothing of it to draw.
    if (x < END_WIDTH + 60) {
        // Moving and scaling the canvas lets the figure be drawn at its own origin, in the small
        // units of its poses, with that origin on the ground line.
        Canvas k = c.translated(x, groundY).scaled(scale, scale);
        F::draw(k, 0, 0, look, pose);
    }
}

// The title's sky, ridges and meadow without the farm, forest, pipes or name, so those seem to be
// added to a picture already there when the title takes over.
void TitleDrawer::startupBackdrop(Canvas& c)
{
    const double W = TITLE_WIDTH, H = TITLE_HEIGHT;
    skyAndSun(c, W);
    SceneKit::hills(c, 0, W, 418, 20, H, 0x8DA7B5, 101);
    SceneKit::hills(c, 0, W, 466, 16, H, 0x739E5E, 102);
    SceneKit::hills(c, 0, W, 548, 7, H, Palette::GRASS, 103, 1.4);
    c.noLine();
    c.linear({{Palette::GRASS, 0, 0}, {Palette::GRASS_DARK, 0.55, 1}}, {512, 560}, {512, H});
    c.rect(0, 560, W, H - 560);
    c.end();
    // Dark glass behind the percentage and the bar, so that white text reads on the light sky.
    c.line(2, P::INK_METAL, 0.6);
    c.fill(0x14202A, 0.55);
    c.roundRect(292, 372, 440, 140, 18);
    c.end();
    c.noLine();
}

void TitleDrawer::splash(Canvas& c)
{
    const double W = SPLASH_WIDTH;
    const double cx = W / 2, cy = SPLASH_HEIGHT / 2.0 + 6, r = 150;
    c.noLine();
    c.fill(0xFFFFFF);
    c.rect(0, 0, W, SPLASH_HEIGHT);
    c.end();
    // Two spanners crossed behind the badge, their open jaws up.
    for (int k = 0; k < 2; ++k) {
        // Each spanner is drawn upright above the badge's centre and the canvas is turned by 38
        // degrees to either side, so both come from the same coordinates.
        Canvas w = c.rotated(k ? 38 : -38, cx, cy);
        w.line(2, P::INK_METAL);
        w.linear({{Palette::PIPE_SHINE, 1, 0}, {Palette::PIPE_MID, 1, 0.5}, {Palette::PIPE_DARK, 1, 1}}, {cx - 14, cy},
                 {cx + 14, cy});
        w.roundRect(cx - 11, cy - r - 40, 22, 2 * r + 90, 10);
        w.end();
        const double hx = cx, hy = cy - r - 56, hr = 27;
        w.linear({{Palette::PIPE_SHINE, 1, 0}, {Palette::PIPE_LIGHT, 1, 0.4}, {Palette::PIPE_DARK, 1, 1}},
                 {hx - hr, hy - hr}, {hx + hr, hy + hr});
        // The arc runs round the head from just right of the top to just left of it, leaving out
        // 0.84 radians, about 48 degrees. The two lines then cut a notch down into the gap, which
        // makes the open jaw.
        w.arc(hx, hy, hr, -PI / 2 + 0.42, 1.5 * PI - 0.42, true);
        w.lineTo(hx - 9, hy - 4);
        w.lineTo(hx + 9, hy - 4);
        w.end();
        w.noLine();
        w.line(1.4, 0xFFFFFF, 0.6);
        w.arc(hx, hy, hr - 4, PI * 0.95, PI * 1.25, true);
        w.noLine();
    }
    // After the spanners and before the badge, so that the badge casts its shadow on them.
    BoardKit::softShadow(c, cx + 6, cy + 10, r + 14, r + 14, 0.4);
    // The badge: a riveted brass ring round a picture of the game's country.
    c.line(2.4, P::INK_METAL);
    c.linear({{P::BRASS_SHINE, 1, 0}, {P::BRASS_LIGHT, 1, 0.25}, {P::BRASS, 1, 0.6}, {P::BRASS_DARK, 1, 1}},
             {cx - r, cy - r}, {cx + r * 0.6, cy + r});
    c.circle(cx, cy, r);
    c.circle(cx, cy, r - 22);
    c.end();
    c.noLine();
    for (int k = 0; k < 16; ++k) {
        const double a = k * PI / 8;
        // Sixteen rivets, 22.5 degrees apart, at radius 139: the middle of the ring, which lies
        // between 128 and 150.
        UiKit::rivet(c, cx + std::cos(a) * (r - 11), cy + std::sin(a) * (r - 11), 3.6);
    }
    {
        // The picture inside the ring, drawn in its own square and kept to the circle by
        // drawing every layer as a circle segment.
        const double ir = r - 22;
        auto disc = [&](double top, double bottom) {
            // The part of the inner circle between two heights.
            std::vector<Point> pts;
            // Turns a height into the angle at which the inner circle has it. The clamp matters
            // where a height meets or passes the circle's edge, as asin has no result beyond 1.
            // For cy + 14 it takes 14 / 128, about 0.11 radians.
            const double a0 = std::asin(std::clamp((top - cy) / ir, -1.0, 1.0));
            const double a1 = std::asin(std::clamp((bottom - cy) / ir, -1.0, 1.0));
            // Down the right side and back up the left; the straight lines between the two sides
            // form the flat top and bottom of the layer.
            for (int i = 0; i <= 24; ++i) {
                const double a = a0 + (a1 - a0) * i / 24;
                pts.push_back({cx + std::cos(a) * ir, cy + std::sin(a) * ir});
            }
            for (int i = 24; i >= 0; --i) {
                const double a = a0 + (a1 - a0) * i / 24;
                pts.push_back({cx - std::cos(a) * ir, cy + std::sin(a) * ir});
            }
            return pts;
        };
        c.linear({{0x4A86C4, 1, 0}, {0xF8E2B0, 1, 1}}, {cx, cy - ir}, {cx, cy + 10});
        // The sky reaches down to cy + 20 and the hills start at cy + 14, so they overlap and
        // nothing behind the badge shows through.
        c.polygon(disc(cy - ir, cy + 20));
        c.end();
        c.radial({{0xFFF6D0, 1, 0}, {0xFFD27A, 1, 0.7}, {0xFFB45A, 1, 1}}, {cx + 40, cy - 4}, 30, 30);
        // The sun reaches down to cy + 30, and the hills painted next cover its lower part, so it
        // seems to be rising.
        c.circle(cx + 40, cy + 2, 28);
        c.end();
        c.fill(0x7EA26A);
        c.polygon(disc(cy + 14, cy + ir));
        c.end();
        c.fill(Palette::GRASS);
        c.polygon(disc(cy + 42, cy + ir));
        c.end();
        SceneKit::cloud(c, cx - 50, cy - 60, 16);
        SceneKit::stand(c, cx - 62, cy + 34, 1.15, [](Canvas& k) { BuildingDrawer::barn(k); });
        SceneKit::stand(c, cx + 68, cy + 38, 1.2, [](Canvas& k) { PlantDrawer::tree(k, 2); });
        SceneKit::stand(c, cx + 36, cy + 30, 0.8, [](Canvas& k) { PlantDrawer::tree(k, 2); });
        SceneKit::pipeline(c, cx - ir * 0.93, cx + ir * 0.93, cy + 70, 9, 60);
        c.fill(Palette::GRASS_DARK);
        c.polygon(disc(cy + 86, cy + ir));
        c.end();
        c.line(2, P::INK_METAL);
        // Drawn again after the layers, whose fills cover the inner half of the ring's outline.
        c.circle(cx, cy, ir);
        c.noLine();
    }
    // A ribbon across the foot of the badge, its ends folded back.
    const double by = cy + r - 26;
    // The tails start 120 units from the centre and the band reaches to 150, so painting the band
    // afterwards hides where they begin. `side` mirrors one shape to both ends.
    for (int side : {-1, 1}) {
        c.line(2, P::INK);
        c.fill(0x8E2A22);
        c.polygon({{cx + side * 120, by + 4},
                   {cx + side * 200, by + 4},
                   {cx + side * 180, by + 24},
                   {cx + side * 200, by + 44},
                   {cx + side * 120, by + 44}});
        c.end();
        c.noLine();
    }
    c.line(2, P::INK);
    c.linear({{0xE0584A, 1, 0}, {0xB03E2E, 1, 0.6}, {0x8E2A22, 1, 1}}, {cx, by - 6}, {cx, by + 36});
    // The lower edge is the upper one moved down by 36, so the band keeps its height through the
    // curve. Halfway along, the upper edge has sunk from by - 6 to by + 4.
    c.moveTo(cx - 150, by - 6);
    c.curveTo(cx, by + 14, cx + 150, by - 6);
    c.lineTo(cx + 150, by + 30);
    c.curveTo(cx, by + 50, cx - 150, by + 30);
    c.end();
    c.noLine();
    c.line(1.4, 0xF4B49A, 0.7);
    c.moveTo(cx - 140, by);
    c.curveTo(cx, by + 20, cx + 140, by);
    c.noLine();
    // The game's name across the ribbon, as on the title.
    const double unit = 330 / Lettering::width(1);
    Lettering::word(c, cx - Lettering::width(unit) / 2, by + 34, unit);
    // A drop of gas at the top of the ring, the game's mark.
    const double dy = cy - r - 4;
    c.line(2, P::INK);
    c.radial({{P::GAS_GLOW, 1, 0}, {P::GAS, 1, 0.55}, {P::GAS_EDGE, 1, 1}}, {cx - 6, dy - 4}, 30, 30);
    // Starts at the tip, goes down the right side to the foot at dy + 24 and comes back up the
    // left with mirrored numbers, so a change on one side has to be copied to the other.
    c.moveTo(cx, dy - 40);
    c.curveTo(cx + 24, dy - 8, cx + 18, dy + 8);
    c.curveTo(cx + 8, dy + 24, cx, dy + 24);
    c.curveTo(cx - 8, dy + 24, cx - 18, dy + 8);
    c.curveTo(cx - 24, dy - 8, cx, dy - 40);
    c.end();
    c.noLine();
    c.fill(0xFFFFFF, 0.7);
    c.ellipse(cx - 7, dy - 2, 4, 7);
    c.end();
}

} // namespace zozizav
