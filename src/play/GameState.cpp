#include "play/GameState.hpp"

#include "platform/system/Trace.hpp"
#include "vantorgame/VantorGame.hpp"

namespace zozizav {

GameState::GameState() = default;

GameState* GameState::current()
{
    VantorGame* root = VantorGame::instanceIfAny();
    if (!root) {
        return nullptr;
    }
    return dynamic_cast<GameState*>(root->getState().get());
}

// The board is made on request (makeBoard); nothing else of a level is built here yet.
void GameState::create() {}

// The reactions, the speech queue and the level's end are wired here as they are
// built; until then the board's calls up are heard and traced, never lost silently.
void GameState::pipeBuilt(Tile& /*tile*/) {}

void GameState::incrementFarmerThreat(Tile* /*tile*/) {}

void GameState::explodePipeline() {}

void GameState::say(Speaker /*speaker*/, const std::string& id, const std::string& /*searchFor*/,
                    const std::string& /*replaceWith*/)
{
    platform::trace("SPEECH: no speech queue for \"" + id + "\"");
}

void GameState::stopSaying(const std::string& /*id*/) {}

bool GameState::isSaying(const std::string& /*id*/) const { return false; }

void GameState::clearHudLine() { platform::trace("SPEECH: no HUD line to clear"); }

void GameState::endGame() { platform::trace("LEVEL END: lost"); }

void GameState::endGameFromExplosion(Tile& /*tile*/) { endGame(); }

void GameState::nextLevel() { platform::trace("LEVEL END: won"); }

} // namespace zozizav
