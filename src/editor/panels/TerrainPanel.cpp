/*
 * Lays out one swatch per kind when the palette reaches the stage, remembers the pressed one, and
 * writes its kind into the terrain of the tile under the pointer. The selection stays after a
 * placement, so one kind can be painted over many tiles. The kinds are fixed at construction,
 * before any swatch exists.
 */
#include "editor/panels/TerrainPanel.hpp"

#include "board/Terrain.hpp"
#include "board/Tile.hpp"
#include "constants/TerrainTypes.hpp"
#include "editor/panels/Swatch.hpp"
#include "settings/GameConstants.hpp"
#include "settings/PlatformSettings.hpp"
#include "vantorgame/AnimationCollection.hpp"

namespace zozizav {

TerrainPanel::TerrainPanel(std::vector<std::string> kinds) : _kinds(std::move(kinds))
{
    setScale(AnimationCollection::globalScale);
}

void TerrainPanel::addedToStage(platform::Event& event)
{
    DragWindow::addedToStage(event);
    const double side = PlatformSettings::TILE_WIDTH;
    double right = 0;
    double bottom = 0;
    for (std::size_t n = 0; n < _kinds.size(); ++n) {
        std::shared_ptr<platform::DisplayObject> picture;
        // NONE is shown as a plain coloured square instead of a Terrain picture.
        if (_kinds[n] == TerrainTypes::NONE) {
            picture = Swatch::square(GameConstants::CHECKER_TWO);
        } else {
            auto terrain = std::make_shared<Terrain>();
            terrain->setType(_kinds[n]);
            picture = terrain;
        }
        auto swatch = std::make_shared<Swatch>(_kinds[n], picture);
        // Index 7 gives column 7 % 5 = 2 and row 7 / 5 = 1, so x is 10 + 2 * (side + 5) and y is
        // 45 + (side + 10).
        swatch->setPosition(10 + double(n % 5) * (side + 5), 45 + double(n / 5) * (side + 10));
        swatch->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &TerrainPanel::selectPiece);
        addChild(swatch);
        right = std::max(right, swatch->x() + side);
        bottom = std::max(bottom, swatch->y() + side);
        _swatches.push_back(std::move(swatch));
    }
    drawBackground(-10, -10, right + 20, bottom + 35, 1);
}

void TerrainPanel::selectPiece(platform::MouseEvent& event)
{
    auto* pressed = dynamic_cast<Swatch*>(event.currentTarget());
    for (const auto& swatch : _swatches) {
        if (swatch.get() == pressed) {
            // The old swatch is cleared before the new one is set, so pressing the selected swatch
            // again leaves it selected.
            if (_selected) {
                _selected->setSelected(false);
            }
            _selected = swatch;
            _selected->setSelected(true);
        }
    }
}

void TerrainPanel::placeSelected(platform::MouseEvent& event)
{
    if (!_selected) {
        return;
    }
    const auto tile = tileUnder(event.stageX, event.stageY);
    // A release off the board, or over a tile without terrain, is ignored and keeps the selection.
    if (tile && tile->terrain) {
        tile->terrain->setType(_selected->kind());
    }
}

void TerrainPanel::destroy()
{
    for (const auto& swatch : _swatches) {
        swatch->removeEventListeners(this);
    }
    _swatches.clear();
    _selected.reset();
    DragWindow::destroy();
}

} // namespace zozizav
