/*
 * Sets up a passive decoration: the constructor fixes type, depth and building rule, and joining
 * the stage starts its clip.
 */
#include "effects/TileGraffiti.hpp"

#include "constants/Depths.hpp"
#include "constants/EffectTypes.hpp"
#include "effects/EffectAnimations.hpp"

namespace zozizav {

TileGraffiti::TileGraffiti()
{
    type = EffectTypes::GRAFFITI;
    canBuildOnTile = true;
    depth = Depths::EFFECTS;
}

void TileGraffiti::addedToStage(platform::Event& event)
{
    EffectBase::addedToStage(event);
    playAnimation(EffectAnimations::GRAFFITI);
}

} // namespace zozizav
