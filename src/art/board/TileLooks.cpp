/*
 * Turns a terrain kind, a variant number and a set of matching neighbours into a drawn picture.
 * The kind's name is first sorted into a family, which fixes how many variants it has; the request
 * is then brought into range, given a name that spells out its values, and wrapped with a painter
 * that calls the plant or water drawer. Trees and bushes pass through a placing step that shifts
 * and scales them by a seed made from kind and variant, so the same request is placed alike each
 * time.
 */
#include "art/board/TileLooks.hpp"

#include "art/board/PlantDrawer.hpp"
#include "art/board/TileJoins.hpp"
#include "art/board/WaterDrawer.hpp"
#include "art/kit/DrawnClip.hpp"
#include "art/kit/Rng.hpp"

#include <string>

namespace zozizav {

namespace {

constexpr int CORN_LOOKS = 4;
constexpr int WATER_LOOKS = 4;
constexpr int TREE_LOOKS = 4;
constexpr int BUSH_LOOKS = 3;
constexpr std::string_view CORN = "CornTerrain";

// "TREE_3" -> 3 for the prefix "TREE_"; 0 when the kind is not of that family.
int numbered(std::string_view kind, std::string_view prefix, int last)
{
    // Exactly one character may follow the prefix, so "TREE_12" gives 0, and "TREE_9" gives 0 when
    // the last is 4. A character that is no digit falls outside the range below.
    if (!kind.starts_with(prefix) || kind.size() != prefix.size() + 1) {
        return 0;
    }
    const int n = kind.back() - '0';
    return n >= 1 && n <= last ? n : 0;
}

const TileJoins::Row* waterRow(std::string_view kind)
{
    // The prefix test comes first because the lookup also accepts art class names, and those must
    // not count as water kinds here.
    const TileJoins::Row* row = kind.starts_with("WATER_") ? TileJoins::find(kind) : nullptr;
    return row && row->kind == TileJoins::Kind::Water ? row : nullptr;
}

std::string lookName(std::string_view kind, int variant, unsigned sameSides)
{
    return std::string(kind) + "~" + std::to_string(variant) + "~" + std::to_string(sameSides & 0xFu);
}

} // namespace

int TileLooks::variants(std::string_view kind)
{
    if (kind == CORN) {
        return CORN_LOOKS;
    }
    if (waterRow(kind)) {
        return WATER_LOOKS;
    }
    if (numbered(kind, "TREE_", 4)) {
        return TREE_LOOKS;
    }
    if (numbered(kind, "BUSH_", 6)) {
        return BUSH_LOOKS;
    }
    return 1;
}

bool TileLooks::joinsNeighbours(std::string_view kind) { return kind == CORN; }

std::optional<ArtResource> TileLooks::still(std::string_view kind, int variant, unsigned sameSides)
{
    const int count = variants(kind);
    if (count <= 1) {
        return std::nullopt;
    }
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again: with 4 looks, -1 becomes 3 and 5 becomes 1.
    variant = ((variant % count) + count) % count;
    // Kinds that ignore their neighbours get the full mask, so that the neighbours affect neither
    // their name nor the test for the registry picture.
    sameSides = joinsNeighbours(kind) ? sameSides & ALL_SIDES : ALL_SIDES;
    if (variant == 0 && sameSides == ALL_SIDES) {
        return std::nullopt;
    }
    const std::string name = lookName(kind, variant, sameSides);
    if (kind == CORN) {
        return DrawnClip::resource(name, 1, [variant, sameSides](Canvas& c, int) {
            PlantDrawer::corn(c, variant, sameSides);
        });
    }
    if (const TileJoins::Row* row = waterRow(kind)) {
        const unsigned wet = row->wetCorners;
        const WaterDrawer::Style style = WaterDrawer::styleFor(row->artClass);
        // Variant 0 of a water kind has already returned above, so the variants that reach this
        // line each shift the class's seed by a different amount.
        const unsigned seed = Rng::hash(row->artClass) ^ (unsigned(variant) * 0x9E3779B1u);
        return DrawnClip::resource(name, 1,
                                   [wet, style, seed](Canvas& c, int) { WaterDrawer::draw(c, wet, style, seed); });
    }
    if (const int which = numbered(kind, "TREE_", 4)) {
        return DrawnClip::resource(name, 1, [which, variant](Canvas& c, int) { tree(c, which, variant); });
    }
    // Corn, water and trees have returned by now, so a kind with more than one look can only be a
    // bush.
    const int which = numbered(kind, "BUSH_", 6);
    return DrawnClip::resource(name, 1, [which, variant](Canvas& c, int) { bush(c, which, variant); });
}

ArtResource TileLooks::cornWind(int variant, unsigned sameSides)
{
    variant = ((variant % CORN_LOOKS) + CORN_LOOKS) % CORN_LOOKS;
    sameSides &= ALL_SIDES;
    // The prefix differs from the one used for still corn, so a clip and a still with equal values
    // have different names.
    return DrawnClip::resource(lookName("cornblowing", variant, sameSides), PlantDrawer::WIND_FRAMES,
                               [variant, sameSides](Canvas& c, int f) {
                                   PlantDrawer::cornInWind(c, f, variant, sameSides);
                               });
}

void TileLooks::tree(Canvas& c, int which, int variant)
{
    // Each kind its own stance, so that a forest of mixed kinds does not line up like an
    // orchard; each variant shifts and sizes it a little more.
    struct Stance {
        double dx, dy, scale;
    };
    constexpr Stance STANCES[] = {{-3, 1, 0.97}, {4, -1, 0.86}, {2, 2, 0.92}, {-4, 0, 0.88}};
    Stance at = STANCES[std::size_t(std::clamp(which, 1, 4) - 1)];
    if (variant != 0) {
        Rng rng(Rng::hash("tree stance") + unsigned(which * 17 + variant));
        // The clamp holds the sum, not the random part: a tree at 4 that draws +5 stops at 7.
        at.dx = std::clamp(at.dx + rng.range(-5, 5), -7.0, 7.0);
        at.dy += rng.range(-1.5, 1.5);
        at.scale *= rng.range(0.84, 1.06);
    }
    // Scaling about a point near the tile's bottom keeps a smaller tree standing on the same
    // ground.
    Canvas placed = c.translated(at.dx, at.dy).scaled(at.scale, at.scale, 32.5, 61);
    PlantDrawer::tree(placed, which, unsigned(variant));
}

void TileLooks::bush(Canvas& c, int which, int variant)
{
    // The clipped hedge runs the tile's width to meet its neighbours: it stays put.
    if (variant == 0 || which == 4) {
        PlantDrawer::bush(c, which, unsigned(variant));
        return;
    }
    Rng rng(Rng::hash("bush stance") + unsigned(which * 17 + variant));
    const double s = rng.range(0.9, 1.04);
    Canvas placed = c.translated(rng.range(-3, 3), rng.range(-1.5, 1.5)).scaled(s, s, 32.5, 55);
    PlantDrawer::bush(placed, which, unsigned(variant));
}

} // namespace zozizav
