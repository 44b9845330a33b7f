#include "effects/ChildrenPlayingSecondTileEffect.hpp"

#include "constants/Depths.hpp"
#include "constants/EffectTypes.hpp"

namespace zozizav {

ChildrenPlayingSecondTileEffect::ChildrenPlayingSecondTileEffect()
{
    type = EffectTypes::CHILDREN_PLAYING_SECOND_TILE;
    canBuildOnTile = false;
    depth = Depths::EFFECTS;
}

} // namespace zozizav
