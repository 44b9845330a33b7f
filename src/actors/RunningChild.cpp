/*
 * Plays the clip its subclass chose and has the child destroyed when its path ends.
 */
#include "actors/RunningChild.hpp"

namespace zozizav {

RunningChild::RunningChild(std::string animation) : _animation(std::move(animation)) { destroyOnCompletePath = true; }

void RunningChild::addedToStage(platform::Event& event)
{
    Actor::addedToStage(event);
    playAnimation(_animation);
}

} // namespace zozizav
