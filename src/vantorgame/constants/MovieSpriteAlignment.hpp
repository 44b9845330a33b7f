#pragma once
// Where a MovieSprite puts its picture relative to its origin.

namespace zozizav {

struct MovieSpriteAlignment {
    static constexpr const char* TOP_LEFT = "TopLeft";
    static constexpr const char* CENTER = "Center";
};

} // namespace zozizav
