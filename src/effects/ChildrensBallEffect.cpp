/*
 * Plays a static ball clip on a tile that stays open to pipes, starting the clip only after the
 * base start-up has run.
 */
#include "effects/ChildrensBallEffect.hpp"

#include "constants/Depths.hpp"
#include "constants/EffectTypes.hpp"
#include "effects/EffectAnimations.hpp"

namespace zozizav {

ChildrensBallEffect::ChildrensBallEffect()
{
    type = EffectTypes::CHILDREN_BALL;
    canBuildOnTile = true;
    depth = Depths::EFFECTS;
}

void ChildrensBallEffect::addedToStage(platform::Event& event)
{
    EffectBase::addedToStage(event);
    playAnimation(EffectAnimations::CHILD_BALL_STATIC);
}

} // namespace zozizav
