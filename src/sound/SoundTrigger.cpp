/*
 * Keeps a trigger's variants in the order added and plays one by index; the rule flags are not
 * applied here.
 */
#include "sound/SoundTrigger.hpp"

#include "sound/Sound.hpp"
#include "sound/SoundChannel.hpp"
#include "utils/MathUtils.hpp"

#include <stdexcept>

namespace zozizav {

void SoundTrigger::addSound(std::shared_ptr<Sound> sound)
{
    // Refused here so that a null from getSound can only mean an index out of range.
    if (!sound) {
        throw std::logic_error("SoundTrigger.addSound: no sound for " + name);
    }
    _sounds.push_back(std::move(sound));
}

std::shared_ptr<Sound> SoundTrigger::getSound(int index) const
{
    if (index < 0 || index >= numSounds()) {
        return nullptr;
    }
    return _sounds[static_cast<std::size_t>(index)];
}

int SoundTrigger::pickRandomIndex() const
{
    // Passing this -1 on is allowed: getSound turns it into null, and playIndex then returns null
    // too.
    if (_sounds.empty()) {
        return -1;
    }
    return MathUtils::random(numSounds());
}

std::shared_ptr<SoundChannel> SoundTrigger::playIndex(int index, double volume, double pan,
                                                      std::int64_t startPosition) const
{
    auto sound = getSound(index);
    return sound ? sound->play(startPosition, volume, pan) : nullptr;
}

} // namespace zozizav
