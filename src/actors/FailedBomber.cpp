/*
 * Steps from planting to the BOMB_FAILED clip once the bomb has exploded, then to a walk-off in
 * its own clip.
 */
#include "actors/FailedBomber.hpp"

#include "animations/BomberAnimations.hpp"
#include "constants/EffectTypes.hpp"
#include "effects/TimeBomb.hpp"

namespace zozizav {

FailedBomber::FailedBomber() : BomberActor(EffectTypes::TIME_BOMB_FOR_FAILURE) {}

void FailedBomber::plantingPassEnded()
{
    if (!_effect || _effect->isDestroyed()) {
        interrupt();
    } else if (_effect->hasBombExploded()) {
        playOnFeet(BomberAnimations::BOMB_FAILED);
    }
}

void FailedBomber::otherClipEnded()
{
    if (animation() == BomberAnimations::BOMB_FAILED) {
        playOnFeet(BomberAnimations::WALK_FAILED_BOMBER);
        // Must precede interrupt(), or walkOffScreen() would put the ordinary walk in place of
        // this clip.
        _keepClipWhenLeaving = true;
        interrupt();
    }
}

} // namespace zozizav
