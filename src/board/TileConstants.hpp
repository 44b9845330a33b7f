#pragma once
// Neighbour offsets of the board and the fill frame at which the gas moves on.
#include <array>

namespace zozizav {

class TileConstants {
public:
    TileConstants() = delete;

    /// A filling pipe hands the gas to the next tile once its fill shows this frame.
    static constexpr int FILL_FRAME = 62;

    /// Side neighbours, indexed by side number: left, up, right, down.
    static constexpr std::array<int, 4> iDirections = {-1, 0, 1, 0};
    static constexpr std::array<int, 4> jDirections = {0, -1, 0, 1};
    /// Diagonal neighbours: up-left, up-right, down-right, down-left.
    static constexpr std::array<int, 4> iDiagonalDirections = {-1, 1, 1, -1};
    static constexpr std::array<int, 4> jDiagonalDirections = {-1, -1, 1, 1};
};

} // namespace zozizav
