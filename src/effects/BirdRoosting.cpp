#include "effects/BirdRoosting.hpp"

#include "board/Tile.hpp"
#include "constants/Depths.hpp"
#include "effects/EffectAnimations.hpp"
#include "constants/EffectTypes.hpp"
#include "vantorgame/constants/MovieSpriteAlignment.hpp"

namespace zozizav {

BirdRoosting::BirdRoosting()
{
    type = EffectTypes::BIRD_ROOSTING;
    canBuildOnTile = true;
    depth = Depths::EFFECTS;
}

void BirdRoosting::addedToStage(platform::Event& event)
{
    EffectBase::addedToStage(event);
    if (auto home = tile()) {
        setPosition(home->centerX(), home->centerY());
    }
    playAnimation(EffectAnimations::BIRD_ROOSTING);
    alignClip(MovieSpriteAlignment::CENTER);
}

} // namespace zozizav
