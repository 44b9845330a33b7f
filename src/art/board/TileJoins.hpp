#pragma once
// Which edges of each water and road tile carry water or road, for the level
// designer and the editor. An edge is read left to right (top and bottom
// edges) or top to bottom (left and right edges):
//   None  the edge is dry ground;
//   Full  water or road runs across the whole edge;
//   First water covers the first half of the edge (from its left or top end
//         to the middle), dry ground the rest;
//   Second the other way round.
// Two tiles meet cleanly across an edge when both give that edge the same
// value and it is not None. Roads always cross the middle of an edge (Full).
//
// Water follows corners: a tile's water is fixed by which of its four corners
// are wet, so neighbours that share wet corners always join. The water shapes:
//   watersquare                all four corners wet;
//   waterswoop<c>, watersq<c>corner, watercorneronly<c>
//                              only corner <c> wet: a round, a square-cut
//                              and a reedy pond corner;
//   waterswoopV<c>, waterstep<c>corner
//                              all but corner <c> wet: a round and a
//                              stepped bay of dry ground;
//   watercrurvetopedgeleft, watercurvetopedgeright
//                              the two top corners wet, the shore bulging
//                              down on the left or the right;
//   watersolidwithedge         a pond of its own within the tile.
#include <array>
#include <span>
#include <string_view>

namespace zozizav {

class TileJoins {
public:
    TileJoins() = delete;

    enum class Edge { None, Full, First, Second };
    enum class Kind { Water, Road, DirtRoad };

    struct Row {
        const char* id;       // registry id
        const char* artClass; // the class that draws it
        Kind kind;
        std::array<Edge, 4> edges; // left, top, right, bottom
        unsigned wetCorners;       // water only: bit 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left
    };

    [[nodiscard]] static std::span<const Row> all();
    [[nodiscard]] static const Row* find(std::string_view idOrClass);

    /// Wet corners of a water tile: bit 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
    [[nodiscard]] static std::array<Edge, 4> waterEdges(unsigned wetCorners);
    /// Whether a tile's `side` (0 left .. 3 bottom) and the facing side of its neighbour meet.
    [[nodiscard]] static bool meet(const Row& a, int side, const Row& b);
};

} // namespace zozizav
