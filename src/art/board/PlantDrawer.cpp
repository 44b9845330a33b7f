/*
 * Draws plants and ground as layered shapes on a tile 65 units square, with y running downwards.
 * Trees and bushes start with a shadow, then a trunk if they have one, then foliage, with fruit or
 * flowers last. Still and windy corn share cornField() and differ only in the gust and phase they
 * pass. Random details come from generators seeded by the arguments or by fixed strings, so equal
 * arguments repeat the same picture. A line style stays set on the canvas until it is changed, so
 * noLine() has to come before shapes meant to have no outline.
 */
#include "art/board/PlantDrawer.hpp"

#include "art/board/BoardKit.hpp"
#include "art/board/Palette.hpp"
#include "art/kit/Colour.hpp"
#include "art/kit/Rng.hpp"

#include <cmath>
#include <numbers>
#include <vector>

namespace zozizav {

using platform::Point;

namespace {

constexpr std::uint32_t INK = Palette::INK;

void trunk(Canvas& c, double baseX, double baseY, double topX, double topY, double baseW, double topW,
           std::uint32_t light, std::uint32_t dark, bool birch = false)
{
    c.line(1.4, INK);
    c.linear({{light, 1, 0}, {Colour::mix(light, dark, 0.4), 1, 0.5}, {dark, 1, 1}}, {baseX - baseW, 0},
             {baseX + baseW, 0});
    c.moveTo(baseX - baseW - 2, baseY);
    c.curveTo(baseX - baseW, baseY - 3, baseX - baseW * 0.9, baseY - 6);
    c.lineTo(topX - topW, topY);
    c.lineTo(topX + topW, topY);
    c.lineTo(baseX + baseW * 0.9, baseY - 6);
    c.curveTo(baseX + baseW, baseY - 3, baseX + baseW + 2.5, baseY);
    c.end();
    c.noLine();
    if (birch) {
        // The seed is fixed, so the bark marks stay the same whatever the tree's variant.
        Rng rng("birch bark");
        for (double y = topY + 3; y < baseY - 3; y += rng.range(3, 5)) {
            // t is 0 at the top and 1 at the base, so the marks follow the trunk's lean and taper.
            // With the birch's top at 22 and base at 60, a mark at y 41 has t 0.5, centre x 32.5
            // and half width 2.6.
            const double t = (y - topY) / (baseY - topY);
            const double x = topX + (baseX - topX) * t;
            const double w = topW + (baseW - topW) * t;
            c.fill(0x2B2622);
            c.rect(x - w * rng.range(0.2, 1), y, w * rng.range(0.5, 1.1), 0.9);
            c.end();
        }
    } else {
        c.line(0.7, dark, 0.7);
        // The three grain lines are spaced by the half width at each end, so they close up with
        // the taper and stay inside the outline.
        for (int i = -1; i <= 1; ++i) {
            c.moveTo(baseX + i * baseW * 0.45, baseY - 2);
            c.curveTo(baseX + i * baseW * 0.3 + 0.6, (baseY + topY) / 2, topX + i * topW * 0.4, topY + 2);
        }
        c.noLine();
    }
}

} // namespace

// clumps must hold at least count entries, ordered back to front, because later ones paint over
// earlier ones. Random numbers are used up clump by clump and bigger clumps use more, so changing
// a radius or the order can also alter the leaf marks of the clumps that follow.
void PlantDrawer::crown(Canvas& c, const Clump* clumps, int count, std::uint32_t light, std::uint32_t mid,
                        std::uint32_t dark, unsigned seed)
{
    Rng rng(seed);
    // Each clump's rim is scalloped like a mass of leaves.
    std::vector<double> phase(static_cast<std::size_t>(count));
    // One phase per clump, drawn once, keeps its ink, its fill and its overlap edge on the same
    // scallops. Fresh draws for each pass would leave the outline uneven.
    for (double& p : phase) {
        p = rng.range(0, 2 * std::numbers::pi);
    }
    auto rim = [&](int i, double grow, double a0 = 0, double a1 = 2 * std::numbers::pi) {
        const Clump& k = clumps[i];
        std::vector<Point> out;
        const int n = 48;
        for (int j = 0; j <= n; ++j) {
            const double a = a0 + (a1 - a0) * j / n;
            // Eight waves round the circle, each 7.5 percent in or out: a radius of 10 runs
            // between 9.25 and 10.75. grow changes the size without shifting the waves.
            const double r = (k.r + grow) * (1 + 0.075 * std::sin(a * 8 + phase[std::size_t(i)]));
            out.push_back({k.x + std::cos(a) * r, k.y + std::sin(a) * r});
        }
        return out;
    };
    // One inked silhouette round the whole crown, then the clumps back to front.
    for (int i = 0; i < count; ++i) {
        c.fill(INK);
        c.polygon(rim(i, 1.4));
        c.end();
    }
    // The fills start only once the ink of the whole crown is down, so ink remains just round the
    // outer silhouette. In a single loop, each clump's ink would also cut across the clumps behind
    // it.
    for (int i = 0; i < count; ++i) {
        const Clump& k = clumps[i];
        // The light comes from the upper left. The gradient's centre sits about 0.6 r off the
        // clump's, so the far lower right rim is 1.6 r away, just past the 1.55 r where the colour
        // reaches full dark.
        c.radial({{Colour::lighter(light, 0.15), 1, 0}, {light, 1, 0.3}, {mid, 1, 0.7}, {dark, 1, 1}},
                 {k.x - k.r * 0.4, k.y - k.r * 0.45}, k.r * 1.55, k.r * 1.55);
        c.polygon(rim(i, 0));
        c.end();
        if (i > 0) {
            // A darker edge where this clump lies over the ones behind it.
            c.line(1.1, Colour::darker(dark, 0.25), 0.7);
            // With y downwards, 0.95 to 1.9 pi is the upper part of the rim. The slight negative
            // grow keeps the line on this clump's own fill.
            c.polyline(rim(i, -0.3, std::numbers::pi * 0.95, std::numbers::pi * 1.9));
            c.noLine();
        }
        // Leaf ticks: light on the lit side, dark lower down.
        const int ticks = std::max(2, int(k.r / 2.2));
        for (int t = 0; t < ticks; ++t) {
            const double a = rng.range(-2.6, -0.4), d = rng.range(0.3, 0.8) * k.r;
            const double x = k.x + std::cos(a) * d, y = k.y + std::sin(a) * d;
            c.line(1, Colour::lighter(light, 0.35), 0.85);
            c.moveTo(x - 1.6, y + 0.6);
            c.curveTo(x, y - 1.2, x + 1.6, y + 0.4);
        }
        for (int t = 0; t < ticks - 1; ++t) {
            const double a = rng.range(0.3, 2.2), d = rng.range(0.35, 0.8) * k.r;
            const double x = k.x + std::cos(a) * d, y = k.y + std::sin(a) * d;
            c.line(1, Colour::darker(dark, 0.2), 0.6);
            c.moveTo(x - 1.5, y - 0.4);
            c.curveTo(x, y + 1.1, x + 1.5, y - 0.4);
        }
        c.noLine();
    }
}

// Numbers other than 1 to 3 draw the apple tree. variant reseeds only the leaf crown: trunks,
// clump positions and apples are fixed, and the pine ignores it.
void PlantDrawer::tree(Canvas& c, int which, unsigned variant)
{
    // Variant 0 gives 0 and leaves the seeds below as written, while variant 1 turns the oak's
    // 0x0A11 into 0x9426.
    const unsigned mix = variant * 0x9E37u;
    switch (which) {
    case 1: { // oak
        BoardKit::softShadow(c, 38, 57, 24, 7, 0.42);
        trunk(c, 31, 60, 32, 36, 4.2, 3, Palette::BARK_LIGHT, Palette::BARK_DARK);
        const Clump clumps[] = {{20, 32, 10}, {44, 31, 10}, {31, 22, 14}, {19, 19, 9.5}, {43, 17, 10},
                                {31, 9.5, 8.5}, {25, 35, 8}, {38, 35, 8.5}};
        // The count is written by hand and must follow the array: too large reads past its end,
        // too small drops the front clumps.
        crown(c, clumps, 8, Palette::LEAF_LIGHT, Palette::LEAF, Palette::LEAF_DARK, 0x0A11 ^ mix);
        break;
    }
    case 2: { // pine
        BoardKit::softShadow(c, 37, 58, 20, 6, 0.42);
        trunk(c, 32.5, 60, 32.5, 46, 3.4, 2.6, Palette::BARK_LIGHT, Palette::BARK_DARK);
        for (int tier = 0; tier < 4; ++tier) {
            // Tiers widen downwards and overlap, each drawn over the foot of the one above. Tier 0
            // spans y 3 to 22 with half width 9, and tier 3 spans 31.5 to 50.5 with 22.8, which
            // covers the trunk's top at 46.
            const double top = 3 + tier * 9.5, bottom = top + 19, half = 9 + tier * 4.6;
            std::vector<Point> shape{{32.5, top}};
            const int teeth = 4 + tier;
            for (int k = 0; k <= teeth; ++k) {
                const double u = double(k) / teeth;
                const double x = 32.5 + half - 2 * half * u;
                // The hem runs from right to left with odd points raised by 2.8, which makes the
                // teeth. The top tier has points 0 to 4, of which 1 and 3 are raised.
                shape.push_back({x, bottom - (k % 2 ? 2.8 : 0)});
            }
            c.line(1.4, INK);
            c.linear({{Palette::PINE_LIGHT, 1, 0}, {Palette::PINE, 1, 0.5}, {Palette::PINE_DARK, 1, 1}},
                     {32.5 - half, top}, {32.5 + half, bottom});
            std::vector<Point> ordered{shape.front()};
            for (std::size_t i = 1; i < shape.size(); ++i) {
                ordered.push_back(shape[i]);
            }
            c.polygon(ordered);
            c.end();
            c.line(1, Palette::PINE_LIGHT, 0.8);
            c.moveTo(32.5 - 1, top + 3);
            c.lineTo(32.5 - half * 0.55, bottom - 3.5);
            c.line(0.9, Palette::PINE_DARK, 0.8);
            c.moveTo(32.5 + 1.5, top + 5);
            c.lineTo(32.5 + half * 0.5, bottom - 3);
            c.noLine();
        }
        break;
    }
    case 3: { // birch
        BoardKit::softShadow(c, 37, 58, 19, 5.5, 0.4);
        trunk(c, 32, 60, 33, 22, 3.2, 2, 0xF4F1EA, 0xBDB5A6, true);
        // Two limbs are stroked twice, wide in ink and then narrower in bark colour, leaving 0.4
        // of ink on each side. The crown comes afterwards and covers their outer ends.
        c.line(1.6, INK);
        c.moveTo(33, 34);
        c.lineTo(41, 27);
        c.moveTo(32.5, 38);
        c.lineTo(25, 31);
        c.line(0.8, 0xF4F1EA);
        c.moveTo(33, 34);
        c.lineTo(41, 27);
        c.moveTo(32.5, 38);
        c.lineTo(25, 31);
        c.noLine();
        const Clump clumps[] = {{24, 26, 8}, {42, 22, 8.5}, {33, 14, 11}, {24, 11, 7}, {41, 9, 7}, {33, 27, 7}};
        crown(c, clumps, 6, 0xC2DE6A, 0x86B542, 0x4E7E2A, 0xB1C4 ^ mix);
        break;
    }
    default: { // apple
        BoardKit::softShadow(c, 37, 57, 23, 6.5, 0.42);
        trunk(c, 32, 60, 32, 38, 3.6, 2.6, Palette::BARK_LIGHT, Palette::BARK_DARK);
        const Clump clumps[] = {{21, 29, 10}, {43, 29, 10}, {32, 19, 13}, {21, 16, 9}, {43, 15, 9}, {32, 32, 9}};
        crown(c, clumps, 6, 0x9BD259, 0x4F9C3A, 0x25602A, 0xA991 ^ mix);
        // Fixed positions within the crown, painted after it so that the leaves do not hide the
        // fruit.
        const Point apples[] = {{22, 27}, {40, 22}, {30, 14}, {45, 31}, {17, 19}, {35, 30}, {27, 33}, {38, 11}};
        for (const Point& a : apples) {
            c.line(0.9, INK);
            c.radial({{0xFF8A6A, 1, 0}, {0xD8261C, 1, 0.55}, {0x8E1510, 1, 1}}, {a.x - 0.7, a.y - 0.7}, 2.6, 2.6);
            c.circle(a.x, a.y, 1.9);
            c.end();
            c.noLine();
            c.fill(0xFFFFFF, 0.7);
            c.circle(a.x - 0.6, a.y - 0.7, 0.5);
            c.end();
        }
        break;
    }
    }
}

// Numbers other than 1 to 5 draw the ornamental grass. variant reseeds the leaf crowns of 1 to 4;
// the berries, flowers, juniper and grass do not change with it.
void PlantDrawer::bush(Canvas& c, int which, unsigned variant)
{
    const unsigned mix = variant * 0x9E37u;
    switch (which) {
    case 1: {
        BoardKit::softShadow(c, 35, 53, 21, 6, 0.4);
        const Clump clumps[] = {{22, 42, 10}, {42, 42, 10}, {32, 33, 12}, {32, 45, 9}};
        crown(c, clumps, 4, Palette::LEAF_LIGHT, Palette::LEAF, Palette::LEAF_DARK, 0xB001 ^ mix);
        break;
    }
    case 2: {
        BoardKit::softShadow(c, 35, 54, 22, 6, 0.4);
        const Clump clumps[] = {{20, 43, 9}, {44, 43, 9}, {27, 33, 10}, {39, 32, 10.5}, {32, 45, 9}};
        crown(c, clumps, 5, 0x7CB84C, 0x3D7F36, 0x1C4A22, 0xB002 ^ mix);
        const Point berries[] = {{22, 40}, {26, 36}, {35, 31}, {41, 37}, {45, 44}, {30, 44}, {37, 46}, {19, 46}, {42, 29}};
        for (const Point& b : berries) {
            for (int k = 0; k < 3; ++k) {
                c.line(0.7, INK);
                c.fill(0x3E4FB5);
                // Three overlapping circles make one cluster: the first at the point itself, the
                // second 1.4 to the right and the third 1.3 below.
                c.circle(b.x + (k == 1 ? 1.4 : 0), b.y + (k == 2 ? 1.3 : 0), 1.05);
                c.end();
            }
            c.noLine();
            c.fill(0xFFFFFF, 0.7);
            c.circle(b.x - 0.3, b.y - 0.4, 0.35);
            c.end();
        }
        break;
    }
    case 3: {
        BoardKit::softShadow(c, 35, 54, 22, 6, 0.4);
        const Clump clumps[] = {{21, 42, 9.5}, {43, 42, 9.5}, {32, 32, 11}, {32, 45, 9}};
        crown(c, clumps, 4, 0x9ED163, 0x5A9E3C, 0x2E6A28, 0xB003 ^ mix);
        const Point flowers[] = {{22, 38}, {29, 30}, {38, 29}, {44, 39}, {33, 40}, {25, 46}, {40, 46}, {17, 44}};
        for (const Point& f : flowers) {
            // Five petals stand 72 degrees apart, 1.5 from the middle. The yellow centre follows
            // them so that it covers their inner edges.
            for (int p = 0; p < 5; ++p) {
                const double a = p * 2 * std::numbers::pi / 5;
                c.line(0.5, 0x9C2F63);
                c.fill(0xF59AC3);
                c.circle(f.x + std::cos(a) * 1.5, f.y + std::sin(a) * 1.5, 1.15);
                c.end();
            }
            c.noLine();
            c.fill(0xFFE066);
            c.circle(f.x, f.y, 0.9);
            c.end();
        }
        break;
    }
    case 4: {
        // A clipped hedge: a rounded block with a trimmed, lit top, running the tile's whole
        // width so that hedges side by side read as one row.
        BoardKit::softShadow(c, 34, 54, 33, 6, 0.42);
        // The end clumps reach the tile's edges before scalloping: 7.5 - 7.5 = 0 on the left and
        // 57.5 + 7.5 = 65 on the right. Moving them inwards would open gaps in a row of hedges.
        // The last three clumps fill the foot in front.
        const Clump clumps[] = {{7.5, 44, 7.5}, {19, 41, 8.5}, {32.5, 40, 8.8}, {46, 41, 8.5}, {57.5, 44, 7.5},
                                {13, 47, 7}, {32, 47, 7.5}, {52, 47, 7}};
        crown(c, clumps, 8, 0x8EC85A, 0x4A8C38, 0x235A26, 0xB004 ^ mix);
        c.line(1, 0xC9E98E, 0.7);
        c.moveTo(5, 38.5);
        c.curveTo(32, 30, 60, 38.5);
        c.noLine();
        break;
    }
    case 5: {
        // A juniper: a short, dark spire of needles.
        BoardKit::softShadow(c, 36, 56, 16, 5, 0.42);
        for (int tier = 0; tier < 3; ++tier) {
            // Built like the pine but narrower: the tiers run from y 17 to 36 with half width 7
            // down to y 37 to 56 with half width 15. No trunk is drawn, so the lowest tier stands
            // at the shadow's height.
            const double top = 17 + tier * 10, bottom = top + 19, half = 7 + tier * 4;
            std::vector<Point> shape{{32.5, top}};
            const int teeth = 4 + tier;
            for (int k = 0; k <= teeth; ++k) {
                const double u = double(k) / teeth;
                shape.push_back({32.5 + half - 2 * half * u, bottom - (k % 2 ? 2.4 : 0)});
            }
            c.line(1.4, INK);
            c.linear({{0x5C9E7A, 1, 0}, {0x2E6B52, 1, 0.5}, {0x143B2E, 1, 1}}, {32.5 - half, top}, {32.5 + half, bottom});
            c.polygon(shape);
            c.end();
            c.line(0.9, 0x86C49B, 0.8);
            c.moveTo(31.5, top + 3);
            c.lineTo(32.5 - half * 0.5, bottom - 3);
            c.noLine();
        }
        break;
    }
    default: {
        // Ornamental grass with golden plumes.
        BoardKit::softShadow(c, 35, 56, 19, 5, 0.4);
        Rng rng("ornamental grass");
        // The first layer is broad and dark, the second thinner, lighter and a fifth shorter,
        // painted over it. Both draw from one running generator, so the light blades do not simply
        // retrace the dark ones.
        for (int layer = 0; layer < 2; ++layer) {
            for (int i = 0; i < 15; ++i) {
                const double lean = -1.1 + 2.2 * i / 14 + rng.range(-0.08, 0.08);
                const double h = rng.range(22, 34) * (layer ? 0.8 : 1);
                const double x0 = 32.5 + lean * 3, y0 = 56;
                // lean is an angle from upright in radians and h the straight distance from foot
                // to tip. A blade 30 long at lean 1.1 ends about 27 to the side but only 14 up, so
                // the outer blades hang lower.
                const double x1 = 32.5 + std::sin(lean) * h, y1 = y0 - std::cos(lean) * h;
                c.line(layer ? 1.4 : 2.6, layer ? 0x8DBB4E : 0x2E4A1C);
                c.moveTo(x0, y0);
                c.curveTo(x0 + (x1 - x0) * 0.2, y0 - h * 0.6, x1, y1);
            }
        }
        c.noLine();
        for (int i = 0; i < 6; ++i) {
            // Six plumes fan evenly from -0.8 to 0.8 radians, 32 from the foot, and go on last so
            // that they stand in front of the blades.
            const double lean = -0.8 + 1.6 * i / 5;
            const double h = 32;
            const double x = 32.5 + std::sin(lean) * h, y = 56 - std::cos(lean) * h;
            c.line(0.9, 0x8A6A2A);
            c.fill(Palette::STRAW_LIGHT);
            c.ellipse(x, y + 2, 1.8, 3.6);
            c.end();
            c.noLine();
        }
        break;
    }
    }
}

namespace {

// The soil's outline: the tile's square, pulled in and wobbling on the sides
// that face no corn, with rounded corners where two such sides meet.
std::vector<Point> soilOutline(unsigned open, double inset, double wobble, Rng& rng)
{
    const auto in = [&](int side) { return (open >> side & 1u) != 0; };
    // An open side is pulled in by inset; a side that meets corn is pushed 3 past the tile, so no
    // gap shows at the join. With only the left side open and an inset of 5.5, x runs from 5.5 to
    // 68 and y from -3 to 68.
    const double l = in(0) ? inset : -3, t = in(1) ? inset : -3;
    const double r = in(2) ? 65 - inset : 68, b = in(3) ? 65 - inset : 68;
    const double round = 9;
    std::vector<Point> out;
    // Corners clockwise from the top left, each with its two sides.
    const Point corners[] = {{l, t}, {r, t}, {r, b}, {l, b}};
    const int before[] = {0, 1, 2, 3}, after[] = {1, 2, 3, 0};
    for (int k = 0; k < 4; ++k) {
        const Point p = corners[k], q = corners[(k + 1) % 4];
        if (in(before[k]) && in(after[k])) {
            const double cx = p.x + (k == 0 || k == 3 ? round : -round);
            const double cy = p.y + (k < 2 ? round : -round);
            // Each corner's quarter arc starts at its earlier side and goes clockwise on screen.
            // The top left one starts at pi, facing left, and ends at 1.5 pi, facing up; each
            // later corner starts a quarter turn further on.
            const double a0 = std::numbers::pi * (1 + k * 0.5);
            for (int i = 0; i <= 6; ++i) {
                const double a = a0 + std::numbers::pi / 2 * i / 6;
                out.push_back({cx + std::cos(a) * round, cy + std::sin(a) * round});
            }
        } else {
            out.push_back(p);
        }
        // Along the side to the next corner, wobbling where it faces no corn.
        const int side = after[k];
        if (in(side)) {
            // Only the eight points between the corners wobble, and only across the side, so the
            // outline never drifts towards the next corner. Each open side uses eight draws from
            // the caller's generator.
            for (int i = 1; i < 9; ++i) {
                const double u = i / 9.0;
                Point m{p.x + (q.x - p.x) * u, p.y + (q.y - p.y) * u};
                const double w = rng.range(-wobble, wobble);
                if (side == 0 || side == 2) {
                    m.x += w;
                } else {
                    m.y += w;
                }
                out.push_back(m);
            }
        }
    }
    return out;
}

} // namespace

// gust sets how far the plants bend and phase where the wave stands. Neither feeds a generator, so
// soil, plants and tufts hold still from frame to frame. Bits 0 to 3 of sameSides mark the sides,
// left, top, right and bottom, where corn continues.
void PlantDrawer::cornField(Canvas& c, double gust, double phase, int variant, unsigned sameSides)
{
    // The rest of the method works with the opposite set: sameSides 0101 in binary gives open
    // 1010, so top and bottom are field edges.
    const unsigned open = ~sameSides & 0xFu;
    const auto in = [&](int side) { return (open >> side & 1u) != 0; };
    // Edge details have their own generator, seeded by variant and open sides. Plants use another,
    // seeded by variant alone, so a change of neighbours does not reshuffle the crop.
    Rng edgeRng(Rng::hash("corn edge") + unsigned(variant) * 131u + open);
    c.noLine();
    if (open == 0) {
        c.fill(Palette::SOIL);
        c.rect(0, 0, 65, 65);
        c.end();
    } else {
        // A soft rim of loose soil, then the field's own ground.
        Rng rimRng = edgeRng;
        c.fill(Palette::SOIL, 0.45);
        c.polygon(soilOutline(open, 2, 1.4, rimRng));
        c.end();
        c.fill(Palette::SOIL);
        c.polygon(soilOutline(open, 5.5, 2.6, edgeRng));
        c.end();
        // Clods thrown up where the plough turned.
        for (int side = 0; side < 4; ++side) {
            if (!in(side)) {
                continue;
            }
            for (int k = 0; k < 3; ++k) {
                const double along = edgeRng.range(8, 57), across = edgeRng.range(2.5, 4.5);
                // across is measured inwards from the open side and along runs beside it, so the
                // same two numbers serve all four sides.
                const double x = side == 0 ? across : side == 2 ? 65 - across : along;
                const double y = side == 1 ? across : side == 3 ? 65 - across : along;
                c.fill(Palette::SOIL_DARK, 0.8);
                c.ellipse(x, y, edgeRng.range(1, 1.8), edgeRng.range(0.7, 1.1));
                c.end();
            }
        }
    }
    // Furrows between the rows, stopping short of a side that faces no corn.
    const double top = in(1) ? 7 : 0, bottom = in(3) ? 58 : 65;
    // Four furrows at x 0, 21.67, 43.33 and 65 bound three rows. The outer two are centred on the
    // tile's edges, with half their width beyond, so they are left out where the field ends.
    for (int r = 0; r <= 3; ++r) {
        if ((r == 0 && in(0)) || (r == 3 && in(2))) {
            continue;
        }
        const double x = r * 65.0 / 3;
        c.fill(Palette::SOIL_DARK, 0.55);
        c.rect(x - 2.2, top, 4.4, bottom - top);
        c.end();
    }
    // Variant 0 keeps the field the registry shows; the others grow their own plants.
    Rng rng(variant == 0 ? Rng::hash("corn plants") : Rng::hash("corn plants") + unsigned(variant) * 7919u);
    struct Plant {
        double x, y, size;
        double leaves[5];
        bool cob;
    };
    std::vector<Plant> plants;
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 5; ++k) {
            Plant p{};
            p.x = 65.0 / 6 + r * 65.0 / 3 + rng.range(-0.8, 0.8);
            // The pitch of 13 times five plants equals the tile's 65, so spacing carries on into
            // the next tile: 58.5 is followed by 6.5 + 65 = 71.5. The middle row is shifted by
            // half a pitch, which staggers the plants.
            p.y = 6.5 + 13 * k + (r % 2 ? 6.5 : 0);
            p.size = rng.range(0.9, 1.1);
            for (double& l : p.leaves) {
                l = rng.range(-0.25, 0.25);
            }
            p.cob = rng.next() < 0.5;
            // These extra draws happen only for other variants. Making them for variant 0 as well
            // would shift its random sequence and change its plants. A missing plant is dropped
            // after its draws, so the plants after it are unaffected.
            if (variant != 0) {
                p.y += rng.range(-1.8, 1.8);
                p.size = rng.range(0.84, 1.12);
                // Now and then a plant that did not come up.
                if (rng.next() < 0.06) {
                    continue;
                }
            }
            plants.push_back(p);
        }
    }
    // Plants by a side that faces no corn stand back from it and grow smaller, so that the
    // field ends in a ragged row inside the tile rather than at a cut.
    for (Plant& p : plants) {
        // min means an edge can only shrink a plant. A plant in a corner passes two of these
        // tests, is moved both ways and keeps the smaller size.
        double s = p.size;
        if (in(0) && p.x < 20) {
            p.x += 2.5;
            s = std::min(s, edgeRng.range(0.62, 0.8));
        }
        if (in(2) && p.x > 45) {
            p.x -= 2.5;
            s = std::min(s, edgeRng.range(0.62, 0.8));
        }
        if (in(1) && p.y < 12) {
            p.y += 3.5;
            s = std::min(s, edgeRng.range(0.7, 0.85));
        }
        if (in(3) && p.y > 52) {
            // The clamp brings the last plants to 55 at most: both 58.5 and 65 end there, leaving
            // room for the foot and its shadow inside the tile.
            p.y = std::min(p.y, 56.0) - 1;
            s = std::min(s, edgeRng.range(0.7, 0.85));
        }
        p.size = s;
    }
    if (in(3)) {
        std::erase_if(plants, [](const Plant& p) { return p.y > 60; });
    }
    // Grass along the sides that face no corn, where the field gives way to the meadow.
    for (int side = 0; side < 4; ++side) {
        if (!in(side)) {
            continue;
        }
        for (int i = 0; i < 4; ++i) {
            const double u = edgeRng.range(0.12, 0.88);
            const double along = u * 65, across = edgeRng.range(2.5, 5);
            const double x = side == 0 ? across : side == 2 ? 65 - across : along;
            const double y = side == 1 ? across + 3 : side == 3 ? 65 - across : along;
            // Tufts go down before the corn, so leaves hang over them.
            BoardKit::tuft(c, x, y, edgeRng.range(3.5, 5.5), Palette::GRASS_DARK, Palette::GRASS_LIGHT, edgeRng);
        }
    }
    // Rows from the back, each plant drawn again a tile up or down (where the field goes on)
    // so that the field runs on across the tiles.
    for (int copy = -1; copy <= 1; ++copy) {
        if ((copy < 0 && in(1)) || (copy > 0 && in(3))) {
            continue;
        }
        for (const Plant& p : plants) {
            const double y = p.y + copy * 65;
            // Copies too far off to matter are skipped. A plant at 45.5 copied upwards lands at
            // -19.5 and is drawn, while one at 39 lands at -26 and is not.
            if (y < -20 || y > 85) {
                continue;
            }
            // The factor stays between 0.3 and 1, so in a gust neighbours sway unevenly but to the
            // same side, and the wave moves right as phase grows. It uses p.y rather than y so
            // that a copy bends exactly like its original; adding 65 would shift the wave by half
            // a turn.
            const double bend = gust * (0.65 + 0.35 * std::sin(2 * std::numbers::pi * (p.x / 65 + p.y / 130) - phase));
            const double s = p.size;
            // Shadow at the foot.
            c.fill(Palette::SOIL_DARK, 0.45);
            c.ellipse(p.x + 2, y + 7, 7 * s, 2.4);
            c.end();
            // Leaves: long arcs fanning out and drooping.
            const double angles[] = {-2.5, -0.65, -2.0, -1.1, -1.6};
            for (int l = 0; l < 5; ++l) {
                const double a = angles[l] + p.leaves[l];
                const double len = (l < 2 ? 14 : 11.5) * s;
                const double bx = p.x, by = y + 4 - l * 1.6;
                // The base is fixed, the control point takes 0.6 of the bend and the tip 1.4, so
                // the leaf whips from its root. In still air at size 1, leaf 0 without jitter has
                // its control point about 7.5 above the base and its tip 11.2 to the left and 0.4
                // below it, hence the droop.
                const double tx = bx + std::cos(a) * len + bend * 1.4, ty = by + std::sin(a) * len * 0.55 + 5;
                const double cx = bx + std::cos(a) * len * 0.55 + bend * 0.6, cy = by + std::sin(a) * len * 0.9;
                c.line(3.6, Palette::CORN_LEAF_DARK);
                c.moveTo(bx, by);
                c.curveTo(cx, cy, tx, ty);
                // The same curve again, narrower, leaves a dark edge of 0.7 on each side.
                c.line(2.2, l % 2 ? Palette::CORN_LEAF : Palette::CORN_LEAF_LIGHT);
                c.moveTo(bx, by);
                c.curveTo(cx, cy, tx, ty);
            }
            // Stalk and tassel.
            c.line(2, Palette::CORN_LEAF_DARK);
            c.moveTo(p.x, y + 6);
            // The foot stays planted while the top moves by 0.8 of the bend. The tassel strands
            // start from that same offset, so the two must change together or the tassel comes
            // loose.
            c.lineTo(p.x + bend * 0.8, y - 5 * s);
            c.line(0.8, Palette::CORN_LEAF);
            c.moveTo(p.x - 0.3, y + 5);
            c.lineTo(p.x - 0.3 + bend * 0.8, y - 4.5 * s);
            c.line(1.1, Palette::STRAW_DARK);
            for (int t = -1; t <= 1; ++t) {
                c.moveTo(p.x + bend * 0.8, y - 5 * s);
                // The strands lean further than the stalk, and the outer two end 1.5 lower than
                // the middle one.
                c.lineTo(p.x + bend * 1.3 + t * 2.2, y - 8 * s + std::abs(t) * 1.5);
            }
            c.line(0.7, Palette::TASSEL);
            for (int t = -1; t <= 1; ++t) {
                c.moveTo(p.x + bend * 0.8, y - 5.2 * s);
                c.lineTo(p.x + bend * 1.3 + t * 2, y - 7.8 * s + std::abs(t) * 1.5);
            }
            c.noLine();
            if (p.cob) {
                c.line(0.8, Palette::CORN_LEAF_DARK);
                c.fill(Palette::TASSEL);
                // Half the stalk top's shift, since the cob sits partway up.
                c.ellipse(p.x + 2.2 + bend * 0.4, y + 1, 1.4, 2.8);
                c.end();
                c.noLine();
            }
        }
    }
}

void PlantDrawer::corn(Canvas& c, int variant, unsigned sameSides)
{
    // A gust of 0 makes every bend 0, so the phase has no effect here.
    cornField(c, 0, 0, variant, sameSides);
}

void PlantDrawer::cornInWind(Canvas& c, int frame, int variant, unsigned sameSides)
{
    // Frames count from 1. The first frame and those from WIND_FRAMES on match corn() exactly, so
    // the clip starts from and returns to the still tile without a jump.
    if (frame <= 1 || frame >= WIND_FRAMES) {
        cornField(c, 0, 0, variant, sameSides);
        return;
    }
    const double t = double(frame - 1) / (WIND_FRAMES - 1);
    // The gust rises from 0 to 3.2 halfway and falls back to 0, while the wave makes one and a
    // half turns. At t 0.5 the gust is at its peak and the phase is 1.5 pi.
    cornField(c, 3.2 * std::sin(std::numbers::pi * t), 2 * std::numbers::pi * 1.5 * t, variant, sameSides);
}

void PlantDrawer::ground(Canvas& c, std::uint32_t colour, unsigned seed)
{
    // Bare ground in the board's own olive: a flat square with a little life in it, faint
    // enough that the checker still reads. Nothing crosses the edges, so any tile sits by any.
    c.noLine();
    c.fill(colour);
    c.rect(0, 0, 65, 65);
    c.end();
    Rng rng(seed);
    for (int i = 0; i < 3; ++i) {
        // Centres keep at least 14 from the edges and radii stay within 13, so the patches end
        // inside the tile.
        const double x = rng.range(14, 51), y = rng.range(14, 51), r = rng.range(8, 13);
        const std::uint32_t tone = rng.next() < 0.5 ? Colour::lighter(colour, 0.12) : Colour::darker(colour, 0.12);
        // The tone is half opaque in the middle and fades to nothing at the rim, so the ellipse
        // shows no edge.
        c.radial({{tone, 0.5, 0}, {tone, 0, 1}}, {x, y}, r, r * 0.7);
        c.ellipse(x, y, r, r * 0.7);
        c.end();
    }
    const int tufts = 2 + rng.below(4);
    for (int i = 0; i < tufts; ++i) {
        const double x = rng.range(9, 56), y = rng.range(12, 58);
        BoardKit::tuft(c, x, y, rng.range(3, 4.8), Colour::darker(colour, 0.2), Colour::lighter(colour, 0.14), rng);
    }
}

void PlantDrawer::grass(Canvas& c)
{
    // The board's bare ground with flowers in it, so that grass and the checker are kin.
    ground(c, 0x787944, Rng::hash("grass tile"));
    Rng rng("grass flowers");
    for (int i = 0; i < 5; ++i) {
        const double x = rng.range(6, 59), y = rng.range(6, 59);
        const std::uint32_t petal = i % 2 ? 0xFFFFFF : 0xF7D75A;
        for (int p = 0; p < 5; ++p) {
            // Starting at minus a quarter turn points the first petal straight up.
            const double a = p * 2 * std::numbers::pi / 5 - std::numbers::pi / 2;
            c.fill(petal);
            c.circle(x + std::cos(a) * 1.2, y + std::sin(a) * 1.2, 0.8);
            c.end();
        }
        c.fill(0xE08A2A);
        c.circle(x, y, 0.6);
        c.end();
    }
}

} // namespace zozizav
