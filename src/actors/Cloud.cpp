/*
 * Sets up the drifting cloud and registers it in the static instance until it is destroyed.
 */
#include "actors/Cloud.hpp"

#include "constants/Depths.hpp"
#include "vantorgame/constants/MovieSpriteAlignment.hpp"

namespace zozizav {

Cloud::Cloud()
{
    depth = Depths::UI;
    moveSpeed = 1;
    destroyOnCompletePath = true;
    instance = this;
}

Cloud::~Cloud()
{
    // A newer cloud may have taken the slot, so a cloud clears only its own entry.
    if (instance == this) {
        instance = nullptr;
    }
}

void Cloud::addedToStage(platform::Event& event)
{
    Actor::addedToStage(event);
    setMask();
    playAnimation(ANIMATION);
    alignClip(MovieSpriteAlignment::CENTER);
}

void Cloud::destroy()
{
    if (instance == this) {
        instance = nullptr;
    }
    Actor::destroy();
}

} // namespace zozizav
