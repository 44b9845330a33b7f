#pragma once
// The catalog record of one terrain kind.
#include "constants/Depths.hpp"

#include <cstdint>
#include <string>

namespace zozizav {

struct TerrainDefinition {
    std::string type;
    std::string assetClassName;
    bool isBuildable = false;
    /// Walkers' path finding may cross it (animals keep their own lists).
    bool isTraversable = false;
    /// A piece laid here costs GameSettings::pipeCost times this.
    double costMulitplier = 1;
    bool cacheAsBitmap = true;
    std::int32_t depth = Depths::TERRAIN;
};

} // namespace zozizav
