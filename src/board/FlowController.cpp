#include "board/FlowController.hpp"

#include "actors/Bomber.hpp"
#include "actors/CrackBomber.hpp"
#include "actors/FailedBomber.hpp"
#include "board/Grid.hpp"
#include "board/Pipe.hpp"
#include "board/Tile.hpp"
#include "collections/EndCollection.hpp"
#include "constants/EffectTypes.hpp"

#include <algorithm>

namespace zozizav {

void FlowController::init(std::shared_ptr<Grid> grid) { _grid = std::move(grid); }

void FlowController::destroy()
{
    _chain.clear();
    _filledTiles.clear();
    _grid.reset();
    _instance.release(this);
}

void FlowController::setChain(std::vector<std::shared_ptr<Tile>> tiles) { _chain = std::move(tiles); }

void FlowController::updateStatusForChainComplete()
{
    _isChainComplete = false;
    if (_chain.empty()) {
        return;
    }
    // A bomber on its way may still break the pipeline.
    if (Bomber::instances > 0 || CrackBomber::instances > 0 || FailedBomber::instances > 0) {
        return;
    }
    // Anything on the chain that stops or spills the gas.
    static const std::string* const blockers[] = {
        &EffectTypes::OPEN_PIPE_LEAK,          &EffectTypes::LEAK,        &EffectTypes::TIME_BOMB_FOR_FAILURE,
        &EffectTypes::TIME_BOMB_FOR_CRACK,     &EffectTypes::TIME_BOMB_FOR_EXPLOSION,
        &EffectTypes::CRACKED_PIPE,            &EffectTypes::PIPELINE_EXPLOSION};
    for (const auto& tile : _chain) {
        if (tile->pipe && (tile->pipe->isBroken || tile->pipe->isBuilding())) {
            return;
        }
        for (const std::string* kind : blockers) {
            if (tile->hasEffect(*kind)) {
                return;
            }
        }
    }
    const auto grid = _grid.lock();
    if (!grid || !grid->endTile || _chain.back() != grid->endTile) {
        return;
    }
    const auto end = EndCollection::getDefinition(grid->endType);
    const std::shared_ptr<const FillDefinition> fill =
        grid->endTile->pipe ? grid->endTile->pipe->fillConfig : nullptr;
    if (!end || !fill) {
        return;
    }
    _isChainComplete = fill->exit == end->exitDirection;
}

bool FlowController::isChainTileFull(const Tile& tile) const
{
    return std::any_of(_filledTiles.begin(), _filledTiles.end(),
                       [&tile](const std::shared_ptr<Tile>& filled) { return filled.get() == &tile; });
}

} // namespace zozizav
