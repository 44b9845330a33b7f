/*
 * Swaps the fuse clip for the failed explosion, with its sound, and ends when that clip does.
 */
#include "effects/TimeBombForFailure.hpp"

#include "constants/EffectTypes.hpp"
#include "gameaudio/PipeSounds.hpp"

namespace zozizav {

TimeBombForFailure::TimeBombForFailure() : TimeBomb(EffectTypes::TIME_BOMB_FOR_FAILURE) {}

void TimeBombForFailure::bombEnded()
{
    playCentred(EXPLOSION);
    PipeSounds::instance().play("bombExplode");
}

} // namespace zozizav
