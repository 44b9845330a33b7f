/*
 * Gives BomberActor its bomb type and walks off after a planting pass that finds the bomb gone.
 */
#include "actors/Bomber.hpp"

#include "constants/EffectTypes.hpp"
#include "effects/TimeBomb.hpp"

namespace zozizav {

Bomber::Bomber() : BomberActor(EffectTypes::TIME_BOMB_FOR_EXPLOSION) {}

void Bomber::plantingPassEnded()
{
    if (!_effect || _effect->isDestroyed()) {
        walkOffScreen();
    }
}

} // namespace zozizav
