/*
 * Draws a variant of its trigger, plays it on a channel and turns the channel's two callbacks into
 * events. play() picks the index; openChannel() replaces the old channel, hooks the callbacks and,
 * for a looping trigger, queues a follower. A gapless pass arrives through channelLooped(), an
 * unqueued end through channelComplete(), after which playNextPass() can carry on. soundIndex and
 * _nextIndex hold the choices between these calls.
 */
#include "sound/ActiveSoundTrigger.hpp"

#include "sound/Sound.hpp"
#include "sound/SoundChannel.hpp"
#include "sound/SoundTrigger.hpp"

#include <stdexcept>

namespace zozizav {

ActiveSoundTrigger::ActiveSoundTrigger(std::shared_ptr<SoundTrigger> in_trigger) : trigger(std::move(in_trigger))
{
    if (!trigger) {
        throw std::logic_error("ActiveSoundTrigger: no trigger");
    }
}

ActiveSoundTrigger::~ActiveSoundTrigger() { dropChannel(); }

void ActiveSoundTrigger::destroy()
{
    dropChannel();
    trigger.reset();
    removeAllEventListeners();
}

void ActiveSoundTrigger::dropChannel()
{
    // The callbacks capture this raw, so they are cleared before the channel is let go; someone
    // else may still hold it.
    if (channel) {
        channel->onComplete = nullptr;
        channel->onLooped = nullptr;
        channel->stop();
        channel.reset();
    }
}

void ActiveSoundTrigger::play()
{
    if (!trigger) {
        return;
    }
    soundIndex = trigger->pickRandomIndex();
    if (soundIndex < 0) {
        return;
    }
    openChannel(0);
}

void ActiveSoundTrigger::playNextPass()
{
    if (!trigger) {
        return;
    }
    // If variant 2 was drawn but could not be queued, _nextIndex is still 2 and this pass plays
    // it; the reset makes queueFollower() draw afresh.
    soundIndex = _nextIndex >= 0 ? _nextIndex : trigger->pickRandomIndex();
    _nextIndex = -1;
    if (soundIndex < 0) {
        return;
    }
    openChannel(0);
}

void ActiveSoundTrigger::openChannel(std::int64_t startPosition)
{
    dropChannel();
    channel = trigger->playIndex(soundIndex, audibleVolume(), _panning, startPosition);
    if (!channel) {
        return;
    }
    channel->onComplete = [this] { channelComplete(); };
    channel->onLooped = [this] { channelLooped(); };
    if (trigger->isLoopingSound) {
        queueFollower();
    }
}

void ActiveSoundTrigger::queueFollower()
{
    // A draw left over from before a pause is kept, so the resumed pass leads to the same
    // follower.
    if (_nextIndex < 0) {
        _nextIndex = trigger->pickRandomIndex();
    }
    if (auto next = trigger->getSound(_nextIndex)) {
        channel->queueNext(next);
    }
}

void ActiveSoundTrigger::channelComplete()
{
    if (channel) {
        channel->onComplete = nullptr;
        channel->onLooped = nullptr;
    }
    platform::Event event(SOUND_COMPLETE);
    dispatchEvent(event);
}

void ActiveSoundTrigger::channelLooped()
{
    if (_nextIndex >= 0) {
        soundIndex = _nextIndex;
    }
    // Cleared before queueFollower(), which would otherwise queue the variant that has just begun.
    _nextIndex = -1;
    if (trigger && trigger->isLoopingSound) {
        queueFollower();
    }
    platform::Event event(SOUND_LOOPED);
    dispatchEvent(event);
}

std::string ActiveSoundTrigger::getSoundName() const
{
    if (!trigger) {
        return {};
    }
    auto sound = trigger->getSound(soundIndex);
    if (!sound) {
        return {};
    }
    return sound->className().empty() ? sound->url() : sound->className();
}

void ActiveSoundTrigger::setMute(bool mute)
{
    if (mute != _mute && channel) {
        channel->setVolume(mute ? 0.0 : _volume);
    }
    _mute = mute;
}

void ActiveSoundTrigger::setPause(bool pause)
{
    if (pause != _pause && channel && trigger) {
        if (pause) {
            // Read before stop(), since an ended channel reports position 0.
            _positionAtPause = channel->position();
            channel->onComplete = nullptr;
            channel->onLooped = nullptr;
            channel->stop();
        } else {
            openChannel(_positionAtPause);
        }
    }
    _pause = pause;
}

void ActiveSoundTrigger::setVolume(double volume)
{
    _volume = volume;
    if (channel) {
        channel->setVolume(audibleVolume());
    }
}

} // namespace zozizav
