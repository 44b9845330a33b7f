#pragma once
// The board's buildings, each standing on its 65 x 65 tile in the same
// three-quarter view (front face square on, the right side and the roof
// receding up and to the right), lit from the top left, with a soft shadow
// on the ground: the two barns, the farmhouse, the silo, the ghost barn, the
// bungalow, the church, the store and the split-level house.
#include "art/kit/Canvas.hpp"

namespace zozizav {

class BuildingDrawer {
public:
    BuildingDrawer() = delete;

    static void barn(Canvas& c);
    static void stable(Canvas& c);
    static void farmhouse(Canvas& c);
    static void silo(Canvas& c);
    static void ghostBarn(Canvas& c);
    static void bungalow(Canvas& c);
    static void church(Canvas& c);
    static void store(Canvas& c);
    static void splitLevel(Canvas& c);
};

} // namespace zozizav
