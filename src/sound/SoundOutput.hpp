#pragma once
// The platform audio that sound managers play through: its mixer and loader,
// and the routing of the mixer's notifications (a voice finished, a voice
// moved on to its queued buffer) to the channel that started the voice. The
// mixer has one listener; every manager of an output shares it through here,
// and the notifications keep the order in which the mixer reported them.
//
// Make it under the host's services (the mixer and the loader deliver on the
// host's deferred queue) and keep it while any manager or channel uses it.
#include "platform/media/Audio.hpp"

#include <array>
#include <memory>

namespace zozizav {

class SoundChannel;

class SoundOutput {
public:
    explicit SoundOutput(platform::Audio::Settings settings);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    [[nodiscard]] platform::Audio& audio() { return *_audio; }
    [[nodiscard]] platform::Mixer& mixer() { return _audio->mixer(); }
    [[nodiscard]] platform::SoundLoader& loader() { return _audio->loader(); }

    /// The output that managers made without one play through (the application installs it).
    static void install(std::shared_ptr<SoundOutput> output);
    /// The installed output; a std::logic_error when none is.
    [[nodiscard]] static std::shared_ptr<SoundOutput> installed();
    /// The installed output, or null.
    [[nodiscard]] static std::shared_ptr<SoundOutput> installedIfAny();

private:
    friend class SoundChannel;
    /// The channel hears the voice's notifications until the voice ends or unwatch().
    void watch(platform::VoiceId voice, const std::shared_ptr<SoundChannel>& channel);
    void unwatch(platform::VoiceId voice);
    void voiceEvent(platform::VoiceId voice, platform::VoiceEvent event);

    struct Watched {
        platform::VoiceId voice;
        std::weak_ptr<SoundChannel> channel;
    };

    std::unique_ptr<platform::Audio> _audio;
    std::array<Watched, platform::Mixer::VOICES> _watched;
};

} // namespace zozizav
