/*
 * Ends the bomb in two steps. When the fuse clip is over it switches to the explosion, with a
 * sound and a shake of the current state; when that clip is over it breaks the tile's pipe, adds a
 * crack if it may, and destroys itself.
 */
#include "effects/TimeBombForCrack.hpp"

#include "board/Pipe.hpp"
#include "board/Tile.hpp"
#include "constants/EffectTypes.hpp"
#include "effects/EffectFactory.hpp"
#include "gameaudio/PipeSounds.hpp"
#include "vantorgame/BasicState.hpp"
#include "vantorgame/VantorGame.hpp"

namespace zozizav {

namespace {
constexpr int SHAKE_FRAMES = 5;
}

TimeBombForCrack::TimeBombForCrack() : TimeBomb(EffectTypes::TIME_BOMB_FOR_CRACK) {}

void TimeBombForCrack::bombEnded()
{
    playCentred(EXPLOSION);
    // Building was allowed during the fuse and is barred once the explosion starts.
    canBuildOnTile = false;
    PipeSounds::instance().play("bombExplode");
    if (VantorGame* game = VantorGame::instanceIfAny()) {
        if (auto state = game->getState()) {
            state->shake(SHAKE_FRAMES, 5, 5);
        }
    }
}

void TimeBombForCrack::explosionEnded()
{
    auto keep = weak_from_this().lock();
    if (const auto holder = tile(); holder && holder->pipe) {
        // Set even for a pipe still building; only the crack is withheld then.
        holder->pipe->isBroken = true;
        // A crack is added once: a second one's start-up would raise the threat again.
        if (!holder->pipe->isBuilding() && !holder->hasEffect(EffectTypes::CRACKED_PIPE)) {
            holder->addEffect(EffectFactory::createFromType(EffectTypes::CRACKED_PIPE));
        }
    }
    destroy();
}

} // namespace zozizav
