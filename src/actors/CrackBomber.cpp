/*
 * Gives BomberActor its bomb type and leaves after a planting pass that finds the bomb gone or
 * exploded.
 */
#include "actors/CrackBomber.hpp"

#include "constants/EffectTypes.hpp"
#include "effects/TimeBomb.hpp"

namespace zozizav {

CrackBomber::CrackBomber() : BomberActor(EffectTypes::TIME_BOMB_FOR_CRACK) {}

void CrackBomber::plantingPassEnded()
{
    if (!_effect || _effect->isDestroyed() || _effect->hasBombExploded()) {
        interrupt();
    }
}

} // namespace zozizav
