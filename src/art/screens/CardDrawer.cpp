/*
 * Paints a won or lost card and its small marks with vector strokes, mostly in fixed coordinates.
 * card() builds up from the folder to the photo frames, paper clip, radio set, memo and stamp,
 * each laid over what came before, so the order of its calls is the stacking order. Scatter comes
 * from generators seeded with fixed names, which keeps a picture the same each time it is drawn. A
 * line style stays in force on the shared recorder until noLine(), which is why the pieces switch
 * it off when they are done with it.
 */
#include "art/screens/CardDrawer.hpp"

#include "art/kit/Colour.hpp"
#include "art/kit/Rng.hpp"
#include "art/screens/ScreenPalette.hpp"
#include "art/screens/UiKit.hpp"

#include <cmath>
#include <numbers>
#include <vector>

namespace zozizav {

using platform::Point;
using P = ScreenPalette;

namespace {

constexpr double PI = std::numbers::pi;

constexpr std::uint32_t WOOD_DARK = 0x4A2A17;
constexpr std::uint32_t WOOD = 0x8A5230;
constexpr std::uint32_t WOOD_LIGHT = 0xC08454;

// Takes its proportions from `w` and `h` but mixes in fixed sizes, so it does not scale freely.
// card() passes a square of 196 at (348, 232), the numbers used in the examples below.
void radioSet(Canvas& c, double x, double y, double w, double h)
{
    UiKit::boxShadow(c, x, y + w * 0.25, w, h - w * 0.25, 14, 8, 5, 0.45);
    // The cabinet: square below, an arch above.
    auto cabinet = [&](double inset) {
        const double l = x + inset, r = x + w - inset, t = y + inset, b = y + h - inset;
        c.moveTo(l, b - 10);
        c.lineTo(l, t + (r - l) * 0.42);
        // The sides stop 0.42 of the width below the top and the handles lie 0.14 above it. The
        // middle of the curve is a quarter of the one less three quarters of the other, 0.105 -
        // 0.105, so the crown just touches `t`.
        c.cubicTo(l, t - (r - l) * 0.14, r, t - (r - l) * 0.14, r, t + (r - l) * 0.42);
        c.lineTo(r, b - 10);
        c.curveTo(r, b, r - 10, b);
        c.lineTo(l + 10, b);
        c.curveTo(l, b, l, b - 10);
    };
    c.line(2, P::INK);
    c.linear({{WOOD_LIGHT, 1, 0}, {WOOD, 1, 0.45}, {WOOD_DARK, 1, 1}}, {x, y}, {x + w * 0.6, y + h});
    cabinet(0);
    c.end();
    c.noLine();
    // Wood grain.
    Rng rng("radio grain");
    for (int i = 0; i < 18; ++i) {
        const double gx = x + 8 + rng.range(0, w - 16);
        c.line(1, WOOD_DARK, rng.range(0.15, 0.3));
        c.moveTo(gx, y + h * 0.35);
        c.curveTo(gx + rng.range(-6, 6), y + h * 0.65, gx + rng.range(-3, 3), y + h - 6);
    }
    c.noLine();
    c.line(1.4, 0xFFFFFF, 0.35);
    c.moveTo(x + 5, y + w * 0.42);
    c.cubicTo(x + 5, y + 8, x + w * 0.4, y + 3, x + w * 0.5, y + 3);
    c.noLine();
    // The speaker: cloth behind an arch of slats.
    const double sx = x + 22, sw = w - 44, sy = y + 22, sh = h * 0.5;
    auto arch = [&](double l, double t, double ww, double hh) {
        c.moveTo(l, t + hh);
        c.lineTo(l, t + ww * 0.5);
        c.cubicTo(l, t - 2, l + ww, t - 2, l + ww, t + ww * 0.5);
        c.lineTo(l + ww, t + hh);
    };
    c.line(1.5, P::INK);
    c.radial({{0xC9A66B, 1, 0}, {0x9C7A45, 1, 0.7}, {0x6E5230, 1, 1}}, {sx + sw / 2, sy + sh * 0.45}, sw * 0.7,
             sh * 0.8);
    arch(sx, sy, sw, sh);
    c.end();
    c.noLine();
    for (double yy = sy + 10; yy < sy + sh; yy += 3) {
        c.line(0.6, 0x5A4226, 0.35);
        c.moveTo(sx + 3, yy);
        c.lineTo(sx + sw - 3, yy);
    }
    c.noLine();
    // The tops follow a sine: the outer slats end 9 below `sy`, the middle one 4. Each slat is
    // drawn twice, and the narrower light stroke leaves 0.75 of ink on either side.
    for (int k = 1; k < 6; ++k) {
        const double bx = sx + sw * k / 6;
        c.line(4.5, P::INK);
        c.moveTo(bx, sy + sh - 2);
        c.lineTo(bx, sy + 14 - std::sin(PI * k / 6) * 10);
        c.line(3, WOOD_LIGHT);
        c.moveTo(bx, sy + sh - 2);
        c.lineTo(bx, sy + 14 - std::sin(PI * k / 6) * 10);
    }
    c.noLine();
    // The dial: an ivory scale behind glass, its needle on a station.
    const double dx = x + 24, dy = sy + sh + 12, dw = w - 48, dh = 26;
    c.line(1.4, P::INK_METAL);
    c.linear({{P::BRASS_LIGHT, 1, 0}, {P::BRASS_DARK, 1, 1}}, {dx, dy - 3}, {dx, dy + dh + 3});
    c.roundRect(dx - 3, dy - 3, dw + 6, dh + 6, 8);
    c.end();
    c.linear({{0xFFF7DA, 1, 0}, {0xEBD9A8, 1, 1}}, {dx + dw / 2, dy}, {dx + dw / 2, dy + dh});
    c.roundRect(dx, dy, dw, dh, 6);
    c.end();
    c.noLine();
    for (int k = 0; k <= 20; ++k) {
        const double tx = dx + 8 + (dw - 16) * k / 20;
        c.line(k % 5 ? 0.7 : 1.2, 0x5A4226);
        c.moveTo(tx, dy + 5);
        c.lineTo(tx, dy + (k % 5 ? 10 : 13));
    }
    c.noLine();
    c.line(1.8, Palette::TANK_DARK);
    c.moveTo(dx + dw * 0.62, dy + 3);
    c.lineTo(dx + dw * 0.62, dy + dh - 3);
    c.noLine();
    c.fill(0xFFFFFF, 0.45);
    c.roundRect(dx + 4, dy + 2, dw - 8, 3, 1.5);
    c.end();
    // Knobs and the lamp.
    const double ky = dy + dh + 22;
    for (double kx : {x + 40, x + w - 40}) {
        c.fill(P::SHADOW, 0.4);
        c.circle(kx + 1.5, ky + 2.5, 12);
        c.end();
        c.line(1.5, P::INK);
        c.radial({{0x6B5A4E, 1, 0}, {0x3A2E27, 1, 0.6}, {0x1E1612, 1, 1}}, {kx - 4, ky - 4}, 16, 16);
        c.circle(kx, ky, 11);
        c.end();
        c.noLine();
        c.line(2, P::BRASS_LIGHT);
        c.moveTo(kx, ky);
        c.lineTo(kx + (kx < x + w / 2 ? -5 : 6), ky - 8);
        c.noLine();
    }
    c.fill(0xFFB347, 0.35);
    c.circle(x + w / 2, ky, 9);
    c.end();
    c.line(1, P::INK);
    c.radial({{0xFFF0B0, 1, 0}, {0xFFA424, 1, 0.6}, {0xC2560E, 1, 1}}, {x + w / 2 - 1.5, ky - 1.5}, 6, 6);
    c.circle(x + w / 2, ky, 4.5);
    c.end();
    c.noLine();
    // Feet.
    for (double fx : {x + 18, x + w - 34}) {
        c.line(1.4, P::INK);
        c.fill(WOOD_DARK);
        c.roundRect(fx, y + h - 3, 16, 7, 2.5);
        c.end();
        c.noLine();
    }
}

void fibres(Canvas& c, double x, double y, double w, double h, std::uint32_t tone, const char* seed)
{
    Rng rng(seed);
    // One stroke for 700 square units, so 70 x 100 gets 10; an area below 700 gets none.
    const int n = int(w * h / 700);
    for (int i = 0; i < n; ++i) {
        // Half a turn of angles covers all slants of a plain stroke. Only the start is kept in the
        // box, so a stroke can reach almost 6 past it.
        const double fx = x + rng.range(0, w), fy = y + rng.range(0, h), a = rng.range(0, PI);
        const double len = rng.range(2, 6);
        c.line(0.8, rng.next() < 0.5 ? Colour::darker(tone, 0.25) : Colour::lighter(tone, 0.3), rng.range(0.15, 0.35));
        c.moveTo(fx, fy);
        c.lineTo(fx + std::cos(a) * len, fy + std::sin(a) * len);
    }
    c.noLine();
}

} // namespace

void CardDrawer::stamp(Canvas& c, double cx, double cy, double r, double degrees, bool approved, std::uint32_t ink,
                       double alpha)
{
    Canvas k = c.rotated(degrees, cx, cy);
    Rng rng(approved ? "stamp approved" : "stamp refused");
    // A worn double ring: the ink skips here and there.
    for (double rr : {r, r - 6}) {
        double a = 0;
        // Each pass moves on by at least 0.53 radians, so a ring takes 12 arcs at most. The last
        // arc is cut at a full turn, or it would overprint the first.
        while (a < 2 * PI) {
            const double len = rng.range(0.5, 1.4);
            k.line(rr == r ? 3.2 : 1.6, ink, alpha * rng.range(0.75, 1));
            // `move` keeps the gap bare; without it arc() would bridge it with a straight line.
            k.arc(cx, cy, rr, a, std::min(2 * PI, a + len), true);
            a += len + rng.range(0.03, 0.12);
        }
    }
    k.noLine();
    // Little stars between the rings, as rubber stamps have.
    for (int i = 0; i < 8; ++i) {
        // The eight stars stand 45 degrees apart, starting 22.5 degrees round, and r - 3 puts them
        // midway between the rings at r and r - 6.
        const double a = i * PI / 4 + PI / 8;
        k.fill(ink, alpha * 0.9);
        k.polygon(UiKit::starPoints(cx + std::cos(a) * (r - 3), cy + std::sin(a) * (r - 3), 2.2, 0.9));
        k.end();
    }
    const double s = r * 0.5;
    k.line(r * 0.2, ink, alpha);
    if (approved) {
        k.moveTo(cx - s, cy);
        k.lineTo(cx - s * 0.25, cy + s * 0.7);
        k.lineTo(cx + s, cy - s * 0.7);
    } else {
        k.moveTo(cx - s * 0.75, cy - s * 0.75);
        k.lineTo(cx + s * 0.75, cy + s * 0.75);
        k.moveTo(cx + s * 0.75, cy - s * 0.75);
        k.lineTo(cx - s * 0.75, cy + s * 0.75);
    }
    k.noLine();
}

void CardDrawer::note(Canvas& c, double x, double y, double w, double h, double degrees, std::uint32_t paper)
{
    Canvas k = c.rotated(degrees, x + w / 2, y + h / 2);
    std::vector<Point> outline;
    for (const Point& p : std::vector<Point>{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}) {
        // map() gives the corners with the note's turn already in them, as the shadow is laid
        // through the unturned pen.
        outline.push_back(k.map(p.x, p.y));
    }
    UiKit::shapeShadow(c, outline, 3, 2, 3, 0.35);
    k.line(1, Colour::darker(paper, 0.45));
    k.linear({{Colour::lighter(paper, 0.3), 1, 0}, {paper, 1, 0.5}, {Colour::darker(paper, 0.1), 1, 1}}, {x + w / 2, y},
             {x + w / 2, y + h});
    k.moveTo(x, y);
    k.lineTo(x + w, y);
    // The lower right corner is cut off by 9 each way, and the small polygon after it lays the
    // folded flap on the paper just inside the cut.
    k.lineTo(x + w, y + h - 9);
    k.lineTo(x + w - 9, y + h);
    k.lineTo(x, y + h);
    k.end();
    k.fill(Colour::darker(paper, 0.18));
    k.polygon({{x + w, y + h - 9}, {x + w - 8, y + h - 8}, {x + w - 9, y + h}});
    k.end();
    k.noLine();
    Rng rng("note scribbles");
    for (int i = 0; i < 4; ++i) {
        const double ly = y + 12 + i * 10, len = w * rng.range(0.45, 0.8);
        k.line(1.2, 0x2D4C8C, 0.7);
        k.moveTo(x + 7, ly);
        // Each step of 4 rises to a peak and drops back near `ly`, like handwriting. On a note 68
        // wide the longest line asks for 54.4 and overshoots by less than 4, which still ends
        // short of the right edge.
        for (double lx = x + 7; lx < x + 7 + len; lx += 4) {
            k.lineTo(lx + 2, ly - rng.range(0.5, 2));
            k.lineTo(lx + 4, ly + rng.range(0, 1));
        }
    }
    k.noLine();
    k.fill(0xF4F0DC, 0.75);
    k.polygon({{x + w / 2 - 16, y - 6}, {x + w / 2 + 16, y - 7}, {x + w / 2 + 17, y + 5}, {x + w / 2 - 15, y + 6}});
    k.end();
}

// Draws one wire path several times: shifted for the shadow, wide in ink, then narrower in light
// metal, which leaves 0.7 of ink on either side. The turn is about (x, y), a corner of the clip
// and not its middle.
void CardDrawer::paperClip(Canvas& c, double x, double y, double degrees)
{
    Canvas k = c.rotated(degrees, x, y);
    const std::vector<Point> wire{{x + 4, y + 30},  {x + 4, y + 6},    {x + 9, y + 1},  {x + 14, y + 6},
                                  {x + 14, y + 38}, {x + 8.5, y + 44}, {x + 1, y + 38}, {x + 1, y + 12}};
    k.line(4, P::SHADOW, 0.3);
    std::vector<Point> shadow;
    for (const Point& p : wire) {
        shadow.push_back({p.x + 2, p.y + 2.5});
    }
    k.polyline(shadow);
    k.line(3.2, P::INK_METAL);
    k.polyline(wire);
    k.line(1.8, Palette::PIPE_LIGHT);
    k.polyline(wire);
    k.line(0.7, 0xFFFFFF, 0.9);
    k.polyline({{x + 3.5, y + 28}, {x + 3.5, y + 7}, {x + 8.5, y + 2}});
    k.noLine();
}

// The arguments give the window, and the frame grows outwards by `margin`: 72 x 66 with 5 makes a
// frame of 82 x 76.
void CardDrawer::photoFrame(Canvas& c, double x, double y, double w, double h, double margin)
{
    const double fx = x - margin, fy = y - margin, fw = w + 2 * margin, fh = h + 2 * margin;
    UiKit::shapeShadow(c, {{fx, fy}, {fx + fw, fy}, {fx + fw, fy + fh}, {fx, fy + fh}}, 4, 2, 3, 0.4, {{x, y, w, h}});
    c.line(1.3, Colour::darker(P::PAPER_SHADE, 0.35));
    c.linear({{P::PAPER, 1, 0}, {P::PAPER_SHADE, 1, 1}}, {fx, fy}, {fx + fw * 0.3, fy + fh});
    c.roundRect(fx, fy, fw, fh, 2);
    // Inside the same fill as the frame, so the even-odd rule leaves the window as a hole. After
    // end() it would cut nothing out.
    c.rect(x, y, w, h);
    c.end();
    c.noLine();
    // The print's dark edge around the window.
    c.line(1.5, P::INK, 0.85);
    c.rect(x - 0.5, y - 0.5, w + 1, h + 1);
    c.noLine();
}

void CardDrawer::card(Canvas& c, bool won)
{
    const double w = 566, h = CARD_HEIGHT - 14;
    const UiKit::FolderTones tones = won ? UiKit::FolderTones{P::KRAFT_DARK, P::KRAFT, P::KRAFT_LIGHT}
                                         : UiKit::FolderTones{P::RED_DARK, P::RED, P::RED_LIGHT};
    // The radio picture lies beneath the card and shows through this window.
    const std::vector<UiKit::Box> window{{RADIO_X, RADIO_Y, RADIO_WIDTH, RADIO_HEIGHT}};
    UiKit::folder(c, 0, 0, w, h, 210, 170, 22, tones, 26, 10, window);
    // The two patches go round the radio window, one above and one to its right. Starts stay 8 and
    // 12 clear of it and strokes are shorter than 6, so no fibre lands in the window.
    fibres(c, 6, 32, w - 12, RADIO_Y - 40, tones.mid, won ? "card fibres won" : "card fibres lost");
    fibres(c, RADIO_X + RADIO_WIDTH + 12, RADIO_Y - 8, w - RADIO_X - RADIO_WIDTH - 18, h - RADIO_Y, tones.mid,
           won ? "card fibres won, low" : "card fibres lost, low");
    // A printed rule under the heading.
    c.line(1.2, Colour::darker(tones.mid, 0.3), 0.7);
    c.moveTo(14, 92);
    c.lineTo(w - 14, 92);
    c.noLine();
    // The two ID photos behind the portrait windows.
    for (double px : {31.0, 304.0}) {
        photoFrame(c, px, 102, 72, 66, 5);
        // Photo corners.
        for (int k = 0; k < 4; ++k) {
            // `k % 2` picks the right side, `k / 2` the bottom, and dx, dy point inwards. For the
            // left photo k = 3 gives the corner (108, 173) and a triangle reaching back to x 95
            // and y 160. The 5, 77 and 71 include the margin passed to photoFrame() and must
            // change with it.
            const double cx = k % 2 ? px + 77 : px - 5, cy = k / 2 ? 102 + 71 : 102 - 5;
            const double dx = k % 2 ? -1 : 1, dy = k / 2 ? -1 : 1;
            c.line(1, P::INK);
            c.fill(0x2B2724);
            c.polygon({{cx - dx * 1.5, cy - dy * 1.5}, {cx + dx * 13, cy - dy * 1.5}, {cx - dx * 1.5, cy + dy * 13}});
            c.end();
            c.noLine();
        }
    }
    // The photo of the story, the radio set, the stamp.
    photoFrame(c, RADIO_X, RADIO_Y, RADIO_WIDTH, RADIO_HEIGHT, 8);
    paperClip(c, RADIO_X + 20, RADIO_Y - 26, -8);
    radioSet(c, 348, 232, 196, 196);
    // A memo stuck over the card's edge.
    note(c, 524, 98, 68, 58, 6, won ? 0xF6E27A : 0xF3EDE0);
    if (won) {
        stamp(c, 478, 56, 30, -14, true, P::CHECK_DARK, 0.75);
    } else {
        stamp(c, 478, 56, 30, 12, false, 0x2A0D0A, 0.7);
    }
}

void CardDrawer::star(Canvas& c, int frame)
{
    const double r = STAR_SIZE / 2.0;
    if (frame > 0) {
        // The lit star glows.
        c.noLine();
        // Fades to alpha 0 at the rim, so the glow has no visible edge; it comes first to lie
        // behind the star.
        c.radial({{P::STAR_LIGHT, 0.55, 0}, {P::STAR, 0.2, 0.6}, {P::STAR, 0, 1}}, {r, r}, r, r);
        c.circle(r, r, r);
        c.end();
    }
    UiKit::star(c, r, r + 1, r - 4, frame > 0);
}

void CardDrawer::check(Canvas& c)
{
    // One outline serves the shadow and the mark, but the highlight further down has its own
    // points, which have to move with it. The coordinates are fixed, while those of the cross
    // follow MARK_SIZE.
    const std::vector<Point> mark{{4, 25}, {12, 17}, {20, 25}, {38, 5}, {45, 12}, {20, 41}};
    UiKit::shapeShadow(c, mark, 2, 2, 3, 0.4);
    c.line(1.8, P::INK);
    c.linear({{P::CHECK_LIGHT, 1, 0}, {P::CHECK, 1, 0.5}, {P::CHECK_DARK, 1, 1}}, {10, 6}, {34, 42});
    UiKit::roundedPath(c, mark, 3);
    c.end();
    c.noLine();
    c.line(1.5, 0xFFFFFF, 0.55);
    c.moveTo(13, 20);
    c.lineTo(20, 27);
    c.lineTo(37.5, 8.5);
    c.noLine();
}

void CardDrawer::cross(Canvas& c)
{
    const double m = MARK_SIZE / 2.0, a = 17, b = 6;
    // Twelve corners about the middle `m`. One arm ends between (-17, -8.6) and (-8.6, -17) from
    // there, and since 1.4 is close to the square root of 2, its width is about 11.9, or nearly 2
    // * b.
    const std::vector<Point> mark{{m - a, m - a + b * 1.4}, {m - a + b * 1.4, m - a}, {m, m - b * 1.4},
                                  {m + a - b * 1.4, m - a}, {m + a, m - a + b * 1.4}, {m + b * 1.4, m},
                                  {m + a, m + a - b * 1.4}, {m + a - b * 1.4, m + a}, {m, m + b * 1.4},
                                  {m - a + b * 1.4, m + a}, {m - a, m + a - b * 1.4}, {m - b * 1.4, m}};
    UiKit::shapeShadow(c, mark, 2, 2, 3, 0.4);
    c.line(1.8, P::INK);
    c.linear({{P::CROSS_LIGHT, 1, 0}, {P::CROSS, 1, 0.5}, {P::CROSS_DARK, 1, 1}}, {m - a, m - a}, {m + a, m + a});
    UiKit::roundedPath(c, mark, 3);
    c.end();
    c.noLine();
    c.line(1.5, 0xFFFFFF, 0.5);
    c.moveTo(m - a + 4, m - a + 6.5);
    c.lineTo(m - 2, m - 1);
    c.noLine();
}

} // namespace zozizav
