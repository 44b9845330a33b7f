/*
 * Builds one table that tells, for water and road tiles, which edges carry water or road, and
 * answers lookups against it. Water rows start as a corner mask that is turned into four edge
 * values, while road rows state their open edges directly. The table is made on first use and not
 * changed afterwards, so the span and row pointers handed out stay usable. Whether two tiles join
 * is then a comparison of the two edge values that face each other.
 */
#include "art/board/TileJoins.hpp"

#include <vector>

namespace zozizav {

namespace {

using Edge = TileJoins::Edge;
using Kind = TileJoins::Kind;

constexpr unsigned TL = 1, TR = 2, BR = 4, BL = 8;

struct WaterTile {
    const char* id;
    const char* artClass;
    unsigned wet;
};

// Every water id with its wet corners; the drawer reads the same table.
constexpr WaterTile WATER[] = {
    {"WATER_1", "watersquare", TL | TR | BR | BL},
    {"WATER_2", "waterstepbotrtcorner", TL | TR | BL},
    {"WATER_3", "waterstepbotltcorner", TL | TR | BR},
    {"WATER_4", "watersteptoprtcorner", TL | BR | BL},
    {"WATER_5", "watersteptopltcorner", TR | BR | BL},
    {"WATER_6", "watersqbotrtcorner", BR},
    {"WATER_7", "watersqbotltcorner", BL},
    {"WATER_8", "watersqtoprtcorner", TR},
    {"WATER_9", "watersqtopltcorner", TL},
    {"WATER_10", "waterswoopbotrt", BR},
    {"WATER_11", "waterswoopbotlt", BL},
    {"WATER_12", "waterswooptoprt", TR},
    {"WATER_13", "waterswooptoplt", TL},
    {"WATER_14", "waterswoopVbotrt", TL | TR | BL},
    {"WATER_15", "waterswoopVbotlt", TL | TR | BR},
    {"WATER_16", "waterswoopVtoprt", TL | BR | BL},
    {"WATER_17", "waterswoopVtoplt", TR | BR | BL},
    {"WATER_18", "watersolidwithedge", 0},
    {"watercorneronlybottomleft", "watercorneronlybottomleft", BL},
    {"watercorneronlybottomright", "watercorneronlybottomright", BR},
    {"watercorneronlytopleft", "watercorneronlytopleft", TL},
    {"watercorneronlytopright", "watercorneronlytopright", TR},
    {"watercrurvetopedgeleft", "watercrurvetopedgeleft", TL | TR},
    {"watercurvetopedgeright", "watercurvetopedgeright", TL | TR},
};

Edge between(bool first, bool second)
{
    return first && second ? Edge::Full : first ? Edge::First : second ? Edge::Second : Edge::None;
}

std::array<Edge, 4> roadEdges(bool left, bool top, bool right, bool bottom)
{
    auto e = [](bool open) { return open ? Edge::Full : Edge::None; };
    return {e(left), e(top), e(right), e(bottom)};
}

const std::vector<TileJoins::Row>& rows()
{
    static const std::vector<TileJoins::Row> table = [] {
        std::vector<TileJoins::Row> out;
        for (const WaterTile& w : WATER) {
            out.push_back({w.id, w.artClass, Kind::Water, TileJoins::waterEdges(w.wet), w.wet});
        }
        struct Road {
            const char* id;
            Kind kind;
            bool left, top, right, bottom;
        };
        const Road roads[] = {
            {"roadhorizontal", Kind::Road, true, false, true, false},
            {"roadvertical", Kind::Road, false, true, false, true},
            {"roaddownleft", Kind::Road, true, false, false, true},
            {"roaddownright", Kind::Road, false, false, true, true},
            {"roadupleft", Kind::Road, true, true, false, false},
            {"roadupright", Kind::Road, false, true, true, false},
            {"dirtroadhorizontal", Kind::DirtRoad, true, false, true, false},
            {"dirtroadvertical", Kind::DirtRoad, false, true, false, true},
            {"dirtroaddownleft", Kind::DirtRoad, true, false, false, true},
            {"dirtroaddownright", Kind::DirtRoad, false, false, true, true},
            {"dirtroadupleft", Kind::DirtRoad, true, true, false, false},
            // The dirt road's up-and-right bend goes by this id alone.
            {"dirtroadupleftcopy", Kind::DirtRoad, false, true, true, false},
        };
        for (const Road& r : roads) {
            // The road's id doubles as its art class, and its corner mask stays 0 because only
            // water uses that field.
            out.push_back({r.id, r.id, r.kind, roadEdges(r.left, r.top, r.right, r.bottom), 0});
        }
        return out;
    }();
    return table;
}

} // namespace

std::array<Edge, 4> TileJoins::waterEdges(unsigned wet)
{
    const bool tl = wet & TL, tr = wet & TR, br = wet & BR, bl = wet & BL;
    // Each pair runs from the left or top end to the other, so both tiles at a shared edge read it
    // in the same direction. A mask of 11 (all but bottom-right) gives Full, Full, First, First.
    return {between(tl, bl), between(tl, tr), between(tr, br), between(bl, br)};
}

std::span<const TileJoins::Row> TileJoins::all()
{
    return rows();
}

const TileJoins::Row* TileJoins::find(std::string_view idOrClass)
{
    // Ids and classes are compared by content, the first match in table order wins, and an unknown
    // name gives null.
    for (const Row& r : rows()) {
        if (idOrClass == r.id || idOrClass == r.artClass) {
            return &r;
        }
    }
    return nullptr;
}

bool TileJoins::meet(const Row& a, int side, const Row& b)
{
    const Edge mine = a.edges[std::size_t(side)];
    // Sides go round the tile, so two steps on is the facing side: right (2) faces left (0). Mask
    // 4 has Second on its right and mask 8 has Second on its left, so those two join. The side
    // must be 0 to 3, as it is used as an index.
    const Edge theirs = b.edges[std::size_t((side + 2) % 4)];
    return a.kind == b.kind && mine != Edge::None && mine == theirs;
}

} // namespace zozizav
