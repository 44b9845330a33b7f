#pragma once
// The ground of a tile: corn, water, trees, roads, buildings and the like.
// Its kind comes from the terrain catalog, which also gives its display layer,
// its art and whether it may be built on and walked over. Water and road
// tiles are drawn 3 % larger, centred on the cell, so that neighbours join
// without seams.
#include "definitions/TerrainDefinition.hpp"
#include "vantorgame/MovieSprite.hpp"

#include <memory>
#include <string>

namespace zozizav {

class Terrain final : public MovieSprite {
public:
    Terrain();

    std::string type;
    /// The catalog record of the kind; null for bare ground.
    std::shared_ptr<const TerrainDefinition> config;

    /// Walkers may cross it; bare ground always.
    [[nodiscard]] bool isTraversable() const { return !config || config->isTraversable; }
    /// Shows the kind's art on its layer. The terrain must stand at its cell's
    /// corner, where the board put it, the first time. A kind the catalog does
    /// not hold is traced and shows as bare ground.
    void setType(const std::string& kind);
    void destroy() override;

private:
    // How far the picture is shifted from the cell's corner to centre an enlargement.
    double _shiftX = 0;
    double _shiftY = 0;
};

} // namespace zozizav
