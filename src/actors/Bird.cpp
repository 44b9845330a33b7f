/*
 * Sets a bird flapping at the UI depth, masked, to be destroyed when its path ends.
 */
#include "actors/Bird.hpp"

#include "constants/Depths.hpp"

namespace zozizav {

Bird::Bird()
{
    depth = Depths::UI;
    destroyOnCompletePath = true;
}

void Bird::addedToStage(platform::Event& event)
{
    Actor::addedToStage(event);
    playAnimation(ANIMATION);
    setMask();
}

} // namespace zozizav
