/*
 * Reads the trigger name and the variant's URL from the instance when asked instead of keeping
 * copies, so a COMPLETE listener must ask during the dispatch: the manager destroys the instance
 * right afterwards.
 */
#include "sound/SoundEvent.hpp"

#include "platform/system/Trace.hpp"
#include "sound/ActiveSoundTrigger.hpp"
#include "sound/Sound.hpp"
#include "sound/SoundTrigger.hpp"

namespace zozizav {

std::string SoundEvent::trigger() const
{
    if (!activeSound) {
        platform::trace("Error: Active sound doesn't exist on event");
        return {};
    }
    if (!activeSound->trigger) {
        platform::trace("Error: trigger doesn't axist on activeSound");
        return {};
    }
    return activeSound->trigger->name;
}

std::string SoundEvent::url() const
{
    if (!activeSound) {
        platform::trace("Error: Active sound doesn't exist on event");
        return {};
    }
    if (!activeSound->trigger) {
        platform::trace("Error: trigger doesn't axist on activeSound");
        return {};
    }
    // With OUT_OF_CHANNELS soundIndex is still -1, as play() was not called on the instance.
    auto sound = activeSound->trigger->getSound(activeSound->soundIndex);
    if (!sound) {
        platform::trace("Error: Sound doesn't exist");
        return {};
    }
    return sound->url();
}

} // namespace zozizav
