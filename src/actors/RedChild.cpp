/*
 * Gives RunningChild the red child's playing clip; the base does the rest.
 */
#include "actors/RedChild.hpp"

#include "effects/EffectAnimations.hpp"

namespace zozizav {

RedChild::RedChild() : RunningChild(EffectAnimations::CHILD_RED_PLAYING) {}

} // namespace zozizav
