/*
 * Hands mixer notifications to the channel watching the voice. A table with one entry per mixer
 * slot pairs the full voice id with a weak channel reference; watch fills an entry, and unwatch or
 * the end of the voice clears it. Managers share one output through the static pointer in
 * installedOutput.
 */
#include "sound/SoundOutput.hpp"

#include "sound/SoundChannel.hpp"

#include <stdexcept>

namespace zozizav {

namespace {
std::shared_ptr<SoundOutput>& installedOutput()
{
    static std::shared_ptr<SoundOutput> output;
    return output;
}
} // namespace

SoundOutput::SoundOutput(platform::Audio::Settings settings)
    : _audio(std::make_unique<platform::Audio>(std::move(settings)))
{
    mixer().setListener([this](platform::VoiceId voice, platform::VoiceEvent event) { voiceEvent(voice, event); });
}

// The listener captures this, so it is detached before the members are destroyed.
SoundOutput::~SoundOutput() { mixer().setListener({}); }

void SoundOutput::install(std::shared_ptr<SoundOutput> output) { installedOutput() = std::move(output); }

std::shared_ptr<SoundOutput> SoundOutput::installedIfAny() { return installedOutput(); }

std::shared_ptr<SoundOutput> SoundOutput::installed()
{
    if (!installedOutput()) {
        throw std::logic_error("SoundOutput: no sound output is installed");
    }
    return installedOutput();
}

void SoundOutput::watch(platform::VoiceId voice, const std::shared_ptr<SoundChannel>& channel)
{
    if (voice.valid() && voice.slot < _watched.size()) {
        _watched[voice.slot] = Watched{voice, channel};
    }
}

void SoundOutput::unwatch(platform::VoiceId voice)
{
    if (voice.valid() && voice.slot < _watched.size() && _watched[voice.slot].voice == voice) {
        _watched[voice.slot] = Watched{};
    }
}

void SoundOutput::voiceEvent(platform::VoiceId voice, platform::VoiceEvent event)
{
    // The whole id must match, not just the slot, so a late event of a voice that no longer holds
    // the entry is dropped.
    if (!voice.valid() || voice.slot >= _watched.size() || !(_watched[voice.slot].voice == voice)) {
        return;
    }
    std::shared_ptr<SoundChannel> channel = _watched[voice.slot].channel.lock();
    if (event == platform::VoiceEvent::Finished) {
        // Cleared before the channel is told, so that a voice it starts in reply can take this
        // entry and keep it.
        _watched[voice.slot] = Watched{};
    }
    if (channel) {
        channel->voiceEvent(event);
    }
}

} // namespace zozizav
