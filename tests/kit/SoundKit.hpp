#pragma once
// A sound manager on the null device of a headless host, with sounds made in
// memory: at 8 kHz, so that 1 ms is 8 frames of the mixer's output.
#include "platform/host/HeadlessHost.hpp"
#include "platform/media/NullAudioDevice.hpp"
#include "sound/ActiveSoundTrigger.hpp"
#include "sound/Sound.hpp"
#include "sound/SoundEvent.hpp"
#include "sound/SoundManager.hpp"
#include "sound/SoundOutput.hpp"
#include "sound/SoundTrigger.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

namespace soundkit {

constexpr int RATE = 8000;
constexpr int FRAMES_PER_MS = RATE / 1000;

/// `ms` milliseconds of mono samples first, first + 1, ...: every output sample tells where it came from.
inline std::shared_ptr<const platform::SoundBuffer> ramp(int ms, std::int16_t first = 1)
{
    std::vector<std::int16_t> samples(static_cast<std::size_t>(ms * FRAMES_PER_MS));
    std::iota(samples.begin(), samples.end(), first);
    return std::make_shared<const platform::SoundBuffer>(RATE, 1, std::move(samples));
}

/// `ms` milliseconds of one mono value.
inline std::shared_ptr<const platform::SoundBuffer> constant(int ms, std::int16_t value)
{
    std::vector<std::int16_t> samples(static_cast<std::size_t>(ms * FRAMES_PER_MS), value);
    return std::make_shared<const platform::SoundBuffer>(RATE, 1, std::move(samples));
}

class SoundTest : public ::testing::Test {
protected:
    explicit SoundTest(std::filesystem::path appFolder = "/nonexistent-app-folder")
        : output(std::make_shared<zozizav::SoundOutput>(
              platform::Audio::Settings{platform::Audio::Output::Null, std::move(appFolder), RATE})),
          manager(std::make_unique<zozizav::SoundManager>(output))
    {
        for (const char* type : {zozizav::SoundEvent::STARTED, zozizav::SoundEvent::COMPLETE,
                                 zozizav::SoundEvent::LOOP, zozizav::SoundEvent::OUT_OF_CHANNELS}) {
            manager->addEventListener(type, [this](platform::Event& e) {
                auto& event = static_cast<zozizav::SoundEvent&>(e);
                events.push_back(event.type() + " " + event.trigger());
            });
        }
        manager->addEventListener(zozizav::SoundManager::ALL_SOUNDS_LOADED,
                                  [this](platform::Event& e) { events.push_back(e.type()); });
    }

    platform::HeadlessHost host; // first: the output runs on its services
    std::shared_ptr<zozizav::SoundOutput> output;
    std::unique_ptr<zozizav::SoundManager> manager;
    std::vector<std::string> events;

    platform::NullAudioDevice& device() { return *output->audio().nullDevice(); }

    /// A variant of `name` made in memory, as a finished load would add it.
    void add(const std::string& name, std::shared_ptr<const platform::SoundBuffer> buffer, bool loops = false)
    {
        manager->addSound(zozizav::Sound::loaded(output, name + ".mp3", std::move(buffer)), name, loops);
    }
    /// Renders `ms` milliseconds; returns the left channel.
    std::vector<std::int16_t> render(int ms)
    {
        auto block = device().advance(static_cast<std::size_t>(ms * FRAMES_PER_MS));
        std::vector<std::int16_t> left;
        for (std::size_t i = 0; i < block.size(); i += 2) {
            left.push_back(block[i]);
        }
        return left;
    }
    /// Renders, then runs a frame, which delivers what the mixer noticed.
    std::vector<std::int16_t> renderAndStep(int ms)
    {
        auto left = render(ms);
        host.step(1);
        return left;
    }
    std::vector<std::string> takeEvents()
    {
        std::vector<std::string> taken;
        taken.swap(events);
        return taken;
    }
    std::shared_ptr<zozizav::ActiveSoundTrigger> first(const std::string& name) const
    {
        for (const auto& instance : manager->activeSounds()) {
            if (instance->trigger && instance->trigger->name == name) {
                return instance;
            }
        }
        return nullptr;
    }
};

} // namespace soundkit
