#pragma once
// The four sides of a tile, as the catalogs, fills and start and end kinds
// number them. The opposite of side s is TileUtils::wrapDirection(s + 2).
#include <array>
#include <string>

namespace zozizav {

class TileSides {
public:
    TileSides() = delete;

    static constexpr int LEFT = 0;
    static constexpr int TOP = 1;
    static constexpr int RIGHT = 2;
    static constexpr int BOTTOM = 3;

    static constexpr std::array<int, 4> ALL_SIDES = {LEFT, TOP, RIGHT, BOTTOM};
    static inline const std::array<std::string, 4> NAMES = {"Left", "Top", "Right", "Bottom"};
};

} // namespace zozizav
