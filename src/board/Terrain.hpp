#pragma once
// The ground of a tile: corn, water, trees, roads, buildings and the like.
// Its kind comes from the terrain catalog, which also gives its display layer,
// its art and whether it may be built on and walked over. Water and road
// tiles are drawn 3 % larger, centred on the cell, so that neighbours join
// without seams.
//
// Kinds that cover ground in patches (corn, water, trees, bushes) look a
// little different on every tile: the look is picked from the tile's cell, so
// a level always looks the same, and corn softens its sides that face no corn.
// Such a look is drawn on first use and kept in the animation cache under an
// id of its own.
#include "definitions/TerrainDefinition.hpp"
#include "vantorgame/MovieSprite.hpp"

#include <functional>
#include <memory>
#include <string>

namespace zozizav {

class Terrain final : public MovieSprite {
public:
    Terrain();

    static constexpr unsigned ALL_SIDES = 0xF;

    std::string type;
    /// The catalog record of the kind; null for bare ground.
    std::shared_ptr<const TerrainDefinition> config;
    /// Called after the kind changed, so that the board can tell the neighbours.
    std::function<void(Terrain&)> kindChanged;

    /// Walkers may cross it; bare ground always.
    [[nodiscard]] bool isTraversable() const { return !config || config->isTraversable; }
    /// Shows the kind's art on its layer. The terrain must stand at its cell's
    /// corner, where the board put it, the first time. A kind the catalog does
    /// not hold is traced and shows as bare ground.
    void setType(const std::string& kind);
    /// The cell the terrain stands on, which picks its look among the kind's.
    void setCell(int i, int j);
    /// Which neighbours are of the same kind (bit 0 left, 1 top, 2 right, 3 bottom).
    void setSameSides(unsigned sides);
    [[nodiscard]] unsigned sameSides() const { return _sameSides; }
    /// Whether the kind's look depends on its neighbours.
    [[nodiscard]] bool joinsNeighbours() const;
    /// The animation the corn's wind plays over this tile: the wind of its own look,
    /// drawn now if it is not ready.
    [[nodiscard]] std::string windAnimation() const;
    /// Queues the drawing of this tile's wind, which prepareWindStep does a frame at a time.
    void prepareWind() const;
    /// Draws one frame of the first queued wind; false when none is queued.
    static bool prepareWindStep();
    void destroy() override;

private:
    void showLook();

    // How far the picture is shifted from the cell's corner to centre an enlargement.
    double _shiftX = 0;
    double _shiftY = 0;
    int _variant = 0;
    unsigned _sameSides = ALL_SIDES;
};

} // namespace zozizav
