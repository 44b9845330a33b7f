/*
 * Makes a sound from a ready buffer or from a file the loader still has to decode, and hands out
 * channels on it. embedded() starts the load, which ends in decoded() or failed(). decoded()
 * stores the buffer and begins the channels that play() put in _waiting; failed() makes later
 * play() calls return null. loaded() needs none of this, as its buffer is there from the start.
 */
#include "sound/Sound.hpp"

#include "platform/system/Trace.hpp"
#include "sound/SoundChannel.hpp"
#include "sound/SoundOutput.hpp"

#include <stdexcept>

namespace zozizav {

Sound::Sound(Key, std::shared_ptr<SoundOutput> output, std::string className, std::string url)
    : _output(std::move(output)), _className(std::move(className)), _url(std::move(url))
{
    if (!_output) {
        throw std::logic_error("Sound: no sound output");
    }
}

std::shared_ptr<Sound> Sound::loaded(std::shared_ptr<SoundOutput> output, std::string url,
                                     std::shared_ptr<const platform::SoundBuffer> buffer)
{
    if (!buffer) {
        throw std::logic_error("Sound: a loaded sound needs its buffer");
    }
    auto sound = std::make_shared<Sound>(Key{}, std::move(output), std::string(), std::move(url));
    sound->_buffer = std::move(buffer);
    return sound;
}

std::shared_ptr<Sound> Sound::embedded(std::shared_ptr<SoundOutput> output, std::string className)
{
    if (className.empty()) {
        throw std::logic_error("Sound: an embedded sound needs its class name");
    }
    auto sound = std::make_shared<Sound>(Key{}, std::move(output), std::move(className), std::string());
    // The loader's callbacks hold the sound weakly, so a pending load does not keep it alive and a
    // result for a dropped sound is ignored.
    std::weak_ptr<Sound> weak = sound;
    sound->_output->loader().load(
        EMBEDDED_FOLDER + sound->_className + ".mp3",
        [weak](std::shared_ptr<const platform::SoundBuffer> buffer) {
            if (auto s = weak.lock()) {
                s->decoded(std::move(buffer));
            }
        },
        [weak](const std::string& reason) {
            if (auto s = weak.lock()) {
                s->failed(reason);
            }
        });
    return sound;
}

std::shared_ptr<SoundChannel> Sound::play(std::int64_t startMs, double volume, double pan)
{
    if (_failed) {
        return nullptr;
    }
    auto channel = std::make_shared<SoundChannel>(SoundChannel::Key{}, _output, shared_from_this(), startMs,
                                                  volume, pan);
    if (_buffer) {
        if (!channel->begin()) {
            return nullptr;
        }
    } else {
        // Held weakly: a caller that drops the channel before the decode ends cancels its start.
        _waiting.push_back(channel);
    }
    return channel;
}

void Sound::decoded(std::shared_ptr<const platform::SoundBuffer> buffer)
{
    // Set before the loop, because begin() reads the buffer back from the sound.
    _buffer = std::move(buffer);
    std::vector<std::weak_ptr<SoundChannel>> waiting;
    waiting.swap(_waiting);
    for (const auto& weak : waiting) {
        if (auto channel = weak.lock()) {
            // A channel stopped while it waited is Ended, and begin() leaves it so.
            channel->begin();
        }
    }
}

void Sound::failed(const std::string& reason)
{
    platform::trace("Failed to load embedded sound: " + reason);
    _failed = true;
    _waiting.clear();
}

} // namespace zozizav
