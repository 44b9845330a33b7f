/*
 * Gives RunningChild the blue child's playing clip; the base does the rest.
 */
#include "actors/BlueChild.hpp"

#include "effects/EffectAnimations.hpp"

namespace zozizav {

BlueChild::BlueChild() : RunningChild(EffectAnimations::CHILD_BLUE_PLAYING) {}

} // namespace zozizav
