/*
 * Sets up a gas leak with its own fuse length, lets the pointer through and adds an opening sound.
 */
#include "effects/OpenPipeLeak.hpp"

#include "constants/EffectTypes.hpp"
#include "gameaudio/PipeSounds.hpp"

namespace zozizav {

OpenPipeLeak::OpenPipeLeak() : GasLeak(LEAK_DELAY)
{
    type = EffectTypes::OPEN_PIPE_LEAK;
    setMouseEnabled(false);
}

void OpenPipeLeak::startExtras() { PipeSounds::instance().play("addMorePipe", 1); }

} // namespace zozizav
