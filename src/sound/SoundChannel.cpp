/*
 * Runs one mixer voice through the states Waiting, Playing and Ended, never backwards. begin()
 * takes a voice and has the output watch it; voiceEvent() then either moves on to the queued sound
 * or ends the channel. Volume and pan set while waiting are kept and reach the mixer at the start.
 * _next holds at most one follower.
 */
#include "sound/SoundChannel.hpp"

#include "sound/Sound.hpp"
#include "sound/SoundOutput.hpp"

namespace zozizav {

SoundChannel::SoundChannel(Key, std::shared_ptr<SoundOutput> output, std::shared_ptr<Sound> sound,
                           std::int64_t startMs, double volume, double pan)
    : _output(std::move(output)), _sound(std::move(sound)), _startMs(startMs), _volume(volume), _pan(pan)
{
}

SoundChannel::~SoundChannel()
{
    if (_state == State::Playing) {
        _output->unwatch(_voice);
        _output->mixer().stop(_voice);
    }
}

bool SoundChannel::begin()
{
    if (_state != State::Waiting) {
        return false;
    }
    _voice = _output->mixer().start(_sound->buffer(), _startMs, _volume, _pan);
    if (!_voice.valid()) {
        _state = State::Ended; // every voice is busy: the mixer has traced it
        return false;
    }
    _state = State::Playing;
    _output->watch(_voice, shared_from_this());
    if (_next) {
        // Moved out first, as queueNext() refuses while _next is set; with the state now Playing
        // it goes to the mixer.
        auto next = std::move(_next);
        queueNext(next);
    }
    return true;
}

std::int64_t SoundChannel::position() const
{
    switch (_state) {
    case State::Waiting: return _startMs;
    case State::Playing: return _output->mixer().positionMs(_voice);
    case State::Ended: break;
    }
    return 0;
}

void SoundChannel::setVolume(double volume)
{
    _volume = volume;
    if (_state == State::Playing) {
        _output->mixer().setGain(_voice, volume);
    }
}

void SoundChannel::setPan(double pan)
{
    _pan = pan;
    if (_state == State::Playing) {
        _output->mixer().setPan(_voice, pan);
    }
}

void SoundChannel::stop()
{
    if (_state == State::Playing) {
        _output->unwatch(_voice);
        _output->mixer().stop(_voice);
    }
    _state = State::Ended;
    _next.reset();
}

bool SoundChannel::queueNext(const std::shared_ptr<Sound>& next)
{
    if (!next || !next->isReady() || _next) {
        return false;
    }
    if (_state == State::Waiting) {
        _next = next; // queued with the mixer when the voice starts
        return true;
    }
    if (_state != State::Playing || !_output->mixer().queueNext(_voice, next->buffer())) {
        return false;
    }
    // Set only once the mixer has accepted the buffer, so that on Looped it names the sound now
    // heard.
    _next = next;
    return true;
}

void SoundChannel::voiceEvent(platform::VoiceEvent event)
{
    if (_state != State::Playing) {
        return;
    }
    // The handler may release the last outside reference; this one keeps the channel alive until
    // it returns.
    auto keep = shared_from_this();
    if (event == platform::VoiceEvent::Looped) {
        if (_next) {
            // Emptied before onLooped runs, so that the handler can queue the next follower at
            // once.
            _sound = std::move(_next);
        }
        // A copy: the handler may replace itself.
        if (auto handler = onLooped) {
            handler();
        }
        return;
    }
    _state = State::Ended;
    _next.reset();
    if (auto handler = onComplete) {
        handler();
    }
}

} // namespace zozizav
